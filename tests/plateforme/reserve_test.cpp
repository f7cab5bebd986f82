// Blocks from the system that grow without being copied: zero-filled, their
// content kept at the same offsets when they grow or shrink, the new part
// writable.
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
        // Shrunk below its first content, then grown again: what was kept stays, the rest is
        // writable again.
        const std::size_t garde = rempli / 2;
        RetrecirBloc(p, octets, garde);
        for (std::size_t i = 0; i < garde; i += 4093)
            ASSERT_EQ(p[i], static_cast<unsigned char>(i / 4093)) << i;
        auto* q = static_cast<unsigned char*>(AgrandirBloc(p, garde, octets));
        ASSERT_NE(q, nullptr);
        std::memset(q + garde, 0x5A, octets - garde);
        EXPECT_EQ(q[octets - 1], 0x5A);
        LibererBloc(q, octets);
    }
}
