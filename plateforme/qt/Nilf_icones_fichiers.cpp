// Icons and type names for the file dialogs, no file opened
// (Nilf_icones_fichiers.h).
#include "Nilf_icones_fichiers.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

#include "Nilf_chaines.h"
#include "Nilf_texte_qt.h"

TIconesFichiers::TIconesFichiers()
{
    setOptions(DontUseCustomDirectoryIcons);
}

QIcon TIconesFichiers::icon(IconType type) const
{
    QStyle::StandardPixmap image = QStyle::SP_FileIcon;
    switch (type) {
    case Computer:
        image = QStyle::SP_ComputerIcon;
        break;
    case Desktop:
        image = QStyle::SP_DesktopIcon;
        break;
    case Trashcan:
        image = QStyle::SP_TrashIcon;
        break;
    case Network:
        image = QStyle::SP_DriveNetIcon;
        break;
    case Drive:
        image = QStyle::SP_DriveHDIcon;
        break;
    case Folder:
        image = QStyle::SP_DirIcon;
        break;
    case File:
        break;
    }
    return QApplication::style()->standardIcon(image);
}

QIcon TIconesFichiers::icon(const QFileInfo& fichier) const
{
    if (fichier.isRoot())
        return icon(Drive);
    if (fichier.isSymLink())
        return QApplication::style()->standardIcon(fichier.isDir() ? QStyle::SP_DirLinkIcon
                                                                    : QStyle::SP_FileLinkIcon);
    return icon(fichier.isDir() ? Folder : File);
}

QString TIconesFichiers::type(const QFileInfo& fichier) const
{
    if (fichier.isRoot())
        return VersQString(LoadStr(Chaine::TypeLecteur));
    if (fichier.isSymLink())
        return VersQString(LoadStr(Chaine::TypeRaccourci));
    if (fichier.isDir())
        return VersQString(LoadStr(Chaine::TypeDossier));
    if (fichier.isFile())
        return VersQString(LoadStr(Chaine::TypeFichier));
    return VersQString(LoadStr(Chaine::TypeFichierSpecial));
}
