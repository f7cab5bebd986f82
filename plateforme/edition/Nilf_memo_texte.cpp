#include "Nilf_memo_texte.h"

#include <algorithm>
#include <cstring>

#include "Nilf_memo_balayage.h"

TTexteMemo::TTexteMemo() : Paragraphes(1) {}

std::size_t TTexteMemo::TEtat::Octets() const
{
    std::size_t octets = Capacite * sizeof(char16_t) + Paragraphes.capacity() * sizeof(Paragraphe);
    for (const Paragraphe& p : Paragraphes)
        octets += p.Coupures.capacity() * sizeof(std::uint32_t);
    return octets;
}

void TTexteMemo::Ceder(std::size_t debut, std::size_t fin, TEtat& etat)
{
    TTexteMemo reste;
    reste.Reserver(Taille() - (fin - debut), false);
    auto ajouter = [&reste](const char16_t* p, std::size_t n) { reste.Inserer(reste.Taille(), {p, n}); };
    Morceaux(0, debut, ajouter);
    Morceaux(fin, Taille(), ajouter);
    if (Observateur)
        Observateur->AvantSuppression(*this, debut, fin);
    etat.Tampon = std::move(Tampon);
    etat.Capacite = Capacite;
    etat.Debut = Debut;
    etat.Fin = Fin;
    etat.Paragraphes = std::move(Paragraphes);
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

void TTexteMemo::PlacerTrou(std::size_t i)
{
    if (i < Debut) {
        const std::size_t n = Debut - i;
        std::memmove(Tampon.get() + Fin - n, Tampon.get() + i, n * sizeof(char16_t));
        Debut -= n;
        Fin -= n;
    } else if (i > Debut) {
        const std::size_t n = i - Debut;
        std::memmove(Tampon.get() + Debut, Tampon.get() + Fin, n * sizeof(char16_t));
        Debut += n;
        Fin += n;
    }
}

void TTexteMemo::Reserver(std::size_t n, bool peupler)
{
    if (Fin - Debut >= n)
        return;
    const std::size_t taille = Taille();
    const std::size_t besoin = taille + n;
    // A small margin: a few edits more without moving everything, while the
    // buffer stays near two bytes per character.
    const std::size_t capacite = besoin + std::max<std::size_t>(4096, besoin / 8);
    const std::size_t queue = Capacite - Fin;
    if (Tampon.Agrandir(capacite)) {
        // The pages moved without a copy; only what follows the gap goes to the new end.
        std::memmove(Tampon.get() + capacite - queue, Tampon.get() + Fin, queue * sizeof(char16_t));
        Capacite = capacite;
        Fin = capacite - queue;
        return;
    }
    TTampon nouveau(capacite, peupler);
    if (Debut)
        std::memcpy(nouveau.get(), Tampon.get(), Debut * sizeof(char16_t));
    if (queue)
        std::memcpy(nouveau.get() + capacite - queue, Tampon.get() + Fin, queue * sizeof(char16_t));
    Tampon = std::move(nouveau);
    Capacite = capacite;
    Fin = capacite - queue;
}

const char16_t* TTexteMemo::Contigu(std::size_t debut, std::size_t fin)
{
    if (debut < Debut && Debut < fin) {
        if (fin - Debut < Debut - debut)
            PlacerTrou(fin);
        else
            PlacerTrou(debut);
    }
    if (!Tampon)
        Reserver(1);
    return debut < Debut || (debut == Debut && fin == debut) ? Tampon.get() + debut
                                                             : Tampon.get() + debut + (Fin - Debut);
}

template <class F>
void TTexteMemo::Morceaux(std::size_t debut, std::size_t fin, F&& f) const
{
    if (debut < Debut) {
        const std::size_t m = std::min(fin, Debut);
        f(Tampon.get() + debut, m - debut);
        debut = m;
    }
    if (debut < fin)
        f(Tampon.get() + debut + (Fin - Debut), fin - debut);
}

void TTexteMemo::Copier(std::size_t debut, std::size_t fin, char16_t* dest) const
{
    Morceaux(debut, fin, [&](const char16_t* p, std::size_t n) {
        std::memcpy(dest, p, n * sizeof(char16_t));
        dest += n;
    });
}

bool TTexteMemo::Parcourir(std::size_t taille, const std::function<bool(std::u16string_view)>& f) const
{
    bool suite = true;
    Morceaux(0, Taille(), [&](const char16_t* p, std::size_t n) {
        for (std::size_t i = 0; suite && i < n; i += taille)
            suite = f(std::u16string_view(p + i, std::min(taille, n - i)));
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

void TTexteMemo::InsererExterne(std::size_t i, std::u16string_view s)
{
    if (s.empty())
        return;
    const std::size_t k = ParaDe(i);
    const bool fin = i == FinPara(k);
    Reserver(s.size());
    PlacerTrou(i);
    // Everything that may fail comes before the text and its paragraphs change: the copy
    // goes into the gap, which counts only once Debut moves past it.
    char16_t* const d0 = Tampon.get() + Debut;
    char16_t* d = d0;
    const char16_t* p = s.data();
    const char16_t* e = p + s.size();
    std::vector<std::size_t> debuts;
    while (p < e) {
        const char16_t* q = ChercherSaut(p, e);
        std::memcpy(d, p, static_cast<std::size_t>(q - p) * sizeof(char16_t));
        d += q - p;
        if (q == e)
            break;
        *d++ = u'\n';
        debuts.push_back(i + static_cast<std::size_t>(d - d0));
        p = q + 1 + (*q == u'\r' && q + 1 < e && q[1] == u'\n');
    }
    Paragraphes.reserve(Paragraphes.size() + debuts.size());
    const std::size_t n = static_cast<std::size_t>(d - d0);
    Debut += n;
    IndexerInsertion(k, n, debuts, fin);
    if (Observateur)
        Observateur->ApresInsertion(*this, i, n);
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
        Morceaux(DebutPara(k), FinPara(k), [&](const char16_t* p, std::size_t n) { r.append(p, n); });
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
    const char16_t* t = Tampon.get();
    std::size_t i = 0;
    std::size_t q = 0;
    for (std::size_t k = 0; k < Paragraphes.size(); ++k) {
        const std::size_t fin = FinPara(k);
        const std::size_t n = std::min(fin - i, s.size() - q);
        std::size_t m = 0;
        constexpr std::size_t bloc = 4096;
        while (m + bloc <= n && std::memcmp(t + i + m, s.data() + q + m, bloc * sizeof(char16_t)) == 0)
            m += bloc;
        while (m < n && t[i + m] == s[q + m])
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
