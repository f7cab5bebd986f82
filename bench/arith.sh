#!/bin/sh
# Product and division of Nilfrac's numbers next to GMP, then the timings
# behind the method thresholds and the transforms' cache blocks. NILFRAC_BUILD is the build folder.
set -eu
. scripts/commun.sh
p=$construction
for x in nilf_arith nilf_calibrage; do
    if [ ! -x "$p/bench/$x" ]; then
        echo "$p/bench/$x manque (GMP, paquet libgmp-dev ?)" >&2
        exit 1
    fi
done
"$p/bench/nilf_arith"
echo
"$p/bench/nilf_calibrage"
