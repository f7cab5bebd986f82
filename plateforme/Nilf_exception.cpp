// The general exception class (Nilf_exception.h).
#include "Nilf_exception.h"

#include <utility>

#include "Nilf_chaines.h"

Exception::Exception(Texte message)
    : FMessage(std::move(message)), FUtf8(VersUtf8(FMessage))
{
}

Exception Exception::CreateRes(int numero)
{
    return Exception(LoadStr(numero));
}
