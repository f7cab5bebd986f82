// The program's appends to an editing control: its lines and texts, a result appended
// in slices between two rounds of events (and the reader of its pieces), the stop of an
// append, and the queue of the changes that wait behind one or behind a reader holding the
// text.
#include "Nilf_editeur.h"
#include "Nilf_editeur_ajout.h"

#include <QMetaObject>
#include <algorithm>
#include <new>
#include <system_error>
#include <utility>

#include "Nilf_memo_tranche.h"
#include "Nilf_pages.h"

namespace {

// Characters of a result appended between two rounds of events (tests may change it).
std::size_t TrancheAjout = TrancheMemo;

// Read pages of a result's piece are given back by at least this many bytes at a time.
constexpr std::size_t SeuilRendu = std::size_t{1} << 20;

} // namespace

// The reader of a result: a UTF-16 result is read from Corps, ASCII pieces byte for byte.
void TEditeur::TAjout::Lire(std::size_t n, Texte& t)
{
    t.append(Corps, Lu, n);
    Lu += n;
}

void TEditeur::TAjout::Lire(std::size_t n, std::string& t)
{
    t.reserve(t.size() + n);
    while (n > 0) {
        std::string& m = Morceaux[Morceau];
        const std::size_t k = std::min(n, m.size() - DansMorceau);
        t.append(m.begin() + static_cast<std::ptrdiff_t>(DansMorceau),
                 m.begin() + static_cast<std::ptrdiff_t>(DansMorceau + k));
        DansMorceau += k;
        n -= k;
        if (DansMorceau == m.size()) {
            std::string().swap(m);
            ++Morceau;
            DansMorceau = Rendu = 0;
        } else if (DansMorceau - Rendu >= SeuilRendu) {
            // The pages read of a long piece go as the text takes them over: the result
            // is held once, not in the memo and in its piece at the same time.
            RendrePages(m.data() + Rendu, DansMorceau - Rendu);
            Rendu = DansMorceau;
        }
    }
}

template <class S>
std::size_t TEditeur::TAjout::Verser(TTexteMemo& doc, std::size_t n, S& tranche)
{
    tranche.clear();
    Lire(n, tranche);
    if (Fait + n < Total && !tranche.empty() && tranche.back() == '\r') {
        Lire(1, tranche);
        ++n;
    }
    doc.InsererExterne(doc.Taille(), tranche);
    return n;
}

std::size_t TEditeur::TAjout::Verser(TTexteMemo& doc, std::size_t n)
{
    return Morceaux.empty() ? Verser(doc, n, TrancheTexte) : Verser(doc, n, TrancheAscii);
}

void TEditeur::Retenir(std::size_t debut, std::size_t fin)
{
    Noyau.Doc.Retenir(debut, fin);
    ++Lecteurs;
}

void TEditeur::Relacher()
{
    Noyau.Doc.Relacher();
    if (--Lecteurs == 0)
        Vider();
}

// ---- The program's changes ----

void TEditeur::Differer(std::function<void()> f, std::optional<Texte> ligne)
{
    if (!Occupe()) {
        f();
        return;
    }
    EnAttente.push_back({std::move(f), std::move(ligne)});
}

void TEditeur::Vider()
{
    const bool avant = Vidage;
    Vidage = true;
    while (!Ajout && Lecteurs == 0 && !EnAttente.empty()) {
        TAttente a = std::move(EnAttente.front());
        EnAttente.pop_front();
        a.Faire();
    }
    Vidage = avant;
}

void TEditeur::FinirProgramme(std::size_t commun)
{
    Preedition.clear();
    Noyau.Curseur = Noyau.Ancre = Noyau.Doc.Taille();
    Vue.Changement(true);
    (void)commun;
}

void TEditeur::AjouterLigne(const Texte& ligne)
{
    if (Occupe()) {
        Differer([this, ligne] { AjouterLigne(ligne); }, ligne);
        return;
    }
    // The refusal of a result just said is not said again (the end of a run that memory cut
    // short says it too).
    const bool dite = RefusDit == ligne;
    RefusDit.reset();
    if (dite)
        return;
    const std::size_t commun = Noyau.Doc.Taille();
    try {
        if (commun > 0 && Noyau.Doc[commun - 1] != u'\n')
            Noyau.Doc.Inserer(commun, u"\n");
        Noyau.Doc.InsererExterne(Noyau.Doc.Taille(), ligne);
        Noyau.Doc.Inserer(Noyau.Doc.Taille(), u"\n");
    } catch (const std::bad_alloc&) {
        Noyau.Doc.Supprimer(commun, Noyau.Doc.Taille()); // not even the line: the text stays as it was
        return;
    }
    try {
        Noyau.Historique.Noter(commun, {}, Noyau.Doc.Taille() - commun, Noyau.Curseur, Noyau.Ancre, TFusion::Aucune);
    } catch (const std::bad_alloc&) {
        Noyau.Historique.Oublier();
    }
    FinirProgramme(commun);
}

