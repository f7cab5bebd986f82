// The storage of the memo's code units (Nilf_memo_tampon.h).
#include "Nilf_memo_tampon.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "Nilf_reserve.h"

namespace {

constexpr std::size_t Seuil = std::size_t{8} << 20; // bytes

std::atomic<std::size_t> GLimite{SIZE_MAX};

} // namespace

void TTampon::RefuserAuDela(std::size_t octets) { GLimite.store(octets, std::memory_order_relaxed); }

TTampon::TTampon(std::size_t n, bool peupler) : Octets(n * sizeof(char16_t))
{
    if (Octets > GLimite.load(std::memory_order_relaxed))
        throw std::bad_alloc();
    if (Octets >= Seuil) {
        if (void* p = ReserverBloc(Octets, peupler)) {
            Donnees = static_cast<char16_t*>(p);
            Projete = true;
            return;
        }
    }
    Donnees = static_cast<char16_t*>(std::malloc(Octets ? Octets : 1));
    if (!Donnees)
        throw std::bad_alloc();
}

bool TTampon::Agrandir(std::size_t n)
{
    const std::size_t octets = n * sizeof(char16_t);
    if (!Projete || octets <= Octets || octets > GLimite.load(std::memory_order_relaxed))
        return false;
    void* p = AgrandirBloc(Donnees, Octets, octets);
    if (!p)
        return false;
    Donnees = static_cast<char16_t*>(p);
    Octets = octets;
    return true;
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
    if (Projete) {
        LibererBloc(Donnees, Octets);
        Donnees = nullptr;
        return;
    }
    std::free(Donnees);
    Donnees = nullptr;
}
