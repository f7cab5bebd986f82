// The driver's check of result lines (nilfrac-decompose --verifier), and
// its report of a run's own check.
#pragma once

#include <cstdio>

#include "Nilf_texte.h"

struct TProgression;

// Reads result lines from `entree` (as the driver or the window write them,
// one line a result or one term a line, CR LF or LF, blank lines between
// them skipped) and writes to standard output, in French, one line for each
// result: exact, or what is wrong. The text is held in memory in blocks of
// 64 MiB while it is checked. Returns 0 when every result is exact, 1 when
// one is not (or there is none), 4 when the input cannot be read.
int VerifierEntree(std::FILE* entree);

// After a decomposition of `fraction` ("n/d"): what the check of its result
// found (in the run's figures `p`), on standard error.
void RapporterVerification(const Texte& fraction, const TProgression& p);
