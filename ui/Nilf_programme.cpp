// The program as a whole: start-up, the event loop and the end
// (Nilf_programme.h).
#include "Nilf_programme.h"

#include <QDir>
#include <QIcon>

#include "Nilf_About.h"
#include "Nilf_aide_systeme.h"
#include "Nilf_application.h"
#include "Nilf_princeps.h"

namespace {

// The windows' icon: the desktop's icon theme's, found by the launcher's name, else the
// program's own renderings of the same drawing at every size of the theme.
QIcon IconeFenetres()
{
    QIcon propre;
    for (const QFileInfo& image : QDir(QStringLiteral(":/icones")).entryInfoList(QDir::Files))
        propre.addFile(image.filePath());
    return QIcon::fromTheme(QStringLiteral(NILFRAC_ID), propre);
}

}  // namespace

int ProgrammeNilfrac(int& argc, char** argv, const std::function<void()>& apresCreation)
{
    if (!TApplication::AffichageDisponible(argc, argv))
        return 1;
    TApplication application(argc, argv);
    // The launcher's name: on Wayland the windows' application id, which groups them with it.
    // On X11 the window class is the application's name, set below.
    QGuiApplication::setDesktopFileName(QStringLiteral(NILFRAC_ID));
    application.setWindowIcon(IconeFenetres());
    try {
        // The main window is the task bar's entry of its own: nothing to ask for on this
        // toolkit.
        application.SetTitle(u"Programme Nilfrac");
        application.SetHelpFile(QStringLiteral("Nilfrac.chm"));
        application.SetHelpViewer(AfficheurAideSysteme);
        application.CreateForm(Princeps);
        application.CreateForm(AboutBox);
        if (apresCreation)
            apresCreation();
        application.Run();
    } catch (...) {
        application.ShowException(std::current_exception());
    }
    // The windows go with the application object, then the shared fraction at exit.
    return 0;
}
