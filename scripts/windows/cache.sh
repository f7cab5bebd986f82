# Sourced by the Windows build scripts: where the libraries built for Windows
# are kept, outside any clone, so that every clone and every CI run on this
# machine reuses them. NILFRAC_CACHE chooses another folder.
if [ -n "${NILFRAC_CACHE:-}" ]; then
    cache=$NILFRAC_CACHE
elif [ -n "${XDG_CACHE_HOME:-}" ]; then
    cache=$XDG_CACHE_HOME/nilfrac
elif [ "$(id -u)" -eq 0 ]; then
    cache=/var/cache/nilfrac
else
    cache=$HOME/.cache/nilfrac
fi
mkdir -p "$cache"

# cle NAME VERSION FILES...: the folder name of one library's build, its
# version and the hash of what makes it (scripts, patches, options).
cle() {
    nom=$1; version=$2; shift 2
    empreinte=$(cat "$@" | sha256sum | cut -c1-12)
    echo "$nom-$version-$empreinte"
}
