// The check of a line on a worker, as the window runs it: the text read in place, one byte
// a character (Latin-1) or UTF-16, while the thread that owns it reads it too; the header's
// numbers found; a stop before the verdict.
#include <gtest/gtest.h>

#include <string>

#include "Nilf_verification_ligne.h"
#include "fenetre.h"

namespace {

using namespace verification;

class VerificationLigne : public CalculTest {
protected:
    // The worker over texte, run to its end; its state once over.
    template <class V>
    void Verifier(V texte)
    {
        Fin = false;
        TThread::Creer<TVerificationLigne>(texte, [this](TVerificationLigne& v) {
            Fin = true;
            Arretee = v.Arretee();
            Resultat = v.Verification;
            // Its numbers share the worker's cells, whose counts are not atomic, and the worker
            // frees its own once this has run, while this thread goes on: copies of their own.
            for (Naturel* n : {&Resultat.SommeNum, &Resultat.SommeDen, &Resultat.EcartNum, &Resultat.EcartDen})
                *n = Naturel::Copie(*n);
            Num = {v.Numerateur[0], v.Numerateur[1]};
            Den = {v.Denominateur[0], v.Denominateur[1]};
        });
        // This thread reads the text meanwhile, as the window draws it.
        std::size_t lus = 0;
        Boucle.Tourner([&] {
            for (std::size_t i = 0; i < texte.size(); i += 4096)
                lus += static_cast<std::size_t>(texte[i]);
            return Fin;
        });
        EXPECT_GT(lus + texte.empty(), 0u);
    }
    bool Fin = false;
    bool Arretee = false;
    TVerification Resultat;
    std::pair<std::size_t, std::size_t> Num, Den;
};

// A Latin-1 letter is where the line stops being readable, before or after what the reader
// of UTF-8 would have made of it; the header's numbers are found around blanks.
TEST_F(VerificationLigne, Latin1TextIsReadInPlace)
{
    const struct {
        std::string texte;
        std::size_t position;  // 0: readable
        char32_t caractere;
    } cas[] = {
        {"2/3 = 1/2+1/6 \xe9", 15, 0xE9},
        {"2/3 = 1/2\xe9+1/6", 10, 0xE9},
        {"2/3 = 1/2\xc3\xa9+1/6", 10, 0xC3},  // not UTF-8: two Latin-1 characters
        {"2\xe9/3 = x", 2, 0xE9},
        {"2/3 = x\xe9", 7, U'x'},             // the fault before the letter stays
        {" 02 / 3=1/2+1/6", 0, 0},
    };
    for (const auto& c : cas) {
        Verifier(std::string_view(c.texte));
        ASSERT_FALSE(Arretee);
        if (c.position == 0) {
            EXPECT_EQ(Resultat.Verdict, TVerdict::Exacte) << c.texte;
            EXPECT_EQ(c.texte.substr(Num.first, Num.second - Num.first), "02");
            EXPECT_EQ(c.texte.substr(Den.first, Den.second - Den.first), "3");
            continue;
        }
        EXPECT_EQ(Resultat.Verdict, TVerdict::Illisible) << c.texte;
        EXPECT_EQ(Resultat.Illisible.Position, c.position) << c.texte;
        EXPECT_EQ(Resultat.Illisible.Caractere, c.caractere) << c.texte;
    }
}

// A long line, 1/10^k = 1/(10^k + 1) + 1/(10^2k + 10^k), in either form, read while this
// thread reads it too; a stop asked for before the worker begins leaves no verdict.
TEST_F(VerificationLigne, ALongLineInEitherFormAndAStop)
{
    const std::size_t k = 1'000'000;
    std::string ligne = "1/1" + std::string(k, '0') + " = 1/1" + std::string(k - 1, '0') + "1+1/1"
                        + std::string(k - 1, '0') + "1" + std::string(k, '0');
    const std::u16string large(ligne.begin(), ligne.end());
    Verifier(std::string_view(ligne));
    EXPECT_EQ(Resultat.Verdict, TVerdict::Exacte);
    EXPECT_EQ(Resultat.Calcul, TCalcul::Modulaire);
    EXPECT_EQ(Den, (std::pair<std::size_t, std::size_t>{2, k + 3}));
    Verifier(std::u16string_view(large));
    EXPECT_EQ(Resultat.Verdict, TVerdict::Exacte);
    EXPECT_EQ(Resultat.Termes, 2u);

    TThread::RetenirDemarrages(true);
    Fin = false;
    TVerificationLigne* v = TThread::Creer<TVerificationLigne>(std::string_view(ligne), [this](TVerificationLigne& v) {
        Fin = true;
        Arretee = v.Arretee();
    });
    v->Terminate();
    TThread::RetenirDemarrages(false);
    Boucle.Tourner([this] { return Fin; });
    EXPECT_TRUE(Arretee);
}

}  // namespace
