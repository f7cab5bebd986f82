// What both peers of nilfrac-decompose do, each on its library's integers:
// read a proper fraction given in plain decimal, run the greedy steps, append
// each denominator's decimal digits to the line ("NUM/DEN = 1/d1+1/d2...",
// CR LF) and write the whole line to standard output. Turning each
// denominator into decimal text is part of their work, as it is of ours.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// s += separateur + the digits that ecrire(buffer) writes, NUL-terminated, into
// a buffer of taille + 1 bytes (taille: the digits' count, exact or one more).
template <class F>
void AjouterDecimal(std::string& s, const char* separateur, std::size_t taille, F&& ecrire)
{
    const std::size_t debut = s.size();
    const std::size_t ns = std::strlen(separateur);
    s.resize(debut + ns + taille + 1);
    std::memcpy(&s[debut], separateur, ns);
    ecrire(&s[debut + ns]);
    s.resize(debut + ns + std::strlen(&s[debut + ns]));
}

// Writes s whole to standard output; false on a write error.
inline bool Ecrire(const std::string& s)
{
    std::size_t fait = 0;
    while (fait < s.size()) {
        const ssize_t n = write(STDOUT_FILENO, s.data() + fait, s.size() - fait);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        fait += static_cast<std::size_t>(n);
    }
    return true;
}

// The peer's whole run on argv = {name, NUM, DEN}; returns its exit status:
// 0 written, 1 not a proper fraction, 2 wrong arguments, 4 output refused.
// P names the library's integers: P::Entier (an array of one, as mpz_t and
// fmpz_t are), P::Nom (the program's name) and, each the library's call,
//   Initialiser(x), Liberer(x), Lire(x, texte) (false unless decimal),
//   Signe(x), Comparer(x, y), DivisionPlancher(q, r, a, b) (a = q*b + r,
//   0 <= r < b), PlusUn(x), Multiplier(x, y) (x *= y), Soustraire(x, y)
//   (x -= y), Chiffres(x) (decimal digits, exact or one more) and
//   Decimal(texte, x) (the digits, NUL-terminated).
template <class P>
int DecomposerPair(int argc, char** argv)
{
    typename P::Entier num, den, q, r;
    P::Initialiser(num);
    P::Initialiser(den);
    P::Initialiser(q);
    P::Initialiser(r);
    if (argc != 3 || !P::Lire(num, argv[1]) || !P::Lire(den, argv[2])) {
        std::fprintf(stderr, "usage : %s NUMÉRATEUR DÉNOMINATEUR\n", P::Nom);
        return 2;
    }
    if (P::Signe(num) <= 0 || P::Comparer(num, den) >= 0) {
        std::fprintf(stderr, "%s : il faut 0 < NUMÉRATEUR < DÉNOMINATEUR\n", P::Nom);
        return 1;
    }
    std::string s;
    const auto ajouter = [&](const char* separateur, const typename P::Entier& x) {
        AjouterDecimal(s, separateur, P::Chiffres(x), [&](char* d) { P::Decimal(d, x); });
    };
    ajouter("", num);
    ajouter("/", den);
    const char* separateur = " = 1/";
    // den = q*num + r, 0 <= r < num: the term is 1/q when r = 0, else 1/(q+1),
    // and num/den - 1/(q+1) = (num - r)/(den*(q+1)), with 0 < num - r < num.
    for (;;) {
        P::DivisionPlancher(q, r, den, num);
        if (P::Signe(r) == 0) {
            ajouter(separateur, q);
            break;
        }
        P::PlusUn(q);
        ajouter(separateur, q);
        separateur = "+1/";
        P::Multiplier(den, q);
        P::Soustraire(num, r);
    }
    s += "\r\n";
    P::Liberer(num);
    P::Liberer(den);
    P::Liberer(q);
    P::Liberer(r);
    return Ecrire(s) ? 0 : 4;
}
