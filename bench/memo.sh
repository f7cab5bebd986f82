#!/bin/sh
# The output memo (TMemo) beside a QPlainTextEdit of the same size and font, on
# results of 10^4 to 13 million characters: append and show, new width, go to
# the end, copy everything, save to a file (time and memory beyond the text),
# memory per character, the undo history's bytes after the append; then the
# whole window from F9 to the result of 22/26753 on the screen beside the GMP
# peer of bench/decompose. Then the edit box (TEdit) beside a QLineEdit whose
# length limit is raised, holding 10^6 and 10^7 digits: paste, keys, caret
# moves, repaint, memory per character. Offscreen platform.
# NILFRAC_BENCH_FOIS: runs of each memo or edit box case (median; default 3);
# NILFRAC_BENCH_DELAI_PAIR: seconds after which a QPlainTextEdit or QLineEdit
# case is stopped and shown as "> N s" (default 15 and 90).
# Builds nothing: `make bench` builds first. NILFRAC_BUILD: the build folder.
set -eu
b=${NILFRAC_BUILD:-build}/bench
for p in nilfrac-memo nilfrac-edit; do
    if [ ! -x "$b/$p" ]; then
        echo "$b/$p manque : construisez d'abord (make)." >&2
        exit 1
    fi
done
code=0
QT_QPA_PLATFORM=offscreen "$b/nilfrac-memo" || code=1
QT_QPA_PLATFORM=offscreen "$b/nilfrac-edit" || code=1
exit $code
