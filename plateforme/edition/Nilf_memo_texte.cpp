// The memo's text in its gap buffer, and its paragraphs' index (Nilf_memo_texte.h).
#include "Nilf_memo_texte.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "Nilf_memo_balayage.h"

namespace {

// n code units from p to d, the one-byte and the two-byte forms converted.
template <class S, class D>
void Convertir(const S* p, std::size_t n, D* d)
{
    if constexpr (sizeof(S) == sizeof(D))
        std::memcpy(d, p, n * sizeof(D));
    else
        for (std::size_t i = 0; i < n; ++i)
            d[i] = static_cast<D>(p[i]);
}

} // namespace

TTexteMemo::TTexteMemo() : Paragraphes(1) {}

std::size_t TTexteMemo::TEtat::Octets() const
{
    std::size_t octets = (Large ? Capacite * sizeof(char16_t) : Capacite) + Paragraphes.capacity() * sizeof(Paragraphe);
    for (const Paragraphe& p : Paragraphes)
        octets += p.Coupures.capacity() * sizeof(std::uint32_t);
    return octets;
}

void TTexteMemo::Ceder(std::size_t debut, std::size_t fin, TEtat& etat)
{
    TTexteMemo reste;
    reste.Large = Large;
    reste.Reserver(Taille() - (fin - debut), false);
    auto ajouter = [&reste](const auto* p, std::size_t n) { reste.InsererDe(reste.Taille(), p, n); };
    Morceaux(0, debut, ajouter);
    Morceaux(fin, Taille(), ajouter);
    if (Observateur)
        Observateur->AvantSuppression(*this, debut, fin);
    etat.Tampon = std::move(Tampon);
    etat.Capacite = Capacite;
    etat.Debut = Debut;
    etat.Fin = Fin;
    etat.Paragraphes = std::move(Paragraphes);
    etat.Large = Large;
    Tampon = std::move(reste.Tampon);
    Capacite = reste.Capacite;
    Debut = reste.Debut;
    Fin = reste.Fin;
    Paragraphes = std::move(reste.Paragraphes);
}

void TTexteMemo::Permuter(TEtat& etat, std::size_t debut, std::size_t avant, std::size_t apres)
{
    if (Observateur && avant > 0)
        Observateur->AvantSuppression(*this, debut, debut + avant);
    std::swap(Tampon, etat.Tampon);
    std::swap(Capacite, etat.Capacite);
    std::swap(Debut, etat.Debut);
    std::swap(Fin, etat.Fin);
    std::swap(Paragraphes, etat.Paragraphes);
    std::swap(Large, etat.Large);
    // Wraps made before the storage was handed over may be for another width: the
    // view's generation number tells.
    if (Observateur && apres > 0)
        Observateur->ApresInsertion(*this, debut, apres);
}

std::size_t TTexteMemo::ParaDe(std::size_t i) const
{
    auto p = std::upper_bound(Paragraphes.begin(), Paragraphes.end(), i,
                              [](std::size_t v, const Paragraphe& q) { return v < q.Debut; });
    return static_cast<std::size_t>(p - Paragraphes.begin()) - 1;
}

void TTexteMemo::Retenir(std::size_t debut, std::size_t fin)
{
    if (Retenu == 0 && Tampon) {
        if (!(debut < Debut && Debut < fin)) {
            const std::size_t k = ParaDe(Debut);
            debut = DebutPara(k);
            fin = FinPara(k);
        }
        if (debut < Debut && Debut < fin)
            PlacerTrou(fin - Debut < Debut - debut ? fin : debut);
    }
    ++Retenu;
}

void TTexteMemo::PlacerTrou(std::size_t i)
{
    assert(Retenu == 0 || i == Debut);
    unsigned char* const b = Etroit();
    const std::size_t u = Unite();
    if (i < Debut) {
        const std::size_t n = Debut - i;
        std::memmove(b + (Fin - n) * u, b + i * u, n * u);
        Debut -= n;
        Fin -= n;
    } else if (i > Debut) {
        const std::size_t n = i - Debut;
        std::memmove(b + Debut * u, b + Fin * u, n * u);
        Debut += n;
        Fin += n;
    }
}

void TTexteMemo::Reserver(std::size_t n, bool peupler)
{
    if (Fin - Debut >= n)
        return;
    assert(Retenu == 0 || !Tampon);
    const std::size_t taille = Taille();
    const std::size_t besoin = taille + n;
    // A small margin: a few edits more without moving everything, while the
    // buffer stays near the size of its text.
    const std::size_t capacite = besoin + std::max<std::size_t>(4096, besoin / 8);
    const std::size_t queue = Capacite - Fin;
    const std::size_t u = Unite();
    if (Tampon.Agrandir(Unites(capacite))) {
        // The pages moved without a copy; only what follows the gap goes to the new end.
        std::memmove(Etroit() + (capacite - queue) * u, Etroit() + Fin * u, queue * u);
        Capacite = capacite;
        Fin = capacite - queue;
        return;
    }
    TTampon nouveau(Unites(capacite), peupler);
    unsigned char* const b = reinterpret_cast<unsigned char*>(nouveau.get());
    if (Debut)
        std::memcpy(b, Etroit(), Debut * u);
    if (queue)
        std::memcpy(b + (capacite - queue) * u, Etroit() + Fin * u, queue * u);
    Tampon = std::move(nouveau);
    Capacite = capacite;
    Fin = capacite - queue;
}

