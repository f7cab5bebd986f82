// The program's account of its memory follows the numbers, the limbs and the
// transforms' work space of a long product, and comes back to where it was.
#include <gtest/gtest.h>

#include <random>

#include "Nilf_comptes.h"
#include "aleatoire.h"

TEST(Comptes, ALongProductIsCountedByOwnerAndGivesEverythingBack)
{
    std::mt19937_64 gen(21);
    const TReleveMemoire avant = comptes::Maintenant();
    {
        const Naturel a = Depuis(Aleatoire(gen, 200'000)), b = Depuis(Aleatoire(gen, 150'000));
        const TReleveMemoire operandes = comptes::Maintenant();
        const auto nombres = static_cast<int>(Proprietaire::Nombres);
        EXPECT_GE(operandes.Octets[nombres] - avant.Octets[nombres], 350'000u);
        comptes::RemettrePic();
        const Naturel p = a * b;
        const TReleveMemoire pic = comptes::AuPlusHaut();
        // Limbs of both operands and of the product (4 bytes per 9 digits), and
        // three primes' residues of at least one limb per product limb each.
        EXPECT_GE(pic.Octets[static_cast<int>(Proprietaire::Limbes)], 2 * 350'000u * 4 / 9);
        EXPECT_GE(pic.Octets[static_cast<int>(Proprietaire::Transformees)], 3 * 350'000u * 4 / 9);
        EXPECT_GE(pic.Total, operandes.Total);
        const TReleveMemoire apres = comptes::Maintenant();
        EXPECT_EQ(apres.Octets[static_cast<int>(Proprietaire::Limbes)],
                  avant.Octets[static_cast<int>(Proprietaire::Limbes)]);
        EXPECT_EQ(apres.Octets[static_cast<int>(Proprietaire::Transformees)],
                  avant.Octets[static_cast<int>(Proprietaire::Transformees)]);
        EXPECT_GE(apres.Octets[nombres] - operandes.Octets[nombres], 349'999u);
    }
    const TReleveMemoire fin = comptes::Maintenant();
    for (int i = 0; i < NbProprietaires; ++i)
        EXPECT_EQ(fin.Octets[i], avant.Octets[i]) << comptes::Nom(static_cast<Proprietaire>(i));
}
