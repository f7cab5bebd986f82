// What assistive technologies read and change of our text widgets (Nilf_texte_accessible.h).
#include "Nilf_texte_accessible.h"

#include <QStringEncoder>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace {

int EnInt(std::size_t v) { return static_cast<int>(std::min<std::size_t>(v, INT_MAX)); }

QString Extrait(const TTexteMemo& t, std::size_t debut, std::size_t fin)
{
    return VersQString(t, debut, std::min(fin, debut + TAccessibleTexte::ExtraitMax));
}

// A piece of a text on its own, for the toolkit's own search of the items
// (graphemes, words, sentences, paragraphs) around an offset.
class TMorceau final : public QAccessibleTextInterface {
public:
    explicit TMorceau(QString t) : T(std::move(t)) {}
    QString text(int debut, int fin) const override { return T.mid(debut, fin - debut); }
    int characterCount() const override { return static_cast<int>(T.size()); }
    void selection(int, int* debut, int* fin) const override { *debut = *fin = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* debut, int* fin) const override
    {
        *debut = *fin = 0;
        return {};
    }

private:
    QString T;
};

TSignaleurTexte::TRecepteur Recepteur = nullptr;

bool Ecoute() { return Recepteur || QAccessible::isActive(); }

void Envoyer(QAccessibleEvent& e)
{
    if (Recepteur)
        Recepteur(&e);
    else
        QAccessible::updateAccessibility(&e);
}

QAccessibleInterface* Fabrique(const QString&, QObject* objet)
{
    auto* widget = qobject_cast<QWidget*>(objet);
    auto* source = widget ? dynamic_cast<TSourceTexteAccessible*>(widget) : nullptr;
    return source ? new TAccessibleTexte(widget, source) : nullptr;
}

} // namespace

QString VersQString(const TTexteMemo& texte, std::size_t debut, std::size_t fin)
{
    QString s(static_cast<qsizetype>(fin - debut), Qt::Uninitialized);
    texte.Copier(debut, fin, reinterpret_cast<char16_t*>(s.data()));
    return s;
}

QByteArray VersUtf8(const TTexteMemo& texte, std::size_t debut, std::size_t fin)
{
    // Exact size first: one byte a code unit below U+0080, two for the rest of Latin-1; a
    // wide text is sized at its worst (three bytes a code unit) and cut to what it took.
    std::size_t taille = 0;
    texte.Morceaux(debut, fin, [&taille](const auto* p, std::size_t n) {
        if constexpr (sizeof(*p) == 1)
            taille += n + static_cast<std::size_t>(std::count_if(p, p + n, [](unsigned char c) { return c >= 0x80; }));
        else
            taille += 3 * n;
    });
    QByteArray octets(static_cast<qsizetype>(taille), Qt::Uninitialized);
    char* d = octets.data();
    QStringEncoder encodeur(QStringEncoder::Utf8);
    texte.Morceaux(debut, fin, [&](const auto* p, std::size_t n) {
        if constexpr (sizeof(*p) == 1) {
            for (const unsigned char* e = p + n; p != e; ++p) {
                if (*p < 0x80) {
                    *d++ = static_cast<char>(*p);
                } else {
                    *d++ = static_cast<char>(0xC0 | (*p >> 6));
                    *d++ = static_cast<char>(0x80 | (*p & 0x3F));
                }
            }
        } else {
            // The encoder keeps a surrogate pair cut between the two pieces.
            d = encodeur.appendToBuffer(d, QStringView(p, static_cast<qsizetype>(n)));
        }
    });
    octets.truncate(d - octets.data());
    return octets;
}

void InstallerAccessibiliteTexte()
{
    static const bool fait = [] {
        QAccessible::installFactory(&Fabrique);
        return true;
    }();
    (void)fait;
}

// ---- The interface ----

TAccessibleTexte::TAccessibleTexte(QWidget* widget, TSourceTexteAccessible* source)
    : QAccessibleWidget(widget, QAccessible::EditableText), Source(source)
{
}

void* TAccessibleTexte::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::State TAccessibleTexte::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = Source->Modifiable();
    s.readOnly = !s.editable;
    s.multiLine = Source->MultiLigne();
    s.selectableText = true;
    return s;
}

QString TAccessibleTexte::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        const std::size_t n = Source->NbCaracteres();
        return n <= ExtraitMax ? Source->TexteEntre(0, n) : QString();
    }
    return QAccessibleWidget::text(t);
}

