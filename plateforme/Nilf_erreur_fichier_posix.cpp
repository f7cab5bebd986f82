// File errors on POSIX: errno.
#include "Nilf_erreur_fichier.h"

#include <cerrno>

int ErreurSysteme() noexcept
{
    return errno;
}

void EffacerErreurSysteme() noexcept
{
    errno = 0;
}

namespace {

const struct {
    int code;
    TErreurFichier genre;
} Codes[] = {
    // The first code of each kind is the one CodeErreurFichier gives.
    {ENOSPC, TErreurFichier::Place},        {EDQUOT, TErreurFichier::Place},
    {EFBIG, TErreurFichier::Place},         {EACCES, TErreurFichier::Droits},
    {EPERM, TErreurFichier::Droits},        {ENOENT, TErreurFichier::DossierAbsent},
    {ENOTDIR, TErreurFichier::DossierAbsent}, {EROFS, TErreurFichier::LectureSeule},
    {EISDIR, TErreurFichier::Dossier},      {ENAMETOOLONG, TErreurFichier::NomTropLong},
    {EIO, TErreurFichier::Disque},
};

}  // namespace

TErreurFichier GenreErreurFichier(int code) noexcept
{
    for (const auto& c : Codes)
        if (c.code == code)
            return c.genre;
    return TErreurFichier::Autre;
}

int CodeErreurFichier(TErreurFichier genre) noexcept
{
    for (const auto& c : Codes)
        if (c.genre == genre)
            return c.code;
    return EINVAL;
}
