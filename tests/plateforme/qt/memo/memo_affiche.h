// A shown memo of 300 x 120 pixels with the focus, in a window with a known font.
#pragma once

#include "affiche.h"

class MemoAffiche : public Affiche<TMemo> {
protected:
    TMemo*& memo = w;
};