void TAccessibleTexte::selection(int index, int* debut, int* fin) const
{
    *debut = *fin = 0;
    if (index != 0 || Source->PositionAncre() == Source->PositionCurseur())
        return;
    *debut = EnInt(std::min(Source->PositionAncre(), Source->PositionCurseur()));
    *fin = EnInt(std::max(Source->PositionAncre(), Source->PositionCurseur()));
}

int TAccessibleTexte::selectionCount() const { return Source->PositionAncre() != Source->PositionCurseur(); }

void TAccessibleTexte::addSelection(int debut, int fin) { setSelection(0, debut, fin); }

void TAccessibleTexte::removeSelection(int index)
{
    if (index == 0)
        Source->ChoisirTexte(Source->PositionCurseur(), Source->PositionCurseur());
}

void TAccessibleTexte::setSelection(int index, int debut, int fin)
{
    const std::size_t a = Borne(debut), b = Borne(fin);
    if (index == 0 && a != std::size_t(-1) && b != std::size_t(-1))
        Source->ChoisirTexte(a, b);
}

int TAccessibleTexte::cursorPosition() const { return EnInt(Source->PositionCurseur()); }

void TAccessibleTexte::setCursorPosition(int position)
{
    const std::size_t p = Borne(position);
    if (p != std::size_t(-1))
        Source->ChoisirTexte(p, p);
}

std::size_t TAccessibleTexte::Borne(int offset) const
{
    const std::size_t n = Source->NbCaracteres();
    if (offset == -1)
        return n;
    if (offset == -2)
        return Source->PositionCurseur();
    return offset >= 0 && static_cast<std::size_t>(offset) <= n ? static_cast<std::size_t>(offset) : std::size_t(-1);
}

QString TAccessibleTexte::text(int debut, int fin) const
{
    const std::size_t n = Source->NbCaracteres();
    const std::size_t a = std::min<std::size_t>(static_cast<std::size_t>(std::max(debut, 0)), n);
    const std::size_t b = fin < 0 ? n : std::min<std::size_t>(static_cast<std::size_t>(fin), n);
    return a < b ? Source->TexteEntre(a, b) : QString();
}

int TAccessibleTexte::characterCount() const { return EnInt(Source->NbCaracteres()); }

QString TAccessibleTexte::Element(int offset, QAccessible::TextBoundaryType type, TSens sens, int* debut,
                                  int* fin) const
{
    *debut = *fin = -1;
    const std::size_t n = Source->NbCaracteres();
    const std::size_t o = Borne(offset);
    if (o == std::size_t(-1))
        return {};
    if (type == QAccessible::LineBoundary) {
        // Lines as shown: the one at o, or the one before or after it.
        std::size_t a, b;
        Source->LigneVue(o, a, b);
        if (sens == TSens::Avant) {
            if (a == 0)
                return {};
            Source->LigneVue(a - 1, a, b);
        } else if (sens == TSens::Apres) {
            if (b >= n)
                return {};
            Source->LigneVue(b, a, b);
        }
        *debut = EnInt(a);
        *fin = EnInt(b);
        return Source->TexteEntre(a, b);
    }
    // Other items are looked for in the neighbourhood of o, by the toolkit's
    // own rules; one longer than that is cut at its edges.
    const std::size_t a0 = o - std::min(o, Voisinage);
    const std::size_t b0 = std::min(n, o + Voisinage);
    const TMorceau morceau(Source->TexteEntre(a0, b0));
    const int local = static_cast<int>(o - a0);
    int a = -1, b = -1;
    QString t;
    switch (sens) {
    case TSens::Avant:
        t = morceau.textBeforeOffset(local, type, &a, &b);
        break;
    case TSens::Sur:
        t = morceau.textAtOffset(local, type, &a, &b);
        break;
    case TSens::Apres:
        t = morceau.textAfterOffset(local, type, &a, &b);
        break;
    }
    if (a >= 0 && b >= 0) {
        *debut = EnInt(a0 + static_cast<std::size_t>(a));
        *fin = EnInt(a0 + static_cast<std::size_t>(b));
    }
    return t;
}

QString TAccessibleTexte::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* debut,
                                           int* fin) const
{
    return Element(offset, type, TSens::Avant, debut, fin);
}

QString TAccessibleTexte::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* debut, int* fin) const
{
    return Element(offset, type, TSens::Sur, debut, fin);
}

