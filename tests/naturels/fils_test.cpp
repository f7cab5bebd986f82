// Products on several threads: the transforms of one long product run one
// prime per thread, and two products at once share the twiddle tables,
// which the first of them fills.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "Nilf_limbes.h"

using limbes::Limbe;

TEST(ProduitFils, TwoProductsAtOnceOnFreshTables)
{
    std::mt19937_64 gen(14);
    const auto hasard = [&](std::size_t n) {
        std::vector<Limbe> l(n);
        for (auto& x : l)
            x = static_cast<Limbe>(gen() % limbes::Base);
        return l;
    };
    const std::size_t n1 = std::size_t{1} << 17, n2 = 3000;  // 2^18 and 2^13 long transforms
    const auto a1 = hasard(n1), b1 = hasard(n1), a2 = hasard(n2), b2 = hasard(n2);
    std::vector<Limbe> r1(2 * n1), r2(2 * n2);
    std::thread long_([&] { limbes::Multiplier(a1.data(), n1, b1.data(), n1, r1.data()); });
    std::thread court([&] { limbes::Multiplier(a2.data(), n2, b2.data(), n2, r2.data()); });
    long_.join();
    court.join();
    std::vector<Limbe> attendu1(2 * n1), attendu2(2 * n2);
    limbes::MultiplierKaratsuba(a1.data(), n1, b1.data(), n1, attendu1.data());
    limbes::MultiplierEcole(a2.data(), n2, b2.data(), n2, attendu2.data());
    EXPECT_EQ(r1, attendu1);
    EXPECT_EQ(r2, attendu2);
}
