// Blocks a thread gives back later than it lets go of them: kept on a list of
// the thread's own, then freed by the code that runs the thread as its last
// act (TThread's body, the extra parts of a long operation), after whatever
// the thread still had to report.
//
// The list has no destructor on purpose: with MinGW-w64 a thread_local's
// destructor runs after the thread's storage is gone, so the freeing is an
// explicit call rather than the end of a thread_local's life. A thread that
// ends without the call leaves its kept blocks to the process.
#pragma once

#include <new>

namespace differes {

// Each block holds its own link: keeping one allocates nothing. Trivially
// destructible.
class TDifferes {
public:
    // bloc (at least 16 bytes, aligned for a pointer) is given to liberer later.
    void Garder(void* bloc, void (*liberer)(void*)) noexcept { FTete = ::new (bloc) Lien{FTete, liberer}; }
    void Liberer() noexcept
    {
        while (FTete != nullptr) {
            Lien* l = FTete;
            FTete = l->Suivant;
            l->Liberer(l);
        }
    }

private:
    struct Lien {
        Lien* Suivant;
        void (*Liberer)(void*);
    };
    Lien* FTete;
};

// The calling thread's kept blocks (zero-initialised: an empty list).
inline thread_local TDifferes Differes{};

// The calling thread's kept blocks freed; called last by whatever runs a thread.
inline void FinDuFil() noexcept
{
    Differes.Liberer();
}

}  // namespace differes
