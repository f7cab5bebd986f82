// nilfrac-decompose [--a-la-ligne] [--algorithme NOM] NUM DEN
// nilfrac-decompose --verifier < RÉSULTATS   (verifier.h)
//
// The window's Calcul action without the window: the two texts as the edit
// boxes would hold them go through the same input check and the same worker,
// on a plain event loop; standard output receives exactly what the output memo
// would gain, in UTF-8 with CR LF line breaks (the result, ASCII, as the worker
// wrote it, with no conversion). Timings go to standard error. NOM is a
// method's driver name (Nilf_methodes.h: glouton, golomb, graham-jewett, ...),
// the greedy one when absent.
//
// Exit status: 0 complete decomposition, 1 rejected input (its message line is
// printed, and the reason the window's status line gives goes to standard
// error), 2 wrong arguments, 3 run cut short by exhausted memory (Chaine::MessageMemoire),
// 4 failure of the driver itself (output not written whole: a write refused,
// the reader gone included, or memory short outside the run), 5 run cut short
// by the address-space limit (Chaine::LimiteEspace). Every failure is told on standard
// error in French, the system's answer in the program's own words
// (Nilf_erreur_systeme.h). The check of the result is reported on standard
// error.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <thread>
#include <atomic>
#include <utility>
#include <vector>

#include "Nilf_algo.h"
#include "Nilf_calculs.h"
#include "Nilf_comptes.h"
#include "Nilf_boucle.h"
#include "Nilf_chaines.h"
#include "Nilf_demande.h"
#include "Nilf_erreur_saisie.h"
#include "Nilf_erreur_systeme.h"
#include "Nilf_exception.h"
#include "Nilf_parallele.h"
#include "ecriture.h"
#include "memoire_processus.h"
#include "verifier.h"

namespace {

// One line on standard error, after the program's name.
void Dire(const Texte& message)
{
    std::fprintf(stderr, "nilfrac-decompose : %s\n", VersUtf8(message).c_str());
}

// What the memo gains, as UTF-8 pieces written together at the end; the
// result's ASCII pieces are written as the worker made them.
class TSortie : public TFenetreCalcul {
public:
    Texte Entete;
    bool Interrompu = false;  // the run ended with Chaine::MessageMemoire
    bool Limite = false;      // the run ended with Chaine::LimiteEspace

    // The pieces are written as they are: showing the result takes nothing more.
    double OctetsAffichageParCaractere() const override { return 0; }

