// The editing keys' commands on the editing state, without a widget: {text with the
// selection marked, command} -> {text, selection}, undo and redo, a refusal for want of memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Nilf_chaines.h"
#include "Nilf_edition.h"

namespace {

// Past ASCII every character is a letter (the word tests have the other classes).
int Lettre(char16_t) { return 1; }

struct TPresse : TPressePapiers {
    std::u16string Texte;
    void Lire(const std::function<void(std::u16string_view)>& f) override { f(Texte); }
    void Ecrire(const TTexteMemo& t, std::size_t debut, std::size_t fin) override { Texte = t.Extraire(debut, fin); }
};

// A view as the widgets are over the editing state (a move sets the caret and ends the step
// of typing; the lines are its own, none here), and its owner, who keeps the refusals.
struct TVue : TVueEdition, THoteEdition {
    TEdition* Ed = nullptr;
    std::vector<int> Refus;
    int Autour = 0; // MontrerAutour
    void Placer(std::size_t pos, bool etendre) override { Ed->Deplacer(pos, etendre); }
    void Changement(bool) override {}
    void Remplace(std::size_t, std::size_t, std::size_t) override {}
    void MontrerAutour() override { ++Autour; }
    bool ExecuterPropre(TCommande, bool) override { return false; }
    void Refuser(int numero) override { Refus.push_back(numero); }
};

struct Edition : testing::Test {
    TVue Vue;
    TPresse Presse;
    TEdition Ed{Vue, Vue, Presse, Lettre};
    Edition() { Vue.Ed = &Ed; }

