#include "acces.h"
#include <gtest/gtest.h>
TEST(Dummy, B){ EXPECT_EQ(Cellules(N("100") - N("99")), "001"); }
