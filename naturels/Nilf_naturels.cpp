// The number itself (Nilf_naturels.h): its handles and their sharing, its
// size limit, its text both ways, comparison, addition and subtraction, and
// the products by a digit and by a power of ten. The full product, the
// division and the in-place steps have files of their own.
#include "Nilf_naturels.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "Nilf_arret.h"
#include "Nilf_chaines.h"
#include "Nilf_exception.h"
#include "Nilf_interne.h"
#include "Nilf_pages.h"
#include "Nilf_parallele.h"
#include "Nilf_processeur.h"

namespace {

std::atomic<std::size_t> GTailleMaximale{Naturel::TailleMaximaleParDefaut};

// d[i] = '0' + c[m - 1 - i] for i < m: the cells (units first) as digits,
// most significant first.
void EnChiffresPortable(const signed char* __restrict c, std::size_t m, char* __restrict d)
{
    for (std::size_t i = 0; i < m; ++i)
        d[i] = static_cast<char>('0' + c[m - 1 - i]);
}

#if defined(__x86_64__) || defined(__i386__)
// 32 cells at a time: bytes reversed within each half, then the halves swapped.
[[gnu::target("avx2")]] void EnChiffresAvx2(const signed char* c, std::size_t m, char* d)
{
    const __m256i inverse = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0,
                                             15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    const __m256i zero = _mm256_set1_epi8('0');
    std::size_t i = 0;
    for (; i + 32 <= m; i += 32) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + m - i - 32));
        const __m256i r = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(x, inverse), 0x4E);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_add_epi8(r, zero));
    }
    EnChiffresPortable(c, m - i, d + i);
}
#endif

void EnChiffres(const signed char* c, std::size_t m, char* d)
{
#if defined(__x86_64__) || defined(__i386__)
    if (processeur::Avx2())
        return EnChiffresAvx2(c, m, d);
#endif
    EnChiffresPortable(c, m, d);
}

}  // namespace

// ---------------------------------------------------------------------------
// Size limit

const char* TailleExcessive::what() const noexcept
{
    return "Naturel : nombre de chiffres au-delà de la taille maximale";
}

void Naturel::DefinirTailleMaximale(std::size_t n)
{
    GTailleMaximale.store(n, std::memory_order_relaxed);
}

std::size_t Naturel::TailleMaximale()
{
    return GTailleMaximale.load(std::memory_order_relaxed);
}

void VerifierTaille(std::size_t n)
{
    if (n > Naturel::TailleMaximale())
        throw TailleExcessive();
}

// ---------------------------------------------------------------------------
// Handles and sharing

Naturel::Naturel() : FVecteur(new TVecteur()) {}

Naturel::Naturel(std::int64_t v) : FVecteur(new TVecteur())
{
    if (v < 0) {
        Liberer();
        throw std::invalid_argument("Naturel: valeur négative");
    }
    try {
        std::size_t n = 0;
        for (std::int64_t t = v; t != 0; t /= 10)
            ++n;
        VerifierTaille(n);
        FVecteur->reserve(n);
    } catch (...) {
        Liberer();
        throw;
    }
    while (v != 0) {
        FVecteur->push_back(static_cast<signed char>(v % 10));
        v /= 10;
    }
}

Naturel::Naturel(const Texte& texte) : FVecteur(new TVecteur())
{
    const std::u16string_view utile = TrimVue(texte);
    std::size_t debut = static_cast<std::size_t>(utile.data() - texte.data());
    const std::size_t fin = debut + utile.size();
    while (debut < fin && texte[debut] == u'0')
        ++debut;
    // Any character outside '0'..'9' makes the whole number zero, so the
    // text is checked before its cells are allocated.
    for (std::size_t i = debut; i < fin; ++i)
        if (texte[i] < u'0' || texte[i] > u'9')
            return;
    try {
        VerifierTaille(fin - debut);
        FVecteur->resize(fin - debut);
    } catch (...) {
        Liberer();
        throw;
    }
    signed char* c = FVecteur->data();
    for (std::size_t i = fin; i > debut; --i)
        *c++ = static_cast<signed char>(texte[i - 1] - u'0');
}

Naturel::Naturel(std::size_t n, signed char c) : FVecteur(nullptr)
{
    VerifierTaille(n);
    // Filled block by block: the first touch of a long vector's pages takes a while, and a
    // stop is seen between two blocks.
    std::unique_ptr<TVecteur> v(new TVecteur());
    v->reserve(n);
    arret::ParBlocs(n, [&](std::size_t, std::size_t fin) { v->resize(fin, c); });
    FVecteur = v.release();
}

