// The history of a text's changes, undone and redone (Nilf_memo_historique.h).
#include "Nilf_memo_historique.h"

#include <new>

#include "Nilf_memo_balayage.h"

THistorique::TPiece::TPiece(std::u16string s)
{
    if (!ToutLatin(s.data(), s.size())) {
        Unites = std::move(s);
        Large = true;
        return;
    }
    try {
        Octets.resize(s.size());
    } catch (const std::bad_alloc&) {
        // Kept as it came, which allocates nothing: an undo already made stays made.
        Unites = std::move(s);
        Large = true;
        return;
    }
    for (std::size_t i = 0; i < s.size(); ++i)
        Octets[i] = static_cast<char>(s[i]);
}

std::size_t THistorique::TPiece::Poids() const
{
    // A short text lives inside its string; a longer one takes its capacity and the end mark.
    static const std::size_t enPlace = std::string().capacity();
    static const std::size_t enPlaceLarge = std::u16string().capacity();
    return (Octets.capacity() > enPlace ? Octets.capacity() + 1 : 0)
           + (Unites.capacity() > enPlaceLarge ? (Unites.capacity() + 1) * sizeof(char16_t) : 0);
}

std::u16string THistorique::TPiece::EnUtf16() const
{
    if (Large)
        return Unites;
    std::u16string r(Octets.size(), u'\0');
    for (std::size_t i = 0; i < Octets.size(); ++i)
        r[i] = static_cast<unsigned char>(Octets[i]);
    return r;
}

void THistorique::TPiece::Elargir()
{
    Unites = EnUtf16();
    std::string().swap(Octets);
    Large = true;
}

void THistorique::TPiece::Prefixer(std::u16string_view s)
{
    if (!Large && !ToutLatin(s.data(), s.size()))
        Elargir();
    if (Large)
        Unites.insert(0, s);
    else
        Octets.insert(0, TPiece(std::u16string(s)).Octets);
}

void THistorique::TPiece::Suffixer(std::u16string_view s)
{
    if (!Large && !ToutLatin(s.data(), s.size()))
        Elargir();
    if (Large)
        Unites += s;
    else
        Octets += TPiece(std::u16string(s)).Octets;
}

std::size_t THistorique::Poids(const TModification& m)
{
    return sizeof(TModification) + m.Ailleurs.Poids() + (m.Etat ? m.Etat->Octets() : 0);
}

void THistorique::Borner()
{
    // Oldest first: the first changes made, then the first undone (an undone append holds its
    // text here). The latest done and the latest undone stay: what undo and redo offer next.
    while (FOctets > FLimite) {
        if (Faites.size() > 1) {
            FOctets -= Poids(Faites.front());
            Faites.pop_front();
        } else if (Defaites.size() > 1) {
            FOctets -= Poids(Defaites.front());
            Defaites.erase(Defaites.begin());
        } else
            break;
    }
}

void THistorique::DefinirLimite(std::size_t octets)
{
    FLimite = octets;
    Borner();
}

void THistorique::Noter(std::size_t debut, std::u16string retire, std::size_t n, std::size_t curseur,
                        std::size_t ancre, TFusion fusion)
{
    for (const TModification& m : Defaites)
        FOctets -= Poids(m);
    Defaites.clear();
    if (fusion != TFusion::Aucune && !Faites.empty() && Faites.back().Fusion == fusion) {
        TModification& m = Faites.back();
        const std::size_t avant = Poids(m);
        bool fusionne = false;
        if ((fusion == TFusion::Frappe || fusion == TFusion::Ajout) && retire.empty() && m.Position + m.Longueur == debut) {
            m.Longueur += n;
            fusionne = true;
        } else if (fusion == TFusion::Retour && n == 0 && m.Longueur == 0 && debut + retire.size() == m.Position) {
            m.Ailleurs.Prefixer(retire);
            m.Position = debut;
            fusionne = true;
        } else if (fusion == TFusion::Suppression && n == 0 && m.Longueur == 0 && debut == m.Position) {
            m.Ailleurs.Suffixer(retire);
            fusionne = true;
        }
        if (fusionne) {
            FOctets += Poids(m) - avant;
            Borner();
            return;
        }
    }
    Faites.push_back({debut, TPiece(std::move(retire)), n, curseur, ancre, fusion, nullptr});
    FOctets += Poids(Faites.back());
    Borner();
}

