// A run on the worker: its terms, its separators, its figures, a stop at each moment, and
// memory or the address-space budget running out.
#include <gtest/gtest.h>

#include <algorithm>

#include "Nilf_budget.h"
#include "Nilf_chaines.h"
#include "allocations.h"
#include "fenetre.h"

namespace {

// Enough to leave the first steps of 36/457 alone (numbers of a few digits) and to
// be reached well before its last term (2847 digits).
constexpr std::size_t GrosseAllocation = 1024;

// Ends with its own line break, as the window adds one after each line; tests put the empty first
// line of a new memo before it.
const char16_t* const Interruption = u"Calculs interrompus par l'utilisateur.\r\n";

}  // namespace

TEST_F(CalculTest, ARunShowsEveryTermAndLeavesTheLastRemainder)
{
    const struct {
        Texte num, den, ligne, resteNum, resteDen;
    } cas[] = {
        {u"1", u"3", u"1/3 = 1/3", u"1", u"3"},
        {u"2", u"3", u"2/3 = 1/2+1/6", u"1", u"6"},
        {u"3", u"4", u"3/4 = 1/2+1/4", u"2", u"8"},  // not reduced first
        {u"4", u"13", u"4/13 = 1/4+1/18+1/468", u"2", u"936"},
        {u"7", u"15", u"7/15 = 1/3+1/8+1/120", u"3", u"360"},
        {u"5", u"121",
         u"5/121 = 1/25+1/757+1/763309+1/873960180913+1/1527612795642093418846225", u"1",
         u"1527612795642093418846225"},
        {u"99", u"100", u"99/100 = 1/2+1/3+1/7+1/73+1/9018+1/230409900", u"12", u"2764918800"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(VersUtf8(c.ligne));
        Fenetre.Vider();
        Lancer(c.num, c.den);
        Finir();
        EXPECT_EQ(Fenetre.Memo, u"\r\n" + c.ligne + u"\r\n");
        EXPECT_EQ(Fenetre.Fins, 1);
        EXPECT_EQ(Valeur(FractionCourante.Num), c.resteNum);
        EXPECT_EQ(Valeur(FractionCourante.Den), c.resteDen);
        // The figures of the status line: the terms of the line, the last one's digits.
        EXPECT_EQ(Fenetre.Progression.Termes, static_cast<std::size_t>(std::count(c.ligne.begin(), c.ligne.end(), u'/')) - 1);
        EXPECT_EQ(Fenetre.Progression.ChiffresTerme, c.ligne.size() - c.ligne.rfind(u'/') - 1);
        EXPECT_EQ(Fenetre.Progression.Fin, TFinCalcul::Complet);
    }
}

TEST_F(CalculTest, OneTermPerLinePutsTheHeaderOnALineOfItsOwn)
{
    ALaLigne = true;
    Lancer(u"2", u"3");
    Finir();
    EXPECT_EQ(Fenetre.Memo, u"\r\n2/3 = \r\n1/2\r\n+1/6\r\n");
}

TEST_F(CalculTest, ANewRunMayStartAsSoonAsTheLastOneHasReported)
{
    // Finir returns once the report has cleared AlgoEnCours, which is what allows the next Lancer;
    // the thread itself need not be gone.
    Lancer(u"2", u"3");
    Finir();
    EXPECT_EQ(AlgoEnCours, nullptr);  // a stop now has nothing to stop
    // The previous worker may still be freeing itself.
    Lancer(u"3", u"4");
    Finir();
    EXPECT_EQ(Fenetre.Memo, u"\r\n2/3 = 1/2+1/6\r\n3/4 = 1/2+1/4\r\n");
    EXPECT_EQ(Fenetre.Fins, 2);
}

// The figures are the window's: another window's run leaves them as its own last run left
// them, and its next run starts them again, a run stopped before it begins included.
TEST_F(CalculTest, EachWindowKeepsTheFiguresOfItsOwnLastRun)
{
    Lancer(u"5", u"121");
    Finir();
    TFenetreEssai autre;
    const TDemande demande = VerifierDemande(u"3", u"7");
    autre.Entete = demande.Entete;
    LancerCalcul(demande, autre, TMethode::Golomb);
    Finir();
    EXPECT_EQ(autre.Memo, u"\r\n3/7 = 1/3+1/15+1/35 (Golomb)\r\n");
    EXPECT_EQ(Fenetre.Memo, u"\r\n5/121 = 1/25+1/757+1/763309+1/873960180913+1/1527612795642093418846225\r\n");
    const struct {
        TFenetreEssai* fenetre;
        std::size_t termes, chiffres;
        TMethode methode;
    } apres[] = {{&Fenetre, 5, 25, TMethode::Glouton}, {&autre, 3, 2, TMethode::Golomb}};
    for (const auto& a : apres) {
        SCOPED_TRACE(a.fenetre == &autre ? "autre" : "Fenetre");
        EXPECT_EQ(a.fenetre->Progression.Termes, a.termes);
        EXPECT_EQ(a.fenetre->Progression.ChiffresTerme, a.chiffres);
        EXPECT_EQ(a.fenetre->Progression.Methode, a.methode);
        EXPECT_EQ(a.fenetre->Progression.Fin, TFinCalcul::Complet);
        EXPECT_EQ(a.fenetre->Progression.Verification.load(), TEtatVerification::Verifie);
    }

    TThread::RetenirDemarrages(true);
    Lancer(u"4", u"13");
    AlgoEnCours->Terminate();
    TThread::RetenirDemarrages(false);
    Finir();
    EXPECT_EQ(Fenetre.Progression.Termes, 0u);
    EXPECT_EQ(Fenetre.Progression.ChiffresTerme, 0u);
    EXPECT_EQ(Fenetre.Progression.Fin, TFinCalcul::Arrete);
    EXPECT_EQ(Fenetre.Progression.Verification.load(), TEtatVerification::Aucune);
    EXPECT_EQ(autre.Progression.Termes, 3u);
}

TEST_F(CalculTest, ARequestWhileARunIsInProgressChangesNothing)
{
    TThread::RetenirDemarrages(true);
    Lancer(u"2", u"3");
    Nilfalgo* const premier = AlgoEnCours;
    LancerCalcul(VerifierDemande(u"3", u"4"), Fenetre);
    EXPECT_EQ(AlgoEnCours, premier);
    EXPECT_EQ(Valeur(FractionCourante.Num), u"2");
    EXPECT_EQ(Valeur(FractionCourante.Den), u"3");
    TThread::RetenirDemarrages(false);
    Finir();
    EXPECT_EQ(Fenetre.Memo, u"\r\n2/3 = 1/2+1/6\r\n");
}

TEST_F(CalculTest, AStopBeforeTheRunBeginsSkipsIt)
{
    TThread::RetenirDemarrages(true);
    Lancer(u"4", u"13");
    AlgoEnCours->Terminate();
    TThread::RetenirDemarrages(false);
    Finir();
    EXPECT_EQ(Fenetre.Memo, Texte(u"\r\n") + Interruption);
    EXPECT_EQ(Valeur(FractionCourante.Num), u"4");
    EXPECT_EQ(Valeur(FractionCourante.Den), u"13");
    EXPECT_EQ(Fenetre.Progression.Termes, 0u);
    EXPECT_EQ(Fenetre.Progression.Fin, TFinCalcul::Arrete);
}

TEST_F(CalculTest, AStopDuringTheFirstStepLetsThatStepFinishAndShowsNoTerm)
{
    Allocations::Retenir(0);  // the worker's first allocation is in its first step
    Lancer(u"4", u"13");
    Allocations::AttendreRetenue();
    AlgoEnCours->Terminate();
    Allocations::Relacher();
    Finir();
    EXPECT_EQ(Fenetre.Memo, Texte(u"\r\n") + Interruption);
    // The remainder after 1/4, and no further step.
    EXPECT_EQ(Valeur(FractionCourante.Num), u"3");
    EXPECT_EQ(Valeur(FractionCourante.Den), u"52");
    EXPECT_EQ(Fenetre.Progression.Termes, 1u);
    EXPECT_EQ(Fenetre.Progression.ChiffresTerme, 1u);
    EXPECT_EQ(Fenetre.Progression.Fin, TFinCalcul::Arrete);
}

TEST_F(CalculTest, AStopAfterTheLastStepHidesTheResult)
{
    Lancer(u"2", u"3");
    // Waits without running the report, so AlgoEnCours is still set and can be stopped. The
    // fraction is already the final 1/6, yet the result is withheld.
    Boucle.AttendreReveil();  // the run is over, its report not yet made
    AlgoEnCours->Terminate();
    Finir();
    EXPECT_EQ(Fenetre.Memo, Texte(u"\r\n") + Interruption);
    EXPECT_EQ(Valeur(FractionCourante.Num), u"1");
    EXPECT_EQ(Valeur(FractionCourante.Den), u"6");
    EXPECT_EQ(Fenetre.Fins, 1);
}

TEST_F(CalculTest, AStopInsideALongProductAbandonsItsStep)
{
    // 16/35201 has 16 terms, the 15th of 55262 digits: the 15th step multiplies two numbers
    // of about 55 000 digits by transforms, whose work space (about 190 kB) is the run's
    // first allocation of 150 kB or more (the result so far is 110 kB then).
    const std::vector<Texte> termes = Termes(u"16", u"35201");
    // The threshold used below rests on these sizes; if they changed, the hold could fall in
    // another step.
    ASSERT_EQ(termes.size(), 16u);
    ASSERT_EQ(termes[14].size(), 55262u);
    // Before step j, Num/Den = 16/35201 - 1/t_1 - ... - 1/t_(j-1), on the denominator
    // 35201 t_1 ... t_(j-1).
    Naturel num(16), den(35201);
    // Replays the first 14 steps with a/b - 1/t = (a*t - b)/(b*t). The numerator goes first
    // because it needs the old denominator.
    for (std::size_t i = 0; i < 14; ++i) {
        const Naturel t(termes[i]);
        num = num * t - den;
        den = den * t;
    }

    Allocations::Retenir(150'000);
    Lancer(u"16", u"35201");
    Allocations::AttendreRetenue();
    AlgoEnCours->Terminate();
    Allocations::Relacher();
    Finir();
    EXPECT_EQ(Fenetre.Memo, Texte(u"\r\n") + Interruption);
    // The fraction is still the one from before step 15: the abandoned product left no trace in
    // it.
    EXPECT_EQ(Valeur(FractionCourante.Num), Valeur(num));
    EXPECT_EQ(Valeur(FractionCourante.Den), Valeur(den));
}

TEST_F(CalculTest, TogglingALaLigneBetweenTwoTermsChangesTheSeparatorsThatFollow)
{
    // A full run with one layout gives the reference terms. It must come before the hold is armed,
    // or it would be the run that is held.
    const std::vector<Texte> termes = Termes(u"36", u"457");
    ASSERT_EQ(termes.size(), 12u);
    EXPECT_EQ(termes[0], u"13");
    EXPECT_EQ(termes[11].size(), 2847u);

    Allocations::Retenir(GrosseAllocation);
    Lancer(u"36", u"457");
    Allocations::AttendreRetenue();
    // Changed while the worker is held, so the switch falls at a fixed point of the run and not
    // wherever timing puts it.
    ALaLigne = true;
    Allocations::Relacher();
    Finir();

    const Texte debut = u"\r\n36/457 = ";
    ASSERT_EQ(Fenetre.Memo.compare(0, debut.size(), debut), 0);
    // The terms before the switch share the header's line, so the first break after the header
    // marks the first term written the new way.
    const std::size_t coupure = Fenetre.Memo.find(u"\r\n", debut.size());
    // Terms written before the switch.
    const std::size_t avant = static_cast<std::size_t>(
        std::count(Fenetre.Memo.begin() + debut.size(), Fenetre.Memo.begin() + coupure, u'/'));
    // Both layouts must occur, or the comparison below would prove nothing about the change.
    ASSERT_GE(avant, 1u);
    ASSERT_LT(avant, termes.size());
    EXPECT_EQ(Fenetre.Memo, debut + Joindre(termes, 0, avant, false)
                                + Joindre(termes, avant, termes.size(), true) + u"\r\n");
}

TEST_F(CalculTest, ExhaustedMemoryShowsTheTermsFoundThenSaysSo)
{
    const std::vector<Texte> termes = Termes(u"36", u"457");
    const struct {
        const char* nom;
        void (*armer)();
        void (*desarmer)();
    } cas[] = {
        {"failed allocation", [] { Allocations::Refuser(GrosseAllocation); },
         [] { Allocations::Accepter(); }},
        {"digit vector's largest size", [] { Naturel::DefinirTailleMaximale(500); },
         [] { Naturel::DefinirTailleMaximale(Naturel::TailleMaximaleParDefaut); }},
    };
    const Texte debut = u"\r\n36/457 = ";
    const Texte fin = u"\r\nCalculs interrompus : mémoire insuffisante.\r\n";
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Fenetre.Vider();
        c.armer();
        Lancer(u"36", u"457");
        Finir();
        c.desarmer();

        ASSERT_GT(Fenetre.Memo.size(), debut.size() + fin.size());
        ASSERT_EQ(Fenetre.Memo.compare(0, debut.size(), debut), 0);
        ASSERT_EQ(Fenetre.Memo.substr(Fenetre.Memo.size() - fin.size()), fin);
        const Texte trouves =
            Fenetre.Memo.substr(debut.size(), Fenetre.Memo.size() - debut.size() - fin.size());
        const std::size_t n =
            static_cast<std::size_t>(std::count(trouves.begin(), trouves.end(), u'/'));
        ASSERT_GE(n, 1u);
        ASSERT_LT(n, termes.size());
        EXPECT_EQ(trouves, Joindre(termes, 0, n, false));
        EXPECT_EQ(Fenetre.Fins, 1);
        EXPECT_EQ(Fenetre.Progression.Termes, n);
        EXPECT_EQ(Fenetre.Progression.ChiffresTerme, termes[n - 1].size());
        EXPECT_EQ(Fenetre.Progression.Fin, TFinCalcul::Memoire);
    }
}

TEST_F(CalculTest, AStepThatWouldNotFitIsNotStarted)
{
    const std::vector<Texte> termes = Termes(u"36", u"457");
    // What steps 10 and 11 need (more than a kB apart): before step j the denominator is
    // 457 t_1 ... t_(j-1), and the result holds the terms before it.
    Naturel den(457);
    std::uint64_t besoin[12] = {};
    Texte denAvant[12];
    for (std::size_t j = 1; j <= 11; ++j) {
        denAvant[j] = Valeur(den);
        besoin[j] = BesoinEtape(denAvant[j].size(), Joindre(termes, 0, j - 1, false).size(),
                                TGenreEtape::Carre);
        den = den * Naturel(termes[j - 1]);
    }
    ASSERT_LT(besoin[10] + 2048, besoin[11]);
    // Room for step 10, not for step 11 (in kB, rounded up), as the machine's available memory,
    // then as what the address-space limit leaves: each refusal names its own bound.
    const std::uint64_t place = (besoin[10] + besoin[11]) / 2;
    const auto kio = [](std::uint64_t octets) { return std::to_string((octets + 1023) / 1024) + " kB\n"; };
    // The limit that leaves `place` beyond 1 GiB mapped, its margin taken (within a few bytes).
    const std::uint64_t espace = (std::uint64_t{1} << 30) + place + marges::EspaceFixe;
    const std::uint64_t limite = espace * marges::EspacePart / (marges::EspacePart - 1);
    const struct {
        const char* nom;
        std::string fichier, contenu;
        std::optional<std::uint64_t> limiteEspace;
        int ligne;
        TFinCalcul fin;
    } cas[] = {
        {"mémoire de la machine", "/proc/meminfo", "MemAvailable: " + kio(place + marges::Machine),
         std::nullopt, Chaine::MessageMemoire, TFinCalcul::Memoire},
        {"espace d'adressage", "/proc/self/status", "VmSize: " + kio(1 << 30),
         limite, Chaine::LimiteEspace, TFinCalcul::Limite},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Fenetre.Vider();
        const TSourcesMemoire sources{
            [&](const std::string& chemin) -> std::optional<std::string> {
                if (chemin != c.fichier)
                    return std::nullopt;
                return c.contenu;
            },
            [&] { return c.limiteEspace; }};
        DefinirSourcesMemoire(&sources, 0);
        Lancer(u"36", u"457");
        Finir();
        DefinirSourcesMemoire(nullptr);
        EXPECT_EQ(Fenetre.Memo, u"\r\n36/457 = " + Joindre(termes, 0, 10, false) + u"\r\n"
                                    + LoadStr(c.ligne) + u"\r\n");
        EXPECT_EQ(Fenetre.Progression.Fin, c.fin);
        // The step refused left the fraction as step 10 made it.
        EXPECT_EQ(Valeur(FractionCourante.Den), denAvant[11]);
    }
}

TEST_F(CalculTest, AStopWinsOverExhaustedMemory)
{
    Allocations::Refuser(GrosseAllocation);
    Lancer(u"36", u"457");
    // Lets the run end for lack of memory first, so the stop arrives when that outcome is already
    // settled; even the terms found are then hidden.
    Boucle.AttendreReveil();
    AlgoEnCours->Terminate();
    Finir();
    Allocations::Accepter();
    EXPECT_EQ(Fenetre.Memo, Texte(u"\r\n") + Interruption);
}

namespace {

// Keeps the worker's ASCII result as it comes, the way the headless driver
// writes it.
class TFenetreAscii : public TFenetreEssai {
public:
    // Not emptied by Vider, so the test clears it before each run.
    std::string Octets;

    void AfficherResultatAscii(TTexteAscii&& r) override
    {
        std::string octets;
        for (const std::string& m : r.Morceaux())
            octets += m;
        // The pieces put end to end must agree with the announced size and with the text form, so
        // a piece lost or repeated shows here.
        EXPECT_EQ(octets.size(), r.Taille());
        EXPECT_EQ(r.EnTexte(), DepuisUtf8(octets));
        Octets += octets;
        Memo += Entete + DepuisUtf8(octets) + u"\r\n";
    }
};

// The terms as a UTF-16 text, each term's EnTexte() after its separator.
Texte TexteTermeATerme(Naturel num, Naturel den, bool ligne, std::size_t termes)
{
    Texte t;
    for (std::size_t i = 0; i < termes; ++i) {
        // Works from quotient and remainder, unlike the replay above. For 4/13 the quotient is 3
        // and the remainder 1, so the term is 4 and the new numerator 4-1 = 3, the same as 4*4-13.
        const auto d = Diviser(den, num);
        Naturel reste = d.rem;
        reste.Normaliser();
        const Naturel k = reste.NbChiffres() == 0 ? d.quot : d.quot + Naturel(1);
        t += ligne ? u"\r\n" : u"";
        t += i == 0 ? u"1/" : u"+1/";
        t += k.EnTexte();
        // No remainder means this term equals what was left of the fraction, so the sum is
        // complete.
        if (reste.NbChiffres() == 0)
            break;
        num = num - reste;
        den = den * k;
    }
    return t;
}

}  // namespace

TEST_F(CalculTest, TheAsciiResultReadsAsTheTextBuiltTermByTerm)
{
    enum class Fin { Complete, Arret, Memoire };
    const struct {
        Texte num, den;
        bool ligne;
        Fin fin;
    } cas[] = {
        {u"4", u"13", false, Fin::Complete},   {u"4", u"13", true, Fin::Complete},
        {u"36", u"457", false, Fin::Complete}, {u"36", u"457", true, Fin::Complete},
        {u"1", u"7", true, Fin::Complete},     {u"5", u"121", false, Fin::Arret},
        {u"36", u"457", false, Fin::Memoire},  {u"36", u"457", true, Fin::Memoire},
    };
    TFenetreAscii ascii;
    for (const auto& c : cas) {
        SCOPED_TRACE(VersUtf8(c.num + u"/" + c.den) + (c.ligne ? " à la ligne" : ""));
        for (TFenetreEssai* fenetre : {static_cast<TFenetreEssai*>(&ascii), &Fenetre}) {
            fenetre->Vider();
            ascii.Octets.clear();
            ALaLigne = c.ligne;
            if (c.fin == Fin::Memoire)
                Naturel::DefinirTailleMaximale(500);
            const TDemande demande = VerifierDemande(c.num, c.den);
            fenetre->Entete = demande.Entete;
            LancerCalcul(demande, *fenetre);
            if (c.fin == Fin::Arret) {
                Boucle.AttendreReveil();
                AlgoEnCours->Terminate();
            }
            Finir();
            Naturel::DefinirTailleMaximale(Naturel::TailleMaximaleParDefaut);
            const Texte debut = u"\r\n" + demande.Entete;
            const Texte& memo = fenetre->Memo;
            if (c.fin == Fin::Arret) {
                EXPECT_EQ(memo, u"\r\n" + LoadStr(Chaine::Interruption) + u"\r\n");
                continue;
            }
            const Texte fin = c.fin == Fin::Memoire ? u"\r\n" + LoadStr(Chaine::MessageMemoire) + u"\r\n" : u"\r\n";
            ASSERT_GT(memo.size(), debut.size() + fin.size());
            ASSERT_EQ(memo.substr(memo.size() - fin.size()), fin);
            const Texte termes = memo.substr(debut.size(), memo.size() - debut.size() - fin.size());
            const std::size_t n =
                static_cast<std::size_t>(std::count(termes.begin(), termes.end(), u'/'));
            EXPECT_EQ(memo, debut + TexteTermeATerme(Naturel(c.num), Naturel(c.den), c.ligne, n) + fin);
            if (c.fin == Fin::Complete) {
                EXPECT_EQ(termes, TexteTermeATerme(Naturel(c.num), Naturel(c.den), c.ligne, 1000));
            }
            if (fenetre == &ascii) {
                EXPECT_EQ(DepuisUtf8(ascii.Octets), termes);
            }
        }
    }
}
