#include <QFile>
#include <cerrno>
#include <sys/stat.h>

#include "echecs_systeme.h"

std::vector<TEchecSysteme> EchecsSysteme()
{
    return {
        {"disque plein", ENOSPC, {}, u"plus de place sur le périphérique (ENOSPC)"},
        {"quota", EDQUOT, {}, u"quota d'espace disque dépassé (EDQUOT)"},
        {"droits", EACCES, {}, u"permission refusée (EACCES)"},
        {"inconnue", 4242, {}, u"erreur du système n° 4242"},
        {"dossier disparu", 0, QStringLiteral("parti/sortie.txt"),
         u"aucun fichier ou dossier de ce nom (ENOENT)"},
        {"nom d'un dossier", 0, QStringLiteral("dossier"), u"c'est un dossier (EISDIR)"},
        // The system's own answer: nothing can be created among its processes' files.
        {"sous /proc", 0, QStringLiteral("/proc/Nilfrac.txt"), u"aucun fichier ou dossier de ce nom (ENOENT)"},
    };
}

bool CreerTube(const QString& chemin)
{
    return mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0;
}
