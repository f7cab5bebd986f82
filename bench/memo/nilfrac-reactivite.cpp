// nilfrac-reactivite MODE NUM DEN [FOIS]: how the window answers during a
// long run of NUM/DEN, started with F9 as the user would.
//   arret: a first run to its end gives the run's length; then FOIS runs
//          (default 10), each stopped with Ctrl+Z at a random moment within
//          it; prints the seconds from each key to Chaine::Interruption's line in the memo,
//          then their median and maximum.
//   fermeture: the same with the window closed at such a moment (and shown
//          again for the next run); the seconds the close took (the worker
//          stopped, waited for and freed).
//   arret-ajout: the same with Ctrl+Z while the run's result goes into the
//          memo, at a random moment within that; the seconds from the key to the
//          memo with Chaine::Interruption's line in the result's place.
//   In every mode NILFRAC_BENCH_METHODE=NOM (a driver name: graham-jewett,
//   plus-courte, ...) checks that method in the menu first; and in mode arret
//   NILFRAC_BENCH_DUREE=S takes S seconds for the run's length instead of a
//   first run to its end (a search that would not end).
//   affichage: lets the run end; prints the longest the event loop went
//          without turning during the run, then while its result went into
//          the memo, the memo's characters, and the process's peak memory (KiB).
//   verification: lets the run end, pastes its result at the memo's end through
//          the clipboard, and checks the pasted line with F7: prints the check's
//          seconds from the key to its verdict and the longest the event loop
//          went without turning meanwhile; then FOIS checks each stopped with
//          Ctrl+Z at a random moment within it, the seconds from the key to the
//          check's end, their median and maximum.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "Nilf_algo.h"
#include "Nilf_memo.h"
#include "Nilf_methodes.h"
#include "Nilf_princeps.h"
#include "Nilf_programme.h"
#include "Nilf_texte_qt.h"
#include "lancement.h"
#include "memoire_processus.h"

