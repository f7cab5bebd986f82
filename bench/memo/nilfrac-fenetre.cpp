// nilfrac-fenetre NUM DEN: the whole program, from F9 to the decomposition of
// NUM/DEN drawn in the output memo. Prints the seconds and the number of
// characters of the memo, then closes the window.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "Nilf_algo.h"
#include "Nilf_memo.h"
#include "Nilf_princeps.h"
#include "Nilf_programme.h"
#include "Nilf_texte_qt.h"
#include "lancement.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage : nilfrac-fenetre NUMÉRATEUR DÉNOMINATEUR\n", stderr);
        return 2;
    }
    const QString num = QString::fromLocal8Bit(argv[1]);
    const QString den = QString::fromLocal8Bit(argv[2]);
    int argcQt = 1;
    QElapsedTimer chrono;
    auto* attente = new QTimer;
    attente->setInterval(0);
    QObject::connect(attente, &QTimer::timeout, [&] {
        // The run over and its result all in the memo (a long one goes in by slices).
        if (AlgoEnCours != nullptr || Princeps->Sortie->AjoutEnCours())
            return;
        attente->stop();
        Princeps->Sortie->repaint();
        std::printf("%.6f %zu\n", chrono.nsecsElapsed() / 1e9, Princeps->Sortie->Taille());
        std::fflush(stdout);
        Princeps->close();
    });
    const int r = ProgrammeNilfrac(argcQt, argv, [&] {
        QTimer::singleShot(0, [&] {
            Princeps->edNum->SetText(VersTexte(num));
            Princeps->edDen->SetText(VersTexte(den));
            LancerParF9(chrono);
            attente->start();
        });
    });
    delete attente;
    return r;
}