void TEditeur::AjouterTexte(std::u16string_view texte, bool suite)
{
    if (Occupe()) {
        Differer([this, t = std::u16string(texte), suite] { AjouterTexte(t, suite); });
        return;
    }
    if (!suite)
        Noyau.Historique.Rompre();
    const std::size_t commun = Noyau.Doc.Taille();
    Noyau.Doc.InsererExterne(commun, texte);
    try {
        Noyau.Historique.Noter(commun, {}, Noyau.Doc.Taille() - commun, Noyau.Curseur, Noyau.Ancre, TFusion::Ajout);
    } catch (const std::bad_alloc&) {
        Noyau.Historique.Oublier();
    }
    FinirProgramme(commun);
}

void TEditeur::DefinirTexte(const Texte& texte)
{
    if (Occupe()) {
        Differer([this, texte] { DefinirTexte(texte); });
        return;
    }
    const std::size_t avant = Noyau.Doc.Taille();
    std::u16string retire;
    const std::size_t commun = Noyau.Doc.RemplacerExterne(texte, &retire);
    Noyau.Apres(commun, avant - commun, Noyau.Doc.Taille() - commun);
    if (commun < Noyau.Doc.Taille() || !retire.empty()) {
        try {
            Noyau.Historique.Noter(commun, std::move(retire), Noyau.Doc.Taille() - commun,
                                   Noyau.Curseur, Noyau.Ancre, TFusion::Aucune);
        } catch (const std::bad_alloc&) {
            Noyau.Historique.Oublier();
        }
    }
    FinirProgramme(commun);
}

void TEditeur::TronquerA(std::size_t debut)
{
    if (Occupe()) {
        Differer([this, debut] { TronquerA(debut); });
        return;
    }
    if (debut >= Noyau.Doc.Taille())
        return;
    Rendre(Retirer(debut), nullptr);
    Noyau.Historique.Reprendre(debut);
    FinirProgramme(debut);
}

void TEditeur::AjouterResultat(const Texte& entete, Texte corps, Texte ligneRefus)
{
    const std::size_t total = corps.size();
    Confier(entete, total, std::move(ligneRefus), [&corps](TAjout& a) { a.Corps = std::move(corps); });
}

void TEditeur::AjouterResultat(const Texte& entete, std::vector<std::string> morceaux, std::size_t total,
                               Texte ligneRefus)
{
    Confier(entete, total, std::move(ligneRefus), [&morceaux](TAjout& a) { a.Morceaux = std::move(morceaux); });
}

void TEditeur::Confier(const Texte& entete, std::size_t total, Texte ligneRefus,
                       const std::function<void(TAjout&)>& remplir)
{
    std::shared_ptr<TAjout> a;
    try {
        a = std::make_shared<TAjout>();
        a->Entete = entete;
    } catch (const std::bad_alloc&) {
        // Not even room for the header: the refusal alone, in the result's turn, said once.
        Differer(
            [this, ligneRefus] {
                AjouterLigne(ligneRefus);
                RefusDit = ligneRefus;
            },
            ligneRefus);
        return;
    }
    remplir(*a);
    a->Total = total;
    a->LigneRefus = std::move(ligneRefus);
    Differer([this, a]() mutable { Commencer(std::make_unique<TAjout>(std::move(*a))); });
}

void TEditeur::DefinirTranche(std::size_t n) { TrancheAjout = n > 0 ? n : TrancheMemo; }

void TEditeur::Commencer(std::unique_ptr<TAjout> a)
{
    RefusDit.reset();
    a->Debut = Noyau.Doc.Taille();
    a->CurseurAvant = Noyau.Curseur;
    a->AncreAvant = Noyau.Ancre;
    Noyau.Historique.Rompre();
    Ajout = std::move(a);
    PoursuivreAjout();
}

void TEditeur::PoursuivreAjout()
{
    if (!Ajout || Tranche())
        return;
    // The rest after the events waiting now (input, drawing), if the result is still the same.
    QMetaObject::invokeMethod(
        this, [this, a = Ajout.get()] { if (Ajout.get() == a) PoursuivreAjout(); }, Qt::QueuedConnection);
}

