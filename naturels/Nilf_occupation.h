// What the number library holds, and what its operations will take, in the
// program's account of its memory (Nilf_comptes.h): the digit cells of
// numbers, numbers in limbs inside an operation, the transforms' work space.
// A caller that must know whether an operation fits (the decomposition's
// budget) reads these rather than deriving the library's layout itself.
#pragma once

#include <cstddef>
#include <cstdint>

namespace naturels {

struct TOccupation {
    std::uint64_t Nombres = 0;       // digit cells
    std::uint64_t Limbes = 0;        // limbs inside products and divisions
    std::uint64_t Transformees = 0;  // the transforms' residues and work areas
    std::uint64_t Total() const { return Nombres + Limbes + Transformees; }
};

// What the library holds now, on every thread. O(1).
TOccupation Occupation() noexcept;

// Bytes each operation takes at its peak besides its operands, its result's
// cells included, for operands of that many significant digits; the
// transforms' share as the cores and the longest transform now set them.
// O(log n) each.
//
// a * b (a square when a and b share their cells):
std::uint64_t OctetsProduit(std::size_t chiffresA, std::size_t chiffresB, bool carre);
// MultiplierParQuotient(a, k, d, c) by the square of k (QuotientParCarre(d)):
std::uint64_t OctetsProduitParQuotient(std::size_t chiffresA, std::size_t chiffresK);
// Diviser(a, b), the quotient's and the remainder's cells included:
std::uint64_t OctetsDivision(std::size_t chiffresA, std::size_t chiffresB);

}  // namespace naturels
