# Sourced: environnement_wine DIR QT sets the Wine environment of the Windows build DIR whose
# toolkit is installed in QT, as wine.sh reads it: the build's own Wine prefix, and the
# toolkit's and MinGW's DLLs on Wine's path.
environnement_wine() {
    NILFRAC_WINEPREFIX=$(cd "$1" && pwd)/wine
    NILFRAC_WINEPATH="$2/bin;$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)");/usr/x86_64-w64-mingw32/lib"
    export NILFRAC_WINEPREFIX NILFRAC_WINEPATH
}
