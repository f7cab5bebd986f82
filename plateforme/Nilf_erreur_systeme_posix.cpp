// The system's error codes on POSIX: errno.
#include <cerrno>

#include "Nilf_erreur_systeme.h"

int ErreurSysteme() noexcept
{
    return errno;
}

void EffacerErreurSysteme() noexcept
{
    errno = 0;
}

int CodeErreurSysteme(TCasFichier cas) noexcept
{
    switch (cas) {
    case TCasFichier::Dossier:
        return EISDIR;
    case TCasFichier::DossierAbsent:
        return ENOENT;
    case TCasFichier::Droits:
        break;
    }
    return EACCES;
}

const TErreurSysteme ErreursSysteme[] = {
    {EPERM, "EPERM", u"opération non permise"},
    {ENOENT, "ENOENT", u"aucun fichier ou dossier de ce nom"},
    {EINTR, "EINTR", u"appel système interrompu"},
    {EIO, "EIO", u"erreur d'entrée-sortie"},
    {ENXIO, "ENXIO", u"aucun périphérique ni adresse de ce nom"},
    {EBADF, "EBADF", u"descripteur de fichier incorrect"},
    {EAGAIN, "EAGAIN", u"ressource temporairement indisponible"},
    {ENOMEM, "ENOMEM", u"mémoire insuffisante"},
    {EACCES, "EACCES", u"permission refusée"},
    {EBUSY, "EBUSY", u"périphérique ou ressource occupé"},
    {EEXIST, "EEXIST", u"le fichier existe déjà"},
    {EXDEV, "EXDEV", u"lien entre deux périphériques différents"},
    {ENODEV, "ENODEV", u"aucun périphérique de ce type"},
    {ENOTDIR, "ENOTDIR", u"un élément du chemin n'est pas un dossier"},
    {EISDIR, "EISDIR", u"c'est un dossier"},
    {EINVAL, "EINVAL", u"argument invalide"},
    {ENFILE, "ENFILE", u"trop de fichiers ouverts dans le système"},
    {EMFILE, "EMFILE", u"trop de fichiers ouverts"},
    {EFBIG, "EFBIG", u"fichier trop volumineux"},
    {ENOSPC, "ENOSPC", u"plus de place sur le périphérique"},
    {ESPIPE, "ESPIPE", u"déplacement impossible dans ce fichier"},
    {EROFS, "EROFS", u"système de fichiers en lecture seule"},
    {EMLINK, "EMLINK", u"trop de liens"},
    {EPIPE, "EPIPE", u"tube rompu"},
    {ENAMETOOLONG, "ENAMETOOLONG", u"nom de fichier trop long"},
    {ENOSYS, "ENOSYS", u"fonction non disponible"},
    {ENOTEMPTY, "ENOTEMPTY", u"dossier non vide"},
    {EILSEQ, "EILSEQ", u"suite d'octets invalide"},
    {ELOOP, "ELOOP", u"trop de niveaux de liens symboliques"},
    {ETXTBSY, "ETXTBSY", u"fichier occupé par un programme en cours"},
    {EOVERFLOW, "EOVERFLOW", u"valeur trop grande pour le type de donnée"},
    {EDQUOT, "EDQUOT", u"quota d'espace disque dépassé"},
    {ESTALE, "ESTALE", u"référence de fichier périmée (fichier distant)"},
    {ENOTSUP, "ENOTSUP", u"opération non prise en charge"},
};
const std::size_t NombreErreursSysteme = sizeof(ErreursSysteme) / sizeof(ErreursSysteme[0]);
