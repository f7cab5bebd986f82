// nilfrac-prevision NUM DEN
//
// How well the forecast of the status line foretells each step's time on this
// machine now: the run goes as in the window (the same input check and worker,
// on a plain event loop), while another thread reads the worker's figures as
// the window's timer does, but every 50 microseconds, and makes the forecast of
// each step as it starts (Prevoir, with the steps timed so far). One line per
// step on standard output:
//   étape K den D num N terme T secondes S prévu P rapport R
// (the digits of the denominator and numerator the step started from, of the
// term it gave, the seconds it took, the seconds foretold and their ratio; "-"
// where no time was foretold or the step was too short to be measured), then
//   médiane R (M étapes)
// the median ratio over the steps measured, which the live test of the
// forecast used to bound (a busy machine moves it: it is a figure, not a
// test). A step missed between two readings is left out. Exit status 0, 1 for
// a rejected input, 2 for wrong arguments.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#include "Nilf_algo.h"
#include "Nilf_boucle.h"
#include "Nilf_chaines.h"
#include "Nilf_demande.h"
#include "Nilf_prevision.h"

namespace {

// The memo's lines are not kept: only the figures matter here.
class TSansSortie : public TFenetreCalcul {
public:
    void AjouterLigne(const Texte&) override {}
    void AfficherResultat(Texte) override {}
    double OctetsAffichageParCaractere() const override { return 0; }
};

struct TEtape {
    TEtatPrevision Etat;             // as the step started
    std::optional<double> Prevues;   // seconds foretold then
    std::size_t ChiffresTerme = 0;
    double Secondes = 0;
};

// Reads the run's figures until fin is set; the steps seen whole, in order.
std::vector<TEtape> Suivre(const TProgression& progression, const std::atomic<bool>& fin)
{
    std::vector<TEtape> etapes;
    TModeleDurees durees;
    std::optional<TEtape> enCours;
    std::size_t termes = 0;
    for (bool dernier = false; !dernier;) {
        dernier = fin.load();
        const TReleve r = LireProgression(progression);
        if (r.Etat.Termes != termes) {
            if (enCours && r.Etat.Termes == termes + 1) {
                enCours->ChiffresTerme = r.ChiffresTerme;
                enCours->Secondes = r.SecondesEtape;
                etapes.push_back(*enCours);
            }
            durees.Noter(r.ChiffresEtape, r.SecondesEtape);
            termes = r.Etat.Termes;
            enCours = TEtape{r.Etat, std::nullopt, 0, 0};
            enCours->Etat.Place = enCours->Etat.PlaceDepart = UINT64_MAX;
            enCours->Prevues = Prevoir(enCours->Etat, durees).Secondes;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return etapes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage : nilfrac-prevision NUMÉRATEUR DÉNOMINATEUR\n", stderr);
        return 2;
    }
    const TDemande demande = VerifierDemande(DepuisUtf8(argv[1]), DepuisUtf8(argv[2]));
    if (demande.Message != 0) {
        std::fprintf(stderr, "%s\n", VersUtf8(LoadStr(demande.Message)).c_str());
        return 1;
    }
    TBoucle boucle;
    TSansSortie sortie;
    std::atomic<bool> fin{false};
    std::vector<TEtape> etapes;
    std::thread lecteur([&] { etapes = Suivre(sortie.Progression, fin); });
    LancerCalcul(demande, sortie);
    boucle.Tourner([] { return AlgoEnCours == nullptr; });
    AttendreTravailleurs();
    fin = true;
    lecteur.join();

    std::vector<double> rapports;
    for (std::size_t i = 0; i < etapes.size(); ++i) {
        const TEtape& e = etapes[i];
        std::printf("étape %zu den %zu num %zu terme %zu secondes %.6f", e.Etat.Termes + 1, e.Etat.ChiffresDen,
                    e.Etat.ChiffresNum, e.ChiffresTerme, e.Secondes);
        // The last step only divides: nothing could tell its time before.
        if (e.Prevues && e.Secondes >= TModeleDurees::MesureMinimale && i + 1 < etapes.size()) {
            rapports.push_back(*e.Prevues / e.Secondes);
            std::printf(" prévu %.6f rapport %.3f\n", *e.Prevues, rapports.back());
        } else {
            std::printf(" prévu - rapport -\n");
        }
    }
    if (rapports.empty()) {
        std::printf("médiane - (0 étapes)\n");
        return 0;
    }
    std::nth_element(rapports.begin(), rapports.begin() + rapports.size() / 2, rapports.end());
    std::printf("médiane %.3f (%zu étapes)\n", rapports[rapports.size() / 2], rapports.size());
    return 0;
}