Naturel::Naturel(const Naturel& autre) : FVecteur(autre.FVecteur)
{
    ++FVecteur->Compte;
}

Naturel& Naturel::operator=(const Naturel& autre)
{
    if (this != &autre) {
        ++autre.FVecteur->Compte;
        Liberer();
        FVecteur = autre.FVecteur;
    }
    return *this;
}

Naturel::~Naturel()
{
    Liberer();
}

Naturel Naturel::Copie(const Naturel& source)
{
    VerifierTaille(source.FVecteur->size());
    Naturel copie;  // an empty vector of its own
    copie.FVecteur->assign(source.FVecteur->begin(), source.FVecteur->end());
    return copie;
}

void Naturel::Liberer()
{
    if (--FVecteur->Compte == 0) {
        parallele::RendreAvantLiberation(FVecteur->data(), FVecteur->capacity());
        delete FVecteur;
    }
}

// ---------------------------------------------------------------------------
// Measure and text

void Naturel::Normaliser()
{
    FVecteur->resize(ChiffresSignificatifs(*FVecteur));
}

Texte Naturel::EnTexte() const
{
    const TVecteur& v = *FVecteur;
    if (v.empty())
        return u"0";
    Texte texte(v.size(), u'0');
    const std::size_t n = v.size();
    arret::ParBlocs(n, [&](std::size_t debut, std::size_t fin) {
        for (std::size_t i = debut; i < fin; ++i)
            texte[i] = static_cast<char16_t>(u'0' + v[n - 1 - i]);
    });
    return texte;
}

void Naturel::AjouterTexte(std::string& texte) const
{
    const TVecteur& v = *FVecteur;
    if (v.empty()) {
        texte += '0';
        return;
    }
    // Characters [a, b) of the digits are cells n - b to n - a, read downwards.
    const std::size_t debut = texte.size(), n = v.size();
    const auto ecrire = [&](std::size_t a, std::size_t b) {
        EnChiffres(v.data() + (n - b), b - a, texte.data() + debut + a);
    };
    const int parts = parallele::Parties(n / limbes::ChiffresParLimbe);
    // A failure or a stop gives back what was added.
    try {
        if (parts == 1) {
            // The text grows block by block: its new pages are touched (and zeroed) a block
            // at a time, between two checks.
            arret::ParBlocs(n, [&](std::size_t a, std::size_t b) {
                texte.resize(debut + b);
                ecrire(a, b);
            });
            return;
        }
        // The room's fresh pages are faulted in by every thread at once, in ranges; the
        // characters' filling by resize is then one pass over pages already there (a tenth
        // of the faults' time), and the digits go in ranges again.
        texte.reserve(debut + n);
        char* const place = texte.data() + debut;
        const auto enParties = [&](const auto& f) {
            parallele::EnParties(parts, [&](int k) {
                const std::size_t a = parallele::Borne(n, k, parts);
                arret::ParBlocs(parallele::Borne(n, k + 1, parts) - a,
                                [&](std::size_t x, std::size_t y) { f(a + x, a + y); });
            });
        };
        enParties([&](std::size_t a, std::size_t b) { PeuplerPages(place + a, b - a); });
        texte.resize(debut + n);
        enParties(ecrire);
    } catch (...) {
        texte.resize(debut);
        throw;
    }
}

// ---------------------------------------------------------------------------
// Comparison, addition, subtraction

bool EstNul(const Naturel& a) noexcept
{
    return ChiffresSignificatifs(NaturelInterne::Cellules(a)) == 0;
}

int Comparer(const Naturel& a, const Naturel& b) noexcept
{
    const TVecteur& x = NaturelInterne::Cellules(a);
    const TVecteur& y = NaturelInterne::Cellules(b);
    const std::size_t nx = ChiffresSignificatifs(x), ny = ChiffresSignificatifs(y);
    if (nx != ny)
        return nx < ny ? -1 : 1;
    for (std::size_t i = nx; i > 0; --i)
        if (x[i - 1] != y[i - 1])
            return x[i - 1] < y[i - 1] ? -1 : 1;
    return 0;
}

bool EnMot(const Naturel& a, std::uint64_t& valeur) noexcept
{
    return ValeurMot(NaturelInterne::Cellules(a), valeur);
}

