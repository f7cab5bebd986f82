// A run by a method other than the greedy one: the method finds the whole
// sum (Nilf_decomposition.h) under the run's budget and stop, publishing its
// terms as it goes; then the text is written, the method's mark after the
// last term, and goes into Resultat only once whole, so that a run cut
// short shows no part of a sum that is not one.
#include <algorithm>
#include <string>
#include <vector>

#include "Nilf_algo.h"
#include "Nilf_arret.h"
#include "Nilf_blocs.h"
#include "Nilf_budget.h"
#include "Nilf_decomposition.h"

namespace {

// Characters a piece of the text holds before the next one starts: terms
// shorter than this share pieces (a result of a million terms is not a
// million strings).
constexpr std::size_t CaracteresMorceau = std::size_t{1} << 16;

// The figures of one moment, for the window's timer (Nilf_algo.h).
void PublierTermes(TProgression& p, std::size_t termes, std::size_t chiffres)
{
    const std::uint64_t version = p.Version.load(std::memory_order_relaxed);
    p.Version.store(version + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    p.Termes.store(termes, std::memory_order_relaxed);
    p.ChiffresTerme.store(chiffres, std::memory_order_relaxed);
    p.Version.store(version + 2, std::memory_order_release);
}

class TSuiviTravail : public TSuiviDecomposition {
public:
    TSuiviTravail(TProgression& progression, double affichage)
        : FProgression(progression), FAffichage(affichage) {}

    // The step's peak, then the text and what showing it takes.
    void Prevoir(std::uint64_t octets, std::uint64_t caracteres) override
    {
        arret::Verifier();
        const double texte = static_cast<double>(caracteres) * (1 + FAffichage);
        VerifierEtape(texte >= 1.8e19 ? UINT64_MAX : octets + static_cast<std::uint64_t>(texte));
    }
    void Avancer(std::size_t termes, std::size_t chiffres) override
    {
        PublierTermes(FProgression, termes, chiffres);
    }
    void Chercher(std::size_t termes) override
    {
        FProgression.TermesCherches.store(termes, std::memory_order_relaxed);
    }

private:
    TProgression& FProgression;
    double FAffichage;
};

}  // namespace

void Nilfalgo::ExecuterMethode()
{
    TSuiviTravail suivi(FProgression, FAffichage);
    std::vector<Naturel> termes = Decomposer(FMethode, FractionCourante.Num, FractionCourante.Den, suivi);
    const std::string_view marque = MarqueMethode(FMethode);
    std::uint64_t caracteres = marque.size();
    std::size_t chiffres = 0;  // of the largest
    for (const Naturel& t : termes) {
        caracteres += t.NbChiffres() + 5;  // "\r\n+1/" at most
        chiffres = std::max(chiffres, t.NbChiffres());
    }
    blocs::ToutRendre();
    VerifierEtape(static_cast<std::uint64_t>(static_cast<double>(caracteres) * (1 + FAffichage)));
    // Each term's cells are given back once its digits are written.
    TTexteAscii texte;
    std::string morceau;
    for (std::size_t i = 0; i < termes.size(); ++i) {
        arret::Verifier();
        morceau += Separateur(i == 0);
        termes[i].AjouterTexte(morceau);
        termes[i] = Naturel();
        if (morceau.size() >= CaracteresMorceau || i + 1 == termes.size()) {
            if (i + 1 == termes.size())
                morceau += marque;
            texte.Ajouter(std::move(morceau));
            morceau = std::string();
        }
    }
    Resultat = std::move(texte);
    PublierTermes(FProgression, termes.size(), chiffres);
}
