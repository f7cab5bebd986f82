// The memo's text: random edits against a plain string, line breaks, the gap, its width
// in bytes, and a held text.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Nilf_memo_texte.h"

namespace {

std::u16string Contenu(const TTexteMemo& t) { return t.Extraire(0, t.Taille()); }

// Paragraph starts must be those of the text.
void VerifierParagraphes(const TTexteMemo& t, const std::u16string& modele)
{
    std::size_t k = 0;
    ASSERT_EQ(t.DebutPara(0), 0u);
    for (std::size_t i = 0; i < modele.size(); ++i)
        if (modele[i] == u'\n') {
            ++k;
            ASSERT_LT(k, t.NbParagraphes());
            ASSERT_EQ(t.DebutPara(k), i + 1);
            ASSERT_EQ(t.FinPara(k - 1), i);
        }
    ASSERT_EQ(t.NbParagraphes(), k + 1);
    ASSERT_EQ(t.FinPara(k), modele.size());
}

TEST(TexteMemo, RandomEditsMatchAPlainString)
{
    std::mt19937 alea(12345);
    TTexteMemo t;
    std::u16string modele;
    for (int tour = 0; tour < 3000; ++tour) {
        // Latin-1 first (one byte a character), then a character above U+00FF widens the text.
        const std::u16string lettres = tour < 1500 ? u"ab\n1 \u00e9" : u"ab\n1 \u00e9\u20ac";
        if (tour == 1500) {
            EXPECT_FALSE(t.EstLarge());
        }
        const std::size_t i = alea() % (modele.size() + 1);
        if (alea() % 3 && modele.size() < 5000) {
            std::u16string s(alea() % 9, u'a');
            for (auto& c : s)
                c = lettres[alea() % lettres.size()];
            if (alea() % 50 == 0)
                s.assign(6000, u'7'); // forces the buffer to grow
            t.Inserer(i, s);
            modele.insert(i, s);
        } else {
            const std::size_t j = std::min(modele.size(), i + alea() % 12);
            t.Supprimer(i, j);
            modele.erase(i, j - i);
        }
        if (tour % 97 == 0) {
            // Reading a piece in one block moves the gap, not the text.
            const std::size_t a = alea() % (modele.size() + 1);
            const std::size_t b = a + alea() % (modele.size() - a + 1);
            std::u16string piece;
            t.LireContigu(a, b, [&](const auto* p) { piece.assign(p, p + (b - a)); });
            ASSERT_EQ(piece, modele.substr(a, b - a));
            // Read in pieces in place, on both sides of the gap wherever it is.
            const std::size_t taille = 1 + alea() % 700;
            std::u16string lu;
            ASSERT_TRUE(t.Parcourir(taille, [&](std::u16string_view piece) {
                EXPECT_TRUE(!piece.empty() && piece.size() <= taille);
                lu += piece;
                return true;
            }));
            ASSERT_EQ(lu, modele);
            std::size_t pieces = 0;
            EXPECT_EQ(t.Parcourir(1, [&](std::u16string_view) { return ++pieces < 2; }), modele.size() < 2);
            EXPECT_EQ(pieces, std::min<std::size_t>(2, modele.size()));
        }
        ASSERT_EQ(t.Taille(), modele.size());
        ASSERT_NO_FATAL_FAILURE(VerifierParagraphes(t, modele));
    }
    EXPECT_TRUE(t.EstLarge());
    EXPECT_EQ(Contenu(t), modele);
    for (std::size_t i = 0; i < modele.size(); i += 7)
        ASSERT_EQ(t[i], modele[i]);
}

TEST(TexteMemo, LineBreaksAreCrLfOutside)
{
    TTexteMemo t;
    t.InsererExterne(0, u"a\r\nb\nc\rd\r\r\n");
    EXPECT_EQ(Contenu(t), u"a\nb\nc\nd\n\n");
    EXPECT_EQ(t.NbParagraphes(), 6u);
    EXPECT_EQ(t.VersExterne(), u"a\r\nb\r\nc\r\nd\r\n\r\n");
    EXPECT_EQ(TTexteMemo().VersExterne(), u"");
}

TEST(TexteMemo, ReplacingKeepsTheCommonBeginningAndItsWraps)
{
    struct Cas {
        std::u16string avant, apres;
        std::size_t commun;
    };
    const Cas cas[] = {
        {u"ab\ncd\n", u"ab\r\ncd\r\nef\r\n", 6},  // the window's append
        {u"ab\ncd\n", u"ab\r\ncx\r\n", 4},
        {u"ab\ncd", u"ab\ncd\nx", 5},
        {u"ab\ncd\n", u"ab\rcd", 5},            // lone CR is a break
        {u"ab\ncd\n", u"ab", 2},
        {u"ab", u"", 0},
        {u"", u"x\r\n", 0},
    };
    for (const Cas& c : cas) {
        TTexteMemo t;
        t.Inserer(0, c.avant);
        for (std::size_t k = 0; k < t.NbParagraphes(); ++k)
            t.Para(k).Generation = 7;
        EXPECT_EQ(t.RemplacerExterne(c.apres), c.commun);
        TTexteMemo attendu;
        attendu.InsererExterne(0, c.apres);
        EXPECT_EQ(Contenu(t), Contenu(attendu));
        ASSERT_NO_FATAL_FAILURE(VerifierParagraphes(t, Contenu(attendu)));
        // Paragraphs wholly before the first difference keep their wrap.
        for (std::size_t k = 0; k < t.NbParagraphes() && t.FinPara(k) < c.commun; ++k)
            EXPECT_EQ(t.Para(k).Generation, 7u);
    }
}

TEST(TexteMemo, ALongTextGrowsAndMovesItsGap)
{
    // Past a few megabytes the buffer is mapped rather than taken from the heap.
    TTexteMemo t;
    t.InsererExterne(0, std::u16string(5'000'000, u'7') + u"\r\n");
    t.Inserer(0, u"a\nb");
    t.Inserer(2'500'000, u"c");
    t.Supprimer(1, 2);
    t.InsererExterne(t.Taille(), std::u16string(4'000'000, u'8'));
    ASSERT_EQ(t.Taille(), 9'000'004u);
    EXPECT_EQ(t.Extraire(0, 4), u"ab77");
    EXPECT_EQ(t.Extraire(2'499'998, 2'500'002), u"7c77");
    EXPECT_EQ(t.Extraire(5'000'002, 5'000'006), u"7\n88");
    EXPECT_EQ(t.NbParagraphes(), 2u);
    EXPECT_EQ(t.DebutPara(1), 5'000'004u);
    t.LireContigu(0, t.Taille(), [](const auto* p) { EXPECT_EQ(p[9'000'003], u'8'); });
}

TEST(TexteMemo, ALongLatin1TextWidensWhereverItsGapIs)
{
    // A buffer large enough to be mapped widens in place: before the gap, after it, both.
    std::u16string modele(9'000'000, u'5');
    for (std::size_t i = 0; i < modele.size(); i += 1'000'000)
        modele[i] = i % 2'000'000 ? u'\n' : u'\u00e9';
    for (const std::size_t trou : {std::size_t{0}, std::size_t{4'500'000}, modele.size()}) {
        TTexteMemo t;
        t.Inserer(0, modele);
        t.Inserer(trou, u"x"); // the gap goes there
        std::u16string attendu = modele;
        attendu.insert(trou, u"x");
        ASSERT_FALSE(t.EstLarge());
        const std::size_t paragraphes = t.NbParagraphes();
        t.Inserer(3'000'001, u"\u20ac");
        attendu.insert(3'000'001, u"\u20ac");
        ASSERT_TRUE(t.EstLarge());
        EXPECT_EQ(t.NbParagraphes(), paragraphes);
        ASSERT_EQ(Contenu(t), attendu);
        for (std::size_t i = 0; i < attendu.size(); i += 999'983)
            EXPECT_EQ(t[i], attendu[i]);
    }
}

// A text held for a reader on another thread: the range read is in one piece, and no
// reading of a paragraph in one piece, nor of a range across the gap, moves it.
TEST(TexteMemo, AHeldTextStaysWhereItIs)
{
    const std::u16string modele = u"2/3 = \n1/2\n+1/6\n5/6 = 1/2+1/3\n";
    struct Cas {
        std::size_t trou;        // where an edit leaves the gap
        std::size_t k1, k2;      // the paragraphs held
    };
    const Cas cas[] = {{9, 0, 2}, {3, 0, 2}, {16, 0, 2}, {20, 0, 2}, {20, 3, 3}, {2, 3, 3}};
    for (const Cas& c : cas) {
        TTexteMemo t;
        t.Inserer(0, modele);
        t.Inserer(c.trou, u"x");
        t.Supprimer(c.trou, c.trou + 1);
        const std::size_t debut = t.DebutPara(c.k1), fin = t.FinPara(c.k2);
        t.Retenir(debut, fin);
        EXPECT_TRUE(t.EstRetenu());
        // In one piece in the buffer itself, where a reader finds it.
        const void* lu = nullptr;
        int morceaux = 0;
        t.Morceaux(debut, fin, [&](const auto* p, std::size_t) {
            lu = p;
            ++morceaux;
        });
        EXPECT_EQ(morceaux, 1) << c.trou;
        t.LireContigu(debut, fin, [&](const auto* p) {
            EXPECT_EQ(static_cast<const void*>(p), lu) << c.trou;
            EXPECT_EQ(std::u16string(p, p + (fin - debut)), modele.substr(debut, fin - debut));
        });
        for (std::size_t k = 0; k < t.NbParagraphes(); ++k)
            t.LireContigu(t.DebutPara(k), t.FinPara(k), [&](const auto* p) {
                EXPECT_EQ(std::u16string(p, p + (t.FinPara(k) - t.DebutPara(k))),
                          modele.substr(t.DebutPara(k), t.FinPara(k) - t.DebutPara(k)));
            });
        t.LireContigu(0, t.Taille(), [&](const auto* p) { EXPECT_EQ(std::u16string(p, p + t.Taille()), modele); });
        t.Morceaux(debut, fin, [&](const auto* p, std::size_t) { EXPECT_EQ(static_cast<const void*>(p), lu) << c.trou; });
        t.Relacher();
        EXPECT_FALSE(t.EstRetenu());
        // Released, it moves again for what is read.
        t.Inserer(1, u"y");
        EXPECT_EQ(Contenu(t), modele.substr(0, 1) + u"y" + modele.substr(1));
    }
}

} // namespace