    void AjouterLigne(const Texte& ligne) override
    {
        Interrompu = Interrompu || ligne == LoadStr(Chaine::MessageMemoire);
        Limite = Limite || ligne == LoadStr(Chaine::LimiteEspace);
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

    // Everything in one gathered write: 0, or the system's code of the refusal.
    int Ecrire() const
    {
        std::vector<std::string_view> v;
        for (const Element& e : FElements) {
            v.push_back(e.texte);
            for (const std::string& m : e.resultat.Morceaux())
                v.push_back(m);
        }
        return EcrireSortie(v);
    }

    // Frees the result once written. Its pages are given back first in
    // ranges on every core: freed by one thread (or at the process's end),
    // the last terms' hundreds of megabytes took that thread 0.15 s.
    void Liberer()
    {
        for (Element& e : FElements)
            for (std::string& m : e.resultat.Extraire())
                parallele::RendreAvantLiberation(m.data(), m.capacity());
    }

    // Digits of the result's last term (its last denominator), 0 without one.
    std::size_t ChiffresDuDernierTerme() const
    {
        for (auto e = FElements.rbegin(); e != FElements.rend(); ++e)
            if (!e->resultat.Vide()) {
                // The piece is the separator ("+1/", at most a few bytes) then
                // the digits: the '/' is found from the front, not after a
                // scan back over every digit.
                const std::string& m = e->resultat.Morceaux().back();
                return m.size() - m.find('/') - 1;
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

// The process's resident size at its highest during each step, sampled every
// few milliseconds from another thread while the worker runs (step i is the
// one in progress while the worker has written i - 1 terms).
class TEchantillonneur {
public:
    // The steps are those `progression` counts.
    explicit TEchantillonneur(const TProgression& progression)
        : FProgression(progression), FFil([this] { Tourner(); }) {}
    ~TEchantillonneur() { Arreter(); }
    // Bytes at the highest during step i (from 1), 0 when not seen; once
    // the sampling has ended.
    std::size_t Pic(std::size_t i) const
    {
        return i < FPics.size() ? FPics[i] : 0;
    }
    // Ends the sampling; Pic is read only after it.
    void Arreter()
    {
        FFin = true;
        if (FFil.joinable())
            FFil.join();
    }

private:
    void Tourner()
    {
        while (!FFin) {
            // The greedy run's steps; another method's count of terms held
            // (Takenouchi's copies: up to its numerator) shares the last slot.
            const std::size_t etape =
                std::min<std::size_t>(FProgression.Termes.load(std::memory_order_relaxed) + 1, EtapesSuivies);
            const std::size_t octets = static_cast<std::size_t>(LireStatutKio("VmRSS:")) * 1024;
            if (FPics.size() <= etape)
                FPics.resize(etape + 1, 0);
            FPics[etape] = std::max(FPics[etape], octets);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    static constexpr std::size_t EtapesSuivies = std::size_t{1} << 16;
    const TProgression& FProgression;
    std::atomic<bool> FFin{false};
    std::vector<std::size_t> FPics;
    std::thread FFil;
};

double Secondes(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The program's own account of its memory at its highest (the run's figures
// in `progression`), by owner, in bytes
// per digit of the last denominator, then the process's peak resident size
// in the same unit: one line "comptes N total x owner y ... resident z".
// Before it, one line per step: "étape I chiffres C prévu P compté A écart E
// résident R", the budget's foreseen peak and the account's (bytes per digit
// of the last denominator), how far the first is from the second (per cent),
// and the process's resident size at its highest during the step, sampled.
void Rendre(std::size_t chiffres, const TProgression& progression, const TEchantillonneur& residents)
{
    const double n = chiffres > 0 ? static_cast<double>(chiffres) : 1.0;
    TReleveMemoire pic;
    std::size_t i = 0;
    for (const TMesureEtape& e : progression.Etapes) {
        const double compte = static_cast<double>(e.Pic.Total);
        ++i;
        std::fprintf(stderr, "étape %zu chiffres %zu prévu %.3f compté %.3f écart %+.1f résident %.3f\n",
                     i, e.Chiffres, static_cast<double>(e.Prevu) / n, compte / n,
                     compte > 0 ? 100.0 * (static_cast<double>(e.Prevu) - compte) / compte : 0.0,
                     static_cast<double>(residents.Pic(i)) / n);
        if (e.Pic.Total > pic.Total)
            pic = e.Pic;
    }
    std::fprintf(stderr, "comptes %zu total %.2f", chiffres, static_cast<double>(pic.Total) / n);
    for (int k = 0; k < NbProprietaires; ++k)
        std::fprintf(stderr, " %s %.2f", comptes::Nom(static_cast<Proprietaire>(k)),
                     static_cast<double>(pic.Octets[k]) / n);
    std::fprintf(stderr, " résident %.2f\n", static_cast<double>(LireStatutKio("VmHWM:")) * 1024 / n);
}

int Decomposer(const Texte& num, const Texte& den, TMethode methode)
{
    TBoucle boucle;
    TSortie sortie;
    TEchantillonneur residents(sortie.Progression);
    const auto debut = std::chrono::steady_clock::now();
    const TDemande demande = VerifierDemande(num, den);
    int statut = 0;
    if (demande.Message != 0) {
        Dire(TexteErreurSaisie(DiagnostiquerSaisie(num, den)));
        sortie.AjouterLigne(LoadStr(demande.Message));
        statut = 1;
    } else {
        sortie.Entete = demande.Entete;
        LancerCalcul(demande, sortie, methode);
        boucle.Tourner([] { return AlgoEnCours == nullptr; });
        AttendreTravailleurs();
        residents.Arreter();
        statut = sortie.Interrompu ? 3 : sortie.Limite ? 5 : 0;
    }
    // The last fraction is not written: its cells (one byte a digit of the
    // last term) go back before the output's pages are mapped, so that the
    // write does not raise the run's peak.
    FractionCourante = TFraction();
    const auto calcul = std::chrono::steady_clock::now();
    if (const int erreur = sortie.Ecrire(); erreur != 0) {
        Dire(FormatStr(Chaine::SortieRefusee, {TexteErreurSysteme(erreur)}));
        return 4;
    }
    const auto fin = std::chrono::steady_clock::now();
    if (demande.Message == 0) {
        std::fprintf(stderr, "nilfrac-decompose : calcul %.3f s, écriture %.3f s\n",
                     Secondes(calcul - debut), Secondes(fin - calcul));
        Rendre(sortie.ChiffresDuDernierTerme(), sortie.Progression, residents);
        RapporterVerification(demande.Entete.substr(0, demande.Entete.size() - 3), sortie.Progression);
    }
    sortie.Liberer();
    return statut;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--verifier") == 0)
        return VerifierEntree(stdin);
    std::vector<Texte> textes;
    bool ligne = false, arguments = true;
    TMethode methode = TMethode::Glouton;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--a-la-ligne") == 0)
            ligne = true;
        else if (std::strcmp(argv[i], "--algorithme") == 0)
            arguments = ++i < argc && MethodeParNom(argv[i], methode) && arguments;
        else
            textes.push_back(DepuisUtf8(argv[i]));
    }
    if (textes.size() != 2 || !arguments) {
        std::fputs("usage : nilfrac-decompose [--a-la-ligne] [--algorithme NOM] NUMÉRATEUR DÉNOMINATEUR\n"
                   "NOM : glouton (par défaut), golomb, graham-jewett, takenouchi, binaire,\n"
                   "      fraction-continue, engel, plus-courte\n",
                   stderr);
        return 2;
    }
    ALaLigne = ligne;
    try {
        return Decomposer(textes[0], textes[1], methode);
    } catch (const Exception& e) {
        Dire(e.Message());
    } catch (const std::bad_alloc&) {
        Dire(LoadStr(Chaine::SortieSansMemoire));
    } catch (const std::exception& e) {
        Dire(FormatStr(Chaine::ErreurImprevue, {DepuisUtf8(e.what())}));
    }
    return 4;
}
