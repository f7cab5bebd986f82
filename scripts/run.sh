#!/bin/sh
# Starts the program from the Release build.
set -eu
p=${NILFRAC_BUILD:-build}
if [ ! -x "$p/nilfrac" ]; then
    echo "La fenêtre de Nilfrac n'existe pas encore dans cette version." >&2
    exit 1
fi
exec "$p/nilfrac"
