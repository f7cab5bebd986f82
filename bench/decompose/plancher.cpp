// nilfrac-plancher SORTIE
//
// The floor of a decomposition whose output (one line, as nilfrac-decompose
// writes it) is in the file SORTIE: the work no program can skip, its largest
// product and writing its text. The largest product is the last one, the
// second-to-last term times the denominator it multiplies, which has about as
// many digits as the last term less the second-to-last; it is timed alone on
// random operands of those lengths, then writing as many bytes as SORTIE
// holds to a new file beside it. Prints one line: "produit P écriture E
// plancher P+E" in seconds, medians of three runs each.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "Nilf_naturels.h"

namespace {

double Mediane(const std::function<void()>& f)
{
    std::vector<double> t;
    for (int i = 0; i < 3; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        f();
        t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
    std::sort(t.begin(), t.end());
    return t[1];
}

Naturel Hasard(std::mt19937_64& gen, std::size_t n)
{
    Texte t(n, u'0');
    for (auto& c : t)
        c = static_cast<char16_t>(u'0' + gen() % 10);
    if (n > 0)
        t[0] = u'7';
    return Naturel(t);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage : nilfrac-plancher SORTIE\n", stderr);
        return 2;
    }
    std::ifstream f(argv[1], std::ios::binary);
    const std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (!f.good() && !f.eof()) {
        std::perror(argv[1]);
        return 2;
    }
    // ".../1/t(n-1)+1/t(n)\r\n": the lengths of the last two terms.
    std::size_t fin = s.size();
    while (fin > 0 && (s[fin - 1] == '\r' || s[fin - 1] == '\n'))
        --fin;
    const std::size_t dernier = s.rfind('/', fin);
    const std::size_t plus = dernier == std::string::npos ? std::string::npos : s.rfind('+', dernier);
    double produit = 0;
    if (plus != std::string::npos && plus > 0) {
        const std::size_t barre = s.rfind('/', plus);
        const std::size_t nb = plus - barre - 1;
        const std::size_t na = fin - dernier - 1 > nb ? fin - dernier - 1 - nb : 1;
        std::mt19937_64 gen(3);
        const Naturel a = Hasard(gen, na), b = Hasard(gen, nb);
        produit = Mediane([&] { const Naturel p = a * b; });
    }
    const std::string chemin = std::string(argv[1]) + ".plancher";
    const double ecriture = Mediane([&] {
        const int fd = open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::size_t fait = 0;
        while (fd >= 0 && fait < s.size()) {
            const ssize_t n = write(fd, s.data() + fait, s.size() - fait);
            if (n <= 0)
                break;
            fait += static_cast<std::size_t>(n);
        }
        if (fd >= 0)
            close(fd);
    });
    unlink(chemin.c_str());
    std::printf("produit %.3f écriture %.3f plancher %.3f\n", produit, ecriture, produit + ecriture);
    return 0;
}