namespace {

// The longest gap between two turns of the event loop, from a timer that asks for every
// millisecond.
class TPouls : public QObject {
public:
    TPouls()
    {
        FMinuterie.setTimerType(Qt::PreciseTimer);
        FMinuterie.setInterval(1);
        connect(&FMinuterie, &QTimer::timeout, this, [this] {
            const qint64 t = FChrono.nsecsElapsed();
            if (t - FDernier > FPlusLong)
                FPlusLong = t - FDernier;
            FDernier = t;
        });
        FChrono.start();
        FMinuterie.start();
    }
    // The longest gap since the last call, in seconds; the gap going on now (the one that
    // holds the event just handled) counts for the next call.
    double Reprendre()
    {
        const double s = static_cast<double>(FPlusLong) / 1e9;
        FPlusLong = 0;
        return s;
    }
    // The same, the gap going on now included.
    double Finir()
    {
        FPlusLong = std::max(FPlusLong, FChrono.nsecsElapsed() - FDernier);
        return Reprendre();
    }

private:
    QTimer FMinuterie;
    QElapsedTimer FChrono;
    qint64 FDernier = 0;
    qint64 FPlusLong = 0;
};

// The median and the largest of the stops measured, in seconds.
void DireMediane(std::vector<double>& mesures)
{
    std::sort(mesures.begin(), mesures.end());
    const std::size_t n = mesures.size();
    std::printf("médiane %.3f max %.3f (%zu)\n",
                n % 2 ? mesures[n / 2] : (mesures[n / 2 - 1] + mesures[n / 2]) / 2, mesures.back(), n);
}

void Attendre(const std::function<bool()>& fini)
{
    while (!fini())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5) {
        std::fputs("usage : nilfrac-reactivite arret|arret-ajout|fermeture|affichage|verification NUMÉRATEUR DÉNOMINATEUR [FOIS]\n",
                   stderr);
        return 2;
    }
    const std::string mode = argv[1];
    const QString num = QString::fromLocal8Bit(argv[2]);
    const QString den = QString::fromLocal8Bit(argv[3]);
    const int fois = argc == 5 ? std::atoi(argv[4]) : 10;
    if (fois < 1) {
        std::fputs("FOIS : au moins 1\n", stderr);
        return 2;
    }
    std::random_device graine;
    std::mt19937 gen(graine());
    TMethode methode = TMethode::Glouton;
    if (const char* nom = std::getenv("NILFRAC_BENCH_METHODE"); nom && !MethodeParNom(nom, methode)) {
        std::fprintf(stderr, "méthode inconnue : %s\n", nom);
        return 2;
    }
    const char* duree_donnee = std::getenv("NILFRAC_BENCH_DUREE");
    int argcQt = 1;
    const int r = ProgrammeNilfrac(argcQt, argv, [&] {
        QTimer::singleShot(0, [&] {
            TPouls pouls;
            Princeps->ActionMethode(methode)->trigger();
            Princeps->edNum->SetText(VersTexte(num));
            Princeps->edDen->SetText(VersTexte(den));
            // F9 in the denominator's box, the window active; the seconds since, running.
            QElapsedTimer chrono;
            if (!duree_donnee || mode != "arret")
                LancerParF9(chrono);
            if (mode == "verification") {
                Attendre([] { return AlgoEnCours == nullptr && !Princeps->AjoutsEnAttente(); });
                TMemo* memo = Princeps->Sortie;
                QGuiApplication::clipboard()->setText(VersQString(memo->Text()));
                memo->setFocus();
                QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
                QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
                QGuiApplication::clipboard()->clear();
                // The pasted line wrapped and drawn before the check.
                memo->repaint();
                QElapsedTimer calme;
                calme.start();
                Attendre([&] { return calme.elapsed() >= 200; });
                // The caret at the end of the pasted line, before its line break.
                const auto verifier = [&] {
                    memo->Selectionner(memo->Taille() - 1, memo->Taille() - 1);
                    chrono.restart();
                    QTest::keyClick(memo, Qt::Key_F7);
                };
                pouls.Reprendre();
                verifier();
                Attendre([] { return !Princeps->VerificationEnCours(); });
                const double duree = chrono.nsecsElapsed() / 1e9;
                std::printf("vérification %.3f s, plus long gel %.3f s, %zu caractères : %s\n", duree, pouls.Finir(),
                            memo->Taille(), Princeps->lbEtat->text().left(60).toUtf8().constData());
                std::vector<double> mesures;
                while (static_cast<int>(mesures.size()) < fois) {
                    const double moment = std::uniform_real_distribution<double>(0.0, 0.9 * duree)(gen);
                    verifier();
                    Attendre([&] { return !Princeps->VerificationEnCours() || chrono.nsecsElapsed() / 1e9 >= moment; });
                    if (!Princeps->VerificationEnCours())
                        continue;
                    chrono.restart();
                    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
                    Attendre([] { return !Princeps->VerificationEnCours(); });
                    mesures.push_back(chrono.nsecsElapsed() / 1e9);
                    std::printf("%.3f s : %.3f (%s)\n", moment, mesures.back(),
                                Princeps->lbEtat->text().toUtf8().constData());
                }
                DireMediane(mesures);
                std::fflush(stdout);
                Princeps->close();
                return;
            }
            if (mode == "affichage") {
                Attendre([] { return AlgoEnCours == nullptr; });
                const double calcul = pouls.Reprendre();
                Attendre([] { return !Princeps->AjoutsEnAttente(); });
                Princeps->Sortie->repaint();
                std::printf("%.3f %.3f %zu %ld\n", calcul, pouls.Finir(), Princeps->Sortie->Taille(),
                            LireStatutKio("VmHWM:"));
                std::fflush(stdout);
                Princeps->close();
                return;
            }
            // The run's length, and its result's going into the memo; the result leaves the
            // memo before the stopped runs.
            Attendre([] { return AlgoEnCours == nullptr; });
            double duree = duree_donnee ? std::atof(duree_donnee) : chrono.nsecsElapsed() / 1e9;
            chrono.restart();
            Attendre([] { return !Princeps->AjoutsEnAttente(); });
            const double ajout = chrono.nsecsElapsed() / 1e9;
            Princeps->Sortie->TronquerA(0);
            if (mode == "arret-ajout") {
                std::printf("calcul complet %.3f s, affichage %.3f s\n", duree, ajout);
                std::vector<double> mesures;
                while (static_cast<int>(mesures.size()) < fois) {
                    const double moment = std::uniform_real_distribution<double>(0.0, 0.9 * ajout)(gen);
                    LancerParF9(chrono);
                    Attendre([] { return AlgoEnCours == nullptr; });
                    chrono.restart();
                    Attendre([&] { return !Princeps->AjoutsEnAttente() || chrono.nsecsElapsed() / 1e9 >= moment; });
                    if (!Princeps->AjoutsEnAttente()) {
                        Princeps->Sortie->TronquerA(0);
                        continue;
                    }
                    chrono.restart();
                    QTest::keyClick(Princeps->edDen, Qt::Key_Z, Qt::ControlModifier);
                    Attendre([] { return !Princeps->AjoutsEnAttente(); });
                    mesures.push_back(chrono.nsecsElapsed() / 1e9);
                    std::printf("%.2f s : %.3f (%zu caractères)\n", moment, mesures.back(), Princeps->Sortie->Taille());
                    std::fflush(stdout);
                    Princeps->Sortie->TronquerA(0);
                }
                DireMediane(mesures);
                std::fflush(stdout);
                Princeps->close();
                return;
            }
            std::printf("calcul complet %.3f s\n", duree);
            std::fflush(stdout);
            QGuiApplication::setQuitOnLastWindowClosed(false);
            std::vector<double> mesures;
            while (static_cast<int>(mesures.size()) < fois) {
                const double moment = std::uniform_real_distribution<double>(0.2, 0.9 * duree)(gen);
                LancerParF9(chrono);
                Attendre([&] { return AlgoEnCours == nullptr || chrono.nsecsElapsed() / 1e9 >= moment; });
                if (AlgoEnCours == nullptr) {
                    // Not counted; the moments are then drawn within this shorter run.
                    duree = chrono.nsecsElapsed() / 1e9;
                    std::printf("fini avant %.1f s, en %.3f s\n", moment, duree);
                    Attendre([] { return !Princeps->AjoutsEnAttente(); });
                    Princeps->Sortie->TronquerA(0);
                    continue;
                }
                chrono.restart();
                if (mode == "arret") {
                    QTest::keyClick(Princeps->edDen, Qt::Key_Z, Qt::ControlModifier);
                    Attendre([] { return AlgoEnCours == nullptr; });
                } else {
                    Princeps->close();
                }
                mesures.push_back(chrono.nsecsElapsed() / 1e9);
                std::printf("%.1f s : %.3f\n", moment, mesures.back());
                std::fflush(stdout);
                Attendre([] { return !Princeps->AjoutsEnAttente(); });
            }
            DireMediane(mesures);
            std::fflush(stdout);
            QGuiApplication::setQuitOnLastWindowClosed(true);
            Princeps->close();
            QCoreApplication::quit();
        });
    });
    return r;
}
