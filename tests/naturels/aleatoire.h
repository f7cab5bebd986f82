// Seeded random numbers for the differential tests, and cells written most
// significant first ("0012" is 12 with two high-order zero cells).
#pragma once

#include <random>
#include <string>
#include <vector>

#include "acces.h"

// Cells from a string written most significant first, zeros kept.
inline Naturel Depuis(const std::string& chiffres)
{
    std::vector<int> c(chiffres.size());
    for (std::size_t i = 0; i < chiffres.size(); ++i)
        c[chiffres.size() - 1 - i] = chiffres[i] - '0';
    return AccesNaturel::DepuisCellules(c);
}

// `n` random digits with a non-zero top one, then `zeros` high-order zero
// cells; `neufs` makes most digits 9 (long carries).
inline std::string Aleatoire(std::mt19937_64& gen, std::size_t n, std::size_t zeros = 0,
                             bool neufs = false)
{
    std::string s(zeros, '0');
    for (std::size_t i = 0; i < n; ++i) {
        int c = static_cast<int>(gen() % 10);
        if (neufs && gen() % 8 != 0)
            c = 9;
        if (i == 0 && c == 0)
            c = 1 + static_cast<int>(gen() % 9);
        s.push_back(static_cast<char>('0' + c));
    }
    return s;
}

// Every cell vector of at most `n` cells, zeros anywhere.
inline std::vector<std::string> TousLesVecteurs(std::size_t n)
{
    std::vector<std::string> tous{""};
    for (std::size_t debut = 0; tous.back().size() < n;) {
        const std::size_t fin = tous.size();
        for (std::size_t i = debut; i < fin; ++i)
            for (char c = '0'; c <= '9'; ++c)
                tous.push_back(c + tous[i]);
        debut = fin;
    }
    return tous;
}