    // marque: the text with '|' at the caret and '[' at the anchor (the caret's place when
    // there is none).
    void Mettre(std::u16string_view marque)
    {
        std::u16string t;
        std::size_t curseur = 0, ancre = std::u16string::npos;
        for (char16_t c : marque)
            if (c == u'|')
                curseur = t.size();
            else if (c == u'[')
                ancre = t.size();
            else
                t += c;
        Ed.Doc.Supprimer(0, Ed.Doc.Taille());
        Ed.Doc.Inserer(0, t);
        Ed.Historique.Oublier();
        Ed.Curseur = curseur;
        Ed.Ancre = ancre == std::u16string::npos ? curseur : ancre;
    }
    std::u16string Marque() const
    {
        const std::u16string t = Ed.Doc.Extraire(0, Ed.Doc.Taille());
        std::u16string r;
        for (std::size_t i = 0; i <= t.size(); ++i) {
            if (i == Ed.Curseur)
                r += u'|';
            else if (i == Ed.Ancre)
                r += u'[';
            if (i < t.size())
                r += t[i];
        }
        return r;
    }
    void Taper(std::u16string_view s) { Ed.Executer(TCommande::Texte, false, s); }
};

std::string Lisible(std::u16string_view s)
{
    std::string r;
    for (char16_t c : s)
        r += c == u'\n' ? std::string("\\n") : c < 128 ? std::string(1, static_cast<char>(c)) : std::string("?");
    return r;
}

struct Cas {
    std::u16string_view Avant;
    TCommande Commande;
    bool Etendre;
    std::u16string_view Texte; // typed (Texte) or on the clipboard
    std::u16string_view Apres;
    TIssue Issue;
    std::u16string_view Presse; // the clipboard after
};

TEST_F(Edition, CommandsOnTextAndSelection)
{
    using C = TCommande;
    const TIssue F = TIssue::Faite, P = TIssue::Publier;
    // 😀 is a surrogate pair: one character.
    const Cas cas[] = {
        {u"a[bc|d", C::Texte, false, u"x", u"ax|d", F, u"x"},
        {u"ab|", C::Saut, false, u"", u"ab\n|", F, u""},
        {u"ab|c", C::Retour, false, u"", u"a|c", F, u""},
        {u"|ab", C::Retour, false, u"", u"|ab", F, u""},
        {u"a[bc|d", C::Retour, false, u"", u"a|d", F, u""},
        {u"a\U0001F600|b", C::Retour, false, u"", u"a|b", F, u""},
        {u"a|\U0001F600b", C::Suppr, false, u"", u"a|b", F, u""},
        {u"ab|", C::Suppr, false, u"", u"ab|", F, u""},
        {u"a|bc[d", C::Suppr, false, u"", u"a|d", F, u""},
        // By words: blanks go with the word before them; a line break is a word of its own.
        {u"ab cd|", C::RetourMot, false, u"", u"ab |", F, u""},
        {u"ab\n|cd", C::RetourMot, false, u"", u"|cd", F, u""},
        {u"|ab cd", C::SupprMot, false, u"", u"|cd", F, u""},
        {u"ab|\ncd", C::SupprMot, false, u"", u"ab|cd", F, u""},
        {u"[ab|\ncd", C::SupprMot, false, u"", u"|\ncd", F, u""},
        // Left and Right collapse a selection to its start or end; with Shift they extend it.
        {u"a[bc|d", C::Gauche, false, u"", u"a|bcd", F, u""},
        {u"a|bc[d", C::Droite, false, u"", u"abc|d", F, u""},
        {u"ab|c", C::Gauche, true, u"", u"a|b[c", P, u""},
        {u"a\U0001F600|", C::Gauche, false, u"", u"a|\U0001F600", F, u""},
        {u"|\U0001F600a", C::Droite, false, u"", u"\U0001F600|a", F, u""},
        {u"|", C::Gauche, false, u"", u"|", F, u""},
        {u"ab c|d", C::MotGauche, false, u"", u"ab |cd", F, u""},
        {u"a|b cd", C::MotDroite, true, u"", u"a[b |cd", P, u""},
        {u"ab|c", C::DebutTexte, true, u"", u"|ab[c", P, u""},
        {u"a|bc", C::FinTexte, false, u"", u"abc|", F, u""},
        {u"a|b", C::ToutSel, false, u"", u"[ab|", P, u""},
        // The clipboard: nothing cut or copied without a selection; a paste's line breaks
        // become the text's own.
        {u"a[bc|d", C::Couper, false, u"avant", u"a|d", F, u"bc"},
        {u"ab|", C::Couper, false, u"avant", u"ab|", F, u"avant"},
        {u"a|bc[d", C::Copier, false, u"avant", u"a|bc[d", F, u"bc"},
        {u"a[b|c", C::Coller, false, u"x\r\ny\rz", u"ax\ny\nz|c", F, u"x\r\ny\rz"},
        {u"a|b", C::Coller, false, u"", u"a|b", F, u""},
        {u"a[b|c", C::Coller, false, u"", u"a|c", F, u""},
        // Lines and pages are the view's.
        {u"a|b", C::LigneBas, false, u"", u"a|b", TIssue::Inconnue, u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << Lisible(c.Avant) << " command " << static_cast<int>(c.Commande)
                                        << (c.Etendre ? " extending" : ""));
        Mettre(c.Avant);
        Presse.Texte = c.Texte;
        EXPECT_EQ(Ed.Executer(c.Commande, c.Etendre, c.Texte), c.Issue);
        EXPECT_EQ(Lisible(Marque()), Lisible(c.Apres));
        EXPECT_EQ(Lisible(Presse.Texte), Lisible(c.Presse));
    }
    EXPECT_TRUE(Vue.Refus.empty());
}

// A selection dragged within the text: one step to undo, the caret after what moved.
TEST_F(Edition, ARangeMovedIsOneStepAndTheCaretFollowsIt)
{
    const struct {
        std::size_t debut, fin, pos;
        std::u16string_view apres;
    } cas[] = {
        {0, 2, 5, u"cdeab|"},
        {3, 5, 1, u"ade|bc"},
        {1, 4, 2, u"|abcde"}, // dropped inside itself: nothing changes
    };
    for (const auto& c : cas) {
        Mettre(u"|abcde");
        EXPECT_TRUE(Ed.Transporter(c.debut, c.fin, c.pos));
        EXPECT_EQ(Lisible(Marque()), Lisible(c.apres)) << c.debut << ' ' << c.pos;
        Ed.Annuler();
        EXPECT_EQ(Lisible(Ed.Doc.Extraire(0, Ed.Doc.Taille())), "abcde");
    }
}

TEST_F(Edition, TypingInARowIsOneStepToUndoAndAMoveEndsIt)
{
    Mettre(u"|");
    for (char16_t c : std::u16string_view(u"2/3"))
        Taper({&c, 1});
    Ed.Executer(TCommande::Gauche, false, {});
    Ed.Executer(TCommande::Droite, false, {});
    Taper(u" = 1/2+1/6");
    Ed.Executer(TCommande::DebutTexte, true, {});
    Ed.Executer(TCommande::Retour, false, {});
    EXPECT_EQ(Marque(), u"|");

    // Each undo puts back the text and the selection as they were before its step.
    const std::u16string_view defaits[] = {u"|2/3 = 1/2+1/6[", u"2/3|", u"|"};
    for (std::u16string_view m : defaits) {
        Ed.Executer(TCommande::Annuler, false, {});
        EXPECT_EQ(Marque(), m);
    }
    EXPECT_FALSE(Ed.Historique.PeutAnnuler());
    EXPECT_EQ(Vue.Autour, 3);
    // Redone, the caret after what each step put in.
    const std::u16string_view refaits[] = {u"2/3|", u"2/3 = 1/2+1/6|", u"|"};
    for (std::u16string_view m : refaits) {
        Ed.Executer(TCommande::Retablir, false, {});
        EXPECT_EQ(Marque(), m);
    }
    EXPECT_FALSE(Ed.Historique.PeutRetablir());
}

TEST_F(Edition, AChangeMemoryRefusesLeavesEverythingAsItWas)
{
    Mettre(u"|");
    Taper(u"abcdef");
    Ed.Selectionner(2, 4);
    Presse.Texte.assign(4'000'000, u'5');
    TTampon::RefuserAuDela(std::size_t{1} << 20);
    Ed.Executer(TCommande::Coller, false, {});
    TTampon::RefuserAuDela(SIZE_MAX);
    EXPECT_EQ(Marque(), u"ab[cd|ef");
    EXPECT_EQ(Vue.Refus, std::vector<int>{Chaine::ModificationSansMemoire});
    Ed.Executer(TCommande::Annuler, false, {}); // the typing, not a paste that never was
    EXPECT_EQ(Marque(), u"|");
}

} // namespace
