#!/bin/sh
# Runs a Windows program of the build under Wine, as CTest's emulator: in a Wine
# prefix of the build's own (NILFRAC_WINEPREFIX, made on first use), with the
# toolkit's and MinGW's DLLs on the path and no console noise. Wine passes no
# QT_* variable to the program: the platform comes through WINEQT_QPA_PLATFORM
# (offscreen unless told otherwise).
set -eu
: "${NILFRAC_WINEPREFIX:?}" "${NILFRAC_WINEPATH:?}"
export WINEPREFIX=$NILFRAC_WINEPREFIX WINEPATH=$NILFRAC_WINEPATH
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEQT_QPA_PLATFORM=${WINEQT_QPA_PLATFORM:-${QT_QPA_PLATFORM:-offscreen}}
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver -w
fi
exec wine "$@"
