// nilfrac-decompose [--a-la-ligne] NUM DEN
//
// The window's Calcul action without the window: the two texts as the edit
// boxes would hold them go through the same input check and the same worker,
// on a plain event loop; standard output receives exactly what the output memo
// would gain, in UTF-8 with CR LF line breaks (the result, ASCII, as the worker
// wrote it, with no conversion). Timings go to standard error.
//
// Exit status: 0 complete decomposition, 1 rejected input (its message line is
// printed), 2 wrong arguments, 3 run cut short by exhausted memory (line 302),
// 4 failure of the driver itself (output not written).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "Nilf_algo.h"
#include "Nilf_comptes.h"
#include "Nilf_boucle.h"
#include "Nilf_chaines.h"
#include "Nilf_demande.h"
#include "ecriture.h"
#include "memoire_processus.h"

namespace {


// What the memo gains, as UTF-8 pieces written together at the end; the
// result's ASCII pieces are written as the worker made them.
class TSortie : public TFenetreCalcul {
public:
    Texte Entete;
    bool Interrompu = false;  // the run ended with the line 302

    void AjouterLigne(const Texte& ligne) override
    {
        Interrompu = Interrompu || ligne == LoadStr(MessageMemoire);
        FElements.push_back({VersUtf8(ligne), {}});
        FElements.push_back({"\r\n", {}});
    }
    void AfficherResultat(Texte r) override
    {
        FElements.push_back({VersUtf8(Entete), {}});
        FElements.push_back({VersUtf8(r), {}});
        FElements.push_back({"\r\n", {}});
    }
    void AfficherResultatAscii(TTexteAscii&& r) override
    {
        FElements.push_back({VersUtf8(Entete), std::move(r)});
        FElements.push_back({"\r\n", {}});
    }

    // Everything in one gathered write.
    bool Ecrire() const
    {
        std::vector<std::string_view> v;
        for (const Element& e : FElements) {
            v.push_back(e.texte);
            for (const std::string& m : e.resultat.Morceaux())
                v.push_back(m);
        }
        return EcrireSortie(v);
    }

    // Digits of the result's last term (its last denominator), 0 without one.
    std::size_t ChiffresDuDernierTerme() const
    {
        for (auto e = FElements.rbegin(); e != FElements.rend(); ++e)
            if (!e->resultat.Vide()) {
                const std::string& m = e->resultat.Morceaux().back();
                return m.size() - m.rfind('/') - 1;
            }
        return 0;
    }

private:
    struct Element {
        std::string texte;
        TTexteAscii resultat;  // after texte
    };
    std::vector<Element> FElements;
};

double Secondes(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The program's own account of its memory at its highest, by owner, in bytes
// per digit of the last denominator, then the process's peak resident size
// in the same unit: one line "comptes N total x owner y ... resident z".
void Rendre(std::size_t chiffres)
{
    const TReleveMemoire pic = comptes::AuPlusHaut();
    const double n = chiffres > 0 ? static_cast<double>(chiffres) : 1.0;
    std::fprintf(stderr, "comptes %zu total %.2f", chiffres, static_cast<double>(pic.Total) / n);
    for (int i = 0; i < NbProprietaires; ++i)
        std::fprintf(stderr, " %s %.2f", comptes::Nom(static_cast<Proprietaire>(i)),
                     static_cast<double>(pic.Octets[i]) / n);
    std::fprintf(stderr, " résident %.2f\n", static_cast<double>(LireStatutKio("VmHWM:")) * 1024 / n);
}

int Decomposer(const Texte& num, const Texte& den)
{
    TBoucle boucle;
    TSortie sortie;
    FenetreCalcul = &sortie;
    const auto debut = std::chrono::steady_clock::now();
    const TDemande demande = VerifierDemande(num, den);
    int statut = 0;
    if (demande.Message != 0) {
        sortie.AjouterLigne(LoadStr(demande.Message));
        statut = 1;
    } else {
        sortie.Entete = demande.Entete;
        LancerCalcul(demande);
        boucle.Tourner([] { return AlgoEnCours == nullptr; });
        AttendreTravailleurs();
        statut = sortie.Interrompu ? 3 : 0;
    }
    FenetreCalcul = nullptr;
    const auto calcul = std::chrono::steady_clock::now();
    if (!sortie.Ecrire()) {
        std::perror("nilfrac-decompose : sortie");
        return 4;
    }
    const auto fin = std::chrono::steady_clock::now();
    if (demande.Message == 0) {
        std::fprintf(stderr, "nilfrac-decompose : calcul %.3f s, écriture %.3f s\n",
                     Secondes(calcul - debut), Secondes(fin - calcul));
        Rendre(sortie.ChiffresDuDernierTerme());
    }
    return statut;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<Texte> textes;
    bool ligne = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--a-la-ligne") == 0)
            ligne = true;
        else
            textes.push_back(DepuisUtf8(argv[i]));
    }
    if (textes.size() != 2) {
        std::fputs("usage : nilfrac-decompose [--a-la-ligne] NUMÉRATEUR DÉNOMINATEUR\n", stderr);
        return 2;
    }
    ALaLigne = ligne;
    try {
        return Decomposer(textes[0], textes[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nilfrac-decompose : %s\n", e.what());
        return 4;
    }
}
