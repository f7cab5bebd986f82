// What is wrong with a refused request, box by box, in words
// (Nilf_erreur_saisie.h).
#include "Nilf_erreur_saisie.h"

#include <string_view>

#include "Nilf_chaines.h"

namespace {

// Texts by box: the numerator's, then the denominator's.
constexpr int TexteVide[] = {Chaine::NumerateurVide, Chaine::DenominateurVide};
constexpr int TextePasEntier[] = {Chaine::NumerateurPasEntier, Chaine::DenominateurPasEntier};
constexpr int TexteZero[] = {Chaine::NumerateurNul, Chaine::DenominateurNul};

bool Blanc(char16_t c) { return c <= u' '; }

// One box's verdict: Aucune when its text is a number above zero.
TErreurSaisie Boite(std::u16string_view t, TBoiteSaisie boite)
{
    TErreurSaisie e;
    e.Boite = boite;
    std::size_t debut = 0, fin = t.size();
    while (debut < fin && Blanc(t[debut]))
        ++debut;
    while (fin > debut && Blanc(t[fin - 1]))
        --fin;
    if (debut == fin) {
        e.Genre = TGenreErreur::Vide;
        return e;
    }
    // Characters before the first one kept: "\r\n" and a surrogate pair count one.
    std::size_t place = 0;
    for (std::size_t i = 0; i < debut; ++i)
        if (!(t[i] == u'\n' && i > 0 && t[i - 1] == u'\r'))
            ++place;
    bool nonNul = false;
    for (std::size_t i = debut; i < fin; ++i) {
        const char16_t c = t[i];
        ++place;
        if (c >= u'0' && c <= u'9') {
            nonNul = nonNul || c != u'0';
            continue;
        }
        e.Genre = TGenreErreur::PasEntier;
        e.Position = place;
        e.Caractere = c;
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < fin && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF)
            e.Caractere = 0x10000 + ((char32_t{c} - 0xD800) << 10) + (t[i + 1] - 0xDC00);
        else if (c == u'\r' && i + 1 < fin && t[i + 1] == u'\n')
            e.Caractere = u'\n';
        return e;
    }
    if (!nonNul)
        e.Genre = TGenreErreur::Zero;
    else
        e.Boite = TBoiteSaisie::Aucune;
    return e;
}

// Both texts hold positive numbers (no leading blanks or zeros counted): whether num < den,
// by length, then digit by digit.
bool Inferieur(std::u16string_view num, std::u16string_view den)
{
    auto chiffres = [](std::u16string_view t) {
        std::size_t debut = 0, fin = t.size();
        while (debut < fin && (Blanc(t[debut]) || t[debut] == u'0'))
            ++debut;
        while (fin > debut && Blanc(t[fin - 1]))
            --fin;
        return t.substr(debut, fin - debut);
    };
    const std::u16string_view a = chiffres(num), b = chiffres(den);
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

// How the sentence names a character: "l'espace", "le saut de ligne", "le caractère U+0007"
// for the invisible ones, « x » for the others.
Texte NomDe(char32_t c)
{
    if (c == U' ')
        return LoadStr(Chaine::NomEspace);
    if (c == U'\n' || c == U'\r')
        return LoadStr(Chaine::NomSautDeLigne);
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFEFF || (c >= 0xD800 && c <= 0xDFFF)
        || (c >= 0x2000 && c <= 0x200F) || c == 0x00A0 || (c >= 0x2028 && c <= 0x202F)) {
        static const char16_t hex[] = u"0123456789ABCDEF";
        Texte code;
        for (int decalage = c > 0xFFFF ? 20 : 12; decalage >= 0; decalage -= 4)
            code += hex[(c >> decalage) & 0xF];
        return FormatStr(Chaine::NomCaractere, {code});
    }
    Texte lettre;
    if (c > 0xFFFF) {
        lettre += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        lettre += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
        lettre += static_cast<char16_t>(c);
    }
    return FormatStr(Chaine::CaractereCite, {lettre});
}

Texte Nombre(std::size_t n)
{
    Texte t;
    do {
        t.insert(t.begin(), static_cast<char16_t>(u'0' + n % 10));
        n /= 10;
    } while (n != 0);
    return t;
}

}  // namespace

Texte NomDuCaractere(char32_t c) { return NomDe(c); }

TErreurSaisie DiagnostiquerSaisie(const Texte& texteNum, const Texte& texteDen)
{
    if (TErreurSaisie e = Boite(texteNum, TBoiteSaisie::Numerateur); e.Boite != TBoiteSaisie::Aucune)
        return e;
    if (TErreurSaisie e = Boite(texteDen, TBoiteSaisie::Denominateur); e.Boite != TBoiteSaisie::Aucune)
        return e;
    if (Inferieur(texteNum, texteDen))
        return {};
    return {TBoiteSaisie::Numerateur, TGenreErreur::PasInferieur};
}

Texte TexteErreurSaisie(const TErreurSaisie& e)
{
    const int b = e.Boite == TBoiteSaisie::Denominateur ? 1 : 0;
    switch (e.Genre) {
    case TGenreErreur::Aucune:
        break;
    case TGenreErreur::Vide:
        return LoadStr(TexteVide[b]);
    case TGenreErreur::PasEntier:
        return FormatStr(TextePasEntier[b], {NomDe(e.Caractere), Nombre(e.Position)});
    case TGenreErreur::Zero:
        return LoadStr(TexteZero[b]);
    case TGenreErreur::PasInferieur:
        return LoadStr(Chaine::FractionPasInferieure);
    }
    return {};
}
