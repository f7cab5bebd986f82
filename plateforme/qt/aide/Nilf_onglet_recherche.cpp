// The help window's "Rechercher" tab (Nilf_onglet_recherche.h).
#include "Nilf_onglet_recherche.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "Nilf_aide.h"
#include "Nilf_barre_recherche.h"
#include "Nilf_chm.h"
#include "Nilf_texte_qt.h"

namespace {

constexpr int RolePage = Qt::UserRole;
// The longest the window waits while pages are read: well under what a user notices.
constexpr qint64 TrancheMs = 10;

// A page's text as the viewer shows it, with no resource read (style sheets and images do not
// change the text).
class TDocumentSeul : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

}  // namespace

TOngletRecherche::TOngletRecherche(QWidget* parent)
    : QWidget(parent), Champ(new QLineEdit), Rubriques(new QListWidget), Etat(new QLabel), FMinuterie(new QTimer(this))
{
    setObjectName(QStringLiteral("Recherche"));
    auto* etiquetteMots = new QLabel(QStringLiteral("&Mots à rechercher :"));
    etiquetteMots->setBuddy(Champ);
    auto* etiquetteRubriques = new QLabel(QStringLiteral("R&ubriques trouvées :"));
    etiquetteRubriques->setBuddy(Rubriques);
    Champ->setObjectName(QStringLiteral("ChampRecherche"));
    Champ->setAccessibleName(QStringLiteral("Mots à rechercher"));
    Rubriques->setObjectName(QStringLiteral("Rubriques"));
    Rubriques->setAccessibleName(QStringLiteral("Rubriques trouvées"));
    Etat->setWordWrap(true);
    setAccessibleName(QStringLiteral("Rechercher"));

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(4, 4, 4, 4);
    disposition->addWidget(etiquetteMots);
    disposition->addWidget(Champ);
    disposition->addWidget(Etat);
    disposition->addWidget(etiquetteRubriques);
    disposition->addWidget(Rubriques, 1);

    FMinuterie->setSingleShot(true);
    FMinuterie->setInterval(0);
    connect(FMinuterie, &QTimer::timeout, this, &TOngletRecherche::IndexerUnPeu);
    connect(Champ, &QLineEdit::textChanged, this, &TOngletRecherche::Chercher);
    connect(Champ, &QLineEdit::returnPressed, this, [this] {
        if (Rubriques->count() == 0)
            return;
        Rubriques->setFocus(Qt::OtherFocusReason);
        Rubriques->setCurrentRow(0);
    });
    const auto choisir = [this](QListWidgetItem* item) {
        if (item && OnChoix)
            OnChoix(item->data(RolePage).toString(), FMots);
    };
    connect(Rubriques, &QListWidget::itemClicked, this, choisir);
    connect(Rubriques, &QListWidget::itemActivated, this, choisir);
}

TOngletRecherche::~TOngletRecherche() = default;

void TOngletRecherche::DefinirFichier(const TFichierChm* fichier,
                                      const std::vector<std::pair<QString, QString>>& sommaire)
{
    FFichier = fichier;
    FIndex = TIndexRecherche();
    FPages.clear();
    FTitres.clear();
    FAIndexer.clear();
    FProchaine = 0;
    if (fichier) {
        std::set<QString> vues;
        for (const auto& entree : sommaire)
            if (vues.insert(entree.first).second)
                FAIndexer.push_back(entree);
        for (const std::string& page : fichier->Pages())
            if (vues.insert(QString::fromLatin1(page)).second)
                FAIndexer.emplace_back(QString::fromLatin1(page), QString());
    }
    FMinuterie->start();
    Chercher();
}

bool TOngletRecherche::Indexe() const
{
    return FProchaine == FAIndexer.size();
}

void TOngletRecherche::IndexerUnPeu()
{
    QElapsedTimer duree;
    duree.start();
    TDocumentSeul document;
    while (FFichier && !Indexe() && duree.elapsed() < TrancheMs) {
        const auto& [page, nom] = FAIndexer[FProchaine++];
        const auto octets = FFichier->Lire(page.toLatin1().toStdString());
        if (!octets)
            continue;
        document.setHtml(TPageChm::Decoder(*octets));
        QString titre = document.metaInformation(QTextDocument::DocumentTitle).simplified();
        if (titre.isEmpty())
            titre = nom.isEmpty() ? page.mid(1) : nom;
        FIndex.Ajouter(VersTexte(titre), VersTexte(document.toPlainText()));
        FPages.push_back(page);
        FTitres.push_back(titre);
    }
    if (!Indexe())
        FMinuterie->start();
    else if (!FMots.empty() || !Champ->text().isEmpty())
        Chercher();
}

void TOngletRecherche::Chercher()
{
    FMots = MotsDeRequete(VersTexte(Champ->text()));
    Rubriques->clear();
    if (FMots.empty()) {
        DireEtat(Etat, Champ, QString());
        return;
    }
    if (!Indexe()) {
        DireEtat(Etat, Champ, QStringLiteral("Lecture des pages de l'aide…"));
        return;
    }
    const std::vector<std::size_t> trouvees = FIndex.Chercher(FMots);
    for (const std::size_t n : trouvees) {
        auto* item = new QListWidgetItem(FTitres[n], Rubriques);
        item->setData(RolePage, FPages[n]);
    }
    if (trouvees.empty())
        DireEtat(Etat, Champ, QStringLiteral("Aucune rubrique trouvée"));
    else if (trouvees.size() == 1)
        DireEtat(Etat, Champ, QStringLiteral("1 rubrique trouvée"));
    else
        DireEtat(Etat, Champ, QStringLiteral("%1 rubriques trouvées").arg(trouvees.size()));
}
