#include <gtest/gtest.h>

#include <thread>

#include "Nilf_coeurs.h"

#ifdef __linux__
#include <sched.h>
#endif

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

#ifdef __linux__
// The count follows this thread's affinity, not the machine.
TEST(Coeurs, FollowTheAffinityMask)
{
    cpu_set_t avant;
    ASSERT_EQ(sched_getaffinity(0, sizeof avant, &avant), 0);
    const unsigned tous = CoeursDisponibles();
    EXPECT_LE(tous, static_cast<unsigned>(CPU_COUNT(&avant)));
    int premier = 0;
    while (!CPU_ISSET(premier, &avant))
        ++premier;
    cpu_set_t un;
    CPU_ZERO(&un);
    CPU_SET(premier, &un);
    ASSERT_EQ(sched_setaffinity(0, sizeof un, &un), 0);
    const unsigned seul = CoeursDisponibles();
    sched_setaffinity(0, sizeof avant, &avant);
    EXPECT_EQ(seul, 1u);
}
#endif
