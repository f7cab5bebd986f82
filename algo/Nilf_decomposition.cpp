// A method other than the greedy one run on the fraction in lowest terms
// (Nilf_decomposition.h).
#include "Nilf_decomposition.h"

#include <stdexcept>

#include "Nilf_pgcd.h"

std::vector<Naturel> Decomposer(TMethode methode, const Naturel& num, const Naturel& den,
                                TSuiviDecomposition& suivi)
{
    // In lowest terms, as SymPy's Rational makes the fraction.
    const Naturel g = Pgcd(num, den);
    Naturel x = Diviser(num, g).quot, y = Diviser(den, g).quot;
    x.Normaliser();
    y.Normaliser();
    switch (methode) {
    case TMethode::Golomb:
        return DecomposerGolomb(x, y, suivi);
    case TMethode::GrahamJewett:
        return DecomposerGrahamJewett(x, y, suivi);
    case TMethode::Takenouchi:
        return DecomposerTakenouchi(x, y, suivi);
    case TMethode::Binaire:
        return DecomposerBinaire(x, y, suivi);
    case TMethode::FractionContinue:
        return DecomposerFractionContinue(x, y, suivi);
    case TMethode::Engel:
        return DecomposerEngel(x, y, suivi);
    case TMethode::PlusCourte:
        return DecomposerPlusCourte(x, y, suivi);
    case TMethode::Glouton:
        break;
    }
    throw std::invalid_argument("Decomposer : méthode gloutonne");
}
