// Timings behind the thresholds of naturels/Nilf_seuils.h: each way of the
// product on balanced operands, and long against Newton division, on sizes
// in limbs of nine digits; and where each way starts to win.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "Nilf_limbes.h"
#include "Nilf_ntt.h"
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

}  // namespace

int main()
{
    std::mt19937_64 gen(42);
    std::printf("Calibration des seuils (limbes de 9 chiffres ; actuels : Karatsuba %zu, "
                "transformée %zu, Newton %zu)\n",
                seuils::Karatsuba, seuils::Ntt, seuils::Newton);
    std::printf("%7s %12s %12s %12s\n", "limbes", "école", "Karatsuba", "transformée");
    std::size_t karatsuba = 0, ntt = 0;
    for (std::size_t n : {16, 32, 48, 64, 96, 128, 160, 192, 224, 256, 288, 320, 384, 512}) {
        const auto a = Hasard(gen, n), b = Hasard(gen, n);
        std::vector<Limbe> r(2 * n);
        const double e = Temps([&] { limbes::MultiplierEcole(a.data(), n, b.data(), n, r.data()); });
        const double k = Temps([&] { limbes::MultiplierKaratsuba(a.data(), n, b.data(), n, r.data()); });
        const double t = Temps([&] { ntt::Multiplier(a.data(), n, b.data(), n, r.data()); });
        std::printf("%7zu %9.2f µs %9.2f µs %9.2f µs\n", n, e * 1e6, k * 1e6, t * 1e6);
        if (k < e && karatsuba == 0)
            karatsuba = n;
        if (t < std::min(e, k) && ntt == 0)
            ntt = n;
        if (t >= std::min(e, k))
            ntt = 0;
    }
    std::printf("Karatsuba l'emporte dès %zu limbes, la transformée dès %zu\n\n", karatsuba, ntt);

    std::printf("%7s %12s %12s   (dividende de 2m limbes, diviseur de m)\n", "m", "longue",
                "Newton");
    std::size_t newton = 0;
    for (std::size_t m : {100, 150, 200, 250, 300, 400, 600, 800}) {
        const auto u = Hasard(gen, 2 * m), v = Hasard(gen, m);
        std::vector<Limbe> q(m + 1), r(m);
        const double l = Temps([&] { limbes::DiviserLongue(u.data(), 2 * m, v.data(), m, q.data(), r.data()); });
        const double w = Temps([&] { limbes::DiviserNewton(u.data(), 2 * m, v.data(), m, q.data(), r.data()); });
        std::printf("%7zu %9.1f µs %9.1f µs\n", m, l * 1e6, w * 1e6);
        if (w < l && newton == 0)
            newton = m;
        if (w >= l)
            newton = 0;
    }
    std::printf("Newton l'emporte dès %zu limbes\n", newton);
    return 0;
}
