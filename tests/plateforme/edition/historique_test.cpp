// The history of changes: what it keeps, and the storage a long change hands over.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Nilf_memo_historique.h"
#include "Nilf_memo_texte.h"

namespace {

std::u16string Contenu(const TTexteMemo& t) { return t.Extraire(0, t.Taille()); }

// A text with its history, changed as the editing control does.
struct Texte : THistorique::TCible {
    TTexteMemo Doc;
    THistorique Historique;

    std::u16string Remplacer(std::size_t debut, std::size_t fin, std::u16string_view s) override
    {
        std::u16string retire = Doc.Extraire(debut, fin);
        Doc.Supprimer(debut, fin);
        Doc.Inserer(debut, s);
        return retire;
    }
    void Permuter(TTexteMemo::TEtat& etat, std::size_t debut, std::size_t avant, std::size_t apres) override
    {
        Doc.Permuter(etat, debut, avant, apres);
    }
    // A removal of more than half the text hands the storage over.
    std::unique_ptr<TTexteMemo::TEtat> Ceder(std::size_t debut, std::size_t fin) override
    {
        if (2 * (fin - debut) < Doc.Taille())
            return nullptr;
        auto etat = std::make_unique<TTexteMemo::TEtat>();
        Doc.Ceder(debut, fin, *etat);
        return etat;
    }
    void Ajouter(std::u16string_view s)
    {
        const std::size_t n = Doc.Taille();
        Doc.Inserer(n, s);
        Historique.Noter(n, {}, s.size(), n, n, TFusion::Aucune);
    }
    bool Annuler()
    {
        std::size_t c, a;
        return Historique.Annuler(*this, c, a);
    }
    bool Retablir()
    {
        std::size_t c;
        return Historique.Retablir(*this, c);
    }
};

TEST(Historique, KeepsTheLastStepUndoneWhateverItsSize)
{
    // A bound far below the append: undone, its text is held by the history, which
    // must still offer it again, as it offers the last step done.
    Texte t;
    t.Historique.DefinirLimite(1024);
    t.Ajouter(u"2/3 = 1/2+1/6\n");
    const std::u16string resultat(1'000'000, u'7');
    t.Ajouter(resultat);
    ASSERT_TRUE(t.Annuler());
    EXPECT_EQ(Contenu(t.Doc), u"2/3 = 1/2+1/6\n");
    ASSERT_TRUE(t.Historique.PeutRetablir());
    ASSERT_TRUE(t.Retablir());
    EXPECT_EQ(Contenu(t.Doc), u"2/3 = 1/2+1/6\n" + resultat);
    // Redone, it is the latest step done, and stays undoable.
    ASSERT_TRUE(t.Annuler());
    EXPECT_EQ(Contenu(t.Doc), u"2/3 = 1/2+1/6\n");
    EXPECT_TRUE(t.Retablir());
}

TEST(Historique, ErasedLatin1IsKeptAByteACharacterUntilAWiderOneJoinsIt)
{
    // Backspace held down over "é" then "€": one step, widened when the euro sign joins it.
    Texte t;
    const std::u16string debut(100'000, u'\u00e9');
    t.Ajouter(u"\u20ac" + debut);
    t.Historique.Rompre();
    const std::size_t avant = t.Historique.Octets();
    const std::size_t fin = t.Doc.Taille();
    auto effacer = [&](std::size_t a, std::size_t b) {
        const std::u16string retire = t.Doc.Extraire(a, b);
        t.Doc.Supprimer(a, b);
        t.Historique.Noter(a, retire, 0, b, b, TFusion::Retour);
    };
    effacer(1, fin);
    const std::size_t etroit = t.Historique.Octets() - avant;
    EXPECT_GE(etroit, debut.size());
    EXPECT_LT(etroit, debut.size() + 1000);
    effacer(0, 1);
    EXPECT_GE(t.Historique.Octets() - avant, 2 * debut.size());
    ASSERT_TRUE(t.Annuler());
    EXPECT_EQ(Contenu(t.Doc), u"\u20ac" + debut);
    ASSERT_TRUE(t.Retablir());
    EXPECT_EQ(Contenu(t.Doc), u"");
}

TEST(Historique, AnAppendUndoneHandsTheStorageOver)
{
    // Taking a long result away keeps its storage in the step, swapped back by redo, then
    // swapped out again by the next undo.
    Texte t;
    t.Ajouter(u"2/3 = 1/2+1/6\n");
    const std::u16string resultat(2'000'000, u'4');
    t.Ajouter(resultat);
    const std::size_t avant = t.Historique.Octets();
    ASSERT_TRUE(t.Annuler());
    EXPECT_EQ(Contenu(t.Doc), u"2/3 = 1/2+1/6\n");
    EXPECT_GE(t.Historique.Octets(), avant + resultat.size()); // the former storage, a byte a digit
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(t.Retablir());
        EXPECT_EQ(Contenu(t.Doc), u"2/3 = 1/2+1/6\n" + resultat);
        ASSERT_TRUE(t.Annuler());
        EXPECT_EQ(Contenu(t.Doc), u"2/3 = 1/2+1/6\n");
    }
    ASSERT_TRUE(t.Annuler());
    EXPECT_EQ(Contenu(t.Doc), u"");
}

TEST(Historique, ALongRemovalHandsTheStorageOverAndSwapsItBack)
{
    // The removed text is not copied: the history holds the former storage, and the text
    // keeps what stays in storage of its own size. Undo and redo swap the two.
    struct Cas {
        std::size_t debut, fin;
    };
    const std::size_t n = 3'000'000;
    for (const Cas c : {Cas{0, n}, Cas{10, n}, Cas{0, n - 5}, Cas{1000, n - 1000}}) {
        Texte t;
        std::u16string modele(n, u'8');
        for (std::size_t i = 0; i < n; i += 100'000)
            modele[i] = u'\n';
        t.Doc.Inserer(0, modele);
        const std::size_t paragraphes = t.Doc.NbParagraphes();
        auto etat = std::make_unique<TTexteMemo::TEtat>();
        t.Doc.Ceder(c.debut, c.fin, *etat);
        const std::size_t octetsAvant = etat->Octets();
        std::u16string reste = modele;
        reste.erase(c.debut, c.fin - c.debut);
        EXPECT_EQ(Contenu(t.Doc), reste);
        t.Historique.NoterCession(c.debut, std::move(etat), c.fin - c.debut, 0, 0);
        // What the history holds is the former storage, nothing more.
        EXPECT_LT(t.Historique.Octets(), octetsAvant + 4096);
        ASSERT_TRUE(t.Annuler());
        EXPECT_EQ(Contenu(t.Doc), modele);
        EXPECT_EQ(t.Doc.NbParagraphes(), paragraphes);
        ASSERT_TRUE(t.Retablir());
        EXPECT_EQ(Contenu(t.Doc), reste);
        ASSERT_TRUE(t.Annuler());
        // The text restored edits as any other.
        t.Doc.Inserer(5, u"ab\n");
        modele.insert(5, u"ab\n");
        EXPECT_EQ(Contenu(t.Doc), modele);
    }
}

} // namespace
