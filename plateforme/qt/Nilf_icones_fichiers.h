// Icons and type names for the file dialogs that never open a file: a folder, a drive or a
// file by what the directory listing already says (QFileInfo's stat), never by its contents.
// The toolkit's own provider guesses each file's type from its first bytes, which blocks for
// good on a pipe or a device that has nothing to read (/proc/kmsg, a FIFO) and freezes the
// dialog and the window under it.
#pragma once

#include <QAbstractFileIconProvider>

class TIconesFichiers : public QAbstractFileIconProvider {
public:
    TIconesFichiers();
    // The style's standard icon for the kind of entry; O(1), no file opened or read.
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& fichier) const override;
    // Chaine::TypeLecteur to Chaine::TypeFichierSpecial: a drive, a link, a folder, a file, or a
    // special file (a pipe, a socket, a device), without reading any of them.
    QString type(const QFileInfo& fichier) const override;
};
