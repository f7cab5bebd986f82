// The program as a whole: start-up, the event loop and the end.
#pragma once

#include <functional>

// Runs Nilfrac: returns 1 when no display can be opened, 0 otherwise. `apresCreation`, when
// given, runs once the windows exist and before the event loop starts (for the tests).
int ProgrammeNilfrac(int& argc, char** argv, const std::function<void()>& apresCreation = {});
