// Stands in for the main window: a memo that grows as the window's does, on a
// plain event loop that runs completion events only when the test lets it.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "Nilf_algo.h"
#include "Nilf_boucle.h"
#include "Nilf_demande.h"

class TFenetreEssai : public TFenetreCalcul {
public:
    Texte Entete;
    Texte Memo = u"\r\n";  // a new memo holds one empty line
    int Fins = 0;
    bool AlgoEnCoursNulALaFin = true;

    // Back to a new memo, before another run.
    void Vider()
    {
        Memo = u"\r\n";
        Fins = 0;
    }

    void AjouterLigne(const Texte& ligne) override
    {
        Memo += ligne;
        Memo += u"\r\n";
    }
    void AfficherResultat(Texte r) override { Memo += Entete + r + u"\r\n"; }
    void CalculTermine() override
    {
        ++Fins;
        AlgoEnCoursNulALaFin = AlgoEnCoursNulALaFin && AlgoEnCours == nullptr;
    }
};

class CalculTest : public testing::Test {
protected:
    void SetUp() override
    {
        ALaLigne = false;
    }
    void TearDown() override
    {
        AttendreTravailleurs();
        EXPECT_EQ(AlgoEnCours, nullptr);
        EXPECT_TRUE(Fenetre.AlgoEnCoursNulALaFin);
        ALaLigne = false;
    }

    // What the window's Calcul action does with an accepted input.
    void Lancer(const Texte& num, const Texte& den)
    {
        const TDemande demande = VerifierDemande(num, den);
        ASSERT_EQ(demande.Message, 0);
        Fenetre.Entete = demande.Entete;
        LancerCalcul(demande, Fenetre);
        ASSERT_NE(AlgoEnCours, nullptr);
    }

    // Runs the loop until the run in progress has reported.
    void Finir()
    {
        Boucle.Tourner([] { return AlgoEnCours == nullptr; });
    }

    // The terms of a complete run (ALaLigne off), as decimal denominators; the window is reset.
    std::vector<Texte> Termes(const Texte& num, const Texte& den)
    {
        Lancer(num, den);
        Finir();
        const Texte debut = u"\r\n" + Fenetre.Entete + u"1/";
        std::vector<Texte> termes;
        EXPECT_EQ(Fenetre.Memo.compare(0, debut.size(), debut), 0);
        EXPECT_EQ(Fenetre.Memo.substr(Fenetre.Memo.size() - 2), u"\r\n");
        const Texte suite = Fenetre.Memo.substr(debut.size(), Fenetre.Memo.size() - debut.size() - 2);
        std::size_t i = 0;
        for (;;) {
            const std::size_t j = suite.find(u"+1/", i);
            termes.push_back(suite.substr(i, j == Texte::npos ? Texte::npos : j - i));
            if (j == Texte::npos)
                break;
            i = j + 3;
        }
        Fenetre.Vider();
        return termes;
    }

    // Terms [debut, fin) of `termes` with the separators of either layout.
    static Texte Joindre(const std::vector<Texte>& termes, std::size_t debut, std::size_t fin,
                         bool ligne)
    {
        Texte t;
        for (std::size_t i = debut; i < fin; ++i) {
            t += ligne ? u"\r\n" : u"";
            t += i == 0 ? u"1/" : u"+1/";
            t += termes[i];
        }
        return t;
    }

    // The value of a number, whatever its high-order zero cells.
    static Texte Valeur(const Naturel& n)
    {
        Naturel copie = Naturel::Copie(n);
        copie.Normaliser();
        return copie.EnTexte();
    }

    TBoucle Boucle;
    TFenetreEssai Fenetre;
};
