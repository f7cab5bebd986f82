// The screenshot of the software centres' page, made by the build: the window as a user
// leaves it after two fractions, drawn on the offscreen platform with the fonts of the
// machine that builds. Usage: nilfrac-capture FICHIER.png
#include <QElapsedTimer>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "Nilf_application.h"
#include "Nilf_princeps.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Utilisation : nilfrac-capture FICHIER.png\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argcQt = 1;
    TApplication application(argcQt, argv);
    application.SetTitle(u"Programme Nilfrac");
    TPrinceps fenetre;
    fenetre.show();
    for (const auto& [num, den] : {std::pair{u"4", u"13"}, std::pair{u"5", u"121"}}) {
        fenetre.edNum->SetText(num);
        fenetre.edDen->SetText(den);
        fenetre.acCalcul->trigger();
        if (!QTest::qWaitFor([&] { return AlgoEnCours == nullptr && !fenetre.AjoutsEnAttente(); }, 60000))
            return 1;
    }
    // The status line says how the last run ended; the caret waits in the numerator.
    fenetre.edNum->setFocus();
    QTest::qWait(50);
    return fenetre.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
