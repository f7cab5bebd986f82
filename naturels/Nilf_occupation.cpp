// The library's account, and what its operations take, from the same plans
// the operations follow (the limbs each makes, limbes::OctetsMultiplier).
#include "Nilf_occupation.h"

#include <algorithm>

#include "Nilf_comptes.h"
#include "Nilf_limbes.h"

namespace naturels {

namespace {

constexpr std::uint64_t OctetsLimbe = sizeof(limbes::Limbe);

}  // namespace

TOccupation Occupation() noexcept
{
    const TReleveMemoire r = comptes::Maintenant();
    TOccupation o;
    o.Nombres = r.Octets[static_cast<int>(Proprietaire::Nombres)];
    o.Limbes = r.Octets[static_cast<int>(Proprietaire::Limbes)];
    o.Transformees = r.Octets[static_cast<int>(Proprietaire::Transformees)];
    return o;
}

// operator*: both operands in limbs (one for a square) and the product's
// limbs, with the multiplication's work space; then the operands' limbs are
// freed and the product's cells written beside its limbs.
std::uint64_t OctetsProduit(std::size_t chiffresA, std::size_t chiffresB, bool carre)
{
    if (chiffresA == 0 || chiffresB == 0)
        return std::max(chiffresA + chiffresB, std::size_t{1}) - 1;
    const std::uint64_t la = limbes::NbLimbes(chiffresA), lb = limbes::NbLimbes(chiffresB);
    const std::uint64_t produit = OctetsLimbe * (la + lb);
    const std::uint64_t pendant = OctetsLimbe * (la + (carre ? 0 : lb)) + produit
                                  + limbes::OctetsMultiplier(la, lb, carre);
    const std::uint64_t apres = produit + chiffresA + chiffresB;
    return std::max(pendant, apres);
}

// MultiplierParQuotient by the square: k in limbs and two limbs more than
// its square, with the square's work space; then k's limbs are freed and
// the product's cells written beside the square's limbs.
std::uint64_t OctetsProduitParQuotient(std::size_t chiffresA, std::size_t chiffresK)
{
    const std::uint64_t lk = limbes::NbLimbes(chiffresK);
    const std::uint64_t carre = OctetsLimbe * (2 * lk + 2);
    const std::uint64_t pendant = OctetsLimbe * lk + carre + limbes::OctetsMultiplier(lk, lk, true);
    const std::uint64_t apres = carre + chiffresA + chiffresK;
    return std::max(pendant, apres);
}

// A divisor of one word: the quotient's cells alone. A longer one: both
// operands, the quotient and the remainder in limbs (the long division's own
// copies of them are not counted), then the quotient's and remainder's cells.
std::uint64_t OctetsDivision(std::size_t chiffresA, std::size_t chiffresB)
{
    if (chiffresA < chiffresB)
        return chiffresA;
    if (chiffresB <= 19)
        return chiffresA + 20;
    const std::uint64_t nl = limbes::NbLimbes(chiffresA), ml = limbes::NbLimbes(chiffresB);
    const std::uint64_t limbesDivision = OctetsLimbe * (nl + ml + (nl - ml + 1) + ml);
    return limbesDivision + (chiffresA - chiffresB + 1) + chiffresB;
}

}  // namespace naturels
