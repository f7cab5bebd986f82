// The program's help window: the table of contents and the index of a compiled
// HTML help file beside the page they point to, with the pages and their links
// browsable, all read from the file itself.
#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <memory>

#include "Nilf_application.h"

class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TBarreRecherche;
class TFichierChm;
class TOngletRecherche;

// A page of the help file: every link and resource ("chm:/page.htm") is read from the file.
// The text colours of its style sheets stay readable (contrast 4.5:1 at least) on the
// page's background, whatever the palette, and follow it when it changes.
class TPageChm : public QTextBrowser {
public:
    explicit TPageChm(QWidget* parent = nullptr);
    void DefinirFichier(const TFichierChm* fichier) { FFichier = fichier; }
    QVariant loadResource(int type, const QUrl& nom) override;
    // The text of an object of the file: UTF-8 when it is valid UTF-8, otherwise Windows'
    // Western 8-bit encoding.
    static QString Decoder(const std::string& octets);

protected:
    void changeEvent(QEvent* e) override;

private:
    const TFichierChm* FFichier = nullptr;
};

// A window of its own, which never keeps the program running once the main form is closed.
// Escape closes it (or the bar that finds in the page, when it is open); Tab goes through its
// buttons, tabs, table of contents, index or search, the find bar when open, and page;
// Alt+Left and Alt+Right go back and forward from anywhere in it. Ctrl+F finds in the page
// shown, F3 and Shift+F3 go to the next and previous occurrence (Nilf_barre_recherche.h); the
// "Rechercher" tab lists the topics holding the words typed (Nilf_onglet_recherche.h), and the
// topic chosen there shows with those words highlighted.
class TFenetreAide : public QWidget, public TAfficheurAide {
public:
    explicit TFenetreAide(QWidget* parent = nullptr);
    ~TFenetreAide() override;

    // Ouvrir, then the window shown and raised in front.
    bool AfficherSommaire(const QString& chemin) override;
    // The help window of the application, once F1 has built it (null before or without one).
    static TFenetreAide* DeLApplication();

    // Reads the file's table of contents and index and shows its default page, the table of
    // contents in front. False when the file is missing or unreadable; the window then keeps
    // what it showed.
    bool Ouvrir(const QString& chemin);

    // The address of a page of the file, for Page->setSource.
    static QUrl Adresse(const QString& chemin);

    QTabWidget* Onglets;
    QTreeWidget* Sommaire;
    QListWidget* Index;
    TOngletRecherche* Recherche;
    TPageChm* Page;
    TBarreRecherche* Barre;
    QPushButton* Precedent;
    QPushButton* Suivant;
    QPushButton* Accueil;

private:
    void AllerA(const QString& local);
    void MarquerPage(const QUrl& adresse);

    std::unique_ptr<TFichierChm> FFichier;
    QString FPageDefaut;
};
