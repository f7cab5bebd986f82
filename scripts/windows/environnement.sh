# Sourced: environnement_wine DIR QT sets the Wine environment of the Windows build DIR whose
# toolkit is installed in QT, as wine.sh reads it: the build's own Wine prefix, and the
# toolkit's and MinGW's DLLs on Wine's path.
#
# MinGW's runtime DLLs come stripped, as the packages ship them (paquet.sh), from DIR/mingw:
# Debian's copies keep their debugging sections (libstdc++-6.dll is 24 MB, 2 MB stripped),
# which Wine reads whole at every start, since their sections are not page-aligned for it to
# map: 0.12 s a start against 0.065 s stripped, for a program that only starts a thread and
# writes a line (0.03 s for one that needs no DLL).
environnement_wine() {
    gcc_dll=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
    mkdir -p "$1/mingw"
    for f in "$gcc_dll/libstdc++-6.dll" "$gcc_dll/libgcc_s_seh-1.dll" \
        /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll; do
        if [ ! -f "$1/mingw/${f##*/}" ] || [ "$f" -nt "$1/mingw/${f##*/}" ]; then
            x86_64-w64-mingw32-strip --strip-unneeded -o "$1/mingw/${f##*/}.tmp" "$f"
            mv "$1/mingw/${f##*/}.tmp" "$1/mingw/${f##*/}"
        fi
    done
    NILFRAC_WINEPREFIX=$(cd "$1" && pwd)/wine
    NILFRAC_WINEPATH="$2/bin;$(cd "$1/mingw" && pwd);/usr/x86_64-w64-mingw32/lib"
    export NILFRAC_WINEPREFIX NILFRAC_WINEPATH
}
