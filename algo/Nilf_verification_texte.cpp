// The check's verdicts in French (Nilf_verification_texte.h).
#include "Nilf_verification_texte.h"

#include <string>

#include "Nilf_chaines.h"
#include "Nilf_erreur_saisie.h"

namespace verification {

namespace {

// What was expected, by TAttendu: Rien, Chiffre, Barre, Egal, Un, Suite, Fin.
constexpr int TextesAttendu[] = {Chaine::AttenduASaPlace, Chaine::AttenduChiffre,   Chaine::AttenduBarre,
                                 Chaine::AttenduEgal,     Chaine::AttenduDebutTerme, Chaine::AttenduSuiteTerme,
                                 Chaine::AttenduFinLigne};

constexpr std::size_t ChiffresEntiers = 16;  // longest number shown whole
constexpr std::size_t ChiffresBout = 6;      // digits kept at each end of a longer one

template <class V>
Texte Raccourci(V nombre)
{
    auto texte = [](V t) { return Texte(t.begin(), t.end()); };
    if (nombre.size() <= ChiffresEntiers)
        return texte(nombre);
    return texte(nombre.substr(0, ChiffresBout)) + u'…' + texte(nombre.substr(nombre.size() - ChiffresBout));
}

Texte Fraction(Naturel num, Naturel den)
{
    num.Normaliser();
    den.Normaliser();
    const Texte n = num.NbChiffres() == 0 ? Texte(u"0") : num.EnTexte();
    const Texte d = den.NbChiffres() == 0 ? Texte(u"0") : den.EnTexte();
    return NombreCourt(n) + u'/' + NombreCourt(d);
}

// Places as the input errors write them: not grouped.
Texte Place(std::size_t n) { return DepuisUtf8(std::to_string(n)); }

Texte Illisible(const TIllisible& i)
{
    const Texte position = Place(i.Position);
    switch (i.Genre) {
    case TGenreIllisible::Aucun:
    case TGenreIllisible::Vide:
        return LoadStr(Chaine::LigneVide);
    case TGenreIllisible::NumerateurPasUn:
        return FormatStr(Chaine::NumerateurPasUn, {position});
    case TGenreIllisible::Zero:
        return FormatStr(Chaine::NombreNul, {position});
    case TGenreIllisible::SansTerme:
        return LoadStr(Chaine::SansTerme);
    case TGenreIllisible::Attendu:
        break;
    }
    const Texte attendu = LoadStr(TextesAttendu[static_cast<std::size_t>(i.Attendu)]);
    if (i.Caractere == 0)  // the text ended too soon
        return FormatStr(Chaine::LigneTropCourte, {attendu});
    return FormatStr(Chaine::LigneIllisible, {NomDuCaractere(i.Caractere), position, attendu});
}

}  // namespace

Texte NombreGroupe(std::uint64_t n)
{
    const std::string chiffres = std::to_string(n);
    Texte t;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0)
            t += u'\u202f';
        t += static_cast<char16_t>(chiffres[i]);
    }
    return t;
}

Texte NombreCourt(std::u16string_view nombre) { return Raccourci(nombre); }
Texte NombreCourt(std::string_view nombre) { return Raccourci(nombre); }

Texte TexteTermes(std::size_t termes, std::size_t chiffres)
{
    // 0 and 1 take the singular in French.
    if (termes == 0)
        return LoadStr(Chaine::AucunTerme);
    const Texte c = FormatStr(chiffres <= 1 ? Chaine::UnChiffre : Chaine::DesChiffres, {NombreGroupe(chiffres)});
    if (termes == 1)
        return FormatStr(Chaine::UnTerme, {c});
    return FormatStr(Chaine::DesTermes, {NombreGroupe(termes), c});
}

Texte TexteVerification(const TVerification& v, const Texte& fraction)
{
    const Texte termes = TexteTermes(v.Termes, v.ChiffresDernier);
    switch (v.Verdict) {
    case TVerdict::Exacte: {
        if (v.Calcul == TCalcul::Modulaire)
            return FormatStr(Chaine::LigneExacteModulaire, {fraction, termes, NombreGroupe(v.Premiers)});
        Texte t = FormatStr(Chaine::LigneExacte, {fraction, termes});
        if (v.Glouton == TGlouton::Oui)
            t += u' ' + LoadStr(Chaine::Glouton);
        else if (v.Glouton == TGlouton::Non)
            t += u' ' + FormatStr(Chaine::PasGlouton, {NombreGroupe(v.Premier)});
        return t;
    }
    case TVerdict::SommeFausse:
        if (v.Calcul == TCalcul::Modulaire)
            return FormatStr(Chaine::SommeFausseModulaire, {fraction, termes});
        return FormatStr(v.SommePlusGrande ? Chaine::SommeTropGrande : Chaine::SommeTropPetite,
                         {fraction, termes, Fraction(v.SommeNum, v.SommeDen), Fraction(v.EcartNum, v.EcartDen)});
    case TVerdict::Repetee:
        return FormatStr(v.SommeJuste ? Chaine::DenominateursEgauxSommeJuste : Chaine::DenominateursEgaux,
                         {NombreGroupe(v.Premier), NombreGroupe(v.Second)});
    case TVerdict::Illisible:
        break;
    }
    return Illisible(v.Illisible);
}

}  // namespace verification
