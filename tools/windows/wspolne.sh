# Sourced by the Windows scripts: where the toolkit is, and how Windows programs run here.
# shellcheck shell=sh

repo=$(cd "$(dirname "$0")/../.." && pwd)
triplet=x86_64-w64-mingw32
# The unit tests that build for Windows and run under Wine. The others need what Windows lacks
# (named pipes, links and byte names in folders, glibc's mallinfo2, a POSIX shell as the browser) or what Wine lacks (a
# Windows recorder of the test server's sink for the tests that listen), see the README.
testy_windows="tst_katalog tst_prezentacja tst_stan_programu tst_obrazek tst_granica"

# The toolkit made by toolkit.sh: $ZOBRILO_WIN_TOOLKIT, else a prebuilt copy placed beside the
# repository for CI, else where toolkit.sh puts it by default. Empty when there is none.
znajdz_toolkit() {
    for t in "${ZOBRILO_WIN_TOOLKIT:-}" "$repo/../shared/windows-toolkit" "$HOME/.cache/zobrilo/windows-toolkit"; do
        if [ -n "$t" ] && [ -f "$t/lib/cmake/Qt6/Qt6Config.cmake" ] && [ -f "$t/lib/pkgconfig/sndfile.pc" ]; then
            (cd "$t" && pwd)
            return 0
        fi
    done
    return 1
}

# Installs the Debian packages named that are missing.
zainstaluj() {
    brak=""
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || brak="$brak $p"
    done
    [ -z "$brak" ] && return 0
    echo "installing:$brak"
    if [ "$(id -u)" -eq 0 ]; then jako_root=""; else jako_root="sudo"; fi
    $jako_root apt-get -o DPkg::Lock::Timeout=1200 update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $jako_root apt-get -o DPkg::Lock::Timeout=1200 install -y -q --no-install-recommends $brak
}

# A Unix path as Wine names it (its Z: drive is the root of the Unix file system).
sciezka_wine() {
    printf 'Z:%s' "$1" | tr / '\\'
}

# Wine's set-up for the programs of the toolkit: a prefix of its own, the toolkit's DLLs and
# the compiler's runtime on PATH, no prompts for components that nothing here needs.
srodowisko_wine() {
    toolkit=$1
    export WINEPREFIX="${ZOBRILO_WINEPREFIX:-$HOME/.cache/zobrilo/wine}"
    export WINEDEBUG="${WINEDEBUG:--all}"
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    gcc_dll=$(dirname "$($triplet-g++-posix -print-file-name=libstdc++-6.dll)")
    WINEPATH="$(sciezka_wine "$toolkit/bin");$(sciezka_wine "$gcc_dll");$(sciezka_wine "/usr/$triplet/lib")"
    export WINEPATH
    # Qt's offscreen platform reads fonts with FreeType from one folder on Windows: the build
    # machine's, gathered in one place, as fontconfig gives them to the Linux tests.
    fonty="${ZOBRILO_WINEPREFIX:-$HOME/.cache/zobrilo/wine}-fonty"
    if [ ! -d "$fonty" ]; then
        mkdir -p "$fonty"
        find /usr/share/fonts -type f \( -iname '*.ttf' -o -iname '*.otf' -o -iname '*.ttc' \) \
            -exec ln -sf {} "$fonty/" \;
    fi
    QT_QPA_FONTDIR=$(sciezka_wine "$fonty")
    export QT_QPA_FONTDIR
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        echo "wine: making the prefix $WINEPREFIX"
        wineboot -i >/dev/null 2>&1 || true
        wineserver -w
    fi
}
