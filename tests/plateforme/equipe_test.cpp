// The team of threads: callers on several threads hand out parts at once,
// back to back and after a pause (the team asleep); every part runs once,
// and is over, its writes seen, when Attendre returns.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "Nilf_equipe.h"

namespace {

constexpr int Parts = 8;

struct TLotTest final : equipe::TLot {
    std::array<int, Parts> Vus{};  // plain ints: the sanitizer checks that Attendre orders them
    void Executer(int part) noexcept override { ++Vus[part]; }
};

}  // namespace

TEST(Equipe, PartsFromSeveralCallersRunOnceEach)
{
    constexpr int Appelants = 4, Passes = 2000;
    std::array<int, Appelants> fautes{};
    std::vector<std::thread> appelants;
    for (int a = 0; a < Appelants; ++a)
        appelants.emplace_back([&fautes, a] {
            for (int p = 0; p < Passes; ++p) {
                TLotTest lot;
                // Fewer team threads than the callers want in all: some parts stay on the callers.
                const int n = equipe::Partager(lot, 1, Parts, 6);
                for (int k = 0; k < Parts; ++k)
                    if (k == 0 || k > n)
                        lot.Executer(k);
                lot.Attendre(n);
                for (int k = 0; k < Parts; ++k)
                    fautes[a] += lot.Vus[k] != 1;
                if (p % 400 == 399)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    for (std::thread& t : appelants)
        t.join();
    EXPECT_EQ(fautes, (std::array<int, Appelants>{}));
}
