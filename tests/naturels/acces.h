// Test access to a number's cells, its vector's identity and its count.
#pragma once

#include <string>
#include <vector>

#include "Nilf_naturels.h"

struct AccesNaturel {
    static const TVecteur* Vecteur(const Naturel& n) { return n.FVecteur; }
    static std::int32_t Compte(const Naturel& n) { return n.FVecteur->Compte; }
    static std::vector<int> Cellules(const Naturel& n)
    {
        return std::vector<int>(n.FVecteur->begin(), n.FVecteur->end());
    }
    // Builds a number from cells given units first, unnormalised if asked.
    static Naturel DepuisCellules(const std::vector<int>& cellules)
    {
        Naturel n(cellules.size(), 0);
        for (std::size_t i = 0; i < cellules.size(); ++i)
            (*n.FVecteur)[i] = static_cast<signed char>(cellules[i]);
        return n;
    }
};

// Cells of a number, most significant first, as a string: "001" for 100 − 99.
inline std::string Cellules(const Naturel& n)
{
    const std::vector<int> c = AccesNaturel::Cellules(n);
    std::string s;
    for (auto i = c.rbegin(); i != c.rend(); ++i)
        s.push_back(static_cast<char>('0' + *i));
    return s;
}

inline Naturel N(const char* texte)
{
    Texte t;
    for (const char* p = texte; *p; ++p)
        t.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
    return Naturel(t);
}
