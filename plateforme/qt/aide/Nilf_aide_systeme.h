// The viewer that shows the program's help file on this system: on Windows the
// system's HTML Help viewer (Nilf_aide_windows.cpp), elsewhere the program's
// own help window, TFenetreAide (Nilf_aide_posix.cpp).
#pragma once

#include <memory>

#include "Nilf_application.h"

std::unique_ptr<TAfficheurAide> AfficheurAideSysteme();
