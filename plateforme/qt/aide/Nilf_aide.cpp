#include "Nilf_aide.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QDesktopServices>
#include <QFile>
#include <vector>

#include "Nilf_chm.h"

namespace {

const QString Schema = QStringLiteral("chm");
constexpr int RoleLocal = Qt::UserRole;

// The text of a help file's object: UTF-8 when it is valid UTF-8, otherwise Windows' Western
// 8-bit encoding, which Latin-1 covers but for a few punctuation marks.
QString Decoder(const std::string& octets)
{
    const QByteArray b = QByteArray::fromRawData(octets.data(), static_cast<qsizetype>(octets.size()));
    QString t = QString::fromUtf8(b);
    if (t.contains(QChar::ReplacementCharacter))
        t = QString::fromLatin1(b);
    return t;
}

QString SansEntites(const QString& valeur)
{
    if (!valeur.contains(u'&'))
        return valeur;
    return QTextDocumentFragment::fromHtml(valeur).toPlainText();
}

// One entry of a sitemap (.hhc table of contents or .hhk index).
struct TEntree {
    QString Nom;
    QString Local;
    std::vector<TEntree> Enfants;
};

// Reads the sitemap's nested lists of <OBJECT type="text/sitemap"> entries. Tolerant: unknown
// tags are skipped, unclosed lists closed at the end.
std::vector<TEntree> LirePlan(const QString& texte)
{
    static const QRegularExpression balise(QStringLiteral("<\\s*(/?)\\s*([A-Za-z]+)([^>]*)>"));
    static const QRegularExpression attribut(
        QStringLiteral("([A-Za-z]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"));

    std::vector<TEntree> racine;
    // The lists open at this point, innermost last; the first one is the root itself, and a
    // nested one holds the children of the entry just before it.
    std::vector<std::vector<TEntree>*> niveaux;
    bool dansEntree = false;
    TEntree courante;

    for (auto it = balise.globalMatch(texte); it.hasNext();) {
        const auto m = it.next();
        const bool fin = !m.captured(1).isEmpty();
        const QString nom = m.captured(2).toLower();
        QString type, nomParam, valeur;
        for (auto a = attribut.globalMatch(m.captured(3)); a.hasNext();) {
            const auto am = a.next();
            const QString cle = am.captured(1).toLower();
            const QString v = !am.captured(2).isNull() ? am.captured(2)
                              : !am.captured(3).isNull() ? am.captured(3) : am.captured(4);
            if (cle == u"type") type = v;
            else if (cle == u"name") nomParam = v.toLower();
            else if (cle == u"value") valeur = v;
        }
        if (nom == u"ul" && !fin) {
            if (niveaux.empty())
                niveaux.push_back(&racine);
            else if (!niveaux.back()->empty())
                niveaux.push_back(&niveaux.back()->back().Enfants);
            else
                niveaux.push_back(niveaux.back());
        } else if (nom == u"ul" && fin) {
            if (!niveaux.empty())
                niveaux.pop_back();
        } else if (nom == u"object" && !fin) {
            dansEntree = type.compare(u"text/sitemap", Qt::CaseInsensitive) == 0;
            courante = TEntree{};
        } else if (nom == u"param" && dansEntree) {
            if (nomParam == u"name" && courante.Nom.isEmpty())
                courante.Nom = SansEntites(valeur);
            else if (nomParam == u"local" && courante.Local.isEmpty())
                courante.Local = SansEntites(valeur);
        } else if (nom == u"object" && fin && dansEntree) {
            dansEntree = false;
            (niveaux.empty() ? racine : *niveaux.back()).push_back(std::move(courante));
        }
    }
    return racine;
}

void RemplirArbre(QTreeWidget* arbre, QTreeWidgetItem* parent, const std::vector<TEntree>& entrees)
{
    for (const TEntree& e : entrees) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(arbre);
        item->setText(0, e.Nom);
        item->setData(0, RoleLocal, e.Local);
        RemplirArbre(arbre, item, e.Enfants);
    }
}

void RemplirListe(QListWidget* liste, const std::vector<TEntree>& entrees)
{
    for (const TEntree& e : entrees) {
        auto* item = new QListWidgetItem(e.Nom, liste);
        item->setData(RoleLocal, e.Local);
        RemplirListe(liste, e.Enfants);
    }
}

QString PremiereLocale(const std::vector<TEntree>& entrees)
{
    for (const TEntree& e : entrees) {
        if (!e.Local.isEmpty())
            return e.Local;
        const QString dessous = PremiereLocale(e.Enfants);
        if (!dessous.isEmpty())
            return dessous;
    }
    return {};
}

std::vector<TEntree> LirePlanDuFichier(const TFichierChm& f, const std::string& chemin)
{
    if (chemin.empty())
        return {};
    const auto octets = f.Lire(chemin);
    return octets ? LirePlan(Decoder(*octets)) : std::vector<TEntree>{};
}

}  // namespace

TPageChm::TPageChm(QWidget* parent) : QTextBrowser(parent)
{
    // Links are followed here: the browser would take the file's own addresses for external ones.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& lien) {
        const QUrl adresse = source().resolved(lien);
        if (adresse.scheme() == Schema)
            setSource(adresse);
        else
            QDesktopServices::openUrl(adresse);
    });
}

QVariant TPageChm::loadResource(int type, const QUrl& nom)
{
    if (nom.scheme() != Schema)
        return QTextBrowser::loadResource(type, nom);
    if (!FFichier)
        return {};
    const auto octets = FFichier->Lire(nom.path().toStdString());
    if (!octets)
        return {};
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
        return Decoder(*octets);
    return QByteArray(octets->data(), static_cast<qsizetype>(octets->size()));
}

