// The check's verdict (Nilf_verification.h): the way chosen by the line's
// length, the text read that way, the distinctness of the terms, then the
// sum's verdict; and the entry points for a text, pieces and a worker's
// result.
#include "Nilf_verification.h"

#include "Nilf_seuils.h"
#include "Nilf_verification_distincts.h"
#include "Nilf_verification_exacte.h"
#include "Nilf_verification_lecture.h"
#include "Nilf_verification_modulaire.h"

namespace verification {

namespace {

std::uint64_t Longueur(const auto& morceaux)
{
    std::uint64_t n = 0;
    for (const auto& m : morceaux)
        n += m.size();
    return n;
}

template <class C>
TVerification Verifier(const std::vector<std::basic_string_view<C>>& morceaux, std::uint64_t origine,
                       const TOptions& options)
{
    TVerification v;
    TLu lu;
    const std::uint64_t longueur = Longueur(morceaux);
    const bool exact = options.ForcerExact
                       || (!options.ForcerModulaire && longueur <= seuils::VerificationExacte);
    TNombresExacts exacts;
    bool juste = false;
    if (exact) {
        LireExact(morceaux, exacts, lu);
        v.Calcul = TCalcul::Exact;
    } else {
        const std::size_t k = NombrePremiers(longueur);
        v.Calcul = TCalcul::Modulaire;
        v.Premiers = k;
        juste = LireModulaire(morceaux, k, lu);
    }
    v.Termes = lu.Termes.size();
    v.Methode = lu.Methode;
    v.ChiffresDernier = lu.Termes.empty() ? 0 : static_cast<std::size_t>(lu.Termes.back().Longueur);
    if (lu.Illisible.Genre != TGenreIllisible::Aucun) {
        v.Verdict = TVerdict::Illisible;
        v.Illisible = lu.Illisible;
        Situer(morceaux, lu.PlaceIllisible, origine, options.Latin1, v.Illisible);
        return v;
    }
    if (ChercherEgaux(morceaux, lu.Termes, v.Premier, v.Second))
        v.Verdict = TVerdict::Repetee;
    else
        v.Verdict = TVerdict::Exacte;
    if (exact) {
        ConclureExact(exacts, v);
    } else if (v.Verdict == TVerdict::Repetee) {
        v.SommeJuste = juste;
    } else if (!juste) {
        v.Verdict = TVerdict::SommeFausse;
    }
    return v;
}

template <class C>
bool ContinueVue(std::basic_string_view<C> precedente, std::basic_string_view<C> ligne)
{
    while (!precedente.empty() && Unite(precedente.back()) <= 0x20)
        precedente.remove_suffix(1);
    while (!ligne.empty() && Unite(ligne.front()) <= 0x20)
        ligne.remove_prefix(1);
    if (!precedente.empty() && (precedente.back() == C('=') || precedente.back() == C('+')))
        return true;
    return !ligne.empty() && ligne.front() == C('+');
}

}  // namespace

TVerification VerifierTexte(std::u16string_view texte, const TOptions& options)
{
    return Verifier(std::vector<std::u16string_view>{texte}, 0, options);
}

TVerification VerifierTexte(const std::vector<std::string_view>& morceaux, const TOptions& options)
{
    return Verifier(morceaux, 0, options);
}

TVerification VerifierResultat(const Naturel& num, const Naturel& den, const TTexteAscii& resultat,
                               const TOptions& options)
{
    std::string entete;
    num.AjouterTexte(entete);
    entete += '/';
    den.AjouterTexte(entete);
    entete += " = ";
    std::vector<std::string_view> morceaux;
    morceaux.reserve(resultat.Morceaux().size() + 1);
    morceaux.push_back(entete);
    for (const std::string& m : resultat.Morceaux())
        morceaux.push_back(m);
    return Verifier(morceaux, entete.size(), options);
}

bool Continue(std::u16string_view precedente, std::u16string_view ligne) noexcept
{
    return ContinueVue(precedente, ligne);
}

bool Continue(std::string_view precedente, std::string_view ligne) noexcept
{
    return ContinueVue(precedente, ligne);
}

}  // namespace verification
