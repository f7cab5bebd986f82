// The headless driver, run as a program: its exit status and the exact bytes it writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Resultat {
    int Statut = -1;
    std::string Sortie;
    std::string Erreurs;
};

std::string Lire(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Runs the driver with `arguments`; `memoire`, when given, bounds its address space (bytes).
Resultat Lancer(const std::vector<std::string>& arguments, rlim_t memoire = 0)
{
    char modele[] = "/tmp/nilfrac-decompose-XXXXXX";
    const char* dossier = mkdtemp(modele);
    EXPECT_NE(dossier, nullptr);
    const std::string sortie = std::string(dossier) + "/sortie";
    const std::string erreurs = std::string(dossier) + "/erreurs";

    std::vector<std::string> mots{NILFRAC_DECOMPOSE};
    mots.insert(mots.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& m : mots)
        argv.push_back(m.data());
    argv.push_back(nullptr);

    Resultat r;
    const pid_t pid = fork();
    if (pid == 0) {
        const int o = open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = open(erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0)
            _exit(126);
        if (memoire != 0) {
            const rlimit limite{memoire, memoire};
            if (setrlimit(RLIMIT_AS, &limite) != 0)
                _exit(126);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (pid > 0) {
        int statut = 0;
        waitpid(pid, &statut, 0);
        r.Statut = WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
    }
    r.Sortie = Lire(sortie);
    r.Erreurs = Lire(erreurs);
    unlink(sortie.c_str());
    unlink(erreurs.c_str());
    rmdir(dossier);
    return r;
}

const std::string Message101 =
    "Entr\xc3\xa9" "e incorrecte : Les cha\xc3\xae" "nes  de caract\xc3\xa8" "res Num\xc3\xa9"
    "rateur et D\xc3\xa9" "nominateur doivent d\xc3\xa9" "signer validement des entiers > 0.\r\n";
const std::string Message102 =
    "La valeur de la fraction doit \xc3\xaatre inf\xc3\xa9rieure \xc3\xa0 1.\r\n";

}  // namespace

TEST(NilfracDecompose, WritesWhatTheMemoWouldGainAndTellsHowTheRunEnded)
{
    const struct {
        std::vector<std::string> arguments;
        int statut;
        std::string sortie;
    } cas[] = {
        {{"2", "3"}, 0, "2/3 = 1/2+1/6\r\n"},
        {{" 007 ", "10"}, 0, "7/10 = 1/2+1/5\r\n"},
        {{"--a-la-ligne", "2", "3"}, 0, "2/3 = \r\n1/2\r\n+1/6\r\n"},
        {{"2", "3", "--a-la-ligne"}, 0, "2/3 = \r\n1/2\r\n+1/6\r\n"},
        {{"5", "121"}, 0,
         "5/121 = 1/25+1/757+1/763309+1/873960180913+1/1527612795642093418846225\r\n"},
        {{"-2", "3"}, 1, Message101},  // a text, not an option
        {{"", "3"}, 1, Message101},
        {{"3", "z\xc3\xa9ro"}, 1, Message101},
        {{"4", "3"}, 1, Message102},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        const Resultat r = Lancer(c.arguments);
        EXPECT_EQ(r.Statut, c.statut);
        EXPECT_EQ(r.Sortie, c.sortie);
        EXPECT_EQ(r.Erreurs.find("usage"), std::string::npos);
    }
}

TEST(NilfracDecompose, WantsExactlyTwoTexts)
{
    const std::vector<std::string> cas[] = {
        {}, {"2"}, {"--a-la-ligne", "2"}, {"2", "3", "4"}, {"--", "2", "3"}, {"-a", "", "3"},
    };
    for (const auto& arguments : cas) {
        const Resultat r = Lancer(arguments);
        EXPECT_EQ(r.Statut, 2);
        EXPECT_EQ(r.Sortie, "");
        EXPECT_EQ(r.Erreurs.rfind("usage", 0), 0u) << r.Erreurs;
    }
}

TEST(NilfracDecompose, ARunOutOfMemoryShowsTheTermsFoundThenLine302)
{
    // 22/26753 needs well over 48 MiB for its last terms.
    const Resultat r = Lancer({"22", "26753"}, rlim_t{48} << 20);
    EXPECT_EQ(r.Statut, 3) << r.Erreurs;
    const std::string debut = "22/26753 = 1/1217+1/";
    const std::string fin = "\r\nCalculs interrompus : m\xc3\xa9moire insuffisante.\r\n";
    ASSERT_GT(r.Sortie.size(), debut.size() + fin.size());
    EXPECT_EQ(r.Sortie.substr(0, debut.size()), debut);
    EXPECT_EQ(r.Sortie.substr(r.Sortie.size() - fin.size()), fin);
    EXPECT_EQ(r.Sortie.find("\r\n"), r.Sortie.size() - fin.size());
}
