// The check's verdicts in French, from the string table: one formatter for
// the window's status line and the driver's lines. No toolkit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Nilf_texte.h"
#include "Nilf_verification.h"

namespace verification {

// A count grouped by thousands as the window writes numbers (a narrow
// no-break space, U+202F, between groups): "6 514 663".
Texte NombreGroupe(std::uint64_t n);

// A number as a verdict or the status line shows it: whole up to 16 digits,
// else its 6 first and 6 last digits around "…"; in UTF-16 or one byte a
// character (Latin-1).
Texte NombreCourt(std::u16string_view nombre);
Texte NombreCourt(std::string_view nombre);

// "aucun terme", "1 terme de 7 chiffres", "27 termes, le dernier de
// 392 456 591 chiffres" (Chaine::AucunTerme to Chaine::DesChiffres).
Texte TexteTermes(std::size_t termes, std::size_t chiffres);

// The whole verdict of a check that read a text, `fraction` being n/d as the
// text shows it (its numbers shortened by NombreCourt), one sentence or two,
// each ending with '.':
//   exact: the sum is n/d and every denominator differs, with the terms, how
//     the sum was compared (exactly, or modulo K random primes, with the error
//     bound in words), and on the exact way whether it is the greedy
//     decomposition (Chaine::LigneExacte to Chaine::LigneExacteModulaire);
//   the sum is not n/d: what it is and by how much, when computed exactly
//     (SommeTropGrande, SommeTropPetite), else that a prime proves it
//     (SommeFausseModulaire);
//   two denominators are equal: which, and whether the sum is right
//     (DenominateursEgaux, DenominateursEgauxSommeJuste);
//   the text cannot be read: the character, its place and what was expected,
//     as the input errors name them (LigneIllisible to LigneVide,
//     AttenduChiffre to SansTerme, LigneTropCourte).
Texte TexteVerification(const TVerification& v, const Texte& fraction);

}  // namespace verification