bool Naturel::operator<(Naturel b)
{
    Normaliser();
    b.Normaliser();
    return Comparer(*this, b) < 0;
}

Naturel Naturel::operator+(Naturel b) const
{
    const TVecteur& x = *FVecteur;
    const TVecteur& y = *b.FVecteur;
    const TVecteur& longue = x.size() >= y.size() ? x : y;
    const std::size_t commun = std::min(x.size(), y.size());
    Naturel somme = NaturelInterne::AEcrire(longue.size());  // every cell is written
    TVecteur& s = *somme.FVecteur;
    int c = 0;
    arret::ParBlocs(commun, [&](std::size_t debut, std::size_t fin) {
        for (std::size_t i = debut; i < fin; ++i) {
            int t = x[i] + y[i] + c;
            c = t >= 10;
            s[i] = static_cast<signed char>(c ? t - 10 : t);
        }
    });
    // Past the shorter operand the carry dies at the first cell below 9; the
    // cells after it are copied as they are.
    std::size_t i = commun;
    for (; c && i < longue.size(); ++i) {
        int t = longue[i] + c;
        c = t >= 10;
        s[i] = static_cast<signed char>(c ? t - 10 : t);
    }
    arret::ParBlocs(longue.size() - i, [&](std::size_t debut, std::size_t fin) {
        std::copy(longue.begin() + static_cast<std::ptrdiff_t>(i + debut),
                  longue.begin() + static_cast<std::ptrdiff_t>(i + fin),
                  s.begin() + static_cast<std::ptrdiff_t>(i + debut));
    });
    if (c) {
        VerifierTaille(s.size() + 1);
        s.push_back(1);
    }
    return somme;
}

Naturel Naturel::operator-(Naturel b)
{
    Normaliser();
    b.Normaliser();
    const TVecteur& x = *FVecteur;
    const TVecteur& y = *b.FVecteur;
    if (x.size() < y.size())
        throw Exception::CreateRes(Chaine::ErreurSoustraction);
    Naturel difference(x.size(), 0);
    TVecteur& d = *difference.FVecteur;
    int w = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        int t = x[i] - y[i] - w;
        w = t < 0;
        d[i] = static_cast<signed char>(w ? t + 10 : t);
    }
    for (std::size_t i = y.size(); i < x.size(); ++i) {
        int t = x[i] - w;
        w = t < 0;
        d[i] = static_cast<signed char>(w ? t + 10 : t);
    }
    if (w)
        throw Exception::CreateRes(Chaine::ErreurSoustraction);
    return difference;
}

// ---------------------------------------------------------------------------
// Multiplication and division

Naturel MultiplierChiffre(const Naturel& a, unsigned char c)
{
    const TVecteur& x = *a.FVecteur;
    Naturel produit(x.size(), 0);
    TVecteur& p = *produit.FVecteur;
    int r = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        int t = r + x[i] * c;
        p[i] = static_cast<signed char>(t % 10);
        r = t / 10;
    }
    if (r != 0) {
        VerifierTaille(p.size() + 1);
        p.push_back(static_cast<signed char>(r));
    }
    return produit;
}

Naturel& Naturel::Decaler(std::int64_t k)
{
    if (k > 0) {
        VerifierTaille(FVecteur->size() + static_cast<std::size_t>(k));
        FVecteur->insert(FVecteur->begin(), static_cast<std::size_t>(k), 0);
    }
    return *this;
}

Naturel& Naturel::Doubler()
{
    TVecteur& v = *FVecteur;
    // A carry comes out exactly when the top cell is 5 or more; the room for
    // it is made first, so that a failure leaves the number unchanged.
    if (!v.empty() && v.back() >= 5) {
        VerifierTaille(v.size() + 1);
        v.reserve(v.size() + 1);
    }
    int r = 0;
    for (auto& x : v) {
        int t = r + 2 * x;
        x = static_cast<signed char>(t % 10);
        r = t / 10;
    }
    if (r != 0)
        v.push_back(static_cast<signed char>(r));
    Normaliser();
    return *this;
}

Naturel& Naturel::Diviser2(bool* reste)
{
    TVecteur& v = *FVecteur;
    int k = 0;
    bool impair = false;
    for (std::size_t i = v.size(); i > 0; --i) {
        const int x = v[i - 1];
        impair = (x & 1) != 0;
        v[i - 1] = static_cast<signed char>((x + k) / 2);
        k = impair ? 10 : 0;
    }
    Normaliser();
    if (reste)
        *reste = impair;
    return *this;
}
