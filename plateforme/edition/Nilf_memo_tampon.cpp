#include "Nilf_memo_tampon.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t Seuil = std::size_t{8} << 20; // bytes

std::atomic<std::size_t> GLimite{SIZE_MAX};

} // namespace

void TTampon::RefuserAuDela(std::size_t octets) { GLimite.store(octets, std::memory_order_relaxed); }

TTampon::TTampon(std::size_t n, bool peupler) : Octets(n * sizeof(char16_t))
{
    if (Octets > GLimite.load(std::memory_order_relaxed))
        throw std::bad_alloc();
#if defined(__linux__) && defined(MAP_POPULATE)
    if (Octets >= Seuil) {
        void* p = mmap(nullptr, Octets, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | (peupler ? MAP_POPULATE : 0), -1, 0);
        if (p != MAP_FAILED) {
            Donnees = static_cast<char16_t*>(p);
            Projete = true;
            return;
        }
    }
#endif
    Donnees = static_cast<char16_t*>(std::malloc(Octets ? Octets : 1));
    if (!Donnees)
        throw std::bad_alloc();
}

bool TTampon::Agrandir(std::size_t n)
{
#if defined(__linux__) && defined(MREMAP_MAYMOVE)
    const std::size_t octets = n * sizeof(char16_t);
    if (!Projete || octets <= Octets || octets > GLimite.load(std::memory_order_relaxed))
        return false;
    void* p = mremap(Donnees, Octets, octets, MREMAP_MAYMOVE);
    if (p == MAP_FAILED)
        return false;
    Donnees = static_cast<char16_t*>(p);
    Octets = octets;
    return true;
#else
    (void)n;
    return false;
#endif
}

TTampon::~TTampon() { Liberer(); }

TTampon& TTampon::operator=(TTampon&& autre) noexcept
{
    if (this != &autre) {
        Liberer();
        Donnees = std::exchange(autre.Donnees, nullptr);
        Octets = std::exchange(autre.Octets, 0);
        Projete = std::exchange(autre.Projete, false);
    }
    return *this;
}

void TTampon::Liberer()
{
    if (!Donnees)
        return;
#if defined(__linux__)
    if (Projete) {
        munmap(Donnees, Octets);
        Donnees = nullptr;
        return;
    }
#endif
    std::free(Donnees);
    Donnees = nullptr;
}
