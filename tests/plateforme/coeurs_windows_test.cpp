// The cores on Windows follow the process's affinity mask.
#include <gtest/gtest.h>

#include <windows.h>

#include "Nilf_coeurs.h"

TEST(Coeurs, FollowTheProcessAffinityMask)
{
    DWORD_PTR avant = 0, systeme = 0;
    ASSERT_TRUE(GetProcessAffinityMask(GetCurrentProcess(), &avant, &systeme));
    const DWORD_PTR premier = avant & (~avant + 1);  // its lowest processor
    ASSERT_TRUE(SetProcessAffinityMask(GetCurrentProcess(), premier));
    const unsigned seul = CoeursDisponibles();
    SetProcessAffinityMask(GetCurrentProcess(), avant);
    EXPECT_EQ(seul, 1u);
    EXPECT_GE(CoeursDisponibles(), 1u);
}
