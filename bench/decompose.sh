#!/bin/sh
# The whole decomposition of a few fractions, ours (nilfrac-decompose) beside
# GMP's (nilfrac-decompose-gmp), in one run: both outputs compared byte for
# byte, then wall-clock time and peak memory of each whole process and our
# share of the peer's. Times are medians of NILFRAC_BENCH_FOIS runs (default 3;
# a single run once a case takes over 10 s); a run still going after
# NILFRAC_BENCH_DELAI seconds (default 120) is stopped and shown as "> N s".
# Builds nothing: `make bench` builds first. NILFRAC_BUILD: the build folder.
set -eu
b=${NILFRAC_BUILD:-build}/bench
fois=${NILFRAC_BENCH_FOIS:-3}
delai=${NILFRAC_BENCH_DELAI:-120}
for x in nilfrac-decompose nilfrac-decompose-gmp nilfrac-mesure; do
    if [ ! -x "$b/$x" ]; then
        echo "$b/$x manque : construisez d'abord (make)." >&2
        exit 1
    fi
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# mesurer NOM NUM DEN: runs $b/NOM up to $fois times, output in $tmp/NOM;
# sets secondes (median, or "> delai"), kio (peak of the runs) and statut.
mesurer() {
    : >"$tmp/temps"
    kio=0
    statut=0
    i=0
    while [ "$i" -lt "$fois" ]; do
        "$b/nilfrac-mesure" "$delai" "$tmp/$1" "$b/$1" "$2" "$3" >"$tmp/mesure" 2>/dev/null
        read -r t k statut <"$tmp/mesure"
        [ "$k" -gt "$kio" ] && kio=$k
        if [ "$statut" = delai ]; then
            secondes="> $delai"
            return
        fi
        echo "$t" >>"$tmp/temps"
        i=$((i + 1))
        if awk -v t="$t" 'BEGIN { exit !(t > 10) }'; then
            break
        fi
    done
    n=$(wc -l <"$tmp/temps")
    secondes=$(sort -n "$tmp/temps" | sed -n "$(((n + 1) / 2))p")
}

part() {  # part A B: A / B, or "-" when either is not a number
    awk -v a="$1" -v b="$2" 'BEGIN {
        if (a ~ /^[0-9.]+$/ && b ~ /^[0-9.]+$/ && b > 0) printf "%.2f", a / b; else printf "-" }'
}

mio() {
    awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'
}

echo "Décomposition entière, nilfrac-decompose contre GMP (processus entier ; rapport = nous / GMP)"
printf '%-10s %10s %10s %7s   %9s %9s %7s   %s\n' \
    fraction "nous (s)" "GMP (s)" rapport "nous Mio" "GMP Mio" rapport sortie
ecarts=0
for f in 5/121 99/100 36/457 16/35201 18/15877 22/26753; do
    num=${f%/*}
    den=${f#*/}
    mesurer nilfrac-decompose-gmp "$num" "$den"
    t_gmp=$secondes k_gmp=$kio
    mesurer nilfrac-decompose "$num" "$den"
    t_nous=$secondes k_nous=$kio s_nous=$statut
    case $t_nous in
    ">"*) comparaison="non comparée (trop longue)" ;;
    *)
        if [ "$s_nous" != 0 ]; then
            comparaison="statut $s_nous"
            ecarts=$((ecarts + 1))
        elif cmp -s "$tmp/nilfrac-decompose" "$tmp/nilfrac-decompose-gmp"; then
            comparaison="identique, $(wc -c <"$tmp/nilfrac-decompose") octets"
        else
            comparaison="DIFFÉRENTE"
            ecarts=$((ecarts + 1))
        fi
        ;;
    esac
    case $t_nous in ">"*) r_t="> $(part "${t_nous#> }" "$t_gmp")" ;; *) r_t=$(part "$t_nous" "$t_gmp") ;; esac
    case $t_nous in ">"*) r_k="-" ;; *) r_k=$(part "$k_nous" "$k_gmp") ;; esac
    printf '%-10s %10s %10s %7s   %9s %9s %7s   %s\n' "$f" "$t_nous" "$t_gmp" "$r_t" \
        "$(mio "$k_nous")" "$(mio "$k_gmp")" "$r_k" "$comparaison"
done
[ "$ecarts" -eq 0 ]
