// The save failures that Windows codes give, with their reasons (echecs_systeme.h).
#include <windows.h>

#include "echecs_systeme.h"

std::vector<TEchecSysteme> EchecsSysteme()
{
    return {
        {"disque plein", ERROR_DISK_FULL, {}, u"le disque est plein (ERROR_DISK_FULL)"},
        {"quota", 1295 /* ERROR_DISK_QUOTA_EXCEEDED */, {}, u"quota d'espace disque dépassé (ERROR_DISK_QUOTA_EXCEEDED)"},
        {"droits", ERROR_ACCESS_DENIED, {}, u"accès refusé (ERROR_ACCESS_DENIED)"},
        {"inconnue", 4242, {}, u"erreur du système n° 4242"},
        {"dossier disparu", 0, QStringLiteral("parti/sortie.txt"), u"chemin introuvable (ERROR_PATH_NOT_FOUND)"},
        {"nom d'un dossier", 0, QStringLiteral("dossier"), u"c'est un dossier (ERROR_DIRECTORY_NOT_SUPPORTED)"},
    };
}

bool CreerTube(const QString&)
{
    return false;
}

std::vector<TNomSpecial> NomsSpeciaux(const QString& dossier)
{
    // The null device, by its name in any folder (only its name is looked at).
    return {{"périphérique", dossier + QStringLiteral("/NUL"), u"un périphérique"}};
}
