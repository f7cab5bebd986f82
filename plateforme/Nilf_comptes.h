// The program's own account of its large memory: the bytes each owner holds,
// counted where the memory is taken and given back, and how they were split
// when the total was at its highest. A few atomic additions per allocation;
// safe from any thread.
#pragma once

#include <cstddef>
#include <new>

#include "Nilf_blocs.h"

enum class Proprietaire : int {
    Nombres,       // the digit cells of numbers
    Limbes,        // numbers in limbs, inside a product or a division
    Transformees,  // the transforms' work space
    Resultat,      // the result text being built
    Memo,          // the window's text
};
constexpr int NbProprietaires = 5;

struct TReleveMemoire {
    std::size_t Octets[NbProprietaires] = {};
    std::size_t Total = 0;
};

namespace comptes {

void Prendre(Proprietaire p, std::size_t octets) noexcept;
void Rendre(Proprietaire p, std::size_t octets) noexcept;
// What each owner holds now.
TReleveMemoire Maintenant() noexcept;
// The split at the highest total since the start or the last RemettrePic.
TReleveMemoire AuPlusHaut() noexcept;
// Starts the highest total again from now.
void RemettrePic() noexcept;
// The owner's name, in French, for reports.
const char* Nom(Proprietaire p) noexcept;

}  // namespace comptes

// A standard allocator whose memory is counted under P, its large blocks
// those of Nilf_blocs.h. Elements made without a value are
// default-initialised (left as they are for plain types): resize() then
// costs no pass over the new elements.
template <class T, Proprietaire P>
struct AllocateurCompte {
    using value_type = T;

    AllocateurCompte() = default;
    template <class U>
    AllocateurCompte(const AllocateurCompte<U, P>&) noexcept {}
    template <class U>
    struct rebind {
        using other = AllocateurCompte<U, P>;
    };

    T* allocate(std::size_t n)
    {
        const std::size_t octets = n * sizeof(T);
        T* p = static_cast<T*>(octets >= blocs::BlocGrand ? blocs::Prendre(octets)
                                                          : ::operator new(octets));
        comptes::Prendre(P, octets);
        return p;
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        const std::size_t octets = n * sizeof(T);
        comptes::Rendre(P, octets);
        if (octets >= blocs::BlocGrand)
            blocs::Rendre(p);
        else
            ::operator delete(p);
    }
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(static_cast<A&&>(a)...);
    }

    template <class U>
    bool operator==(const AllocateurCompte<U, P>&) const noexcept { return true; }
};
