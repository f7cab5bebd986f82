#include "Nilf_programme.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Nilf_About.h"
#include "Nilf_aide.h"
#include "Nilf_application.h"
#include "Nilf_princeps.h"

int ProgrammeNilfrac(int& argc, char** argv, const std::function<void()>& apresCreation)
{
    if (!TApplication::AffichageDisponible())
        return 1;
    TApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/nilfrac.xpm")));
    // The toolkit's own texts (the save dialog, the edit boxes' menus) in French, as the
    // rest of the program; without the file they stay as the toolkit has them.
    QTranslator francais;
    if (francais.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&francais);
    try {
        // The main window is the task bar's entry of its own: nothing to ask for on this
        // toolkit.
        application.SetTitle(u"Programme Nilfrac");
        application.SetHelpFile(QStringLiteral("Nilfrac.chm"));
        application.SetHelpViewer([] { return std::make_unique<TFenetreAide>(); });
        application.CreateForm(Princeps);
        application.CreateForm(AboutBox);
        if (apresCreation)
            apresCreation();
        application.Run();
    } catch (const Exception& e) {
        application.ShowException(e);
    } catch (...) {
        application.ShowException(Exception(u""));
    }
    // The windows go with the application object, then the shared fraction at exit.
    return 0;
}
