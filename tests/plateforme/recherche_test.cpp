// Folding for search in French, the words of a query, and pages found for them.
#include <gtest/gtest.h>

#include "Nilf_recherche.h"
#include "Nilf_repli.h"

TEST(Repli, FoldsCaseAccentsLigaturesAndTypography)
{
    const struct {
        Texte entree;
        Texte replie;
    } cas[] = {
        {u"Mémoire MÉMOIRE memoire", u"memoire memoire memoire"},
        {u"àâäÀÂÄ çÇ éèêëÉÈÊË îïÎÏ ôöÔÖ ùûüÙÛÜ ÿŸ", u"aaaaaa cc eeeeeeee iiii oooo uuuuuu yy"},
        {u"Œuvre cœur Æther ßü Ĳ ﬁn ﬂeur ﬃ", u"oeuvre coeur aether ssu ij fin fleur ffi"},
        {u"Ñ Ø å Ł ł Ž š ő ſ", u"n o a l l z s o s"},
        {u"e\u0301te\u0300", u"ete"},                                    // combining accents
        {u"a\u00a0:\u202f;\u2009!\tb\r\nc", u"a : ; ! b  c"},             // blanks
        {u"l\u2019aide \u00abmot\u00bb \u201cx\u201d", u"l'aide \"mot\" \"x\""},
        {u"a\u2013b\u2014c\u2212d\u2011e", u"a-b-c-d-e"},
        {u"suite\u2026 co\u00adupure", u"suite... coupure"},             // ellipsis, soft hyphen
        {u"Ctrl+L, F9 (1/2+1/6) \u00d7 \u00f7 \u00bd", u"ctrl+l, f9 (1/2+1/6) \u00d7 \u00f7 \u00bd"},
        {u"\u0391\u03b2 \U0001F600", u"\u0391\u03b2 \U0001F600"},         // other scripts stay
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Replier(c.entree), c.replie) << VersUtf8(c.entree);
        EXPECT_EQ(Replier(c.replie), c.replie) << VersUtf8(c.replie);
        EXPECT_EQ(ReplierAvecOrigines(c.entree).Replie, c.replie);
    }
}

TEST(Repli, OccurrencesCoverWholeOriginalCharacters)
{
    const Texte texte = u"Œuvre, e\u0301te\u0301 ; MÉMOIRE et mémoires.";
    const TTexteReplie r = ReplierAvecOrigines(texte);
    ASSERT_EQ(r.Origines.size(), r.Replie.size() + 1);
    const auto extraits = [&](std::u16string_view motif, bool debutDeMot) {
        std::vector<Texte> e;
        for (const TPlage& p : Occurrences(r, motif, debutDeMot))
            e.push_back(texte.substr(p.Debut, p.Fin - p.Debut));
        return e;
    };
    EXPECT_EQ(extraits(u"oe", false), std::vector<Texte>{u"Œ"});
    EXPECT_EQ(extraits(u"o", false), (std::vector<Texte>{u"Œ", u"O", u"o"}));
    EXPECT_EQ(extraits(u"ete", true), std::vector<Texte>{u"e\u0301te\u0301"});
    EXPECT_EQ(extraits(u"memoire", true), (std::vector<Texte>{u"MÉMOIRE", u"mémoire"}));
    EXPECT_EQ(extraits(u"moire", false), (std::vector<Texte>{u"MOIRE", u"moire"}));
    EXPECT_TRUE(extraits(u"moire", true).empty());  // inside words only
    EXPECT_TRUE(extraits(u"euvre", true).empty());
}

TEST(Repli, PositionsAtWordStartsOrAnywhereWithoutOverlap)
{
    const struct {
        std::u16string_view texte, motif;
        bool debutDeMot;
        std::vector<std::size_t> attendu;
    } cas[] = {
        {u"aaaa", u"aa", false, {0, 2}},
        {u"calcul calculs recalcul", u"calcul", true, {0, 7}},
        {u"calcul calculs recalcul", u"calcul", false, {0, 7, 17}},
        {u"ctrl+l, ctrl+z", u"ctrl+l", true, {0}},
        {u"ctrl+l", u"l", true, {5}},             // after '+'
        {u"ctrl+l", u"+l", true, {4}},            // a motif that begins with punctuation
        {u"l'aide (f9)", u"aide", true, {2}},
        {u"l'aide (f9)", u"f9", true, {8}},
        {u"f9", u"9", true, {}},
        {u"ete\u00e9t\u00e9", u"t", true, {}},       // letters beyond ASCII are of words
        {u"abc", u"", false, {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Positions(c.texte, c.motif, c.debutDeMot), c.attendu)
            << VersUtf8(c.texte) << " / " << VersUtf8(c.motif);
}

TEST(Recherche, QueryWordsAreFoldedStrippedAndUnique)
{
    const struct {
        std::u16string_view requete;
        std::vector<Texte> mots;
    } cas[] = {
        {u"  Mémoire  ", {u"memoire"}},
        {u"Ctrl+L", {u"ctrl+l"}},
        {u"(F9), « arrêt » ?", {u"f9", u"arret"}},
        {u"l\u2019aide L'AIDE", {u"l'aide"}},
        {u"+1/6.", {u"1/6"}},
        {u" ; - ", {}},
        {u"", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(MotsDeRequete(c.requete), c.mots) << VersUtf8(Texte(c.requete));
}

TEST(Recherche, PagesHoldingEveryWordBestFirst)
{
    TIndexRecherche index;
    index.Ajouter(u"Accueil", u"Nilfrac décompose 2/3. Voir la mémoire.");                  // 0
    index.Ajouter(u"Menus et raccourcis", u"F9 Calcul ; Ctrl+L un terme par ligne ; Ctrl+Z");  // 1
    index.Ajouter(u"La mémoire", u"Mémoire, MÉMOIRE : la mémoire des calculs.");            // 2
    index.Ajouter(u"Un terme par ligne", u"ALaLigne (Ctrl+L) : un terme par ligne, Ctrl+L.");  // 3
    index.Ajouter(u"Sans rapport", u"Ctrl+Left, ctrl l, mémorable, remémoire ; une page bien plus "
                                   u"longue sur tout autre chose que les touches.");          // 4
    const struct {
        std::u16string_view requete;
        std::vector<std::size_t> pages;
    } cas[] = {
        {u"memoire", {2, 0}},         // in the title first
        {u"MÉMOIRE", {2, 0}},
        {u"Ctrl+L", {3, 1, 4}},       // denser first; "Ctrl+Left" begins with it
        {u"ctrl+l terme", {3, 1}},    // every word
        {u"terme ligne", {3, 1}},     // both in the title first
        {u"calcul", {2, 1}},          // "calculs" begins with it
        {u"introuvable", {}},
        {u"memoire introuvable", {}},
        {u"  ", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(index.Chercher(MotsDeRequete(c.requete)), c.pages) << VersUtf8(Texte(c.requete));
    EXPECT_EQ(index.Taille(), 5u);
}
