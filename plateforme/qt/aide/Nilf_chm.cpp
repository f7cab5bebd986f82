// Reading a compiled HTML help file through chmlib (Nilf_chm.h).
#include "Nilf_chm.h"

#include <chm_lib.h>


namespace {

// #SYSTEM entries: a 16-bit code, a 16-bit length, then that many bytes (little-endian).
enum CodeSysteme : unsigned { SysSommaire = 0, SysIndex = 1, SysPageDefaut = 2, SysTitre = 3 };

unsigned Mot16(const std::string& o, std::size_t i)
{
    return static_cast<unsigned char>(o[i]) | static_cast<unsigned>(static_cast<unsigned char>(o[i + 1])) << 8;
}

// A path of the file's, "/" first, from a name given relative to its root.
std::string Absolu(std::string nom)
{
    if (nom.empty())
        return nom;
    return nom.front() == '/' ? nom : "/" + nom;
}

int NoterSommaire(chmFile*, chmUnitInfo* ui, void* contexte)
{
    const std::string chemin = ui->path;
    auto* trouve = static_cast<std::string*>(contexte);
    if (chemin.size() > 4 && chemin.compare(chemin.size() - 4, 4, ".hhc") == 0) {
        *trouve = chemin;
        return CHM_ENUMERATOR_SUCCESS;
    }
    return CHM_ENUMERATOR_CONTINUE;
}

bool EstUnePage(const std::string& chemin)
{
    const std::size_t point = chemin.rfind('.');
    if (point == std::string::npos)
        return false;
    std::string extension = chemin.substr(point + 1);
    for (char& c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extension == "htm" || extension == "html";
}

int NoterPage(chmFile*, chmUnitInfo* ui, void* contexte)
{
    if (EstUnePage(ui->path))
        static_cast<std::vector<std::string>*>(contexte)->push_back(ui->path);
    return CHM_ENUMERATOR_CONTINUE;
}

}  // namespace

TFichierChm::TFichierChm(const std::string& chemin) : FFichier(chm_open(chemin.c_str()))
{
    if (!FFichier)
        return;
    LireSysteme();
    if (Sommaire.empty())
        chm_enumerate(FFichier, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, NoterSommaire, &Sommaire);
}

TFichierChm::~TFichierChm()
{
    if (FFichier)
        chm_close(FFichier);
}

std::optional<std::string> TFichierChm::Lire(const std::string& chemin) const
{
    if (!FFichier)
        return std::nullopt;
    chmUnitInfo ui{};
    if (chm_resolve_object(FFichier, chemin.c_str(), &ui) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    std::string octets(static_cast<std::size_t>(ui.length), '\0');
    LONGUINT64 lus = 0;
    while (lus < ui.length) {
        const LONGINT64 n = chm_retrieve_object(FFichier, &ui,
                                                reinterpret_cast<unsigned char*>(octets.data()) + lus,
                                                lus, static_cast<LONGINT64>(ui.length - lus));
        if (n <= 0)
            return std::nullopt;
        lus += static_cast<LONGUINT64>(n);
    }
    return octets;
}

std::vector<std::string> TFichierChm::Pages() const
{
    std::vector<std::string> pages;
    if (FFichier)
        chm_enumerate(FFichier, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, NoterPage, &pages);
    return pages;
}

void TFichierChm::LireSysteme()
{
    const std::optional<std::string> systeme = Lire("/#SYSTEM");
    if (!systeme)
        return;
    const std::string& o = *systeme;
    // A 32-bit version first, then the entries.
    for (std::size_t i = 4; i + 4 <= o.size();) {
        const unsigned code = Mot16(o, i);
        const std::size_t longueur = Mot16(o, i + 2);
        if (i + 4 + longueur > o.size())
            break;
        std::string valeur = o.substr(i + 4, longueur);
        valeur = valeur.substr(0, valeur.find('\0'));
        switch (code) {
        case SysSommaire: Sommaire = Absolu(valeur); break;
        case SysIndex: Index = Absolu(valeur); break;
        case SysPageDefaut: PageDefaut = Absolu(valeur); break;
        case SysTitre: Titre = valeur; break;
        default: break;
        }
        i += 4 + longueur;
    }
}