void THistorique::NoterCession(std::size_t debut, std::unique_ptr<TTexteMemo::TEtat> etat, std::size_t retire,
                               std::size_t curseur, std::size_t ancre)
{
    for (const TModification& m : Defaites)
        FOctets -= Poids(m);
    Defaites.clear();
    TModification m{debut, {}, 0, curseur, ancre, TFusion::Aucune, std::move(etat), retire};
    Faites.push_back(std::move(m));
    FOctets += Poids(Faites.back());
    Borner();
}

void THistorique::Rompre()
{
    if (!Faites.empty())
        Faites.back().Fusion = TFusion::Aucune;
}

void THistorique::Reprendre(std::size_t debut)
{
    for (const TModification& m : Defaites)
        FOctets -= Poids(m);
    Defaites.clear();
    while (!Faites.empty() && Faites.back().Ailleurs.empty() && !Faites.back().Etat
           && Faites.back().Position >= debut) {
        FOctets -= Poids(Faites.back());
        Faites.pop_back();
    }
    if (Faites.empty())
        return;
    TModification& derniere = Faites.back();
    if (derniere.Ailleurs.empty() && !derniere.Etat && derniere.Position + derniere.Longueur > debut)
        derniere.Longueur = debut - derniere.Position; // an append cut at debut
    // Every step left must lie before the cut. Walking back, `limite` is the cut in the
    // coordinates of the text just after step m: m put Longueur units in place of Ailleurs, so
    // before m the same place was limite - Longueur + Ailleurs.size().
    std::size_t limite = debut;
    for (auto m = Faites.rbegin(); m != Faites.rend(); ++m) {
        if (m->Position + m->Longueur > limite) {
            Oublier(); // a step whose text the cut took away could not be undone right
            return;
        }
        limite = limite - m->Longueur + m->TailleAilleurs();
    }
}

void THistorique::Oublier()
{
    Faites.clear();
    Defaites.clear();
    FOctets = 0;
}

void THistorique::Echanger(TModification& m, TCible& cible)
{
    if (m.Etat) {
        cible.Permuter(*m.Etat, m.Position, m.Longueur, m.LongueurAilleurs);
        std::swap(m.Longueur, m.LongueurAilleurs);
        return;
    }
    if (m.Ailleurs.empty() && m.Longueur > 0) {
        // Taking away a long insertion: the storage goes to the step, not a copy of it.
        if (auto etat = cible.Ceder(m.Position, m.Position + m.Longueur)) {
            m.Etat = std::move(etat);
            m.LongueurAilleurs = m.Longueur;
            m.Longueur = 0;
            return;
        }
    }
    TPiece la(cible.Remplacer(m.Position, m.Position + m.Longueur, m.Ailleurs.EnUtf16()));
    m.Longueur = m.Ailleurs.size();
    m.Ailleurs = std::move(la);
}

bool THistorique::Annuler(TCible& cible, std::size_t& curseur, std::size_t& ancre)
{
    if (Faites.empty())
        return false;
    // The step moves to the other list only once its change is made: a refusal leaves both.
    const std::size_t avant = Poids(Faites.back());
    Echanger(Faites.back(), cible);
    TModification m = std::move(Faites.back());
    Faites.pop_back();
    FOctets -= avant;
    m.Fusion = TFusion::Aucune;
    curseur = m.CurseurAvant;
    ancre = m.AncreAvant;
    FOctets += Poids(m);
    Defaites.push_back(std::move(m));
    Borner();
    return true;
}

bool THistorique::Retablir(TCible& cible, std::size_t& curseur)
{
    if (Defaites.empty())
        return false;
    const std::size_t avant = Poids(Defaites.back());
    Echanger(Defaites.back(), cible);
    TModification m = std::move(Defaites.back());
    Defaites.pop_back();
    FOctets -= avant;
    curseur = m.Position + m.Longueur;
    FOctets += Poids(m);
    Faites.push_back(std::move(m));
    Borner();
    return true;
}
