// Character and word boundaries: signs, blanks, line breaks, long numbers, surrogate pairs.
#include <gtest/gtest.h>

#include <string>

#include "Nilf_memo_mots.h"

namespace {

// Past ASCII: the no-break space is a blank, the euro sign a sign, the rest letters.
int Classe(char16_t c) { return c == u'\u00a0' ? 0 : c == u'\u20ac' ? 2 : 1; }

TTexteMemo Texte(std::u16string_view s)
{
    TTexteMemo t;
    t.Inserer(0, s);
    return t;
}

// {text, position} -> the boundaries of a move by words either way and of a double-click.
struct CasMot {
    std::u16string_view Texte;
    std::size_t Pos;
    std::size_t Suivant, Precedent, Debut, Fin;
};

TEST(Mots, BoundariesOfWordsSignsBlanksAndLineBreaks)
{
    const CasMot cas[] = {
        {u"", 0, 0, 0, 0, 0},
        // Blanks after a word go with it, both ways.
        {u"ab  cd", 0, 4, 0, 0, 2},
        {u"ab  cd", 1, 4, 0, 0, 2},
        {u"ab  cd", 3, 4, 0, 2, 4},
        {u"ab  cd", 4, 6, 0, 4, 6},
        {u"ab  cd", 6, 6, 4, 4, 6},
        // Letters, digits and '_' against a run of other signs.
        {u"x_1+=y", 0, 3, 0, 0, 3},
        {u"x_1+=y", 3, 5, 0, 3, 5},
        {u"x_1+=y", 5, 6, 3, 5, 6},
        // A line break is a word of its own. From a line's start a move back crosses it to
        // the word before, but stops at the start of an empty line or of blanks that open
        // the line; at a line's end a double-click takes the word before, on an empty line
        // nothing.
        {u"ab\ncd", 2, 3, 0, 0, 2},
        {u"ab\ncd", 3, 5, 0, 3, 5},
        {u"ab\n\ncd", 3, 4, 0, 3, 3},
        {u"ab\n\ncd", 4, 6, 3, 4, 6},
        {u"ab\n  cd", 5, 7, 3, 5, 7},
        {u"ab  \ncd", 5, 7, 0, 5, 7},
        // Past ASCII the class comes from the caller: a blank, a sign, a letter.
        {u"ab\u00a0cd", 0, 3, 0, 0, 2},
        {u"ab\u20accd", 2, 3, 0, 2, 3},
        {u"\u00e9t\u00e9 1", 0, 4, 0, 0, 3},
    };
    for (const CasMot& c : cas) {
        SCOPED_TRACE(testing::Message() << "position " << c.Pos << " in \""
                                        << std::string(c.Texte.begin(), c.Texte.end()) << '"');
        const TTexteMemo t = Texte(c.Texte);
        EXPECT_EQ(MotSuivant(t, c.Pos, Classe), c.Suivant);
        EXPECT_EQ(MotPrecedent(t, c.Pos, Classe), c.Precedent);
        std::size_t debut = 99, fin = 99;
        MotAutour(t, c.Pos, debut, fin, Classe);
        EXPECT_EQ(debut, c.Debut);
        EXPECT_EQ(fin, c.Fin);
    }
}

// A number is one word, however long: its digits are read by blocks, across the gap of
// the text's buffer.
TEST(Mots, ANumberLongerThanABlockIsOneWord)
{
    const std::u16string chiffres(10000, u'7');
    TTexteMemo t = Texte(u"a " + chiffres + u" b");
    t.Inserer(5000, u"7"); // the gap in the middle of the number
    const std::size_t fin = 2 + chiffres.size() + 1;
    EXPECT_EQ(MotSuivant(t, 2, Classe), fin + 1);
    EXPECT_EQ(MotPrecedent(t, fin, Classe), 2u);
    std::size_t debut = 0, f = 0;
    MotAutour(t, 6000, debut, f, Classe);
    EXPECT_EQ(debut, 2u);
    EXPECT_EQ(f, fin);
}

TEST(Mots, ASurrogatePairIsOneCharacter)
{
    const TTexteMemo t = Texte(u"a\U0001F600b");
    EXPECT_EQ(CarApres(t, 0), 1u);
    EXPECT_EQ(CarApres(t, 1), 3u);
    EXPECT_EQ(CarAvant(t, 3), 1u);
    EXPECT_EQ(CarAvant(t, 1), 0u);
    EXPECT_EQ(CarAvant(t, 4), 3u);
}

} // namespace
