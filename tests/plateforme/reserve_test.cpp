// Blocks from the system that grow without being copied: zero-filled, their
// content kept at the same offsets when they grow, the new part writable.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Nilf_reserve.h"

TEST(Reserve, ABlockGrowsKeepingItsContent)
{
    constexpr std::size_t Mio = std::size_t{1} << 20;
    for (const bool peupler : {false, true}) {
        SCOPED_TRACE(peupler ? "pages faites d'un coup" : "pages faites à la demande");
        const std::size_t rempli = 8 * Mio + 123;
        std::size_t octets = rempli;
        auto* p = static_cast<unsigned char*>(ReserverBloc(octets, peupler));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p[0] | p[octets / 2] | p[octets - 1], 0);
        for (std::size_t i = 0; i < rempli; i += 4093)
            p[i] = static_cast<unsigned char>(i / 4093);
        // Twice, the second time past a page boundary of its own.
        for (const std::size_t nouveaux : {3 * rempli, 10 * rempli + 4097}) {
            auto* q = static_cast<unsigned char*>(AgrandirBloc(p, octets, nouveaux));
            ASSERT_NE(q, nullptr);
            for (std::size_t i = 0; i < rempli; i += 4093)
                ASSERT_EQ(q[i], static_cast<unsigned char>(i / 4093)) << i;
            EXPECT_EQ(q[octets] | q[nouveaux - 1], 0);
            std::memset(q + octets, 0xA5, nouveaux - octets);
            p = q;
            octets = nouveaux;
        }
        LibererBloc(p, octets);
    }
}
