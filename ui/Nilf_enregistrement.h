// Saving the output memo to a file the user named.
#pragma once

#include <QString>

#include "Nilf_memo.h"
#include "Nilf_texte.h"

// Writes the whole text of `memo` to `chemin` as UTF-8 with "\n" line breaks (those the memo
// stores). The bytes go to a file beside it that replaces the named one only once complete:
// on any failure an earlier file of that name is left as it was, and nothing new remains.
// Memory: one piece of the text at a time, O(1) beside the memo; time O(size of the text).
// Returns an empty text when the file is written, else what the system answered, in French
// (TexteErreurSysteme).
Texte EnregistrerMemo(const TMemo& memo, const QString& chemin);

// For tests, which run with every right: the next save fails once its file is half written,
// as if the system had answered `code` (a system code, as ErreurSysteme gives). 0: no
// failure.
void SimulerEchecEnregistrement(int code);
