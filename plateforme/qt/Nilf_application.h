// The application object on Qt: title, help file and where it is found, the
// windows it creates and owns, the event loop and the toolkit's own options,
// the display of exceptions and messages, and the focus given back after a
// dialog.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "Nilf_exception.h"
#include "Nilf_proteger.h"
#include "Nilf_texte.h"

class TDispatcheurQt;

// What shows a help file. The help viewer is a component of its own: the program gives the
// application the means to build one, which it does on the first request.
class TAfficheurAide {
public:
    virtual ~TAfficheurAide() = default;
    // Shows the file's table of contents in front; false when the file is missing or
    // unreadable, and what the viewer showed stays.
    virtual bool AfficherSommaire(const QString& chemin) = 0;
};

class TApplication : public QApplication {
public:
    // Also becomes the dispatcher of the worker threads' completion events, and has the
    // toolkit's own texts (standard buttons, dialogs) in French when the toolkit's French
    // catalogue is installed; without it they stay in English.
    TApplication(int& argc, char** argv);
    // Destroys the windows it created, last created first, then stops being the dispatcher.
    ~TApplication() override;

    // Where the desktop shows the application's name: message boxes, the task bar's group.
    // Window captions stay as each window sets them.
    void SetTitle(const Texte& titre);
    Texte Title() const;

    // A relative name is looked up as ChercherFichierAide says, from the program's folder.
    void SetHelpFile(const QString& nom);
    QString HelpFile() const;
    // How to build the help viewer; without one, no help can be shown.
    void SetHelpViewer(std::function<std::unique_ptr<TAfficheurAide>()> fabrique);
    // Shows the help viewer at the help file's table of contents; false when there is no
    // viewer, or the file is missing or unreadable.
    bool HelpShowTableOfContents();
    // The help viewer, once the first request has built it (null before).
    TAfficheurAide* HelpViewer() const { return FAide.get(); }

    // Creates a window the application owns; the first one created is the main form: the
    // event loop ends when it is closed, whatever other window is still open.
    template <class T>
    void CreateForm(T*& reference)
    {
        auto fenetre = std::make_unique<T>();
        reference = fenetre.get();
        Adopter(std::move(fenetre));
    }
    QWidget* MainForm() const { return FFenetres.empty() ? nullptr : FFenetres.front().get(); }

    // Shows the main form and runs the event loop until it is closed. An exception that a
    // handler let out before the loop began (during start-up) leaves Run without a loop.
    void Run();

    // The standard display of an exception: a message box with its message.
    void ShowException(const Exception& e);
    // The same for any exception: exhausted memory (std::bad_alloc, the digit vectors' size
    // limit included) shows Chaine::MessageMemoire, an exception of another kind an empty message.
    void ShowException(std::exception_ptr e);

    // The one place where an exception that left a handler ends up. Inside the event loop it
    // is shown and the loop goes on, with the windows as the handler left them; before the
    // loop began, the first one is kept and Run throws it.
    void HandleException(std::exception_ptr e);

    // Every event goes through here: an exception that a handler let out stops at this point
    // instead of crossing the toolkit's code.
    bool notify(QObject* destinataire, QEvent* evenement) override;

    // Whether a display can be opened: false, after a message on standard error, when there
    // is none (to be asked before the application object is built). A platform named among
    // the arguments (-platform offscreen) is one, as QT_QPA_PLATFORM is.
    static bool AffichageDisponible(int argc, char** argv);

    // How many arguments from argv[i] make one of the toolkit's own options, which the
    // application object reads and takes out of argv ("-platform offscreen": 2; "-reverse",
    // "-style=fusion": 1), with one dash or two; 0 when argv[i] starts none. Reads argv only:
    // no display is looked for. O(number of the toolkit's options).
    static int OptionBoiteAOutils(int argc, char** argv, int i);

private:
    void Adopter(std::unique_ptr<QWidget> fenetre);

    QTranslator FTraductionQt;
    std::unique_ptr<TDispatcheurQt> FDispatcheur;
    std::vector<std::unique_ptr<QWidget>> FFenetres;
    std::function<std::unique_ptr<TAfficheurAide>()> FFabriqueAide;
    std::unique_ptr<TAfficheurAide> FAide;
    QString FFichierAide;
    std::exception_ptr FException;
};

// Where the help file `nom` is, for a program in `dossierProgramme`: the first of that folder,
// ../share/nilfrac relative to it (an installed tree, wherever it was moved), and the nilfrac
// folder of the standard data folders ($XDG_DATA_HOME, then $XDG_DATA_DIRS) that holds it;
// the name in the program's folder when none does.
QString ChercherFichierAide(const QString& nom, const QString& dossierProgramme);

// The application object, while it exists.
extern TApplication* Application;

// A message box with the application's title and an OK button.
void ShowMessage(const Texte& message);

// Around a dialog: once it has closed, its window is active again and the focus back in the
// widget that had it (a dialog of the system's gives it back to no widget of the toolkit's).
class TRetourFocus {
public:
    TRetourFocus();
    ~TRetourFocus();
    TRetourFocus(const TRetourFocus&) = delete;
    TRetourFocus& operator=(const TRetourFocus&) = delete;

private:
    QPointer<QWidget> Widget;
};
