// The driver's check of result lines and its report of a run's check (verifier.h).
#include "verifier.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Nilf_algo.h"
#include "Nilf_chaines.h"
#include "Nilf_verification.h"
#include "Nilf_verification_texte.h"

namespace {

using namespace verification;

constexpr std::size_t TailleBloc = std::size_t{64} << 20;

Texte Nombre(std::uint64_t n)
{
    return DepuisUtf8(std::to_string(n));
}

// The input, in blocks, read with an offset from its first byte.
class TEntree {
public:
    std::vector<std::string_view> Blocs;
    std::vector<std::uint64_t> Debuts;  // of each block
    std::uint64_t Taille = 0;

    // Blocks left unwritten until read into (no pass to clear them).
    bool Lire(std::FILE* f)
    {
        for (;;) {
            auto bloc = std::make_unique_for_overwrite<char[]>(TailleBloc);
            std::size_t lus = 0;
            while (lus < TailleBloc) {
                const std::size_t n = std::fread(bloc.get() + lus, 1, TailleBloc - lus, f);
                if (n == 0)
                    break;
                lus += n;
            }
            if (std::ferror(f))
                return false;
            if (lus == 0)
                return true;
            Debuts.push_back(Taille);
            Taille += lus;
            Blocs.emplace_back(bloc.get(), lus);
            FMemoire.push_back(std::move(bloc));
        }
    }
    char Car(std::uint64_t place) const
    {
        const std::size_t i =
            static_cast<std::size_t>(std::upper_bound(Debuts.begin(), Debuts.end(), place) - Debuts.begin()) - 1;
        return Blocs[i][static_cast<std::size_t>(place - Debuts[i])];
    }
    // The views of [debut, fin).
    std::vector<std::string_view> Vues(std::uint64_t debut, std::uint64_t fin) const
    {
        std::vector<std::string_view> v;
        for (std::size_t i = 0; i < Blocs.size(); ++i) {
            const std::uint64_t a = std::max(debut, Debuts[i]);
            const std::uint64_t b = std::min(fin, Debuts[i] + Blocs[i].size());
            if (a < b)
                v.push_back(Blocs[i].substr(static_cast<std::size_t>(a - Debuts[i]),
                                                              static_cast<std::size_t>(b - a)));
        }
        return v;
    }

private:
    std::vector<std::unique_ptr<char[]>> FMemoire;
};

// A line of the input: [Debut, Fin) without its "\n"; its first and last
// characters above a blank (0 on a blank line).
struct TLigne {
    std::uint64_t Debut, Fin;
    char Premier = 0, Dernier = 0;
};

std::vector<TLigne> Lignes(const TEntree& e)
{
    std::vector<TLigne> lignes;
    std::uint64_t debut = 0;
    for (std::size_t i = 0; i < e.Blocs.size(); ++i) {
        const std::string_view b = e.Blocs[i];
        const char* p = b.data();
        const char* fin = p + b.size();
        while (const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p)))) {
            const std::uint64_t place = e.Debuts[i] + static_cast<std::uint64_t>(nl - b.data());
            lignes.push_back(TLigne{debut, place});
            debut = place + 1;
            p = nl + 1;
        }
    }
    if (debut < e.Taille)
        lignes.push_back(TLigne{debut, e.Taille});
    for (TLigne& l : lignes) {
        std::uint64_t a = l.Debut, b = l.Fin;
        while (a < b && static_cast<unsigned char>(e.Car(a)) <= 0x20)
            ++a;
        while (b > a && static_cast<unsigned char>(e.Car(b - 1)) <= 0x20)
            --b;
        if (a < b) {
            l.Premier = e.Car(a);
            l.Dernier = e.Car(b - 1);
        }
    }
    return lignes;
}

void Ecrire(const Texte& t)
{
    const std::string s = VersUtf8(t) + "\n";
    std::fwrite(s.data(), 1, s.size(), stdout);
}

}  // namespace

int VerifierEntree(std::FILE* f)
{
    TEntree e;
    if (!e.Lire(f)) {
        std::fprintf(stderr, "nilfrac-decompose : lecture de l'entrée : %s\n", std::strerror(errno));
        return 4;
    }
    const std::vector<TLigne> lignes = Lignes(e);
    bool toutes = true;
    std::size_t resultats = 0;
    for (std::size_t i = 0; i < lignes.size();) {
        if (lignes[i].Premier == 0) {
            ++i;
            continue;
        }
        // The result's lines: while the next carries on the one before.
        std::size_t j = i + 1;
        while (j < lignes.size() && lignes[j].Premier != 0
               && Continue(std::string_view(&lignes[j - 1].Dernier, 1), std::string_view(&lignes[j].Premier, 1)))
            ++j;
        const std::uint64_t debut = lignes[i].Debut, fin = lignes[j - 1].Fin;
        const TVerification v = VerifierTexte(e.Vues(debut, fin));
        // The header's fraction as the window shows it, each number shortened
        // (NombreCourt): of a long number its 16 first and 16 last characters
        // are enough to shorten it alike.
        constexpr std::size_t Bout = 16;
        std::string nombres[2];
        for (std::uint64_t p = debut, k = 0; p < fin && k < 2; ++p) {
            const char c = e.Car(p);
            if (c == '=')
                break;
            if (c == '/') {
                ++k;
            } else if (static_cast<unsigned char>(c) > 0x20) {
                std::string& n = nombres[k];
                if (n.size() == 3 * Bout)
                    n.erase(Bout, Bout);  // the first and the last Bout kept
                n.push_back(c);
            }
        }
        const Texte fraction = NombreCourt(nombres[0]) + u'/' + NombreCourt(nombres[1]);
        Ecrire(FormatStr(Chaine::LigneVerifiee, {Nombre(i + 1), TexteVerification(v, fraction)}));
        toutes = toutes && v.Verdict == TVerdict::Exacte;
        ++resultats;
        i = j;
    }
    std::fflush(stdout);
    return toutes && resultats > 0 ? 0 : 1;
}

void RapporterVerification(const Texte& fraction, const TProgression& p)
{
    const std::size_t barre = std::min(fraction.find(u'/'), fraction.size());
    const std::u16string_view f(fraction);
    const Texte court = NombreCourt(f.substr(0, barre)) + u'/' + NombreCourt(f.substr(std::min(barre + 1, f.size())));
    const double secondes = static_cast<double>(p.MicrosVerification.load()) / 1e6;
    char duree[32];
    std::snprintf(duree, sizeof duree, "%.4f", secondes);
    switch (p.Verification.load()) {
    case TEtatVerification::Verifie:
    case TEtatVerification::Faux:
        std::fprintf(stderr, "nilfrac-decompose : vérification du résultat en %s s — %s\n", duree,
                     VersUtf8(TexteVerification(p.Controle, court)).c_str());
        break;
    case TEtatVerification::NonVerifie:
        std::fprintf(stderr, "nilfrac-decompose : %s\n", VersUtf8(LoadStr(Chaine::ResultatNonVerifie)).c_str());
        break;
    default:
        break;
    }
}
