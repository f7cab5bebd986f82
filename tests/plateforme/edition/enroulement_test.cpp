// The wrapping of a paragraph: its breaks, the digits' arithmetic against a walk, and the
// hit test.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Nilf_memo_enroulement.h"

namespace {

// Widths in 1/64 px, deliberately not whole pixels.
std::int32_t Mesure(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return 7 * 64 + 5;
    switch (c) {
    case U' ': return 3 * 64 + 10;
    case U'\t': return 12 * 64;
    case U'+': return 9 * 64 + 1;
    case U'/': return 4 * 64 + 33;
    default: return c >= 0x10000 ? 11 * 64 : 5 * 64 + static_cast<std::int32_t>(c % 7) * 19;
    }
}

const TChasse& Chasse()
{
    static const TChasse chasse(Mesure, 7 * 64 + 5);
    return chasse;
}

// Reference wrap, word by word: a word that fits goes on the line, one that
// does not starts the next line, and one longer than a line is cut where it
// reaches the edge (one character at least per line). Blanks stay on their line.
std::vector<std::uint32_t> Reference(const std::u16string& t, std::int64_t largeur)
{
    std::vector<std::uint32_t> r;
    std::size_t debut = 0, i = 0;
    std::int64_t x = 0;
    auto w = [&](std::size_t k) { return std::int64_t{Mesure(t[k])}; };
    // Width of every prefix, so that a word is measured at once.
    std::vector<std::int64_t> avant(t.size() + 1, 0);
    for (std::size_t k = 0; k < t.size(); ++k)
        avant[k + 1] = avant[k] + w(k);
    std::vector<std::size_t> finMot(t.size() + 1, t.size());
    for (std::size_t k = t.size(); k-- > 0;)
        finMot[k] = t[k] == u' ' || t[k] == u'\t' ? k : finMot[k + 1];
    while (i < t.size()) {
        if (t[i] == u' ' || t[i] == u'\t') {
            x += w(i++);
            continue;
        }
        const std::size_t j = finMot[i];
        const std::int64_t mot = avant[j] - avant[i];
        if (x + mot <= largeur) {
            x += mot;
            i = j;
        } else if (i > debut) {
            r.push_back(static_cast<std::uint32_t>(i));
            debut = i;
            x = 0;
        } else {
            std::size_t k = i + 1;
            std::int64_t s = w(i);
            while (k < j && s + w(k) <= largeur)
                s += w(k++);
            if (k < j) {
                r.push_back(static_cast<std::uint32_t>(k));
                debut = k;
                x = 0;
                i = k;
            } else {
                x = s;
                i = j;
            }
        }
    }
    return r;
}

std::vector<std::uint32_t> Coupures(const std::u16string& t, std::int64_t largeur, bool arithmetique = true)
{
    std::vector<std::uint32_t> c;
    Enrouler(t.data(), t.size(), largeur, Chasse(), c, arithmetique);
    return c;
}

TEST(Enroulement, BreaksAtBlanksAndAtTheEdgeOfLongWords)
{
    struct Cas {
        std::u16string texte;
        std::int64_t pixels;
        std::vector<std::uint32_t> coupures;
    };
    const Cas cas[] = {
        {u"", 50, {}},
        {u"12 34", 100, {}},                 // fits
        {u"1234 5678", 50, {5}},             // the second word goes down, the blank stays
        {u"1234      5678", 50, {10}},       // blanks past the edge stay on their line
        {u"12345678901234567890", 60, {8, 16}},   // 8 digits of 7.08 px fit in 60
        {u"ab 12345678901", 60, {3, 11}},    // a long word starts its own line, then is cut
        {u"1234", 3, {1, 2, 3}},             // narrower than a character: one per line
        {u"12+1/34", 30, {3}},                 // cut inside a run of mixed signs
        {u"\U0001F600\U0001F600\U0001F600", 15, {2, 4}}, // a surrogate pair is never split
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Coupures(c.texte, c.pixels * 64), c.coupures) << c.pixels;
        EXPECT_EQ(Coupures(c.texte, c.pixels * 64, false), c.coupures) << c.pixels;
    }
}

TEST(Enroulement, ArithmeticOnDigitsGivesTheBreaksOfTheCharacterWalk)
{
    std::mt19937 alea(2718);
    const std::u16string autres = u"  +/a\tZ";
    for (int tour = 0; tour < 400; ++tour) {
        std::u16string t;
        const std::size_t n = alea() % 400;
        while (t.size() < n) {
            if (alea() % 3)
                t.append(alea() % (tour % 5 == 0 ? 200 : 12) + 1, static_cast<char16_t>(u'0' + alea() % 10));
            else
                t += autres[alea() % autres.size()];
        }
        const std::int64_t largeur = static_cast<std::int64_t>(alea() % (120 * 64)) + 1;
        const auto attendu = Reference(t, largeur);
        ASSERT_EQ(Coupures(t, largeur), attendu) << tour << " " << largeur << " " << std::string(t.begin(), t.end());
        ASSERT_EQ(Coupures(t, largeur, false), attendu) << tour;
    }
}

TEST(Enroulement, TextAddedAtTheEndLeavesTheBreaksBeforeTheLastLine)
{
    // What the memo relies on to wrap a growing line from its last line only.
    std::mt19937 alea(1618);
    const std::u16string autres = u"  +/a\tZ";
    for (int tour = 0; tour < 400; ++tour) {
        std::u16string t;
        const std::size_t n = alea() % 400 + 1;
        while (t.size() < n) {
            if (alea() % 3)
                t.append(alea() % (tour % 5 == 0 ? 200 : 12) + 1, static_cast<char16_t>(u'0' + alea() % 10));
            else
                t += autres[alea() % autres.size()];
        }
        const std::int64_t largeur = static_cast<std::int64_t>(alea() % (120 * 64)) + 1;
        const std::size_t m = alea() % (t.size() + 1);
        std::vector<std::uint32_t> reprise = Coupures(t.substr(0, m), largeur);
        const std::uint32_t b = reprise.empty() ? 0 : reprise.back();
        for (std::uint32_t c : Coupures(t.substr(b), largeur))
            reprise.push_back(c + b);
        ASSERT_EQ(reprise, Coupures(t, largeur)) << tour << " " << m << " " << std::string(t.begin(), t.end());
    }
}

TEST(Enroulement, AMillionDigitLineWrapsExactly)
{
    // The shape of a long decomposition: header, short terms, then one huge one.
    std::u16string t = u"22/26753 = 1/1217+1/1817279+1/";
    std::mt19937 alea(1);
    while (t.size() < 1'000'000)
        t += static_cast<char16_t>(u'0' + alea() % 10);
    const std::int64_t largeur = 651 * 64;
    const auto c = Coupures(t, largeur);
    EXPECT_EQ(c, Reference(t, largeur));
    EXPECT_GT(c.size(), 10000u);
}

TEST(Enroulement, WidthAndHitTestAgree)
{
    const std::u16string t = u"1/23 +x";
    std::int64_t x = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(Largeur(t.data(), 0, i, Chasse()), x);
        const std::int64_t w = Mesure(t[i]);
        EXPECT_EQ(PositionA(t.data(), 0, t.size(), x + w / 3, Chasse()), i);
        EXPECT_EQ(PositionA(t.data(), 0, t.size(), x + w - w / 3, Chasse()), i + 1);
        x += w;
    }
    EXPECT_EQ(PositionA(t.data(), 0, t.size(), x + 1000, Chasse()), t.size());
    EXPECT_EQ(PositionA(t.data(), 0, t.size(), -5, Chasse()), 0u);
}

} // namespace
