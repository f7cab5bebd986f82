#include "Nilf_programme.h"

#include <QIcon>

#include "Nilf_About.h"
#include "Nilf_application.h"
#include "Nilf_princeps.h"

int ProgrammeNilfrac(int& argc, char** argv, const std::function<void()>& apresCreation)
{
    if (!TApplication::AffichageDisponible())
        return 1;
    TApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/nilfrac.xpm")));
    try {
        // The main window is the task bar's entry of its own: nothing to ask for on this
        // toolkit.
        application.SetTitle(u"Programme Nilfrac");
        application.SetHelpFile(QStringLiteral("Nilfrac.chm"));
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
