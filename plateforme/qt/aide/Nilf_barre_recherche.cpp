// Finding in the help page shown (Nilf_barre_recherche.h).
#include "Nilf_barre_recherche.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

#include "Nilf_repli.h"
#include "Nilf_texte_qt.h"

namespace {

// Black on yellow for every occurrence, on orange for the current one: readable on any
// palette, since both colours are set.
QTextEdit::ExtraSelection Surlignage(const QTextCursor& c, bool courante)
{
    QTextEdit::ExtraSelection s;
    s.cursor = c;
    s.format.setBackground(courante ? QColor(0xff, 0x96, 0x32) : QColor(0xff, 0xff, 0x00));
    s.format.setForeground(Qt::black);
    return s;
}

}  // namespace

void DireEtat(QLabel* etat, QWidget* champ, const QString& texte)
{
    etat->setText(texte);
    etat->setVisible(!texte.isEmpty());
    champ->setAccessibleDescription(texte);
    QAccessibleEvent evenement(etat, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&evenement);
}

TBarreRecherche::TBarreRecherche(QTextEdit* page, QWidget* parent)
    : QWidget(parent),
      Champ(new QLineEdit),
      BoutonPrecedente(new QToolButton),
      BoutonSuivante(new QToolButton),
      BoutonFermer(new QToolButton),
      Etat(new QLabel),
      FPage(page)
{
    setObjectName(QStringLiteral("BarreRecherche"));
    Champ->setObjectName(QStringLiteral("ChampRecherchePage"));
    Champ->setAccessibleName(QStringLiteral("Rechercher dans la page"));
    Champ->setPlaceholderText(QStringLiteral("Rechercher dans la page"));
    Champ->installEventFilter(this);
    BoutonPrecedente->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    BoutonSuivante->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    BoutonFermer->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    BoutonPrecedente->setAccessibleName(QStringLiteral("Occurrence précédente"));
    BoutonPrecedente->setToolTip(QStringLiteral("Occurrence précédente (Maj+F3, Maj+Entrée)"));
    BoutonSuivante->setAccessibleName(QStringLiteral("Occurrence suivante"));
    BoutonSuivante->setToolTip(QStringLiteral("Occurrence suivante (F3, Entrée)"));
    BoutonFermer->setAccessibleName(QStringLiteral("Fermer la recherche dans la page"));
    BoutonFermer->setToolTip(QStringLiteral("Fermer la recherche dans la page (Échap)"));
    setAccessibleName(QStringLiteral("Recherche dans la page"));

    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 2);
    disposition->addWidget(Champ, 2);
    for (QToolButton* b : {BoutonPrecedente, BoutonSuivante, BoutonFermer}) {
        // Reached with Tab; a click leaves the focus in the field.
        b->setFocusPolicy(Qt::TabFocus);
        b->setAutoRaise(true);
        b->setText(b->accessibleName());
        disposition->addWidget(b);
        if (b == BoutonSuivante)
            disposition->addWidget(Etat, 3);
    }
    // The field says what it is for until one types (no label: the line keeps the room to say
    // where one stands); the line may be cut in a narrow window, its whole text is the
    // field's description.
    Etat->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    connect(Champ, &QLineEdit::textChanged, this, [this] { Chercher(); });
    connect(BoutonPrecedente, &QToolButton::clicked, this, &TBarreRecherche::Precedente);
    connect(BoutonSuivante, &QToolButton::clicked, this, &TBarreRecherche::Suivante);
    connect(BoutonFermer, &QToolButton::clicked, this, &TBarreRecherche::Fermer);
    hide();
}

void TBarreRecherche::Ouvrir()
{
    if (!Ouverte()) {
        FMots.clear();
        // From the occurrence left selected, otherwise from the top of what the page shows.
        const QTextCursor c = FPage->textCursor();
        FAncre = c.hasSelection() ? c.selectionStart() : FPage->cursorForPosition(QPoint(0, 0)).position();
        show();
        Chercher();
    }
    Champ->setFocus(Qt::ShortcutFocusReason);
    Champ->selectAll();
}

void TBarreRecherche::Fermer()
{
    const bool avaitLeFocus = isAncestorOf(QApplication::focusWidget());
    hide();
    FTrouvees.clear();
    FCourante = -1;
    FMots.clear();
    FPage->setExtraSelections({});
    if (avaitLeFocus)
        FPage->setFocus(Qt::OtherFocusReason);
}

void TBarreRecherche::Suivante()
{
    if (!Ouverte())
        Ouvrir();
    else
        Aller(1);
}

