// What both peers of nilfrac-decompose do with their text: append a number's
// decimal digits after a separator, and write the whole line to standard output.
#pragma once

#include <unistd.h>

#include <cerrno>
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
