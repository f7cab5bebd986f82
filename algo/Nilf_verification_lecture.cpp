// Where an unreadable result line stops, in characters, and which character
// is there (Nilf_verification_lecture.h).
#include "Nilf_verification_lecture.h"

namespace verification {

template <class C>
void Situer(const std::vector<std::basic_string_view<C>>& morceaux, std::uint64_t place,
            std::uint64_t origine, bool latin1, TIllisible& illisible)
{
    std::uint64_t caracteres = 0;
    std::uint64_t vus = 0;
    C precedent = 0;
    std::basic_string<C> suite;  // the code units at place, up to 4
    for (const auto& m : morceaux) {
        if (suite.size() == 4)
            break;
        for (C u : m) {
            if (vus >= place) {
                if (suite.size() == 4)
                    break;
                suite.push_back(u);
            } else if (vus >= origine) {
                const bool suiteUtf = sizeof(C) == 1 && !latin1 && (static_cast<unsigned char>(u) & 0xC0) == 0x80;
                const bool bas = sizeof(C) == 2 && u >= C(0xDC00) && u <= C(0xDFFF);
                const bool lf = u == C('\n') && precedent == C('\r');
                if (!suiteUtf && !bas && !lf)
                    ++caracteres;
            }
            precedent = u;
            ++vus;
        }
    }
    illisible.Position = caracteres + 1;
    illisible.Caractere = 0;
    if (suite.empty())
        return;
    if constexpr (sizeof(C) == 2) {
        const char32_t u = suite[0];
        if (u >= 0xD800 && u <= 0xDBFF && suite.size() > 1 && suite[1] >= 0xDC00 && suite[1] <= 0xDFFF)
            illisible.Caractere = 0x10000 + ((u - 0xD800) << 10) + (suite[1] - 0xDC00);
        else
            illisible.Caractere = u;
    } else if (latin1) {
        illisible.Caractere = static_cast<unsigned char>(suite[0]);
    } else {
        const Texte t = DepuisUtf8(std::string_view(reinterpret_cast<const char*>(suite.data()), suite.size()));
        const char32_t u = t.empty() ? 0 : t[0];
        if (u >= 0xD800 && u <= 0xDBFF && t.size() > 1)
            illisible.Caractere = 0x10000 + ((u - 0xD800) << 10) + (t[1] - 0xDC00);
        else
            illisible.Caractere = u;
    }
}

template void Situer(const std::vector<std::string_view>&, std::uint64_t, std::uint64_t, bool, TIllisible&);
template void Situer(const std::vector<std::u16string_view>&, std::uint64_t, std::uint64_t, bool, TIllisible&);

}  // namespace verification
