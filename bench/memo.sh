#!/bin/sh
# The output memo (TMemo) beside a QPlainTextEdit of the same size and font, on
# results of 10^4 to 13 million characters: append and show, new width, go to
# the end, copy everything, save to a file (time and memory beyond the text),
# memory per character, the undo history's bytes after the append; then the
# whole window from F9 to the result of 22/26753 on the screen beside the GMP
# peer of bench/decompose. Then the edit box (TEdit) beside a QLineEdit whose
# length limit is raised, holding 10^6 and 10^7 digits: paste, keys, caret
# moves, repaint, memory per character. Then the window during 27/18294823 (27 terms, the last of
# 392 million digits, about half a minute): Ctrl+Z and close at random
# moments within the run (median and maximum of NILFRAC_BENCH_ARRETS stops each,
# default 10; target 0.2 s), Ctrl+Z while its result goes into the memo (until
# Chaine::Interruption's line stands in its place), the longest the event loop stood still while
# the result went into the memo (target 0.5 s), and the window's peak memory
# beside the headless driver's, also in bytes per digit of the last denominator
# (target 5 for the window, the memo's text included); then the result of 25/693551 (150
# million digits) pasted into the memo and checked with F7: the longest the event loop stood
# still (target 0.1 s) and Ctrl+Z within the check. NILFRAC_BENCH_REACTIVITE=0 leaves that part out.
# Offscreen platform.
# NILFRAC_BENCH_FOIS: runs of each memo or edit box case (median; default 3);
# NILFRAC_BENCH_DELAI_PAIR: seconds after which a QPlainTextEdit or QLineEdit
# case is stopped and shown as "> N s" (default 15 and 90).
# Builds nothing: `make bench` builds first. NILFRAC_BUILD: the build folder.
set -eu
. scripts/commun.sh
b=$construction/bench
for p in nilfrac-memo nilfrac-edit; do
    if [ ! -x "$b/$p" ]; then
        echo "$b/$p manque : construisez d'abord (make)." >&2
        exit 1
    fi
done
export QT_QPA_PLATFORM=offscreen
code=0
"$b/nilfrac-memo" || code=1
"$b/nilfrac-edit" || code=1
[ "${NILFRAC_BENCH_REACTIVITE:-1}" = 0 ] && exit $code

num=27
den=18294823
arrets=${NILFRAC_BENCH_ARRETS:-10}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
echo
echo "Fenêtre pendant $num/$den (secondes ; cible : arrêt et fermeture <= 0,2, affichage <= 0,5)"
printf '%-30s %9s %9s %6s\n' mesure médiane max fois
for mode in arret arret-ajout fermeture; do
    # The last line: "médiane M max X (N)".
    set -- $("$b/nilfrac-reactivite" "$mode" "$num" "$den" "$arrets" 2>/dev/null | tail -n 1 | tr -d '()') - - - - - -
    case $mode in
    arret) nom="Ctrl+Z jusqu'à la ligne 301" ;;
    arret-ajout) nom="Ctrl+Z pendant l'affichage" ;;
    *) nom="fermeture pendant le calcul" ;;
    esac
    printf '%-30s %9s %9s %6s\n' "$nom" "$2" "$4" "$5"
done
read -r gel_calcul gel_affichage caracteres pic_fenetre <<EOF_
$("$b/nilfrac-reactivite" affichage "$num" "$den" 2>/dev/null | tail -n 1)
EOF_
printf '%-30s %9s\n' "plus long gel pendant le calcul" "$gel_calcul"
printf '%-30s %9s   (%s caractères)\n' "plus long gel à l'affichage" "$gel_affichage" "$caracteres"
# Its result pasted into the memo and checked with F7 (a line of 150 million digits for
# 25/693551): the longest the event loop stood still during the check (target 0.1 s), and
# Ctrl+Z at random moments within it.
verif_num=25
verif_den=693551
"$b/nilfrac-reactivite" verification "$verif_num" "$verif_den" "$arrets" 2>/dev/null >"$tmp/verification" || code=1
set -- $(head -n 1 "$tmp/verification") - - - - - - - -
printf '%-30s %9s   (vérification de %s/%s collé : %s s)\n' "plus long gel, F7" "$7" "$verif_num" "$verif_den" "$2"
set -- $(tail -n 1 "$tmp/verification" | tr -d '()') - - - - - -
printf '%-30s %9s %9s %6s\n' "Ctrl+Z pendant F7" "$2" "$4" "$5"
read -r t pic_pilote statut <<EOF_
$("$b/nilfrac-mesure" 600 "$tmp/sortie" "$b/nilfrac-decompose" "$num" "$den" 2>/dev/null)
EOF_
# The last denominator's digits: what follows the output's last '/'.
chiffres=$(tr -d '\r\n' <"$tmp/sortie" | tr '/' '\n' | tail -n 1 | wc -c)
par_chiffre() { awk -v k="$1" -v n="$chiffres" 'BEGIN { if (n > 0) printf "%.2f", k * 1024 / n; else printf "-" }'; }
echo "Mémoire de pointe : fenêtre $((pic_fenetre / 1024)) Mio, nilfrac-decompose $((pic_pilote / 1024)) Mio," \
    "rapport $(awk -v a="$pic_fenetre" -v b="$pic_pilote" 'BEGIN { printf "%.2f", a / b }')"
echo "  par chiffre du dernier dénominateur ($chiffres chiffres) : fenêtre $(par_chiffre "$pic_fenetre") o," \
    "nilfrac-decompose $(par_chiffre "$pic_pilote") o (objectif fenêtre <= 5)"
exit $code
