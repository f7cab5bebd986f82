// Timings behind the thresholds of naturels/Nilf_seuils.h: each way of the
// product on balanced operands, and long against Newton division, on sizes
// in limbs of nine digits; and where each way starts to win. Then each
// kernel's transform (AVX2's, the portable one) with each cache block size,
// and the one that takes the least time over the lengths timed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "Nilf_limbes.h"
#include "Nilf_ntt.h"
#include "Nilf_ntt_noyaux.h"
#include "Nilf_processeur.h"
#include "Nilf_seuils.h"

namespace {

using limbes::Limbe;

std::vector<Limbe> Hasard(std::mt19937_64& gen, std::size_t n)
{
    std::vector<Limbe> l(n);
    for (auto& x : l)
        x = static_cast<Limbe>(gen() % limbes::Base);
    l.back() = 1 + static_cast<Limbe>(gen() % (limbes::Base - 1));
    return l;
}

// Best of a few runs of at least 20 ms each, per call.
double Temps(const std::function<void()>& f)
{
    double meilleur = 1e30;
    for (int essai = 0; essai < 3; ++essai) {
        int fois = 0;
        const auto debut = std::chrono::steady_clock::now();
        std::chrono::duration<double> d{};
        do {
            f();
            ++fois;
            d = std::chrono::steady_clock::now() - debut;
        } while (d.count() < 0.02);
        meilleur = std::min(meilleur, d.count() / fois);
    }
    return meilleur;
}

struct Seuils {
    std::size_t karatsuba = 0, ntt = 0, newton = 0;
};

// One round: every timing, printed when `afficher`, and where each way wins.
Seuils Tour(std::mt19937_64& gen, bool afficher)
{
    Seuils s;
    if (afficher)
        std::printf("%7s %12s %12s %12s\n", "limbes", "école", "Karatsuba", "transformée");
    for (std::size_t n : {16, 32, 48, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 448, 512}) {
        const auto a = Hasard(gen, n), b = Hasard(gen, n);
        std::vector<Limbe> r(2 * n);
        const double e = Temps([&] { limbes::MultiplierEcole(a.data(), n, b.data(), n, r.data()); });
        const double k = Temps([&] { limbes::MultiplierKaratsuba(a.data(), n, b.data(), n, r.data()); });
        const double t = Temps([&] { ntt::Multiplier(a.data(), n, b.data(), n, r.data()); });
        if (afficher)
            std::printf("%7zu %9.2f µs %9.2f µs %9.2f µs\n", n, e * 1e6, k * 1e6, t * 1e6);
        // Each way from the first size past which it wins at every size.
        if (k < e && s.karatsuba == 0)
            s.karatsuba = n;
        if (k >= e)
            s.karatsuba = 0;
        if (t < std::min(e, k) && s.ntt == 0)
            s.ntt = n;
        if (t >= std::min(e, k))
            s.ntt = 0;
    }
    if (afficher)
        std::printf("%7s %12s %12s   (dividende de 2m limbes, diviseur de m)\n", "m", "longue",
                    "Newton");
    for (std::size_t m : {50, 75, 100, 150, 200, 250, 300, 400, 600, 800}) {
        const auto u = Hasard(gen, 2 * m), v = Hasard(gen, m);
        std::vector<Limbe> q(m + 1), r(m);
        const double l = Temps([&] { limbes::DiviserLongue(u.data(), 2 * m, v.data(), m, q.data(), r.data()); });
        const double w = Temps([&] { limbes::DiviserNewton(u.data(), 2 * m, v.data(), m, q.data(), r.data()); });
        if (afficher)
            std::printf("%7zu %9.1f µs %9.1f µs\n", m, l * 1e6, w * 1e6);
        if (w < l && s.newton == 0)
            s.newton = m;
        if (w >= l)
            s.newton = 0;
    }
    return s;
}

// A forward transform and its inverse of T values of the first prime, on
// this thread, with blocks of at most Bloc values finished in the cache.
template <std::size_t Bloc>
double TempsTransformee(bool avx2, std::vector<ntt::u32>& d, const ntt::Racines& avant,
                        const ntt::Racines& arriere)
{
    const ntt::Premier& pr = ntt::Premiers[0];
    const std::size_t T = d.size();
    return Temps([&] {
#ifdef NILF_AVX2
        if (avx2) {
            ntt::Transformer<4, false, Bloc>(d.data(), T, avant, pr, 1);
            ntt::Transformer<4, true, Bloc>(d.data(), T, arriere, pr, 1);
            return;
        }
#endif
        ntt::Transformer<2, false, Bloc>(d.data(), T, avant, pr, 1);
        ntt::Transformer<2, true, Bloc>(d.data(), T, arriere, pr, 1);
    });
}

constexpr std::size_t Blocs[] = {1 << 10, 1 << 11, 1 << 12, 1 << 13, 1 << 14};
constexpr std::size_t ProduitEnBlocs = 2;
static_assert(Blocs[ProduitEnBlocs] == seuils::BlocAvx2 && Blocs[ProduitEnBlocs] == seuils::BlocScalaire);

// One round for one kernel: each block size's time on each length, printed
// when `afficher`; the block size whose times add up to the least.
std::size_t TourBlocs(std::mt19937_64& gen, bool avx2, bool afficher)
{
    if (afficher) {
        std::printf("%9s", avx2 ? "AVX2 T" : "portable T");
        for (std::size_t b : Blocs)
            std::printf(" %9s%-5zu", "bloc ", b);
        std::printf("\n");
    }
    double somme[std::size(Blocs)] = {};
    for (std::size_t T : {std::size_t{1} << 15, std::size_t{1} << 16, std::size_t{1} << 18,
                          std::size_t{1} << 20}) {
        std::vector<ntt::u32> d(T);
        for (auto& x : d)
            x = static_cast<ntt::u32>(gen() % ntt::Premiers[0].p);
        const ntt::Racines avant = ntt::TableDe(0, false).Pour(T / 2);
        const ntt::Racines arriere = ntt::TableDe(0, true).Pour(T / 2);
        const double t[] = {TempsTransformee<Blocs[0]>(avx2, d, avant, arriere),
                            TempsTransformee<Blocs[1]>(avx2, d, avant, arriere),
                            TempsTransformee<Blocs[2]>(avx2, d, avant, arriere),
                            TempsTransformee<Blocs[3]>(avx2, d, avant, arriere),
                            TempsTransformee<Blocs[4]>(avx2, d, avant, arriere)};
        if (afficher)
            std::printf("%9zu", T);
        for (std::size_t i = 0; i < std::size(Blocs); ++i) {
            // Relative to the product's block at this length: each length weighs alike.
            somme[i] += t[i] / t[ProduitEnBlocs];
            if (afficher)
                std::printf(" %11.1f µs", t[i] * 1e6);
        }
        if (afficher)
            std::printf("\n");
    }
    return Blocs[std::min_element(std::begin(somme), std::end(somme)) - std::begin(somme)];
}

std::size_t Mediane(std::vector<std::size_t> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

// NILFRAC_CALIBRAGE_TOURS rounds (default 5): the first one's timings are
// printed, then each round's thresholds and their medians, then the same for
// the transforms' blocks (the medians only), the figures to put in
// Nilf_seuils.h; last, the sizes whole-process timing sets.
int main()
{
    std::mt19937_64 gen(42);
    int tours = 5;
    if (const char* t = std::getenv("NILFRAC_CALIBRAGE_TOURS"))
        tours = std::max(1, std::atoi(t));
    std::printf("Calibration des seuils (limbes de 9 chiffres ; actuels : Karatsuba %zu, "
                "transformée %zu, Newton %zu), %d tours\n",
                seuils::Karatsuba, seuils::Ntt, seuils::Newton, tours);
    std::vector<std::size_t> k, t, n;
    for (int i = 0; i < tours; ++i) {
        const Seuils s = Tour(gen, i == 0);
        std::printf("tour %d : Karatsuba dès %zu limbes, transformée dès %zu, Newton dès %zu\n",
                    i + 1, s.karatsuba, s.ntt, s.newton);
        k.push_back(s.karatsuba);
        t.push_back(s.ntt);
        n.push_back(s.newton);
    }
    std::printf("Médianes : Karatsuba %zu, transformée %zu, Newton %zu\n", Mediane(k), Mediane(t),
                Mediane(n));

    for (bool avx2 : {true, false}) {
        if (avx2 && !processeur::Avx2())
            continue;
        std::vector<std::size_t> b;
        for (int i = 0; i < tours; ++i)
            b.push_back(TourBlocs(gen, avx2, i == 0));
        std::printf("Bloc des transformées %s (actuel %zu) : médiane des %d tours %zu\n",
                    avx2 ? "AVX2" : "portables", avx2 ? seuils::BlocAvx2 : seuils::BlocScalaire,
                    tours, Mediane(b));
    }
    std::printf("Réglés par des chronométrages du processus entier (bench/decompose), pas ici : "
                "passe sur les fils dès %zu limbes, transformée par fil %zu coefficients\n",
                seuils::Parallele, seuils::TransformeeParFil);
    return 0;
}
