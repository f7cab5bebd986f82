// The memory this process may still take, from the system's figures
// (Nilf_memoire.h).
#include "Nilf_memoire.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

using u64 = std::uint64_t;

std::optional<u64> Nombre(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    u64 v = 0;
    const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (erreur != std::errc() || fin == s.data())
        return std::nullopt;
    return v;
}

// The value of the line "cle: N kB" of a /proc file, in bytes.
std::optional<u64> ChampKio(const std::string& texte, std::string_view cle)
{
    std::istringstream lignes(texte);
    for (std::string ligne; std::getline(lignes, ligne);) {
        if (ligne.size() > cle.size() && ligne.compare(0, cle.size(), cle) == 0 && ligne[cle.size()] == ':') {
            const std::optional<u64> kio = Nombre(std::string_view(ligne).substr(cle.size() + 1));
            if (kio)
                return *kio * 1024;
        }
    }
    return std::nullopt;
}

u64 Moins(u64 a, u64 b)
{
    return a > b ? a - b : 0;
}

std::vector<std::string_view> Champs(std::string_view ligne, char separateur)
{
    std::vector<std::string_view> champs;
    for (;;) {
        const std::size_t i = ligne.find(separateur);
        champs.push_back(ligne.substr(0, i));
        if (i == std::string_view::npos)
            return champs;
        ligne.remove_prefix(i + 1);
    }
}

// A mounted control-group hierarchy that holds the memory controller, and
// the process's group in it.
struct THierarchie {
    bool V2;
    std::string Montage;  // where the hierarchy's root (as the mount sees it) is mounted
    std::string Groupe;   // the process's group, relative to the mount's root
};

std::vector<THierarchie> Hierarchies(const TSourcesMemoire& sources)
{
    std::vector<THierarchie> h;
    const std::optional<std::string> groupes = sources.Lire("/proc/self/cgroup");
    const std::optional<std::string> montages = sources.Lire("/proc/self/mountinfo");
    if (!groupes || !montages)
        return h;
    // The process's group in the v2 hierarchy ("0::/chemin") and in v1's memory one.
    std::optional<std::string> v2, v1;
    std::istringstream lg(*groupes);
    for (std::string ligne; std::getline(lg, ligne);) {
        const std::vector<std::string_view> c = Champs(ligne, ':');
        if (c.size() < 3)
            continue;
        const std::string chemin(ligne.substr(c[0].size() + c[1].size() + 2));
        if (c[0] == "0" && c[1].empty())
            v2 = chemin;
        for (std::string_view controleur : Champs(c[1], ','))
            if (controleur == "memory")
                v1 = chemin;
    }
    // mountinfo: id parent maj:min racine point options... - type source options
    std::istringstream lm(*montages);
    for (std::string ligne; std::getline(lm, ligne);) {
        const std::vector<std::string_view> c = Champs(ligne, ' ');
        const auto tiret = std::find(c.begin(), c.end(), std::string_view("-"));
        if (c.size() < 5 || tiret == c.end() || tiret + 1 == c.end())
            continue;
        const std::string_view type = *(tiret + 1);
        const std::string_view racine = c[3];
        bool memoire = false;
        if (type == "cgroup" && tiret + 3 < c.end())
            for (std::string_view o : Champs(*(tiret + 3), ','))
                memoire = memoire || o == "memory";
        const std::optional<std::string>& groupe = type == "cgroup2" ? v2 : memoire ? v1 : std::nullopt;
        if (!groupe || (type != "cgroup2" && !memoire))
            continue;
        // The group as seen below this mount: its path must lie under the mount's root.
        std::string relatif = *groupe;
        if (racine != "/") {
            if (relatif.compare(0, racine.size(), racine) != 0
                || (relatif.size() > racine.size() && relatif[racine.size()] != '/'))
                continue;
            relatif.erase(0, racine.size());
        }
        h.push_back(THierarchie{type == "cgroup2", std::string(c[4]), relatif});
    }
    return h;
}

// What the groups of one hierarchy leave, from the process's group up to the root.
std::optional<u64> PlaceGroupes(const TSourcesMemoire& sources, const THierarchie& h)
{
    std::optional<u64> place;
    std::string groupe = h.Groupe;
    for (;;) {
        while (groupe.size() > 1 && groupe.back() == '/')
            groupe.pop_back();
        const std::string dossier = h.Montage + (groupe == "/" ? "" : groupe);
        const auto lire = [&](const char* nom) -> std::optional<u64> {
            const std::optional<std::string> t = sources.Lire(dossier + "/" + nom);
            return t ? Nombre(*t) : std::nullopt;
        };
        const std::optional<u64> limite = lire(h.V2 ? "memory.max" : "memory.limit_in_bytes");
        const std::optional<u64> usage = lire(h.V2 ? "memory.current" : "memory.usage_in_bytes");
        // v2 writes "max" for no limit (not a number); v1 a number near 2^63.
        if (limite && usage && *limite < (u64{1} << 62)) {
            const u64 reste = Moins(Moins(*limite, *usage), marges::Groupe);
            place = std::min(place.value_or(UINT64_MAX), reste);
        }
        if (groupe.empty() || groupe == "/")
            return place;
        const std::size_t i = groupe.rfind('/');
        groupe.erase(i == 0 ? 1 : i);
    }
}

}  // namespace

u64 PlaceLibre(const TSourcesMemoire& sources)
{
    return PlaceLibreBornee(sources).Octets;
}

TPlace PlaceLibreBornee(const TSourcesMemoire& sources)
{
    TPlace place{UINT64_MAX, TBorneMemoire::Aucune};
    const auto borner = [&place](u64 octets, TBorneMemoire borne) {
        if (octets < place.Octets || place.Borne == TBorneMemoire::Aucune)
            place = TPlace{std::min(place.Octets, octets), borne};
    };
    if (const std::optional<std::string> info = sources.Lire("/proc/meminfo"))
        if (const std::optional<u64> disponible = ChampKio(*info, "MemAvailable"))
            borner(Moins(*disponible, marges::Machine), TBorneMemoire::Machine);
    for (const THierarchie& h : Hierarchies(sources))
        if (const std::optional<u64> p = PlaceGroupes(sources, h))
            borner(*p, TBorneMemoire::Groupe);
    if (const std::optional<u64> limite = sources.LimiteEspace()) {
        const std::optional<std::string> etat = sources.Lire("/proc/self/status");
        const std::optional<u64> taille = etat ? ChampKio(*etat, "VmSize") : std::nullopt;
        borner(Moins(Moins(*limite, taille.value_or(0)), marges::Espace(*limite)), TBorneMemoire::Espace);
    }
    return place;
}
