// The save dialog on Linux and other desktops: the toolkit's, which lists
// names without opening a file (Nilf_dialogue_enregistrer.h).
#include <QFileDialog>

#include "Nilf_application.h"
#include "Nilf_dialogue_enregistrer.h"
#include "Nilf_icones_fichiers.h"

QString DialogueEnregistrer(QWidget* parent, const QString& titre, const QString& proposition,
                            const QString& filtres)
{
    const TRetourFocus retour;
    QFileDialog dialogue(parent, titre, proposition, filtres);
    // Listing and completing names never opens a file (a pipe or a device would block).
    TIconesFichiers icones;
    dialogue.setIconProvider(&icones);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setDefaultSuffix(QStringLiteral("txt"));
    dialogue.selectFile(proposition);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    return dialogue.selectedFiles().front();
}