TFenetreAide::TFenetreAide(QWidget* parent)
    : QWidget(parent, Qt::Window),
      Onglets(new QTabWidget),
      Sommaire(new QTreeWidget),
      Index(new QListWidget),
      Page(new TPageChm),
      Precedent(new QPushButton(QStringLiteral("Précédent"))),
      Suivant(new QPushButton(QStringLiteral("Suivant"))),
      Accueil(new QPushButton(QStringLiteral("Accueil")))
{
    setObjectName(QStringLiteral("FenetreAide"));
    setAttribute(Qt::WA_QuitOnClose, false);
    Sommaire->setHeaderHidden(true);
    Sommaire->setObjectName(QStringLiteral("Sommaire"));
    Index->setObjectName(QStringLiteral("Index"));
    Page->setObjectName(QStringLiteral("Page"));
    Onglets->addTab(Sommaire, QStringLiteral("Sommaire"));
    Onglets->addTab(Index, QStringLiteral("Index"));

    auto* boutons = new QHBoxLayout;
    for (QPushButton* b : {Precedent, Suivant, Accueil}) {
        b->setFocusPolicy(Qt::NoFocus);
        boutons->addWidget(b);
    }
    boutons->addStretch();
    auto* separation = new QSplitter(Qt::Horizontal);
    separation->addWidget(Onglets);
    separation->addWidget(Page);
    separation->setStretchFactor(1, 1);
    separation->setSizes({230, 550});
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(4, 4, 4, 4);
    disposition->addLayout(boutons);
    disposition->addWidget(separation, 1);
    resize(800, 560);

    Precedent->setEnabled(false);
    Suivant->setEnabled(false);
    connect(Page, &QTextBrowser::backwardAvailable, Precedent, &QWidget::setEnabled);
    connect(Page, &QTextBrowser::forwardAvailable, Suivant, &QWidget::setEnabled);
    connect(Precedent, &QPushButton::clicked, Page, &QTextBrowser::backward);
    connect(Suivant, &QPushButton::clicked, Page, &QTextBrowser::forward);
    connect(Accueil, &QPushButton::clicked, this, [this] { AllerA(FPageDefaut); });
    connect(Sommaire, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            AllerA(item->data(0, RoleLocal).toString());
    });
    const auto allerAEntree = [this](QListWidgetItem* item) { AllerA(item->data(RoleLocal).toString()); };
    connect(Index, &QListWidget::itemClicked, this, allerAEntree);
    connect(Index, &QListWidget::itemActivated, this, allerAEntree);
    connect(Page, &QTextBrowser::sourceChanged, this, &TFenetreAide::MarquerPage);
}

TFenetreAide::~TFenetreAide() = default;

bool TFenetreAide::AfficherSommaire(const QString& chemin)
{
    if (!Ouvrir(chemin))
        return false;
    show();
    raise();
    activateWindow();
    return true;
}

TFenetreAide* TFenetreAide::DeLApplication()
{
    return Application ? dynamic_cast<TFenetreAide*>(Application->HelpViewer()) : nullptr;
}

QUrl TFenetreAide::Adresse(const QString& chemin)
{
    QUrl adresse;
    adresse.setScheme(Schema);
    const int diese = chemin.indexOf(u'#');
    const QString page = diese < 0 ? chemin : chemin.left(diese);
    adresse.setPath(page.startsWith(u'/') ? page : u'/' + page);
    if (diese >= 0)
        adresse.setFragment(chemin.mid(diese + 1));
    return adresse;
}

bool TFenetreAide::Ouvrir(const QString& chemin)
{
    auto fichier = std::make_unique<TFichierChm>(QFile::encodeName(chemin).toStdString());
    if (!fichier->Ouvert())
        return false;
    const std::vector<TEntree> sommaire = LirePlanDuFichier(*fichier, fichier->Sommaire);
    const std::vector<TEntree> index = LirePlanDuFichier(*fichier, fichier->Index);
    QString pageDefaut = QString::fromLatin1(fichier->PageDefaut);
    if (pageDefaut.isEmpty())
        pageDefaut = PremiereLocale(sommaire);
    if (pageDefaut.isEmpty())
        return false;  // nothing to show

    {
        const QSignalBlocker bloqueArbre(Sommaire);
        Sommaire->clear();
        RemplirArbre(Sommaire, nullptr, sommaire);
        Sommaire->expandAll();
        Index->clear();
        RemplirListe(Index, index);
        Index->sortItems();
    }
    FFichier = std::move(fichier);
    Page->DefinirFichier(FFichier.get());
    FPageDefaut = pageDefaut;
    setWindowTitle(FFichier->Titre.empty() ? QStringLiteral("Aide")
                                           : QString::fromLatin1(FFichier->Titre));
    Onglets->setCurrentWidget(Sommaire);
    Page->clearHistory();
    Page->setSource(QUrl());
    AllerA(FPageDefaut);
    return true;
}

void TFenetreAide::AllerA(const QString& local)
{
    if (local.isEmpty() || !FFichier)
        return;
    const QUrl adresse = Adresse(local);
    if (adresse != Page->source())
        Page->setSource(adresse);
}

void TFenetreAide::MarquerPage(const QUrl& adresse)
{
    // The entry of the table of contents for the page shown, if any, becomes the current one.
    const QString page = adresse.path();
    for (QTreeWidgetItemIterator it(Sommaire); *it; ++it) {
        if (Adresse((*it)->data(0, RoleLocal).toString()).path() == page) {
            const QSignalBlocker bloque(Sommaire);
            Sommaire->setCurrentItem(*it);
            return;
        }
    }
}
