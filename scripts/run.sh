#!/bin/sh
# Builds the Release build if needed and starts the program from it.
set -eu
p=${NILFRAC_BUILD:-build}
sh scripts/build.sh "$p"
exec "$p/nilfrac"
