// The program's text (Nilf_texte.h).
#include "Nilf_texte.h"

#include <utility>

#include "Nilf_comptes.h"

std::u16string_view TrimVue(std::u16string_view texte)
{
    std::size_t debut = 0;
    std::size_t fin = texte.size();
    while (debut < fin && texte[debut] <= u' ')
        ++debut;
    while (fin > debut && texte[fin - 1] <= u' ')
        --fin;
    return texte.substr(debut, fin - debut);
}

Texte Trim(std::u16string_view texte)
{
    return Texte(TrimVue(texte));
}

std::string VersUtf8(std::u16string_view texte)
{
    std::string sortie;
    sortie.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        char32_t c = texte[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < texte.size()
            && texte[i + 1] >= 0xDC00 && texte[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (texte[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            sortie.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            sortie.push_back(static_cast<char>(0xC0 | (c >> 6)));
            sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            sortie.push_back(static_cast<char>(0xE0 | (c >> 12)));
            sortie.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            sortie.push_back(static_cast<char>(0xF0 | (c >> 18)));
            sortie.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            sortie.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return sortie;
}

Texte DepuisUtf8(std::string_view texte)
{
    Texte sortie;
    sortie.reserve(texte.size());
    std::size_t i = 0;
    const std::size_t n = texte.size();
    auto suite = [&](std::size_t j) {
        return j < n && (static_cast<unsigned char>(texte[j]) & 0xC0) == 0x80;
    };
    while (i < n) {
        const unsigned char o = static_cast<unsigned char>(texte[i]);
        char32_t c = 0xFFFD;
        std::size_t longueur = 1;
        if (o < 0x80) {
            c = o;
        } else if (o >= 0xC2 && o < 0xE0 && suite(i + 1)) {
            c = ((o & 0x1F) << 6) | (texte[i + 1] & 0x3F);
            longueur = 2;
        } else if (o >= 0xE0 && o < 0xF0 && suite(i + 1) && suite(i + 2)) {
            c = ((o & 0x0F) << 12) | ((texte[i + 1] & 0x3F) << 6) | (texte[i + 2] & 0x3F);
            longueur = 3;
            if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))
                c = 0xFFFD;
        } else if (o >= 0xF0 && o < 0xF5 && suite(i + 1) && suite(i + 2) && suite(i + 3)) {
            c = ((o & 0x07) << 18) | ((texte[i + 1] & 0x3F) << 12)
                | ((texte[i + 2] & 0x3F) << 6) | (texte[i + 3] & 0x3F);
            longueur = 4;
            if (c < 0x10000 || c > 0x10FFFF)
                c = 0xFFFD;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            sortie.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            sortie.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            sortie.push_back(static_cast<char16_t>(c));
        }
        i += longueur;
    }
    return sortie;
}

TTexteAscii::TTexteAscii(TTexteAscii&& autre) noexcept
    : FMorceaux(std::move(autre.FMorceaux)),
      FTaille(std::exchange(autre.FTaille, 0)),
      FOctets(std::exchange(autre.FOctets, 0))
{
    autre.FMorceaux.clear();
}

TTexteAscii& TTexteAscii::operator=(TTexteAscii&& autre) noexcept
{
    if (this != &autre) {
        comptes::Rendre(Proprietaire::Resultat, FOctets);
        FMorceaux = std::move(autre.FMorceaux);
        autre.FMorceaux.clear();
        FTaille = std::exchange(autre.FTaille, 0);
        FOctets = std::exchange(autre.FOctets, 0);
    }
    return *this;
}

TTexteAscii::~TTexteAscii()
{
    comptes::Rendre(Proprietaire::Resultat, FOctets);
}

void TTexteAscii::Ajouter(std::string morceau)
{
    if (morceau.empty())
        return;
    if (FMorceaux.size() == FMorceaux.capacity())
        FMorceaux.reserve(2 * FMorceaux.size() + 8);
    FTaille += morceau.size();
    FOctets += morceau.capacity();
    comptes::Prendre(Proprietaire::Resultat, morceau.capacity());
    FMorceaux.push_back(std::move(morceau));
}

std::vector<std::string> TTexteAscii::Extraire()
{
    comptes::Rendre(Proprietaire::Resultat, FOctets);
    FOctets = FTaille = 0;
    std::vector<std::string> morceaux = std::move(FMorceaux);
    FMorceaux.clear();
    return morceaux;
}

Texte TTexteAscii::EnTexte() const
{
    Texte texte(FTaille, u'\0');
    char16_t* d = texte.data();
    for (const std::string& m : FMorceaux)
        for (const char c : m)
            *d++ = static_cast<unsigned char>(c);
    return texte;
}
