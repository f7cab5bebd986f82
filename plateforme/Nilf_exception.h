// The general exception class: a UTF-16 message, usually a string-table entry.
#pragma once

#include <exception>
#include <string>

#include "Nilf_texte.h"

class Exception : public std::exception {
public:
    explicit Exception(Texte message);
    // The message is entry `numero` of the string table.
    static Exception CreateRes(int numero);

    const Texte& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    Texte FMessage;
    std::string FUtf8;
};
