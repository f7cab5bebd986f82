// A menu item bound to an action (Nilf_lien_action.h).
#include "Nilf_lien_action.h"

#include <QAction>

namespace {

void Recopier(QAction* item, const QAction* action)
{
    // The menu shows the shortcut beside the caption, and assistive technologies
    // announce them apart; it works on the item only while the menu itself has
    // the focus, so that everywhere else it stays the action's alone.
    item->setText(action->text());
    item->setShortcut(action->shortcut());
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setCheckable(action->isCheckable());
    item->setChecked(action->isChecked());
    item->setEnabled(action->isEnabled());
    item->setVisible(action->isVisible());
}

}  // namespace

void LierAction(QAction* item, QAction* action)
{
    Recopier(item, action);
    QObject::connect(action, &QAction::changed, item, [item, action] { Recopier(item, action); });
    // Choosing a checkable item toggles its own mark first; the action's state, set by its
    // handler, is the one shown afterwards.
    QObject::connect(item, &QAction::triggered, action, [item, action] {
        action->trigger();
        Recopier(item, action);
    });
}