QString TAccessibleTexte::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* debut,
                                          int* fin) const
{
    return Element(offset, type, TSens::Apres, debut, fin);
}

QRect TAccessibleTexte::characterRect(int offset) const
{
    const std::size_t o = Borne(offset);
    if (o == std::size_t(-1))
        return {};
    const QRect r = Source->RectCaractere(o);
    return r.isEmpty() ? QRect() : r.translated(widget()->mapToGlobal(QPoint(0, 0)));
}

int TAccessibleTexte::offsetAtPoint(const QPoint& point) const
{
    const auto p = Source->PositionAuPoint(widget()->mapFromGlobal(point));
    return p ? EnInt(*p) : -1;
}

void TAccessibleTexte::scrollToSubstring(int debut, int fin)
{
    const std::size_t a = Borne(debut), b = Borne(fin);
    if (a != std::size_t(-1) && b != std::size_t(-1))
        Source->MontrerTexte(std::min(a, b), std::max(a, b));
}

QString TAccessibleTexte::attributes(int, int* debut, int* fin) const
{
    // One run without attributes.
    *debut = 0;
    *fin = characterCount();
    return {};
}

void TAccessibleTexte::deleteText(int debut, int fin) { replaceText(debut, fin, QString()); }

void TAccessibleTexte::insertText(int offset, const QString& texte) { replaceText(offset, offset, texte); }

void TAccessibleTexte::replaceText(int debut, int fin, const QString& texte)
{
    const std::size_t a = Borne(debut), b = Borne(fin);
    if (Source->Modifiable() && a != std::size_t(-1) && b != std::size_t(-1))
        Source->RemplacerTexte(std::min(a, b), std::max(a, b), texte);
}

// ---- Events ----

void TSignaleurTexte::RemplacerRecepteur(TRecepteur r) { Recepteur = r; }

void TSignaleurTexte::AvantSuppression(const TTexteMemo& texte, std::size_t debut, std::size_t fin)
{
    if (Ecoute())
        EnAttente.push_back({false, debut, fin - debut, Extrait(texte, debut, fin)});
}

void TSignaleurTexte::ApresInsertion(const TTexteMemo& texte, std::size_t debut, std::size_t n)
{
    if (!Ecoute())
        return;
    // Pieces inserted one after the other (a line and its line break) are one insertion.
    if (!EnAttente.empty() && EnAttente.back().Insertion
        && EnAttente.back().Position + EnAttente.back().Longueur == debut) {
        TChangement& c = EnAttente.back();
        c.Longueur += n;
        const std::size_t place = TAccessibleTexte::ExtraitMax - static_cast<std::size_t>(c.Extrait.size());
        if (place > 0)
            c.Extrait += Extrait(texte, debut, debut + std::min(n, place));
        return;
    }
    EnAttente.push_back({true, debut, n, Extrait(texte, debut, debut + n)});
}

void TSignaleurTexte::Signaler(std::size_t ancre, std::size_t curseur)
{
    const std::size_t ancienDebut = std::min(Ancre, Curseur), ancienneFin = std::max(Ancre, Curseur);
    const std::size_t ancienCurseur = Curseur;
    Ancre = ancre;
    Curseur = curseur;
    if (!Ecoute()) {
        EnAttente.clear();
        return;
    }
    const int c = EnInt(curseur);
    for (const TChangement& changement : EnAttente) {
        if (changement.Insertion) {
            QAccessibleTextInsertEvent e(Widget, EnInt(changement.Position), changement.Extrait);
            e.setCursorPosition(c);
            Envoyer(e);
        } else {
            QAccessibleTextRemoveEvent e(Widget, EnInt(changement.Position), changement.Extrait);
            e.setCursorPosition(c);
            Envoyer(e);
        }
    }
    EnAttente.clear();
    const std::size_t debut = std::min(ancre, curseur), fin = std::max(ancre, curseur);
    if ((debut != ancienDebut || fin != ancienneFin) && (debut != fin || ancienDebut != ancienneFin)) {
        // -1, -1: nothing selected any more.
        QAccessibleTextSelectionEvent e(Widget, debut != fin ? EnInt(debut) : -1, debut != fin ? EnInt(fin) : -1);
        e.setCursorPosition(c);
        Envoyer(e);
    }
    if (curseur != ancienCurseur) {
        QAccessibleTextCursorEvent e(Widget, c);
        Envoyer(e);
    }
}
