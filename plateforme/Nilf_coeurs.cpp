#include "Nilf_coeurs.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

std::string Lire(const std::string& chemin)
{
    std::ifstream f(chemin);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

#ifdef __linux__
// The control group of this process in the unified (v2) hierarchy: the
// "0::PATH" line of /proc/self/cgroup.
std::string GroupeUnifie()
{
    std::istringstream lignes(Lire("/proc/self/cgroup"));
    std::string ligne;
    while (std::getline(lignes, ligne))
        if (ligne.rfind("0::", 0) == 0)
            return ligne.substr(3);
    return {};
}

std::optional<unsigned> CoeursDuGroupe()
{
    const std::string groupe = GroupeUnifie();
    for (const std::string& dossier : {"/sys/fs/cgroup" + groupe, std::string("/sys/fs/cgroup")}) {
        const std::string v2 = Lire(dossier + "/cpu.max");
        if (!v2.empty())
            return CoeursDuQuota(v2);
    }
    for (const char* dossier : {"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct"}) {
        const std::string d(dossier);
        const std::string quota = Lire(d + "/cpu.cfs_quota_us");
        if (!quota.empty())
            return CoeursDuQuota(quota + " " + Lire(d + "/cpu.cfs_period_us"));
    }
    return std::nullopt;
}
#endif

}  // namespace

std::optional<unsigned> CoeursDuQuota(std::string_view texte)
{
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const auto mot = [&](std::string_view& t) {
        while (!t.empty() && blanc(t.front()))
            t.remove_prefix(1);
        std::size_t n = 0;
        while (n < t.size() && !blanc(t[n]))
            ++n;
        const std::string_view m = t.substr(0, n);
        t.remove_prefix(n);
        return m;
    };
    const std::string_view quota = mot(texte), periode = mot(texte);
    long long q = 0, p = 0;
    const auto nombre = [](std::string_view m, long long& v) {
        const auto [fin, erreur] = std::from_chars(m.data(), m.data() + m.size(), v);
        return erreur == std::errc() && fin == m.data() + m.size();
    };
    if (quota == "max" || !nombre(quota, q) || !nombre(periode, p) || q <= 0 || p <= 0)
        return std::nullopt;
    return static_cast<unsigned>(std::max<long long>(1, (q + p - 1) / p));
}

unsigned CoeursDisponibles()
{
    unsigned n = std::thread::hardware_concurrency();
#ifdef __linux__
    cpu_set_t masque;
    CPU_ZERO(&masque);
    if (sched_getaffinity(0, sizeof masque, &masque) == 0)
        n = static_cast<unsigned>(CPU_COUNT(&masque));
    if (const std::optional<unsigned> quota = CoeursDuGroupe())
        n = std::min(n, *quota);
#endif
    return std::max(n, 1u);
}
