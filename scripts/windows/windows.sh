#!/bin/sh
# make windows: the Windows build on Debian, from the packages it needs to the
# two packages it makes. The toolkit, chmlib and GoogleTest come from the
# cache outside the clone (built there the first time); then the program, its
# tests and the help file are cross-compiled into DIR (build-windows), every
# test runs under Wine, and DIR/paquet receives the installer and the zip.
# Usage: windows.sh [DIR]
set -eu
cd "$(dirname "$0")/../.."
dir=${1:-build-windows}
debut=$(date +%s)
sh scripts/windows/setup.sh
echo "== Windows : construction ($dir)"
sh scripts/windows/construire.sh "$dir"
echo "== Windows : tests sous Wine"
sh scripts/windows/tests.sh "$dir" "$(cat "$dir/boite-a-outils")"
echo "== Windows : paquets"
sh scripts/windows/paquet.sh "$dir"
echo "== Windows : fait en $(($(date +%s) - debut)) s"
