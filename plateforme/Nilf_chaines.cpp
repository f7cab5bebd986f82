#include "Nilf_chaines.h"

Texte LoadStr(int numero)
{
    for (std::size_t i = 0; i < NombreDeChaines; ++i)
        if (TableDesChaines[i].Numero == numero)
            return TableDesChaines[i].Texte;
    return Texte();
}
