#!/bin/sh
# The smallest address-space limit (`ulimit -v`) under which a whole
# decomposition completes, against its peak resident memory: ours
# (nilfrac-decompose, whose budget refuses a step that would not fit, and
# which maps little that it does not use) beside the GMP peer's, on a few
# fractions (NILFRAC_BENCH_ESPACE, default 25/693551; 27/18294823 adds about
# twenty minutes, the peer's). A run is complete when it exits 0 with the
# output of a run without a limit; the limit is bisected to 1 % of the peak,
# between nothing and four times the peak plus 256 MiB. The exit statuses of
# the runs that did not complete are listed: ours should only stop with 5
# (Chaine::LimiteEspace) or 3 (Chaine::MessageMemoire). Builds nothing: `make bench` builds first.
# NILFRAC_BUILD: the build folder.
set -eu
. scripts/commun.sh
b=$construction/bench
cas=${NILFRAC_BENCH_ESPACE:-25/693551}
for x in nilfrac-decompose nilfrac-decompose-gmp nilfrac-mesure; do
    if [ ! -x "$b/$x" ]; then
        echo "$b/$x manque : construisez d'abord (make)." >&2
        exit 1
    fi
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# limite NOM NUM DEN PIC: the smallest limit in KiB found, in $limite; the
# exit statuses of the runs that did not complete, in $statuts.
limite() {
    bas=0
    haut=$(($4 * 4 + 262144))
    pas=$(($4 / 100 + 1))
    statuts=
    while [ $((haut - bas)) -gt "$pas" ]; do
        milieu=$(((bas + haut) / 2))
        s=0
        sh -c "ulimit -v $milieu && exec \"\$0\" \"\$@\"" "$b/$1" "$2" "$3" \
            >"$tmp/essai" 2>/dev/null || s=$?
        if [ "$s" = 0 ] && cmp -s "$tmp/essai" "$tmp/$1"; then
            haut=$milieu
        else
            bas=$milieu
            case " $statuts " in *" $s "*) ;; *) statuts="$statuts $s" ;; esac
        fi
    done
    limite=$haut
}

echo "Plus petite limite d'espace d'adressage où le calcul aboutit, contre son pic de"
echo "mémoire résidente (kio ; rapport = limite / pic ; statuts des essais refusés)"
printf '%-12s %12s %12s %7s %10s   %12s %12s %7s %10s\n' fraction "nous limite" "nous pic" rapport statuts \
    "GMP limite" "GMP pic" rapport statuts
for f in $cas; do
    num=${f%/*}
    den=${f#*/}
    ligne=$(printf '%-12s' "$f")
    for p in nilfrac-decompose nilfrac-decompose-gmp; do
        "$b/nilfrac-mesure" 3600 "$tmp/$p" "$b/$p" "$num" "$den" >"$tmp/mesure" 2>/dev/null
        read -r t pic nf statut <"$tmp/mesure"
        limite "$p" "$num" "$den" "$pic"
        rapport=$(awk -v a="$limite" -v b="$pic" 'BEGIN { printf "%.2f", a / b }')
        if [ "$p" = nilfrac-decompose ]; then
            ligne="$ligne $(printf '%12s %12s %7s %10s' "$limite" "$pic" "$rapport" "${statuts# }")"
        else
            ligne="$ligne   $(printf '%12s %12s %7s %10s' "$limite" "$pic" "$rapport" "${statuts# }")"
        fi
    done
    echo "$ligne"
done
