// The cores a process may use: the quota texts of both control-group versions.
#include <gtest/gtest.h>

#include <thread>

#include "Nilf_coeurs.h"

TEST(Coeurs, QuotaTextsOfBothControlGroupVersions)
{
    const struct {
        const char* texte;
        std::optional<unsigned> attendu;
    } cas[] = {
        {"max 100000\n", std::nullopt},
        {"200000 100000\n", 2u},
        {"150000 100000", 2u},  // a share of a core counts as a whole one
        {"50000 100000", 1u},
        {"-1 100000\n", std::nullopt},  // v1: no quota
        {"400000\n 100000\n", 4u},
        {"", std::nullopt},
        {"abc 100000", std::nullopt},
        {"100000 0", std::nullopt},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CoeursDuQuota(c.texte), c.attendu) << c.texte;
}