void TTexteMemo::Elargir(std::size_t extra)
{
    // The whole buffer at once, gap kept where it is: one pass, and every later edit as before.
    const std::size_t besoin = Taille() + extra;
    // Never fewer code units than now: the moves below count on it.
    const std::size_t capacite = std::max(Capacite, besoin + std::max<std::size_t>(4096, besoin / 64));
    const std::size_t queue = Capacite - Fin;
    if (Tampon.Agrandir(capacite)) {
        // In place, so that the text never takes its one-byte and two-byte forms at once. The
        // byte at b + j goes to the code unit at 2(j') >= j, backwards: no code unit written
        // covers a byte still to be read. After the gap first (its new place, 2(capacite -
        // queue) >= 2 Fin, lies past every byte before the gap), then before it.
        const unsigned char* const b = Etroit();
        char16_t* const w = Tampon.get();
        for (std::size_t k = queue; k-- > 0;)
            w[capacite - queue + k] = b[Fin + k];
        for (std::size_t k = Debut; k-- > 0;)
            w[k] = b[k];
    } else {
        TTampon nouveau(capacite);
        Convertir(Etroit(), Debut, nouveau.get());
        Convertir(Etroit() + Fin, queue, nouveau.get() + capacite - queue);
        Tampon = std::move(nouveau);
    }
    Capacite = capacite;
    Fin = capacite - queue;
    Large = true;
}

std::size_t TTexteMemo::Contigu(std::size_t debut, std::size_t fin)
{
    if (debut < Debut && Debut < fin) {
        if (fin - Debut < Debut - debut)
            PlacerTrou(fin);
        else
            PlacerTrou(debut);
    }
    if (!Tampon)
        Reserver(1);
    return debut < Debut || (debut == Debut && fin == debut) ? debut : debut + (Fin - Debut);
}

void TTexteMemo::Copier(std::size_t debut, std::size_t fin, char16_t* dest) const
{
    Morceaux(debut, fin, [&](const auto* p, std::size_t n) {
        Convertir(p, n, dest);
        dest += n;
    });
}

bool TTexteMemo::Parcourir(std::size_t taille, const std::function<bool(std::u16string_view)>& f) const
{
    bool suite = true;
    std::u16string large;
    Morceaux(0, Taille(), [&](const auto* p, std::size_t n) {
        for (std::size_t i = 0; suite && i < n; i += taille) {
            const std::size_t m = std::min(taille, n - i);
            if constexpr (sizeof(*p) == sizeof(char16_t))
                suite = f(std::u16string_view(p + i, m));
            else {
                large.resize(std::min<std::size_t>(taille, 4096));
                for (std::size_t k = 0; suite && k < m; k += large.size()) {
                    const std::size_t l = std::min(large.size(), m - k);
                    Convertir(p + i + k, l, large.data());
                    suite = f(std::u16string_view(large.data(), l));
                }
            }
        }
    });
    return suite;
}

std::u16string TTexteMemo::Extraire(std::size_t debut, std::size_t fin) const
{
    std::u16string r(fin - debut, u'\0');
    Copier(debut, fin, r.data());
    return r;
}

void TTexteMemo::Decaler(std::size_t apres, std::ptrdiff_t delta)
{
    for (std::size_t k = apres; k < Paragraphes.size(); ++k)
        Paragraphes[k].Debut += static_cast<std::size_t>(delta);
}

void TTexteMemo::IndexerInsertion(std::size_t k, std::size_t n, const std::vector<std::size_t>& debuts,
                                  bool fin)
{
    if (fin && Paragraphes[k].Generation != 0)
        Paragraphes[k].Prolonge = true;
    else
        Paragraphes[k].Generation = 0;
    Decaler(k + 1, static_cast<std::ptrdiff_t>(n));
    if (debuts.empty())
        return;
    // The room was made beforehand: inserting empty paragraphs allocates nothing.
    const auto premier = Paragraphes.insert(Paragraphes.begin() + static_cast<std::ptrdiff_t>(k + 1),
                                            debuts.size(), Paragraphe{});
    for (std::size_t j = 0; j < debuts.size(); ++j)
        premier[static_cast<std::ptrdiff_t>(j)].Debut = debuts[j];
}

