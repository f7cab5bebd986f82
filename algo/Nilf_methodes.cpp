// The methods' names and the marks of their lines (Nilf_methodes.h).
#include "Nilf_methodes.h"

const TNomsMethode Methodes[NombreMethodes] = {
    {TMethode::Glouton, "Glouton", "glouton"},
    {TMethode::Golomb, "Golomb", "golomb"},
    {TMethode::GrahamJewett, "Graham-Jewett", "graham-jewett"},
    {TMethode::Takenouchi, "Takenouchi", "takenouchi"},
    {TMethode::Binaire, "Binaire", "binaire"},
    {TMethode::FractionContinue, "Fraction continue", "fraction-continue"},
    {TMethode::Engel, "Engel", "engel"},
    {TMethode::PlusCourte, "La plus courte", "plus-courte"},
};

const TNomsMethode& NomsMethode(TMethode m) noexcept
{
    return Methodes[static_cast<std::size_t>(m)];
}

bool MethodeParNom(std::string_view pilote, TMethode& m) noexcept
{
    for (const TNomsMethode& n : Methodes) {
        if (pilote == n.Pilote) {
            m = n.Methode;
            return true;
        }
    }
    return false;
}

std::string_view MarqueMethode(TMethode m) noexcept
{
    static constexpr std::string_view Marques[NombreMethodes] = {
        "", " (Golomb)", " (Graham-Jewett)", " (Takenouchi)", " (Binaire)",
        " (Fraction continue)", " (Engel)", " (La plus courte)",
    };
    return Marques[static_cast<std::size_t>(m)];
}
