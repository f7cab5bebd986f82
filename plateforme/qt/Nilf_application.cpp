// The application object on Qt (Nilf_application.h).
#include "Nilf_application.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Nilf_chaines.h"
#include "Nilf_dispatcheur_qt.h"
#include "Nilf_texte_qt.h"

TApplication* Application = nullptr;

namespace {

QtMessageHandler GestionnairePrecedent = nullptr;

// While the application object is being built: the toolkit's fatal error (no display could be
// opened) ends the program with a clear message and code 1 instead of an abort.
void GestionnaireDemarrage(QtMsgType type, const QMessageLogContext& contexte, const QString& message)
{
    if (type != QtFatalMsg) {
        if (GestionnairePrecedent)
            GestionnairePrecedent(type, contexte, message);
        else
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fputs("Nilfrac : impossible d'ouvrir l'affichage graphique ; le programme s'arrête.\n", stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

int& SurveillerDemarrage(int& argc)
{
    GestionnairePrecedent = qInstallMessageHandler(GestionnaireDemarrage);
    return argc;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(SurveillerDemarrage(argc), argv)
{
    qInstallMessageHandler(GestionnairePrecedent);
    Application = this;
    if (FTraductionQt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&FTraductionQt);
    FDispatcheur = std::make_unique<TDispatcheurQt>();
}

TApplication::~TApplication()
{
    FAide.reset();
    while (!FFenetres.empty())
        FFenetres.pop_back();
    FDispatcheur.reset();
    Application = nullptr;
}

void TApplication::SetTitle(const Texte& titre)
{
    // The application's name, not its display name: Qt would append a display name to every
    // window caption.
    setApplicationName(VersQString(titre));
}

Texte TApplication::Title() const
{
    return VersTexte(applicationName());
}

void TApplication::SetHelpFile(const QString& nom)
{
    FFichierAide = nom;
}

QString TApplication::HelpFile() const
{
    if (FFichierAide.isEmpty() || QDir::isAbsolutePath(FFichierAide))
        return FFichierAide;
    return ChercherFichierAide(FFichierAide, applicationDirPath());
}

QString ChercherFichierAide(const QString& nom, const QString& dossierProgramme)
{
    const QDir programme(dossierProgramme);
    for (const QString& chemin : {programme.filePath(nom),
                                  QDir::cleanPath(programme.filePath(QStringLiteral("../share/nilfrac/") + nom))}) {
        if (QFileInfo::exists(chemin))
            return chemin;
    }
    const QString standard =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("nilfrac/") + nom);
    return standard.isEmpty() ? programme.filePath(nom) : standard;
}

void TApplication::SetHelpViewer(std::function<std::unique_ptr<TAfficheurAide>()> fabrique)
{
    FFabriqueAide = std::move(fabrique);
}

bool TApplication::HelpShowTableOfContents()
{
    const QString chemin = HelpFile();
    if (chemin.isEmpty())
        return false;
    if (!FAide && FFabriqueAide)
        FAide = FFabriqueAide();
    return FAide && FAide->AfficherSommaire(chemin);
}

void TApplication::Adopter(std::unique_ptr<QWidget> fenetre)
{
    if (!FFenetres.empty())
        fenetre->setAttribute(Qt::WA_QuitOnClose, false);
    FFenetres.push_back(std::move(fenetre));
}

void TApplication::Run()
{
    if (!FException) {
        if (QWidget* principale = MainForm())
            principale->show();
        exec();
    }
    if (FException)
        std::rethrow_exception(std::exchange(FException, nullptr));
}

void TApplication::ShowException(const Exception& e)
{
    const TRetourFocus retour;
    QMessageBox boite(QMessageBox::Critical, applicationName(), VersQString(e.Message()),
                      QMessageBox::Ok);
    boite.exec();
}

void TApplication::ShowException(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const Exception& x) {
        ShowException(x);
    } catch (const std::bad_alloc&) {
        // A handler of the window, not a run (which says itself how memory stopped it).
        ShowException(Exception::CreateRes(Chaine::MemoireOperation));
    } catch (...) {
        ShowException(Exception(u""));
    }
}

void TApplication::HandleException(std::exception_ptr e)
{
    if (QThread::currentThread()->loopLevel() == 0) {
        // Start-up: Run finds the exception before it starts a loop.
        if (!FException)
            FException = std::move(e);
        return;
    }
    try {
        ShowException(std::move(e));
    } catch (...) {
        // Not even a message box could be made (memory exhausted): the loop goes on all the same.
    }
}

bool TApplication::notify(QObject* destinataire, QEvent* evenement)
{
    try {
        return QApplication::notify(destinataire, evenement);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

TRetourFocus::TRetourFocus() : Widget(QApplication::focusWidget()) {}

TRetourFocus::~TRetourFocus()
{
    if (!Widget)
        return;
    Widget->window()->activateWindow();
    Widget->setFocus(Qt::OtherFocusReason);
}

void ShowMessage(const Texte& message)
{
    const TRetourFocus retour;
    QMessageBox boite(QMessageBox::NoIcon, QCoreApplication::applicationName(), VersQString(message),
                      QMessageBox::Ok, QApplication::activeWindow());
    boite.exec();
}

namespace {

// The options that Qt 6's application objects read from the command line (QCoreApplication,
// QGuiApplication, QApplication) and those of its X11 platform; -geometry, -title and -icon
// are X11's names of -qwindowgeometry, -qwindowtitle and -qwindowicon. `Valeur`: the next
// argument is the option's value; `Egal`: the value may also follow a '=' in the same argument.
struct TOptionBoiteAOutils {
    const char* Nom;
    bool Valeur;
    bool Egal;
};
constexpr TOptionBoiteAOutils OptionsBoiteAOutils[] = {
    {"platformpluginpath", true, false}, {"platform", true, false},
    {"platformtheme", true, false},      {"qwindowgeometry", true, false},
    {"geometry", true, false},           {"qwindowtitle", true, false},
    {"title", true, false},              {"qwindowicon", true, false},
    {"icon", true, false},               {"plugin", true, false},
    {"session", true, false},            {"style", true, true},
    {"stylesheet", true, true},          {"qmljsdebugger", true, true},
    {"display", true, false},            {"name", true, false},
    {"visual", true, false},             {"reverse", false, false},
    {"testability", false, false},       {"widgetcount", false, false},
    {"qdevel", false, false},            {"qdebug", false, false},
    {"nograb", false, false},            {"dograb", false, false},
};

}  // namespace

int TApplication::OptionBoiteAOutils(int argc, char** argv, int i)
{
    const char* mot = argv[i];
    if (mot[0] != '-')
        return 0;
    mot += mot[1] == '-' ? 2 : 1;
    for (const TOptionBoiteAOutils& o : OptionsBoiteAOutils) {
        const std::size_t n = std::strlen(o.Nom);
        if (std::strncmp(mot, o.Nom, n) != 0)
            continue;
        if (mot[n] == '\0')
            return o.Valeur && i + 1 < argc ? 2 : 1;
        if (o.Egal && mot[n] == '=')
            return 1;
    }
    return 0;
}
