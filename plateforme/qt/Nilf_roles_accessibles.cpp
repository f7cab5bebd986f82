// Roles for the toolkit's widgets that assistive technologies would not know
// (Nilf_roles_accessibles.h).
#include "Nilf_roles_accessibles.h"

#include <QAccessibleWidget>
#include <QSplitterHandle>

namespace {

QAccessibleInterface* Fabrique(const QString&, QObject* objet)
{
    auto* widget = qobject_cast<QWidget*>(objet);
    if (qobject_cast<QSplitterHandle*>(objet))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    return nullptr;
}

}  // namespace

void InstallerRolesAccessibles()
{
    static const bool fait = [] {
        QAccessible::installFactory(Fabrique);
        return true;
    }();
    (void)fait;
}
