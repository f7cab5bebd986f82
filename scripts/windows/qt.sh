#!/bin/sh
# Cross-builds the toolkit for Windows from Debian's own source package of the
# version installed on this machine (whose moc, rcc and uic are the host tools),
# with only what the program and its tests use: Core, Gui, Widgets, Test, the
# windows platform and the Vista style. The result is kept in the cache
# (scripts/windows/cache.sh) under the toolkit's version and the hash of this
# script and the toolchain file; a second run finds it and does nothing.
# Prints the prefix of the installed toolkit on its last line.
set -eu
cd "$(dirname "$0")/../.."
. scripts/windows/cache.sh
jobs=${NILFRAC_JOBS:-$(nproc 2>/dev/null || echo 2)}

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
amont=${version%%+*}                     # 6.4.2
cle=$(cle qt6-base "$version" scripts/windows/qt.sh cmake/mingw-w64-x86_64.cmake)
prefixe=$cache/$cle
if [ -f "$prefixe/.fini" ]; then
    echo "$prefixe"
    exit 0
fi

# One build at a time per key, whatever the number of clones building.
exec 9>"$cache/$cle.verrou"
flock 9
if [ -f "$prefixe/.fini" ]; then
    echo "$prefixe"
    exit 0
fi

debut=$(date +%s)
travail=$cache/$cle.travail
rm -rf "$travail" "$prefixe"
mkdir -p "$travail"
# The source with Debian's patches, fetched and unpacked once per version.
sources=$cache/sources/qt6-base-$version
if [ ! -f "$sources/.fini" ]; then
    echo "Boîte à outils $amont pour Windows : sources Debian $version" >&2
    rm -rf "$sources" && mkdir -p "$sources"
    (cd "$sources" && apt-get source -qq --download-only "qt6-base=$version" >&2 &&
        dpkg-source -x qt6-base_*.dsc src >/dev/null)
    touch "$sources/.fini"
fi

# Off: what the program does not use (modules, OpenGL, image formats other than
# PNG, zstd), and the tablet events, whose headers the source package leaves out.
# INPUT_opengl=no: with only the feature off, the windows plugin still asks for
# dynamic GL.
cmake -G Ninja -S "$sources/src" -B "$travail/build" \
    -DCMAKE_TOOLCHAIN_FILE="$(pwd)/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefixe" \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF \
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_zstd=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF \
    >"$travail/configuration.log" 2>&1 || {
        tail -40 "$travail/configuration.log" >&2
        exit 1
    }
echo "Construction ($jobs tâches ; journal : $travail/construction.log)" >&2
cmake --build "$travail/build" -j"$jobs" >"$travail/construction.log" 2>&1 || {
    grep -B5 -A15 -m3 'error' "$travail/construction.log" >&2 || tail -40 "$travail/construction.log" >&2
    exit 1
}
cmake --install "$travail/build" >"$travail/installation.log" 2>&1
fin=$(date +%s)
echo "$version, $((fin - debut)) s sur $jobs tâches" >"$prefixe/.fini"
rm -rf "$travail"
echo "Boîte à outils prête en $((fin - debut)) s : $prefixe" >&2
echo "$prefixe"
