// The "Rechercher" tab of the help window: the topics that hold every word typed, found in the
// pages of the help file, which it reads and indexes a few at a time while the window is idle.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "Nilf_recherche.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;
class TFichierChm;

// Words are matched as Nilf_recherche.h says ("memoire" finds "Mémoire", "Ctrl+L" stays one
// word). The list shows the topics' titles, best first, as the field changes; the line below
// the field says how many were found ("3 rubriques trouvées", "Aucune rubrique trouvée") or
// that the pages are still being read. Enter in the field goes to the list; a click, or Enter
// in the list, chooses a topic.
class TOngletRecherche : public QWidget {
public:
    explicit TOngletRecherche(QWidget* parent = nullptr);
    ~TOngletRecherche() override;

    // Starts indexing the pages of `fichier`, which must outlive this tab or the next call
    // (null: nothing to search). `sommaire`: the page ("/page.htm") and name of each entry of
    // the table of contents, in its order; these pages are listed first, under the name when
    // they have no title of their own, then the file's other pages in its order.
    void DefinirFichier(const TFichierChm* fichier, const std::vector<std::pair<QString, QString>>& sommaire);
    // Whether every page has been read.
    bool Indexe() const;

    // Called when a topic is chosen, with its page ("/page.htm") and the words searched (folded).
    std::function<void(const QString& page, const std::vector<Texte>& mots)> OnChoix;

    QLineEdit* Champ;
    QListWidget* Rubriques;
    QLabel* Etat;

private:
    // Reads pages for a short while, then lets the window run and comes back.
    void IndexerUnPeu();
    void Chercher();

    const TFichierChm* FFichier = nullptr;
    std::vector<std::pair<QString, QString>> FAIndexer;  // page and name from the contents
    std::size_t FProchaine = 0;
    std::vector<QString> FPages;    // by number in the index
    std::vector<QString> FTitres;
    TIndexRecherche FIndex;
    std::vector<Texte> FMots;       // of the list shown
    QTimer* FMinuterie;
};
