// nilfrac-mesure DELAI SORTIE COMMANDE [ARGUMENTS...]
//
// Runs COMMANDE with its standard output sent to the file SORTIE and prints one
// line: the wall-clock seconds, the peak resident memory in KiB of the whole
// process, the most threads it was seen running (its status is looked at every
// millisecond), and its exit status ("delai" when it was killed after DELAI
// seconds, "signal N" when a signal ended it).
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

volatile sig_atomic_t Enfant = 0;
volatile sig_atomic_t Expire = 0;

void Alarme(int)
{
    Expire = 1;
    if (Enfant > 0)
        kill(Enfant, SIGKILL);
}

// The "Threads:" field of /proc/PID/status, 0 once the process is gone.
int Fils(pid_t pid)
{
    char chemin[64];
    std::snprintf(chemin, sizeof chemin, "/proc/%d/status", static_cast<int>(pid));
    FILE* f = std::fopen(chemin, "r");
    if (!f)
        return 0;
    char ligne[256];
    int n = 0;
    while (std::fgets(ligne, sizeof ligne, f))
        if (std::strncmp(ligne, "Threads:", 8) == 0) {
            n = std::atoi(ligne + 8);
            break;
        }
    std::fclose(f);
    return n;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage : nilfrac-mesure DELAI SORTIE COMMANDE [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const unsigned delai = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    const int fd = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        std::perror(argv[2]);
        return 2;
    }
    struct sigaction sa {};
    sa.sa_handler = Alarme;
    sigaction(SIGALRM, &sa, nullptr);

    const auto debut = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        dup2(fd, STDOUT_FILENO);
        close(fd);
        execvp(argv[3], argv + 3);
        std::perror(argv[3]);
        _exit(127);
    }
    Enfant = pid;
    close(fd);
    if (delai > 0)
        alarm(delai);
    int statut = 0;
    int fils = 0;
    rusage usage {};
    for (;;) {
        const pid_t fin = wait4(pid, &statut, WNOHANG, &usage);
        if (fin == pid)
            break;
        if (fin < 0 && errno != EINTR) {
            std::perror("wait4");
            return 2;
        }
        fils = std::max(fils, Fils(pid));
        const timespec pause{0, 1'000'000};
        nanosleep(&pause, nullptr);
    }
    const auto fin = std::chrono::steady_clock::now();
    alarm(0);

    std::printf("%.3f %ld %d ", std::chrono::duration<double>(fin - debut).count(), usage.ru_maxrss,
                std::max(fils, 1));
    if (Expire)
        std::printf("delai\n");
    else if (WIFSIGNALED(statut))
        std::printf("signal %d\n", WTERMSIG(statut));
    else
        std::printf("%d\n", WEXITSTATUS(statut));
    return 0;
}
