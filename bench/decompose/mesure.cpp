// nilfrac-mesure DELAI SORTIE COMMANDE [ARGUMENTS...]
//
// Runs COMMANDE with its standard output sent to the file SORTIE and prints one
// line: the wall-clock seconds, the peak resident memory in KiB of the whole
// process, and its exit status ("delai" when it was killed after DELAI seconds,
// "signal N" when a signal ended it).
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

volatile sig_atomic_t Enfant = 0;
volatile sig_atomic_t Expire = 0;

void Alarme(int)
{
    Expire = 1;
    if (Enfant > 0)
        kill(Enfant, SIGKILL);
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
    rusage usage {};
    while (wait4(pid, &statut, 0, &usage) < 0)
        if (errno != EINTR) {
            std::perror("wait4");
            return 2;
        }
    const auto fin = std::chrono::steady_clock::now();
    alarm(0);

    std::printf("%.3f %ld ", std::chrono::duration<double>(fin - debut).count(), usage.ru_maxrss);
    if (Expire)
        std::printf("delai\n");
    else if (WIFSIGNALED(statut))
        std::printf("signal %d\n", WTERMSIG(statut));
    else
        std::printf("%d\n", WEXITSTATUS(statut));
    return 0;
}
