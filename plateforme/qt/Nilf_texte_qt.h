// Conversions between the program's text and the toolkit's (both UTF-16).
#pragma once

#include <QString>

#include "Nilf_texte.h"

inline QString VersQString(const Texte& t)
{
    return QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size()));
}

inline Texte VersTexte(const QString& s)
{
    return Texte(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size()));
}
