// nilfrac-reactivite MODE NUM DEN [SECONDES]: how the window answers during a
// long run of NUM/DEN, started with F9 as the user would.
//   arret: Ctrl+Z at a random moment within SECONDES (default 20) of the start;
//          prints the seconds from the key to the line 301 in the memo.
//   fermeture: closes the window at such a moment; prints the seconds the
//          close took (the worker stopped and waited for).
//   affichage: lets the run end; prints the longest the event loop went
//          without turning during the run, then while its result went into
//          the memo, the memo's characters, and the process's peak memory (KiB).
// One measure per process: the script repeats it.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

#include "Nilf_algo.h"
#include "Nilf_memo.h"
#include "Nilf_princeps.h"
#include "Nilf_programme.h"
#include "Nilf_texte_qt.h"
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

void Attendre(const std::function<bool()>& fini)
{
    while (!fini())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5) {
        std::fputs("usage : nilfrac-reactivite arret|fermeture|affichage NUMÉRATEUR DÉNOMINATEUR [SECONDES]\n",
                   stderr);
        return 2;
    }
    const std::string mode = argv[1];
    const QString num = QString::fromLocal8Bit(argv[2]);
    const QString den = QString::fromLocal8Bit(argv[3]);
    const double duree = argc == 5 ? std::atof(argv[4]) : 20.0;
    std::random_device graine;
    std::mt19937 gen(graine());
    const double moment = std::uniform_real_distribution<double>(0.2, duree)(gen);
    int argcQt = 1;
    const int r = ProgrammeNilfrac(argcQt, argv, [&] {
        QTimer::singleShot(0, [&] {
            TPouls pouls;
            Princeps->edNum->SetText(VersTexte(num));
            Princeps->edDen->SetText(VersTexte(den));
            Princeps->activateWindow();
            if (!QTest::qWaitForWindowActive(Princeps))
                std::fputs("fenêtre jamais active\n", stderr);
            Princeps->edDen->setFocus();
            QElapsedTimer chrono;
            chrono.start();
            QTest::keyClick(Princeps->edDen, Qt::Key_F9);
            if (mode == "affichage") {
                Attendre([] { return AlgoEnCours == nullptr; });
                const double calcul = pouls.Reprendre();
                Attendre([] { return !Princeps->AjoutsEnAttente(); });
                Princeps->Sortie->repaint();
                std::printf("%.3f %.3f %zu %ld\n", calcul, pouls.Finir(), Princeps->Sortie->Taille(),
                            LireStatutKio("VmHWM:"));
            } else {
                Attendre([&] { return AlgoEnCours == nullptr || chrono.nsecsElapsed() / 1e9 >= moment; });
                if (AlgoEnCours == nullptr) {
                    std::printf("fini avant %.1f s\n", moment);
                } else {
                    chrono.restart();
                    if (mode == "arret") {
                        QTest::keyClick(Princeps->edDen, Qt::Key_Z, Qt::ControlModifier);
                        Attendre([] { return AlgoEnCours == nullptr; });
                    } else {
                        Princeps->close();
                    }
                    std::printf("%.3f\n", chrono.nsecsElapsed() / 1e9);
                }
            }
            std::fflush(stdout);
            Princeps->close();
        });
    });
    return r;
}
