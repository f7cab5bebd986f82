// Whether a result line's terms are distinct (Nilf_verification.h): two
// terms of different lengths differ; of equal lengths, two whose keys (the
// residue mod the first prime, or 0) differ differ; the others are compared
// digit by digit in the text. No toolkit.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Nilf_verification_lecture.h"

namespace verification {

// Two equal terms, if any: of the equal pairs, the one whose second term
// comes first, then the first of that term's equals (places from 1, premier
// < second); false when all differ. A sort of the k terms by length and key,
// O(k log k), then a digit comparison within each run of equal length and
// key; a stop (ArretDemande) is seen every arret::Bloc digits compared.
template <class C>
bool ChercherEgaux(const std::vector<std::basic_string_view<C>>& morceaux, const std::vector<TTerme>& termes,
                   std::size_t& premier, std::size_t& second);

extern template bool ChercherEgaux(const std::vector<std::string_view>&, const std::vector<TTerme>&,
                                   std::size_t&, std::size_t&);
extern template bool ChercherEgaux(const std::vector<std::u16string_view>&, const std::vector<TTerme>&,
                                   std::size_t&, std::size_t&);

}  // namespace verification
