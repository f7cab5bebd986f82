// File errors on Windows: GetLastError().
#include "Nilf_erreur_fichier.h"

#include <windows.h>

int ErreurSysteme() noexcept
{
    return static_cast<int>(GetLastError());
}

void EffacerErreurSysteme() noexcept
{
    SetLastError(ERROR_SUCCESS);
}

namespace {

const struct {
    DWORD code;
    TErreurFichier genre;
} Codes[] = {
    // The first code of each kind is the one CodeErreurFichier gives.
    {ERROR_DISK_FULL, TErreurFichier::Place},
    {ERROR_HANDLE_DISK_FULL, TErreurFichier::Place},
    {ERROR_FILE_TOO_LARGE, TErreurFichier::Place},
    {ERROR_ACCESS_DENIED, TErreurFichier::Droits},
    {ERROR_SHARING_VIOLATION, TErreurFichier::Droits},
    {ERROR_LOCK_VIOLATION, TErreurFichier::Droits},
    {ERROR_PRIVILEGE_NOT_HELD, TErreurFichier::Droits},
    {ERROR_PATH_NOT_FOUND, TErreurFichier::DossierAbsent},
    {ERROR_FILE_NOT_FOUND, TErreurFichier::DossierAbsent},
    {ERROR_INVALID_DRIVE, TErreurFichier::DossierAbsent},
    {ERROR_BAD_NETPATH, TErreurFichier::DossierAbsent},
    {ERROR_WRITE_PROTECT, TErreurFichier::LectureSeule},
    {ERROR_DIRECTORY, TErreurFichier::Dossier},
    {ERROR_FILENAME_EXCED_RANGE, TErreurFichier::NomTropLong},
    {ERROR_WRITE_FAULT, TErreurFichier::Disque},
    {ERROR_READ_FAULT, TErreurFichier::Disque},
    {ERROR_CRC, TErreurFichier::Disque},
    {ERROR_GEN_FAILURE, TErreurFichier::Disque},
    {ERROR_IO_DEVICE, TErreurFichier::Disque},
};

}  // namespace

TErreurFichier GenreErreurFichier(int code) noexcept
{
    for (const auto& c : Codes)
        if (c.code == static_cast<DWORD>(code))
            return c.genre;
    return TErreurFichier::Autre;
}

int CodeErreurFichier(TErreurFichier genre) noexcept
{
    for (const auto& c : Codes)
        if (c.genre == genre)
            return static_cast<int>(c.code);
    return ERROR_INVALID_FUNCTION;
}
