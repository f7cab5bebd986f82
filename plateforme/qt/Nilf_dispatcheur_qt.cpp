// The workers' completion events run by the toolkit's event loop
// (Nilf_dispatcheur_qt.h).
#include "Nilf_dispatcheur_qt.h"

#include <QCoreApplication>
#include <QEvent>

#include "Nilf_proteger.h"

namespace {

const QEvent::Type EvenementReveil = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

TDispatcheurQt::TDispatcheurQt()
{
    DefinirDispatcheur(this);
}

TDispatcheurQt::~TDispatcheurQt()
{
    DefinirDispatcheur(nullptr);
}

void TDispatcheurQt::Reveiller()
{
    // One queued wake-up is enough: it runs every event queued until it is handled.
    if (!FPoste.exchange(true))
        QCoreApplication::postEvent(this, new QEvent(EvenementReveil));
}

bool TDispatcheurQt::event(QEvent* e)
{
    if (e->type() != EvenementReveil)
        return QObject::event(e);
    FPoste.store(false);
    if (FEnCours) {
        // A completion handler runs an event loop of its own: its caller goes on afterwards.
        FARefaire = true;
        return true;
    }
    FEnCours = true;
    Proteger([] { TraiterEvenementsUI(); });
    FEnCours = false;
    if (FARefaire) {
        FARefaire = false;
        Reveiller();
    }
    return true;
}
