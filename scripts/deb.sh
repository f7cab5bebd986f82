#!/bin/sh
# Makes the Debian package of the Release build (nilfrac_VERSION_ARCH.deb in BUILD/paquet).
set -eu
p=${NILFRAC_BUILD:-build}
sh scripts/build.sh "$p"
cpack --config "$p/CPackConfig.cmake" -G DEB >/dev/null
ls "$p"/paquet/nilfrac_*.deb
