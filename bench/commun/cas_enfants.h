// Cases of a benchmark run as child processes of their own, so that each
// one's memory is measured alone: the child (the benchmark itself, with the
// arguments --cas GENRE N) prints "debut STEP SECONDS-SINCE-START" before each
// step and "STEP VALUE" after it; a child still running after its time bound
// is stopped, and the step in progress shown as "> N s". Linux.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct Mesure {
    std::map<std::string, double> Valeurs;
    std::string Interrompue; // the step stopped by the time bound
    double Reste = 0;        // how long it had run when stopped
    bool Echec = false;
};

// Runs a program with a time bound: its output (unless jetee), whether it was
// stopped, its exit status and its wall-clock seconds.
struct Execution {
    std::string Sortie;
    bool Tue = false;
    bool Reussie = false;
    double Secondes = 0;
};

inline Execution Executer(const std::vector<std::string>& args, int delai, bool jetee = false)
{
    Execution r;
    int tube[2];
    if (pipe(tube) != 0)
        return r;
    const auto depart = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int nul = open("/dev/null", O_WRONLY);
        dup2(jetee && nul >= 0 ? nul : tube[1], STDOUT_FILENO);
        if (nul >= 0)
            dup2(nul, STDERR_FILENO); // the toolkit's notes on its set-up
        close(tube[0]);
        close(tube[1]);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(tube[1]);
    const auto limite = depart + std::chrono::seconds(delai);
    for (;;) {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now()).count();
        if (reste <= 0) {
            kill(pid, SIGKILL);
            r.Tue = true;
            break;
        }
        pollfd p{tube[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(reste)) <= 0)
            continue;
        char tampon[4096];
        const ssize_t k = read(tube[0], tampon, sizeof tampon);
        if (k <= 0)
            break;
        r.Sortie.append(tampon, static_cast<std::size_t>(k));
    }
    close(tube[0]);
    int statut = 0;
    waitpid(pid, &statut, 0);
    r.Secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - depart).count();
    r.Reussie = !r.Tue && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
    return r;
}

// In the child: runs travail as the step `nom`, printing before it "debut NOM
// S" (S: seconds since depart) and after it "NOM S" (the seconds it took), as
// Lancer reads them.
template <class F>
void Etape(const char* nom, std::chrono::steady_clock::time_point depart, F&& travail)
{
    const auto depuis = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    };
    std::printf("debut %s %.6f\n", nom, depuis(depart));
    std::fflush(stdout);
    const auto t0 = std::chrono::steady_clock::now();
    travail();
    std::printf("%s %.6f\n", nom, depuis(t0));
    std::fflush(stdout);
}

// Runs this program on one case with a time bound and reads what it printed.
inline Mesure Lancer(const char* soi, const char* genre, std::size_t n, int delai)
{
    Mesure r;
    const Execution x = Executer({soi, "--cas", genre, std::to_string(n)}, delai);
    const std::string& lu = x.Sortie;
    std::string encours;
    double debutEncours = 0;
    std::size_t a = 0;
    while (a < lu.size()) {
        std::size_t b = lu.find('\n', a);
        if (b == std::string::npos)
            b = lu.size();
        const std::string ligne = lu.substr(a, b - a);
        a = b + 1;
        char nom[32];
        char etape[32];
        double v;
        if (std::sscanf(ligne.c_str(), "debut %31s %lf", etape, &v) == 2) {
            encours = etape;
            debutEncours = v;
        } else if (std::sscanf(ligne.c_str(), "%31s %lf", nom, &v) == 2) {
            r.Valeurs[nom] = v;
            if (encours == nom)
                encours.clear();
        }
    }
    if (x.Tue) {
        r.Interrompue = encours;
        r.Reste = delai - debutEncours;
    } else if (!x.Reussie)
        r.Echec = true;
    return r;
}

inline std::string Temps(const Mesure& m, const std::string& etape)
{
    char t[64];
    auto v = m.Valeurs.find(etape);
    if (v != m.Valeurs.end()) {
        if (v->second < 1)
            std::snprintf(t, sizeof t, "%.2f ms", v->second * 1000);
        else
            std::snprintf(t, sizeof t, "%.2f s", v->second);
        return t;
    }
    if (m.Interrompue == etape) {
        std::snprintf(t, sizeof t, "> %.0f s", m.Reste);
        return t;
    }
    return "-";
}

inline std::string Nombre(double v)
{
    char t[32];
    std::snprintf(t, sizeof t, v >= 100 ? "%.0f" : "%.3g", v);
    return t;
}

inline std::string Rapport(const Mesure& nous, const Mesure& pair, const std::string& etape)
{
    auto a = nous.Valeurs.find(etape);
    if (a == nous.Valeurs.end() || a->second <= 0)
        return "-";
    auto b = pair.Valeurs.find(etape);
    if (b != pair.Valeurs.end())
        return Nombre(b->second / a->second);
    if (pair.Interrompue == etape)
        return "> " + Nombre(pair.Reste / a->second);
    return "-";
}

// Median of several runs of one case, step by step.
inline Mesure Mediane(const std::vector<Mesure>& m)
{
    Mesure r = m.front();
    for (auto& [cle, v] : r.Valeurs) {
        std::vector<double> vs;
        for (const Mesure& x : m)
            if (x.Valeurs.count(cle))
                vs.push_back(x.Valeurs.at(cle));
        std::sort(vs.begin(), vs.end());
        v = vs[vs.size() / 2];
    }
    for (const Mesure& x : m)
        r.Echec = r.Echec || x.Echec || !x.Interrompue.empty();
    return r;
}

// The path of this program, for running it again as a child.
inline std::string CheminDeSoi()
{
    char chemin[4096];
    const ssize_t l = readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    if (l <= 0)
        return "/proc/self/exe";
    chemin[l] = 0;
    return chemin;
}

// s (UTF-8) followed by blanks up to largeur characters, for the columns of a table.
inline std::string Colonne(const std::string& s, std::size_t largeur)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return s + std::string(n < largeur ? largeur - n : 0, ' ');
}
