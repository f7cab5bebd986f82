// A menu item bound to an action: it shows the action's caption, shortcut and
// check mark, follows their changes, and executes the action when chosen. The
// shortcut works through the action alone.
#pragma once

class QAction;

void LierAction(QAction* item, QAction* action);