bool TEditeur::Tranche()
{
    TAjout& a = *Ajout;
    const std::size_t avant = Noyau.Doc.Taille();
    // The caret at the text's end follows what comes in; elsewhere it stays, with the view.
    const bool auBout = Noyau.Curseur == avant && Noyau.Ancre == avant;
    try {
        if (a.Fait == 0) {
            // A short result goes in at once, with its pages made; a long one in slices, the
            // text growing with each (its pages moved, not copied), so that the pieces read
            // are freed before the text maps the room of those that follow. What fails is
            // taken back whole below.
            const bool court = a.Total <= TrancheAjout;
            Noyau.Doc.Reserver(a.Entete.size() + (court ? a.Total + 2 : 0), court);
            Noyau.Doc.InsererExterne(avant, a.Entete);
        }
        const bool entier = a.Fait == 0 && a.Total <= TrancheAjout;
        a.Fait += a.Verser(Noyau.Doc, entier ? a.Total : std::min(TrancheAjout, a.Total - a.Fait));
        if (a.Fait == a.Total)
            Noyau.Doc.InsererExterne(Noyau.Doc.Taille(), u"\r\n");
    } catch (const std::bad_alloc&) {
        // Of this result only its header stays, on a line of its own, followed by the refusal
        // (as a run that memory cut short shows what it found, then says so); said once.
        auto etat = Retirer(a.Debut);
        try {
            Noyau.Doc.InsererExterne(a.Debut, a.Entete);
            Noyau.Historique.Noter(a.Debut, {}, Noyau.Doc.Taille() - a.Debut,
                                   a.CurseurAvant, a.AncreAvant, TFusion::Aucune);
        } catch (const std::bad_alloc&) {
            Noyau.Doc.Supprimer(a.Debut, Noyau.Doc.Taille());
        }
        Noyau.Apres(a.Debut, 0, Noyau.Doc.Taille() - a.Debut);
        const Texte ligne = std::move(a.LigneRefus);
        Rendre(std::move(etat), std::move(Ajout));
        if (!ligne.empty())
            EnAttente.push_front({[this, ligne] {
                                      AjouterLigne(ligne);
                                      RefusDit = ligne;
                                  },
                                  ligne});
        FinirProgramme(Noyau.Doc.Taille());
        emit AjoutTermine();
        Vider();
        return true;
    }
    if (a.Fait < a.Total) {
        if (auBout)
            Noyau.Curseur = Noyau.Ancre = Noyau.Doc.Taille();
        Vue.Changement(auBout);
        return false;
    }
    try {
        Noyau.Historique.Noter(a.Debut, {}, Noyau.Doc.Taille() - a.Debut,
                               a.CurseurAvant, a.AncreAvant, TFusion::Aucune);
    } catch (const std::bad_alloc&) {
        Noyau.Historique.Oublier();
    }
    Ajout.reset();
    FinirProgramme(Noyau.Doc.Taille());
    emit AjoutTermine();
    Vider();
    return true;
}

std::unique_ptr<TTexteMemo::TEtat> TEditeur::Retirer(std::size_t debut)
{
    // A long end taken away gives its storage back (the text that stays goes into storage of
    // its own size); a short one is removed in place.
    if (auto etat = Noyau.Ceder(debut, Noyau.Doc.Taille()))
        return etat;
    const std::size_t avant = Noyau.Doc.Taille();
    Noyau.Doc.Supprimer(debut, avant);
    Noyau.Apres(debut, avant - debut, 0);
    return nullptr;
}

void TEditeur::Rendre(std::unique_ptr<TTexteMemo::TEtat> etat, std::unique_ptr<TAjout> ajout)
{
    // Unmapping hundreds of megabytes takes a tenth of a second, which the window need not
    // wait for: nothing else uses what goes there.
    if (Liberation.joinable())
        Liberation.join();
    try {
        Liberation = std::thread([e = std::move(etat), a = std::move(ajout)]() mutable {
            e.reset();
            a.reset();
        });
    } catch (const std::system_error&) {
        // No thread: freed here, when the arguments go.
    }
}

bool TEditeur::ArreterAjout(const Texte& ligne)
{
    if (!Ajout)
        return false;
    auto etat = Retirer(Ajout->Debut);
    Rendre(std::move(etat), std::move(Ajout)); // its storage and pieces go back
    // The line in the result's place, before what waits.
    EnAttente.push_front({[this, ligne] { AjouterLigne(ligne); }, ligne});
    FinirProgramme(Noyau.Doc.Taille());
    emit AjoutTermine();
    Vider();
    return true;
}
