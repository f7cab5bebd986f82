// The check's modular way (Nilf_verification_modulaire.h), and the number
// of primes it draws (NombrePremiers, Nilf_verification.h).
#include "Nilf_verification_modulaire.h"

#include <chrono>
#include <cmath>
#include <random>

#include "Nilf_premiers.h"
#include "Nilf_residus.h"

namespace verification {

namespace {

using residus::TPremier;
using residus::TResidus;

// The modular way's reader: each number's residues mod the K primes; the
// sum a/b of the terms mod each prime; the primes that divide d or a term.
class TLecteurModulaire {
public:
    TLecteurModulaire(const TPremier* premiers, std::size_t k) : FPremiers(premiers), FK(k)
    {
        for (std::size_t j = 0; j < k; ++j) {
            FA[j] = 0;
            FB[j] = 1;
        }
    }

    // Reads the digits from the cursor on (leading zeros already skipped):
    // returns how many, and the key of the number.
    template <class C>
    std::uint64_t Lire(TCurseur<C>& c, TRole role, std::uint64_t& cle)
    {
        TResidus r;
        std::uint64_t longueur = 0;
        while (!c.Fin()) {
            const std::size_t reste = c.Reste();
            const std::size_t lus = residus::LireLong(c.Donnees(), reste, FPremiers, FK, r);
            c.Sauter(lus);
            longueur += lus;
            if (lus < reste)
                break;
        }
        for (std::size_t j = 0; j < FK; ++j) {
            const TPremier& q = FPremiers[j];
            const std::uint64_t x = q.Reduire(r.R[j]);
            switch (role) {
            case TRole::Numerateur:
                FN[j] = x;
                break;
            case TRole::Denominateur:
                FD[j] = x;
                FDivise[j] = FDivise[j] || (x == 0 && longueur != 0);
                break;
            case TRole::Terme: {
                FDivise[j] = FDivise[j] || (x == 0 && longueur != 0);
                // a/b + 1/x = (a x + b) / (b x).
                FA[j] = q.Reduire(q.Produit(FA[j], x) + FB[j]);
                FB[j] = q.Produit(FB[j], x);
                break;
            }
            }
        }
        cle = FK > 0 ? FPremiers[0].Reduire(r.R[0]) : 0;
        return longueur;
    }

    // Whether prime j divides d or a term (it must then be replaced).
    bool Divise(std::size_t j) const { return FDivise[j]; }
    // Whether a d = n b mod every prime: the sum of the terms is n/d mod each.
    bool SommeJuste() const
    {
        for (std::size_t j = 0; j < FK; ++j) {
            const TPremier& q = FPremiers[j];
            if (q.Produit(FA[j], FD[j]) != q.Produit(FN[j], FB[j]))
                return false;
        }
        return true;
    }

private:
    const TPremier* FPremiers;
    std::size_t FK;
    std::uint64_t FN[residus::PremiersMax] = {};
    std::uint64_t FD[residus::PremiersMax] = {};
    std::uint64_t FA[residus::PremiersMax] = {};
    std::uint64_t FB[residus::PremiersMax] = {};
    bool FDivise[residus::PremiersMax] = {};
};

}  // namespace

template <class C>
bool LireModulaire(const std::vector<std::basic_string_view<C>>& morceaux, std::size_t k, TLu& lu)
{
    TPremier premiers[residus::PremiersMax];
    // Drawn anew at each check: the system's entropy and the clock.
    const std::uint64_t graines[2] = {
        static_cast<std::uint64_t>(std::random_device{}()),
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::seed_seq graine{graines[0], graines[0] >> 32, graines[1], graines[1] >> 32};
    std::mt19937_64 alea(graine);
    // Prime j drawn until it differs from the other primes among the first n.
    auto tirer = [&](std::size_t j, std::size_t n) {
        bool deja;
        do {
            premiers[j] = TPremier(premiers::TirerPremier(alea));
            deja = false;
            for (std::size_t i = 0; i < n; ++i)
                deja = deja || (i != j && premiers[i].P == premiers[j].P);
        } while (deja);
    };
    for (std::size_t j = 0; j < k; ++j)
        tirer(j, j);
    // A prime that divides d or a term is replaced, and the text read
    // again (the other primes' residues are read again with it).
    for (;;) {
        lu = TLu();
        TLecteurModulaire lecteur(premiers, k);
        Lire(morceaux, lecteur, lu);
        bool remplace = false;
        if (lu.Illisible.Genre == TGenreIllisible::Aucun) {
            for (std::size_t j = 0; j < k; ++j) {
                if (!lecteur.Divise(j))
                    continue;
                remplace = true;
                tirer(j, k);
            }
        }
        if (!remplace)
            return lecteur.SommeJuste();
    }
}

template bool LireModulaire(const std::vector<std::string_view>&, std::size_t, TLu&);
template bool LireModulaire(const std::vector<std::u16string_view>&, std::size_t, TLu&);

std::size_t NombrePremiers(std::uint64_t chiffres) noexcept
{
    // log2 of F / (M - F), with B = 3.33 L + 65, F = B / 60, M = 2^54.
    const double f = (3.33 * static_cast<double>(chiffres) + 65.0) / 60.0;
    const double m = std::ldexp(1.0, 54);
    const double parPremier = std::log2(f / (m - f));  // negative while F < M / 2
    std::size_t k = 2;
    while (parPremier * static_cast<double>(k) > -100.0 && k < residus::PremiersMax)
        ++k;
    return k;
}

}  // namespace verification
