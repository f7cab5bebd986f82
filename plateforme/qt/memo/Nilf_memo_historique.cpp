#include "Nilf_memo_historique.h"

void THistorique::Noter(std::size_t debut, std::u16string retire, std::size_t n, std::size_t curseur,
                        std::size_t ancre, TFusion fusion)
{
    Defaites.clear();
    if (fusion != TFusion::Aucune && !Faites.empty() && Faites.back().Fusion == fusion) {
        TModification& m = Faites.back();
        if (fusion == TFusion::Frappe && retire.empty() && m.Position + m.Longueur == debut) {
            m.Longueur += n;
            return;
        }
        if (fusion == TFusion::Retour && n == 0 && m.Longueur == 0 && debut + retire.size() == m.Position) {
            m.Ailleurs.insert(0, retire);
            m.Position = debut;
            return;
        }
        if (fusion == TFusion::Suppression && n == 0 && m.Longueur == 0 && debut == m.Position) {
            m.Ailleurs += retire;
            return;
        }
    }
    Faites.push_back({debut, std::move(retire), n, curseur, ancre, fusion});
}

void THistorique::Rompre()
{
    if (!Faites.empty())
        Faites.back().Fusion = TFusion::Aucune;
}

void THistorique::Oublier()
{
    Faites.clear();
    Defaites.clear();
}

void THistorique::Echanger(TModification& m, const TRemplacement& remplacer)
{
    std::u16string la = remplacer(m.Position, m.Position + m.Longueur, m.Ailleurs);
    m.Longueur = m.Ailleurs.size();
    m.Ailleurs = std::move(la);
}

bool THistorique::Annuler(const TRemplacement& remplacer, std::size_t& curseur, std::size_t& ancre)
{
    if (Faites.empty())
        return false;
    TModification m = std::move(Faites.back());
    Faites.pop_back();
    Echanger(m, remplacer);
    m.Fusion = TFusion::Aucune;
    curseur = m.CurseurAvant;
    ancre = m.AncreAvant;
    Defaites.push_back(std::move(m));
    return true;
}

bool THistorique::Retablir(const TRemplacement& remplacer, std::size_t& curseur)
{
    if (Defaites.empty())
        return false;
    TModification m = std::move(Defaites.back());
    Defaites.pop_back();
    Echanger(m, remplacer);
    curseur = m.Position + m.Longueur;
    Faites.push_back(std::move(m));
    return true;
}
