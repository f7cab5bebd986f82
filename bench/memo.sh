#!/bin/sh
# The output memo (TMemo) beside a QPlainTextEdit of the same size and font, on
# results of 10^4 to 13 million characters: append and show, new width, go to
# the end, copy everything, save to a file (time and memory beyond the text),
# memory per character, the undo history's bytes after the append; then the
# whole window from F9 to the result of 22/26753 on the screen beside the GMP
# peer of bench/decompose. Offscreen platform.
# NILFRAC_BENCH_FOIS: runs of each memo case (median; default 3);
# NILFRAC_BENCH_DELAI_PAIR: seconds after which a QPlainTextEdit case is
# stopped and shown as "> N s" (default 15).
# Builds nothing: `make bench` builds first. NILFRAC_BUILD: the build folder.
set -eu
b=${NILFRAC_BUILD:-build}/bench
if [ ! -x "$b/nilfrac-memo" ]; then
    echo "$b/nilfrac-memo manque : construisez d'abord (make)." >&2
    exit 1
fi
QT_QPA_PLATFORM=offscreen exec "$b/nilfrac-memo"