template <class S, class D>
std::size_t TTexteMemo::Recopier(std::size_t i, const S* p, const S* e, D* d0, std::vector<std::size_t>& debuts)
{
    D* d = d0;
    while (p < e) {
        const S* q = ChercherSaut(p, e);
        Convertir(p, static_cast<std::size_t>(q - p), d);
        d += q - p;
        if (q == e)
            break;
        *d++ = D('\n');
        debuts.push_back(i + static_cast<std::size_t>(d - d0));
        p = q + 1 + (*q == '\r' && q + 1 < e && q[1] == '\n');
    }
    return static_cast<std::size_t>(d - d0);
}

template <class S>
void TTexteMemo::InsererDe(std::size_t i, const S* p, std::size_t taille)
{
    if (taille == 0)
        return;
    const std::size_t k = ParaDe(i);
    const bool fin = i == FinPara(k);
    if constexpr (sizeof(S) == sizeof(char16_t))
        if (!Large && !ToutLatin(p, taille))
            Elargir(taille);
    Reserver(taille);
    PlacerTrou(i);
    // Everything that may fail comes before the text and its paragraphs change: the copy
    // goes into the gap, which counts only once Debut moves past it.
    std::vector<std::size_t> debuts;
    const std::size_t n = Large ? Recopier(i, p, p + taille, Tampon.get() + Debut, debuts)
                                : Recopier(i, p, p + taille, Etroit() + Debut, debuts);
    Paragraphes.reserve(Paragraphes.size() + debuts.size());
    Debut += n;
    IndexerInsertion(k, n, debuts, fin);
    if (Observateur)
        Observateur->ApresInsertion(*this, i, n);
}

void TTexteMemo::InsererExterne(std::size_t i, std::u16string_view s) { InsererDe(i, s.data(), s.size()); }

void TTexteMemo::InsererExterne(std::size_t i, std::string_view latin1)
{
    InsererDe(i, reinterpret_cast<const unsigned char*>(latin1.data()), latin1.size());
}

void TTexteMemo::Supprimer(std::size_t debut, std::size_t fin)
{
    if (debut >= fin)
        return;
    if (Observateur)
        Observateur->AvantSuppression(*this, debut, fin);
    const std::size_t k1 = ParaDe(debut);
    const std::size_t k2 = ParaDe(fin);
    Paragraphes.erase(Paragraphes.begin() + static_cast<std::ptrdiff_t>(k1 + 1),
                      Paragraphes.begin() + static_cast<std::ptrdiff_t>(k2 + 1));
    Paragraphes[k1].Generation = 0;
    Decaler(k1 + 1, -static_cast<std::ptrdiff_t>(fin - debut));
    const std::size_t versFin = Debut > fin ? Debut - fin : fin - Debut;
    const std::size_t versDebut = Debut > debut ? Debut - debut : debut - Debut;
    if (versFin < versDebut) {
        PlacerTrou(fin);
        Debut = debut;
    } else {
        PlacerTrou(debut);
        Fin += fin - debut;
    }
}

std::u16string TTexteMemo::VersExterne() const
{
    std::u16string r;
    r.reserve(Taille() + Paragraphes.size() - 1);
    for (std::size_t k = 0; k < Paragraphes.size(); ++k) {
        Morceaux(DebutPara(k), FinPara(k), [&](const auto* p, std::size_t n) {
            const std::size_t m = r.size();
            r.resize(m + n);
            Convertir(p, n, r.data() + m);
        });
        if (k + 1 < Paragraphes.size())
            r.append(u"\r\n");
    }
    return r;
}

std::size_t TTexteMemo::RemplacerExterne(std::u16string_view s, std::u16string* retire)
{
    // The text is usually what it was with more at its end: the gap goes
    // there, and the common beginning is found by comparing blocks.
    PlacerTrou(Taille());
    const char16_t* const large = Tampon.get();
    const unsigned char* const etroit = Etroit();
    auto t = [&](std::size_t j) -> char16_t { return Large ? large[j] : etroit[j]; };
    std::size_t i = 0;
    std::size_t q = 0;
    for (std::size_t k = 0; k < Paragraphes.size(); ++k) {
        const std::size_t fin = FinPara(k);
        const std::size_t n = std::min(fin - i, s.size() - q);
        std::size_t m = 0;
        constexpr std::size_t bloc = 4096;
        while (Large && m + bloc <= n && std::memcmp(large + i + m, s.data() + q + m, bloc * sizeof(char16_t)) == 0)
            m += bloc;
        if (!Large)
            while (m < n && etroit[i + m] == s[q + m])
                ++m;
        while (m < n && t(i + m) == s[q + m])
            ++m;
        i += m;
        q += m;
        if (i < fin || k + 1 == Paragraphes.size() || q == s.size())
            break;
        if (s[q] != u'\r' && s[q] != u'\n')
            break;
        q += 1 + (s[q] == u'\r' && q + 1 < s.size() && s[q + 1] == u'\n');
        ++i;
    }
    if (retire)
        *retire = Extraire(i, Taille());
    Supprimer(i, Taille());
    InsererExterne(i, s.substr(q));
    return i;
}
