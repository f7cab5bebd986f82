// The wrapping of one paragraph into lines (Nilf_memo_enroulement.h).
#include "Nilf_memo_enroulement.h"

#include <algorithm>

#include "Nilf_memo_balayage.h"

TChasse::TChasse(std::function<std::int32_t(char32_t)> mesure, std::int32_t chiffres)
    : Mesure(std::move(mesure)), AvanceChiffres(chiffres)
{
    for (char32_t c = 0; c < 256; ++c)
        Latin[c] = Mesure(c);
}

std::int32_t TChasse::AvanceRare(char32_t c) const
{
    auto [p, nouveau] = Autres.try_emplace(c, 0);
    if (nouveau)
        p->second = Mesure(c);
    return p->second;
}

namespace {

inline bool EstChiffre(char16_t c) { return static_cast<char16_t>(c - u'0') <= 9; }

template <class T>
void EnroulerDe(const T* p, std::size_t n, std::int64_t largeur, const TChasse& chasse,
                std::vector<std::uint32_t>& coupures, bool arithmetique)
{
    coupures.clear();
    const std::int64_t a = arithmetique ? chasse.Chiffres() : 0;
    // The runs of digits last found, [debut, fin): the longest and the latest
    // (a word that goes down to the next line is measured again from its start).
    std::size_t chiffres[2][2] = {{0, 0}, {0, 0}};
    std::size_t debutLigne = 0;
    std::int64_t x = 0;
    std::size_t i = 0;
    const std::size_t parLigne = a > 0 ? static_cast<std::size_t>(largeur / a) : 0;
    while (i < n) {
        if (parLigne > 0 && i == debutLigne) {
            // At the start of a line inside a known run of digits: its full
            // lines are counted, without reading them.
            for (const auto& c : chiffres)
                if (i >= c[0] && i < c[1])
                    while (c[1] - i > parLigne) {
                        i += parLigne;
                        coupures.push_back(static_cast<std::uint32_t>(i));
                        debutLigne = i;
                    }
        }
        if (EstBlanc(p[i])) {
            // Blanks stay on their line, even past the edge.
            x += chasse.Avance(p[i]);
            ++i;
            continue;
        }
        // Measure the word from i until it ends or passes the edge.
        const std::int64_t place = largeur - x;
        std::int64_t w = 0;
        std::size_t j = i;
        bool deborde = false;
        while (j < n && !EstBlanc(p[j])) {
            if (a > 0 && EstChiffre(p[j])) {
                std::size_t chiffresFin;
                if (j >= chiffres[0][0] && j < chiffres[0][1])
                    chiffresFin = chiffres[0][1];
                else if (j >= chiffres[1][0] && j < chiffres[1][1])
                    chiffresFin = chiffres[1][1];
                else {
                    chiffresFin = j + LongueurChiffres(p + j, n - j);
                    const int k = chiffresFin - j > chiffres[0][1] - chiffres[0][0] ? 0 : 1;
                    chiffres[k][0] = j;
                    chiffres[k][1] = chiffresFin;
                }
                const std::size_t tiennent =
                    place - w < a ? 0 : static_cast<std::size_t>((place - w) / a);
                const std::size_t restent = chiffresFin - j;
                if (restent <= tiennent) {
                    w += static_cast<std::int64_t>(restent) * a;
                    j = chiffresFin;
                    continue;
                }
                w += static_cast<std::int64_t>(tiennent) * a;
                j += tiennent;
                deborde = true;
                break;
            }
            std::size_t l;
            const std::int64_t av = chasse.Avance(PointDeCode(p, n, j, l));
            if (w + av > place) {
                deborde = true;
                break;
            }
            w += av;
            j += l;
        }
        if (!deborde) {
            x += w;
            i = j;
            continue;
        }
        if (i > debutLigne) {
            // The word begins the next line.
            coupures.push_back(static_cast<std::uint32_t>(i));
            debutLigne = i;
            x = 0;
            continue;
        }
        // Alone on its line and longer than it: break at the edge, after one
        // character at least.
        if (j == i) {
            std::size_t l;
            const std::int64_t av = chasse.Avance(PointDeCode(p, n, j, l));
            j += l;
            if (j >= n || EstBlanc(p[j])) {
                // The word ends with that character: the blanks after it stay with it.
                x = av;
                i = j;
                continue;
            }
        }
        coupures.push_back(static_cast<std::uint32_t>(j));
        debutLigne = j;
        x = 0;
        i = j;
    }
}

} // namespace

void Enrouler(const char16_t* p, std::size_t n, std::int64_t largeur, const TChasse& chasse,
              std::vector<std::uint32_t>& coupures, bool arithmetique)
{
    EnroulerDe(p, n, largeur, chasse, coupures, arithmetique);
}

void Enrouler(const unsigned char* p, std::size_t n, std::int64_t largeur, const TChasse& chasse,
              std::vector<std::uint32_t>& coupures, bool arithmetique)
{
    EnroulerDe(p, n, largeur, chasse, coupures, arithmetique);
}

std::int64_t Largeur(const char16_t* p, std::size_t debut, std::size_t fin, const TChasse& chasse)
{
    std::int64_t x = 0;
    const std::int64_t a = chasse.Chiffres();
    for (std::size_t i = debut; i < fin;) {
        if (a > 0 && EstChiffre(p[i])) {
            const std::size_t r = LongueurChiffres(p + i, fin - i);
            x += static_cast<std::int64_t>(r) * a;
            i += r;
            continue;
        }
        std::size_t l;
        x += chasse.Avance(PointDeCode(p, fin, i, l));
        i += l;
    }
    return x;
}

std::size_t PositionA(const char16_t* p, std::size_t debut, std::size_t fin, std::int64_t x,
                      const TChasse& chasse)
{
    std::int64_t g = 0;
    for (std::size_t i = debut; i < fin;) {
        std::size_t l;
        const std::int64_t av = chasse.Avance(PointDeCode(p, fin, i, l));
        if (x < g + av / 2 + av % 2)
            return i;
        g += av;
        i += l;
    }
    return fin;
}
