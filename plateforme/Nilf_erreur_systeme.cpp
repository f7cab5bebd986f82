#include "Nilf_erreur_systeme.h"

#include <cerrno>
#include <string>

#include "Nilf_chaines.h"

namespace {

constexpr int TexteInconnue = 121;

// The values that POSIX systems and the Windows C runtime both define.
const TErreurSysteme Communes[] = {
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
};

Texte Avec(const TErreurSysteme& e)
{
    Texte t = e.Texte;
    t += u" (";
    for (const char* c = e.Nom; *c; ++c)
        t += static_cast<char16_t>(*c);
    t += u')';
    return t;
}

}  // namespace

Texte TexteErreurSysteme(int code)
{
    for (const TErreurSysteme& e : Communes)
        if (e.Code == code)
            return Avec(e);
    for (std::size_t i = 0; i < NombreErreursPropres; ++i)
        if (ErreursPropres[i].Code == code)
            return Avec(ErreursPropres[i]);
    return FormatStr(TexteInconnue, {DepuisUtf8(std::to_string(code))});
}
