// Text folded for searching in French, and where a folded word occurs
// (Nilf_repli.h).
#include "Nilf_repli.h"

namespace {

// The folding of U+00C0 to U+00FF and of U+0100 to U+017F, one letter per unit; '*' marks the
// units spelt with two letters (see Double), '=' those that stay.
constexpr std::u16string_view Latin1 = u"aaaaaa*ceeeeiiiidnooooo=ouuuuy**"
                                       u"aaaaaa*ceeeeiiiidnooooo=ouuuuy*y";
constexpr std::u16string_view LatinA = u"aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkk"
                                       u"llllllllllnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuu"
                                       u"wwyyyzzzzzzs";
static_assert(Latin1.size() == 0x40 && LatinA.size() == 0x80);

std::u16string_view Double(char16_t c)
{
    switch (c) {
    case 0xC6: case 0xE6: return u"ae";
    case 0xDE: case 0xFE: return u"th";
    case 0xDF: return u"ss";
    case 0x132: case 0x133: return u"ij";
    case 0x152: case 0x153: return u"oe";
    default: return {};
    }
}

// The folding of one unit, or nothing when it stays as it is (`garde` true).
std::u16string_view Repli(char16_t c, bool& garde)
{
    garde = false;
    if (c >= u'A' && c <= u'Z') {
        static constexpr std::u16string_view minuscules = u"abcdefghijklmnopqrstuvwxyz";
        return minuscules.substr(c - u'A', 1);
    }
    if (c < 0x80) {
        // Tab and line breaks are blanks; the other ASCII units stay.
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == 0x0B || c == 0x0C)
            return u" ";
        garde = true;
        return {};
    }
    if (c >= 0xC0 && c <= 0x17F) {
        const std::u16string_view lettre = c < 0x100 ? Latin1.substr(c - 0xC0, 1) : LatinA.substr(c - 0x100, 1);
        if (lettre == u"*")
            return Double(c);
        garde = lettre == u"=";
        return garde ? std::u16string_view() : lettre;
    }
    if (c >= 0x300 && c <= 0x36F)
        return {};  // combining accent
    switch (c) {
    case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        return u" ";
    case 0xAD: case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF:
        return {};
    case 0xAB: case 0xBB: case 0x201C: case 0x201D: case 0x201E: case 0x201F:
        return u"\"";
    case 0x2BC: case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032:
        return u"'";
    case 0x2212:
        return u"-";
    case 0x2026:
        return u"...";
    case 0xFB00: return u"ff";
    case 0xFB01: return u"fi";
    case 0xFB02: return u"fl";
    case 0xFB03: return u"ffi";
    case 0xFB04: return u"ffl";
    default: break;
    }
    if (c >= 0x2000 && c <= 0x200A)
        return u" ";
    if (c >= 0x2010 && c <= 0x2015)
        return u"-";
    garde = true;
    return {};
}

template <class Ajout>
void Parcourir(std::u16string_view texte, Ajout ajouter)
{
    for (std::size_t i = 0; i < texte.size(); ++i) {
        bool garde;
        const std::u16string_view r = Repli(texte[i], garde);
        if (garde)
            ajouter(std::u16string_view(&texte[i], 1), i);
        else if (!r.empty())
            ajouter(r, i);
    }
}

}  // namespace

Texte Replier(std::u16string_view texte)
{
    Texte r;
    r.reserve(texte.size());
    Parcourir(texte, [&](std::u16string_view unites, std::size_t) { r += unites; });
    return r;
}

TTexteReplie ReplierAvecOrigines(std::u16string_view texte)
{
    TTexteReplie r;
    r.Replie.reserve(texte.size());
    r.Origines.reserve(texte.size() + 1);
    Parcourir(texte, [&](std::u16string_view unites, std::size_t i) {
        r.Replie += unites;
        r.Origines.insert(r.Origines.end(), unites.size(), static_cast<std::uint32_t>(i));
    });
    r.Origines.push_back(static_cast<std::uint32_t>(texte.size()));
    return r;
}

bool EstDeMot(char16_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
    if (c < 0xC0 || c == 0xD7 || c == 0xF7)
        return false;
    return !(c >= 0x2000 && c <= 0x2BFF) && c != 0x3000 && c != 0xFEFF;
}

std::vector<std::size_t> Positions(std::u16string_view replie, std::u16string_view motif, bool debutDeMot)
{
    std::vector<std::size_t> positions;
    if (motif.empty())
        return positions;
    const bool partout = !debutDeMot || !EstDeMot(motif.front());
    for (std::size_t p = replie.find(motif); p != std::u16string_view::npos;) {
        if (partout || p == 0 || !EstDeMot(replie[p - 1])) {
            positions.push_back(p);
            p = replie.find(motif, p + motif.size());
        } else {
            p = replie.find(motif, p + 1);
        }
    }
    return positions;
}

std::vector<TPlage> Occurrences(const TTexteReplie& texte, std::u16string_view motif, bool debutDeMot)
{
    std::vector<TPlage> plages;
    for (const std::size_t p : Positions(texte.Replie, motif, debutDeMot)) {
        // The match ends with the original unit of its last folded unit, and whatever folding
        // dropped after it: up to the origin of the next unit from another original one.
        std::size_t fin = p + motif.size();
        const std::uint32_t dernier = texte.Origines[fin - 1];
        while (texte.Origines[fin] == dernier)
            ++fin;
        plages.push_back({texte.Origines[p], texte.Origines[fin]});
    }
    return plages;
}
