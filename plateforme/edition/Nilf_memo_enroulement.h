// Wrapping of one paragraph, as a memo does it: lines break after blanks, and
// a word longer than a line breaks at the edge. Widths are integers in 1/64
// pixel, so that sums are exact and a run of digits of one advance can be
// laid out by arithmetic, with the very breaks a character-by-character walk
// from the start of the paragraph gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

// Advances of the characters of one font, in 1/64 pixel.
class TChasse {
public:
    // mesure: the advance of one code point. chiffres: the advance shared by
    // the ten ASCII digits when they lay out side by side without kerning, or 0.
    TChasse(std::function<std::int32_t(char32_t)> mesure, std::int32_t chiffres);

    std::int32_t Avance(char32_t c) const
    {
        return c < 256 ? Latin[c] : AvanceRare(c);
    }
    std::int32_t Chiffres() const { return AvanceChiffres; }

private:
    std::int32_t AvanceRare(char32_t c) const;

    std::function<std::int32_t(char32_t)> Mesure;
    std::int32_t Latin[256];
    std::int32_t AvanceChiffres;
    mutable std::unordered_map<char32_t, std::int32_t> Autres;
};

inline bool EstBlanc(char16_t c) { return c == u' ' || c == u'\t'; }
inline bool EstHaute(char16_t c) { return c >= 0xD800 && c < 0xDC00; } // first of a surrogate pair
inline bool EstBasse(char16_t c) { return c >= 0xDC00 && c < 0xE000; } // second

// The code point at p[i] and the number of code units it takes (a surrogate
// pair is one character: never split; a Latin-1 byte is its own code point).
inline char32_t PointDeCode(const unsigned char* p, std::size_t, std::size_t i, std::size_t& longueur)
{
    longueur = 1;
    return p[i];
}
inline char32_t PointDeCode(const char16_t* p, std::size_t n, std::size_t i, std::size_t& longueur)
{
    const char16_t c = p[i];
    if (EstHaute(c) && i + 1 < n && EstBasse(p[i + 1])) {
        longueur = 2;
        return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (p[i + 1] - 0xDC00);
    }
    longueur = 1;
    return c;
}

// Breaks of the paragraph p[0, n) at the width largeur (1/64 px): the offset of
// every visual line after the first, increasing. Every line holds at least one
// character. With arithmetique false, digits are measured one by one (same result).
// p is UTF-16 or Latin-1 (one byte a character), with the same breaks.
void Enrouler(const char16_t* p, std::size_t n, std::int64_t largeur, const TChasse& chasse,
              std::vector<std::uint32_t>& coupures, bool arithmetique = true);
void Enrouler(const unsigned char* p, std::size_t n, std::int64_t largeur, const TChasse& chasse,
              std::vector<std::uint32_t>& coupures, bool arithmetique = true);

// Width of p[debut, fin).
std::int64_t Largeur(const char16_t* p, std::size_t debut, std::size_t fin, const TChasse& chasse);

// The boundary of p[debut, fin) nearest to x (1/64 px from the start of the line).
std::size_t PositionA(const char16_t* p, std::size_t debut, std::size_t fin, std::int64_t x,
                      const TChasse& chasse);
