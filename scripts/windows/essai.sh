#!/bin/sh
# The Windows packages tried as a new user would, under Wine and Xvfb, in a
# fresh Wine prefix: the installer's pages gone through with Return, each one
# photographed, the program started by the finish page's "Lancer Nilfrac"
# (through Explorer, with the user's rights), the uninstall entry read back,
# 22/26753 typed and F9, the memo copied through
# the clipboard and compared with the Linux driver's output, F1, the about box,
# Ctrl+S into a folder with an accented name, then the uninstaller; then the
# silent install (/S) and uninstall once more. Screenshots
# go to DIR/essai/*.png. As root it installs the Debian packages it needs
# (xdotool, xclip, x11-apps for xwd, netpbm); otherwise it names them.
# Usage: essai.sh [DIR] (after make windows and make)
set -eu
cd "$(dirname "$0")/../.."
. scripts/commun.sh
manquants=$(paquets_manquants xdotool xclip x11-apps netpbm xvfb)
if [ -n "$manquants" ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Installez d'abord : sudo apt-get install -y$manquants" >&2
        exit 1
    fi
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $manquants >/dev/null
fi
dir=${1:-build-windows}
essai=$(pwd)/$dir/essai
rm -rf "$essai" && mkdir -p "$essai"
export WINEPREFIX=$essai/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
unset WINEPATH WINEQT_QPA_PLATFORM QT_QPA_PLATFORM
ecran=:$((90 + $$ % 9))
Xvfb "$ecran" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$ecran
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT INT TERM
sleep 1
wineboot --init >/dev/null 2>&1 || true
wineserver -w

photo() {  # photo NOM: the whole screen as DIR/essai/NOM.png
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$essai/$1.png"
}
fenetre_nommee() {  # fenetre_nommee MOTIF: the first window whose name matches MOTIF, waited for 30 s; empty if none
    for _ in $(seq 60); do
        f=$(xdotool search --name "$1" 2>/dev/null | head -1) && [ -n "$f" ] && echo "$f" && return
        sleep 0.5
    done
}
ok=0
verifier() {  # verifier TEXTE CONDITION...
    quoi=$1
    shift
    if "$@"; then echo "oui  $quoi"; else echo "NON  $quoi"; ok=1; fi
}

programmes=$WINEPREFIX/drive_c/Program\ Files/Nilfrac
cle='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Nilfrac'
valeur() {  # valeur NOM: the uninstall entry's text value NOM
    wine reg query "$cle" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_SZ *//p"
}
installe() {  # the installed files, Start-menu entry and uninstall entry
    verifier "$1 dans Program Files\\Nilfrac" test -f "$programmes/nilfrac.exe"
    verifier "entrée du menu Démarrer" sh -c "find '$WINEPREFIX/drive_c' -name 'Nilfrac.lnk' | grep -q ."
    verifier "désinstalleur inscrit dans la liste des programmes" \
        sh -c "wine reg query '$cle' /v DisplayVersion 2>/dev/null | grep -q 2.1.0"
}
# The installer's pages: the licence (J'accepte), the folder (Installer), the finish page
# (Fermer, "Lancer Nilfrac" checked), each one's default button taken with Return.
wine "$dir/paquet/nilfrac-2.1.0-setup.exe" >/dev/null 2>&1 &
installateur=$(fenetre_nommee '^Installation de Nilfrac')
verifier "installateur ouvert" test -n "$installateur"
for page in licence dossier; do
    sleep 1
    photo "installation-$page"
    xdotool windowactivate --sync "$installateur" 2>/dev/null || true
    xdotool key Return
done
for _ in $(seq 60); do
    [ -f "$programmes/desinstaller.exe" ] && break
    sleep 0.5
done
sleep 2
photo installation-fin
xdotool windowactivate --sync "$installateur" 2>/dev/null || true
xdotool key Return
installe "installé par ses pages"
# The publisher read from the entry exported in UTF-16 (the console would show its É in its
# code page).
wine reg export "$cle" "$(winepath -w "$essai/desinstallation.reg")" /y >/dev/null 2>&1 || true
verifier "entrée de désinstallation : éditeur « Équipe Nilfrac »" \
    sh -c "iconv -f UTF-16 -t UTF-8 '$essai/desinstallation.reg' | tr -d '\r' | grep -qxF '\"Publisher\"=\"Équipe Nilfrac\"'"
aide=$(valeur HelpLink) date_installation=$(valeur InstallDate)
verifier "entrée de désinstallation : lien d'aide « $aide »" \
    test "$aide" = 'C:\Program Files\Nilfrac\Nilfrac.chm'
verifier "entrée de désinstallation : date d'installation « $date_installation »" \
    test "$date_installation" = "$(date +%Y%m%d)"

# The window that the finish page's "Lancer Nilfrac" opened.
fenetre=$(fenetre_nommee '^Nilfrac$')
verifier "fenêtre « Nilfrac » ouverte" test -n "$fenetre"
xdotool windowactivate --sync "$fenetre" 2>/dev/null || xdotool windowfocus "$fenetre"
sleep 1
photo fenetre
# The numerator's box has the focus first; Tab goes to the denominator's.
xdotool type --delay 50 22
xdotool key Tab
xdotool type --delay 50 26753
debut=$(date +%s.%N)
xdotool key F9
sleep 4
photo resultat
# Into the memo (Tab from the denominator's box), everything selected and copied.
xdotool key Tab ctrl+a ctrl+c
sleep 1
xclip -o -selection clipboard >"$essai/memo.txt" 2>/dev/null || true
build/bench/nilfrac-decompose 22 26753 2>/dev/null | tr -d '\r' >"$essai/linux.txt"
tr -d '\r' <"$essai/memo.txt" >"$essai/memo-lf.txt"
# The memo starts with one empty line; the driver prints what it gains.
verifier "mémo copié par le presse-papiers : sa ligne vide, puis nilfrac-decompose 22 26753 octet pour octet ($(wc -c <"$essai/linux.txt") octets)" \
    sh -c "printf '\n' | cat - '$essai/linux.txt' | cmp -s - '$essai/memo-lf.txt'"

# Ctrl+S into C:\Données (the save dialog is the system's).
mkdir -p "$WINEPREFIX/drive_c/Données"
xdotool key ctrl+s
sleep 3
photo enregistrer
# The dialog's file name box, its proposed name replaced.
xdotool mousemove 430 468 click --repeat 3 1
xdotool key ctrl+a
xdotool type --delay 30 'C:\Données\sortie.txt'
xdotool key Return
sleep 3
verifier "Ctrl+S dans C:\\Données : le fichier est le mémo" \
    sh -c "tr -d '\r' <'$WINEPREFIX/drive_c/Données/sortie.txt' | cmp -s - '$essai/memo-lf.txt'"

# The about box from the "?" menu, then closed with Return (its default button).
xdotool mousemove 56 32 click 1
sleep 1
xdotool key Down Down Return
sleep 2
photo apropos
xdotool key Return
sleep 1

# F1: the help file's table of contents in the system's viewer, closed with Alt+F4.
xdotool mousemove 300 300 click 1
xdotool key F1
sleep 4
photo aide
xdotool key alt+F4
sleep 1
xdotool mousemove 300 300 click 1
xdotool key ctrl+q 2>/dev/null || true
wineserver -k 2>/dev/null || true
sleep 1
wine "$programmes/desinstaller.exe" /S
sleep 3
wineserver -w
verifier "désinstallé : Program Files\\Nilfrac parti" test ! -e "$programmes"
verifier "désinstallé : plus d'entrée au menu Démarrer" \
    sh -c "! find '$WINEPREFIX/drive_c' -name 'Nilfrac.lnk' | grep -q ."
verifier "désinstallé : plus dans la liste des programmes" \
    sh -c "! wine reg query '$cle' >/dev/null 2>&1"

# The silent install and uninstall.
wine "$dir/paquet/nilfrac-2.1.0-setup.exe" /S
wineserver -w
installe "installé sans question (/S)"
wine "$programmes/desinstaller.exe" /S
sleep 3
wineserver -w
verifier "désinstallé sans question (/S)" test ! -e "$programmes"
ls "$essai"/*.png
exit $ok
