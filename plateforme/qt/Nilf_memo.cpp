#include "Nilf_memo.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The window's own shortcuts: the memo lets them through instead of using them.
bool RaccourciDeLaFenetre(const QKeyEvent* e)
{
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (mods == Qt::ControlModifier && (e->key() == Qt::Key_Z || e->key() == Qt::Key_L))
        return true;
    return mods == Qt::NoModifier && (e->key() == Qt::Key_F9 || e->key() == Qt::Key_F1);
}

QString VersInterne(const Texte& t)
{
    QString r;
    r.reserve(static_cast<qsizetype>(t.size()));
    for (std::size_t i = 0; i < t.size(); ++i) {
        char16_t c = t[i];
        if (c == u'\r') {
            if (i + 1 < t.size() && t[i + 1] == u'\n')
                ++i;
            c = u'\n';
        }
        r.append(QChar(c));
    }
    return r;
}

} // namespace

TMemo::TMemo(QWidget* parent) : QWidget(parent), Edition(new QPlainTextEdit(this))
{
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(Edition);
    Edition->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Edition->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Edition->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Edition->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Edition->setPlainText(QStringLiteral("\n"));
    Edition->installEventFilter(this);
    setFocusProxy(Edition);
}

bool TMemo::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == Edition
        && (evenement->type() == QEvent::ShortcutOverride || evenement->type() == QEvent::KeyPress)
        && RaccourciDeLaFenetre(static_cast<QKeyEvent*>(evenement))) {
        evenement->ignore();
        return true;
    }
    return QWidget::eventFilter(objet, evenement);
}

void TMemo::AjouterLigne(const Texte& ligne)
{
    QTextCursor c(Edition->document());
    c.movePosition(QTextCursor::End);
    const QString actuel = Edition->document()->lastBlock().text();
    QString ajout;
    if (!actuel.isEmpty())
        ajout = QStringLiteral("\n");
    ajout += VersInterne(ligne) + QStringLiteral("\n");
    c.insertText(ajout);
}

Texte TMemo::Text() const
{
    const QString t = Edition->toPlainText();
    Texte r;
    r.reserve(static_cast<std::size_t>(t.size()) + 16);
    for (QChar c : t) {
        if (c == u'\n')
            r += u'\r';
        r += static_cast<char16_t>(c.unicode());
    }
    return r;
}

void TMemo::SetText(const Texte& texte)
{
    Edition->setPlainText(VersInterne(texte));
}
