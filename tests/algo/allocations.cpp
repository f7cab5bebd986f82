// The tests' hold on other threads' allocations (allocations.h).
#include "allocations.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <thread>

namespace {

enum Mode { Normal, Retenue, Refus };

std::atomic<int> ModeActif{Normal};
std::atomic<std::size_t> Seuil{0};
std::atomic<std::thread::id> Armeur{};

std::mutex Verrou;
std::condition_variable Signal;
bool Tenue = false;
bool Relachee = false;

void Armer(Mode mode, std::size_t taille)
{
    Armeur.store(std::this_thread::get_id());
    Seuil.store(taille);
    ModeActif.store(mode);
}

void Tenir()
{
    std::unique_lock<std::mutex> verrou(Verrou);
    Tenue = true;
    Signal.notify_all();
    Signal.wait(verrou, [] { return Relachee; });
}

void* Allouer(std::size_t n, std::size_t alignement = 0)
{
    const int mode = ModeActif.load();
    if (mode != Normal && n >= Seuil.load() && std::this_thread::get_id() != Armeur.load()) {
        if (mode == Refus)
            throw std::bad_alloc();
        int attendu = Retenue;
        if (ModeActif.compare_exchange_strong(attendu, Normal))
            Tenir();
    }
    if (alignement != 0) {
        // From malloc (aligned_alloc is not everywhere): the block's own address is kept
        // just before the aligned one, for LibererAligne.
        if (void* brut = std::malloc(n + alignement + sizeof(void*))) {
            const auto debut = reinterpret_cast<std::uintptr_t>(brut) + sizeof(void*);
            void** p = reinterpret_cast<void**>((debut + alignement - 1) / alignement * alignement);
            p[-1] = brut;
            return p;
        }
    } else if (void* p = std::malloc(n ? n : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

void LibererAligne(void* p) noexcept
{
    if (p != nullptr)
        std::free(static_cast<void**>(p)[-1]);
}

void* AllouerSansErreur(std::size_t n) noexcept
{
    try {
        return Allouer(n);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

namespace Allocations {

void Retenir(std::size_t taille)
{
    {
        std::lock_guard<std::mutex> verrou(Verrou);
        Tenue = false;
        Relachee = false;
    }
    Armer(Retenue, taille);
}

void AttendreRetenue()
{
    std::unique_lock<std::mutex> verrou(Verrou);
    Signal.wait(verrou, [] { return Tenue; });
}

void Relacher()
{
    ModeActif.store(Normal);
    {
        std::lock_guard<std::mutex> verrou(Verrou);
        Relachee = true;
    }
    Signal.notify_all();
}

void Refuser(std::size_t taille)
{
    Armer(Refus, taille);
}

void Accepter()
{
    ModeActif.store(Normal);
}

}  // namespace Allocations

// Every allocation of the test program goes through Allouer.
void* operator new(std::size_t n) { return Allouer(n); }
void* operator new[](std::size_t n) { return Allouer(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return AllouerSansErreur(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return AllouerSansErreur(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void* operator new(std::size_t n, std::align_val_t a) { return Allouer(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return Allouer(n, static_cast<std::size_t>(a)); }
void operator delete(void* p, std::align_val_t) noexcept { LibererAligne(p); }
void operator delete[](void* p, std::align_val_t) noexcept { LibererAligne(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { LibererAligne(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { LibererAligne(p); }
