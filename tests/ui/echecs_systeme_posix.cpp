// The save failures that POSIX codes give, with their reasons (echecs_systeme.h).
#include <QFile>
#include <cerrno>
#include <QDir>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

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

std::vector<TNomSpecial> NomsSpeciaux(const QString& dossier)
{
    const QDir d(dossier);
    std::vector<TNomSpecial> noms;
    const QString tube = d.filePath(QStringLiteral("tube.txt"));
    if (CreerTube(tube)) {
        noms.push_back({"tube", tube, u"un tube nommé"});
        const QString lien = d.filePath(QStringLiteral("lien-tube.txt"));
        if (QFile::link(tube, lien))
            noms.push_back({"lien vers un tube", lien, u"un tube nommé"});
    }
    // A socket, bound and left (the name stays once the socket is closed).
    const QByteArray prise = QFile::encodeName(d.filePath(QStringLiteral("prise.txt")));
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    if (s >= 0 && static_cast<std::size_t>(prise.size()) < sizeof adresse.sun_path) {
        std::memcpy(adresse.sun_path, prise.constData(), static_cast<std::size_t>(prise.size()));
        if (bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0)
            noms.push_back({"socket", QFile::decodeName(prise), u"un fichier spécial"});
    }
    if (s >= 0)
        close(s);
    // A null device of the folder's own, where the test may make one (as root): never the
    // system's, which a save that replaced it would destroy.
    const QString peripherique = d.filePath(QStringLiteral("peripherique.txt"));
    if (mknod(QFile::encodeName(peripherique).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        noms.push_back({"périphérique", peripherique, u"un périphérique"});
    return noms;
}
