// The errno values of POSIX systems that the Windows C runtime does not define.
#include <cerrno>

#include "Nilf_erreur_systeme.h"

const TErreurSysteme ErreursPropres[] = {
    {ELOOP, "ELOOP", u"trop de niveaux de liens symboliques"},
    {ETXTBSY, "ETXTBSY", u"fichier occupé par un programme en cours"},
    {EOVERFLOW, "EOVERFLOW", u"valeur trop grande pour le type de donnée"},
    {EDQUOT, "EDQUOT", u"quota d'espace disque dépassé"},
    {ESTALE, "ESTALE", u"référence de fichier périmée (fichier distant)"},
    {ENOTSUP, "ENOTSUP", u"opération non prise en charge"},
};
const std::size_t NombreErreursPropres = sizeof(ErreursPropres) / sizeof(ErreursPropres[0]);
