// Cells to limbs of nine digits and back, eight digits at a time.
#include <gtest/gtest.h>

#include <random>

#include "Nilf_groupes.h"
#include "Nilf_limbes.h"

using limbes::Limbe;

TEST(Limbes, CellsRoundTripAtEveryLength)
{
    std::mt19937_64 gen(12);
    for (std::size_t n = 0; n <= 60; ++n) {
        std::vector<signed char> c(n), retour(n, -1);
        for (auto& x : c)
            x = static_cast<signed char>(gen() % 10);
        std::vector<Limbe> l(limbes::NbLimbes(n));
        limbes::DepuisCellules(c.data(), n, l.data());
        Limbe attendu = 0;  // the first limb, by Horner
        for (std::size_t i = std::min<std::size_t>(n, 9); i > 0; --i)
            attendu = attendu * 10 + static_cast<Limbe>(c[i - 1]);
        if (n > 0) {
            EXPECT_EQ(l[0], attendu) << n;
        }
        limbes::VersCellules(l.data(), retour.data(), n);
        EXPECT_EQ(retour, c) << n;
        std::size_t chiffres = n;
        while (chiffres > 0 && c[chiffres - 1] == 0)
            --chiffres;
        EXPECT_EQ(limbes::NbChiffres(l.data(), l.size()), chiffres) << n;
    }
}

TEST(Limbes, EightDigitGroupsForEveryLaneValue)
{
    // Each half of eight digits goes through every value 0..9999.
    signed char c[8];
    for (std::uint32_t x = 0; x < 10000; ++x) {
        const std::uint32_t v = x * 10000 + (9999 - x);
        groupes::Ecrire8(v, c);
        std::uint32_t lu = 0;
        for (int i = 7; i >= 0; --i) {
            ASSERT_GE(c[i], 0);
            ASSERT_LE(c[i], 9);
            lu = lu * 10 + static_cast<std::uint32_t>(c[i]);
        }
        ASSERT_EQ(lu, v);
        ASSERT_EQ(groupes::Lire8(c), v);
    }
}
