// The cores a control group's CPU quota allows, read from its text
// (Nilf_coeurs.h); each system asks its own cores in a file of its own.
#include "Nilf_coeurs.h"

#include <algorithm>
#include <charconv>

std::optional<unsigned> CoeursDuQuota(std::string_view texte)
{
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const auto mot = [&](std::string_view& t) {
        while (!t.empty() && blanc(t.front()))
            t.remove_prefix(1);
        std::size_t n = 0;
        while (n < t.size() && !blanc(t[n]))
            ++n;
        const std::string_view m = t.substr(0, n);
        t.remove_prefix(n);
        return m;
    };
    const std::string_view quota = mot(texte), periode = mot(texte);
    long long q = 0, p = 0;
    const auto nombre = [](std::string_view m, long long& v) {
        const auto [fin, erreur] = std::from_chars(m.data(), m.data() + m.size(), v);
        return erreur == std::errc() && fin == m.data() + m.size();
    };
    if (quota == "max" || !nombre(quota, q) || !nombre(periode, p) || q <= 0 || p <= 0)
        return std::nullopt;
    return static_cast<unsigned>(std::max<long long>(1, (q + p - 1) / p));
}