void TBarreRecherche::Precedente()
{
    if (!Ouverte())
        Ouvrir();
    else
        Aller(-1);
}

void TBarreRecherche::SurlignerMots(const std::vector<Texte>& mots)
{
    if (Ouverte())
        Fermer();
    FMots = mots;
    FAncre = 0;
    Chercher();
}

void TBarreRecherche::PageChangee()
{
    FAncre = 0;
    if (Ouverte()) {
        Chercher();
        return;
    }
    FMots.clear();
    FTrouvees.clear();
    FCourante = -1;
    FPage->setExtraSelections({});
}

void TBarreRecherche::Chercher()
{
    std::vector<Texte> motifs = FMots;
    const bool mots = !Ouverte();
    if (!mots) {
        const Texte motif = Replier(VersTexte(Champ->text()));
        motifs.clear();
        if (motif.find_first_not_of(u' ') != Texte::npos)
            motifs.push_back(motif);
    }
    FTrouvees.clear();
    const QTextDocument* document = FPage->document();
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        const TTexteReplie texte = ReplierAvecOrigines(VersTexte(b.text()));
        std::vector<TPlage> plages;
        for (const Texte& motif : motifs) {
            const std::vector<TPlage> p = Occurrences(texte, motif, mots);
            plages.insert(plages.end(), p.begin(), p.end());
        }
        std::sort(plages.begin(), plages.end(), [](const TPlage& a, const TPlage& b) { return a.Debut < b.Debut; });
        std::size_t finPrecedente = 0;
        for (const TPlage& p : plages) {
            if (p.Debut < finPrecedente)
                continue;  // two words overlapping: the first one only
            QTextCursor c(FPage->document());
            c.setPosition(b.position() + static_cast<int>(p.Debut));
            c.setPosition(b.position() + static_cast<int>(p.Fin), QTextCursor::KeepAnchor);
            FTrouvees.push_back(c);
            finPrecedente = p.Fin;
        }
    }
    const auto apres = std::find_if(FTrouvees.begin(), FTrouvees.end(),
                                    [this](const QTextCursor& c) { return c.selectionStart() >= FAncre; });
    FCourante = FTrouvees.empty() ? -1 : apres == FTrouvees.end() ? 0 : static_cast<int>(apres - FTrouvees.begin());
    Montrer(apres == FTrouvees.end() && FAncre > 0 && FTrouvees.size() > 1 ? QStringLiteral(", reprise au début")
                                                                           : QString());
}

void TBarreRecherche::Aller(int pas)
{
    if (FTrouvees.empty()) {
        Montrer();
        return;
    }
    const int n = static_cast<int>(FTrouvees.size());
    const int avant = FCourante;
    FCourante = ((FCourante < 0 ? (pas > 0 ? -1 : 0) : FCourante) + pas + n) % n;
    FAncre = FTrouvees[static_cast<std::size_t>(FCourante)].selectionStart();
    QString reprise;
    if (n > 1 && avant >= 0 && pas > 0 && FCourante <= avant)
        reprise = QStringLiteral(", reprise au début");
    else if (n > 1 && avant >= 0 && pas < 0 && FCourante >= avant)
        reprise = QStringLiteral(", reprise à la fin");
    Montrer(reprise);
}

void TBarreRecherche::Montrer(const QString& reprise)
{
    QList<QTextEdit::ExtraSelection> surlignages;
    for (std::size_t i = 0; i < FTrouvees.size(); ++i)
        surlignages.append(Surlignage(FTrouvees[i], static_cast<int>(i) == FCourante));
    FPage->setExtraSelections(surlignages);
    if (FCourante >= 0) {
        FPage->setTextCursor(FTrouvees[static_cast<std::size_t>(FCourante)]);
        FPage->ensureCursorVisible();
    }
    if (!Ouverte())
        return;
    if (Champ->text().trimmed().isEmpty())
        DireEtat(Etat, Champ, QString());
    else if (FTrouvees.empty())
        DireEtat(Etat, Champ, QStringLiteral("Aucune occurrence"));
    else
        DireEtat(Etat, Champ,
                 QStringLiteral("Occurrence %1 sur %2").arg(FCourante + 1).arg(FTrouvees.size()) + reprise);
}

bool TBarreRecherche::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == Champ && e->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(e);
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
            if (touche->modifiers() & Qt::ShiftModifier)
                Precedente();
            else
                Suivante();
            return true;
        }
    }
    return QWidget::eventFilter(objet, e);
}
