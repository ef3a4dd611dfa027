#!/bin/bash
# Builds what a Windows build of Zobrilo links with, for x86_64-w64-mingw32, from Debian's own
# source packages: Qt 6 base (Core, Gui, Widgets, Test; the windows and offscreen platform
# plugins; the JPEG, ICO and GIF image plugins) and libsndfile with the codecs the workshop
# converts from (Ogg Vorbis, Opus, FLAC, MP3 through mpg123 and LAME); zlib and libjpeg for tests.
#
# Installs into $ZOBRILO_WIN_TOOLKIT (default ~/.cache/zobrilo/windows-toolkit); sources and build
# trees go to $ZOBRILO_WIN_TOOLKIT.work, which may be deleted afterwards. Runs once per machine
# (Qt alone is about 1,150 build steps); every finished step leaves a stamp and is skipped when
# run again, so a failed run goes on where it stopped; `toolkit.sh STEP...` runs only those steps.
# Needs root for the packages and the deb-src entry.
set -eEu -o pipefail

here=$(cd "$(dirname "$0")" && pwd)
toolkit=${ZOBRILO_WIN_TOOLKIT:-$HOME/.cache/zobrilo/windows-toolkit}
work=${toolkit}.work
stamps=$work/stamps
jobs=${ZOBRILO_JOBS:-2}
triplet=x86_64-w64-mingw32
toolchain=$here/mingw-w64.cmake
mkdir -p "$toolkit" "$work/src" "$stamps"
export ZOBRILO_WIN_TOOLKIT=$toolkit
# Gigabytes of objects built once: they would only push useful entries out of a shared cache.
export CCACHE_DISABLE=1
# pkg-config answers about the toolkit's libraries only, never the build machine's.
export PKG_CONFIG_LIBDIR=$toolkit/lib/pkgconfig PKG_CONFIG_PATH=
unset PKG_CONFIG_SYSROOT_DIR

# Named steps on the command line: only those are run (a library rebuilt after a fix, or the
# small libraries built beside Qt's long build).
only_steps=" $* "
start=$(date +%s)
step_name=""
finish() {
    status=$?
    took=$(( $(date +%s) - start ))
    if [ "$status" -ne 0 ]; then
        echo "toolkit: step '$step_name' failed (exit $status) after $((took / 60)) min $((took % 60)) s" >&2
    else
        if [ "$only_steps" = "  " ]; then
            echo "toolkit: ready in $toolkit ($((took / 60)) min $((took % 60)) s)"
        else
            echo "toolkit: steps$only_steps done ($((took / 60)) min $((took % 60)) s)"
        fi
    fi
}
trap finish EXIT

step() {
    step_name=$1
    shift
    if [ "$only_steps" != "  " ] && [ "${only_steps#* "$step_name" }" = "$only_steps" ]; then
        return
    fi
    if [ -e "$stamps/$step_name" ]; then
        echo "== $step_name: done in an earlier run"
        return
    fi
    echo "== $step_name"
    local t0
    t0=$(date +%s)
    "$@"
    touch "$stamps/$step_name"
    echo "== $step_name: $(( $(date +%s) - t0 )) s"
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
apt_get() {
    # Other installs may hold dpkg's lock for a while: wait for it rather than fail.
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1200 "$@"
}

packages="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
mingw-w64-x86-64-dev cmake ninja-build make pkg-config perl dpkg-dev
qt6-base-dev qt6-base-dev-tools"

install_packages() {
    local missing="" p
    for p in $packages; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    if [ -n "$missing" ]; then
        echo "installing:$missing"
        apt_get update -qq
        # shellcheck disable=SC2086
        apt_get install -y -q --no-install-recommends $missing
    fi
}

# `apt-get source` needs a deb-src twin of the archive's deb entry (Debian's images ship only
# the deb one): same URIs, suites, components and key.
add_deb_src() {
    local list=/etc/apt/sources.list.d/debian-zrodla.sources
    if apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx Sources; then
        echo "a deb-src entry is there already"
        return
    fi
    [ -r /etc/apt/sources.list.d/debian.sources ] || { echo "no /etc/apt/sources.list.d/debian.sources to twin" >&2; return 1; }
    sed -n 's/^Types:[[:space:]]*deb$/Types: deb-src/; /^#/d; p' /etc/apt/sources.list.d/debian.sources \
        | as_root tee "$list" >/dev/null
    echo "added $list:"
    cat "$list"
    apt_get update -qq
}

fetch_qt_sources() {
    fetch qt6-base
}
# QRegularExpression keeps its JIT stack in a thread_local with a destructor. With mingw-w64's
# emulated TLS that destructor can run after the thread's TLS block is freed: under Wine every
# thread that matched a pattern then crashes as it ends (in pcre2_jit_stack_free_16). A plain
# pointer has no destructor; the stack it rarely holds (a pattern past 32 KiB of JIT stack) is
# left to the thread's end.
patch_qt() {
    local f
    f=$(source_dir qt6-base)/src/corelib/text/qregularexpression.cpp
    sed -i -e 's/^static thread_local std::unique_ptr<pcre2_jit_stack_16, PcreJitStackFree> jitStacks;/static thread_local pcre2_jit_stack_16 *jitStacks = nullptr;/' \
        -e 's/return jitStacks\.get();/return jitStacks;/' \
        -e 's/jitStacks\.reset(\(.*\));$/jitStacks = \1;/' "$f"
    grep -q 'static thread_local pcre2_jit_stack_16 \*jitStacks = nullptr;' "$f"
    ! grep -q 'jitStacks\.' "$f"
}
fetch_sources() {
    fetch libsndfile libogg libvorbis flac opus zlib libjpeg-turbo
}
# The MP3 codecs separately, so that the rest is built while they are looked for.
fetch_mp3_sources() {
    fetch lame mpg123
}
fetch() {
    cd "$work/src"
    local p
    for p in "$@"; do
        if ls -d "$work/src/${p%%/*}"-[0-9]*/ >/dev/null 2>&1; then continue; fi
        # A mirror may lack a file of the newest version in one suite (a signature, a security
        # update's source) that another suite has.
        apt-get source -q "$p" || apt-get source -q "$p/bookworm" || apt-get source -q "$p/bookworm-security"
    done
}
source_dir() {
    local d
    d=$(ls -d "$work/src/$1"-[0-9]*/ | head -n1)
    echo "${d%/}"
}

cmake_cross() {
    cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$toolkit" "$@"
}

# The feature set is settled here once: changing a feature after a build recompiles half of Qt.
# OpenGL stays on: 6.4's windows platform plugin does not compile without it, and opengl32 is
# in every Windows. Tablet events are off: Debian's source leaves out wintab.h.
# DirectWrite 3 is off with Direct2D: 6.4's Gui builds its DirectWrite font database only with
# Direct2D, while the windows plugin asks for it whenever DirectWrite 3 is on, and fails to link.
qt_configure() {
    local src
    src=$(source_dir qt6-base)
    cmake_cross -S "$src" -B "$work/build/qtbase" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_direct2d=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_directwrite3=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_freetype=ON -DFEATURE_jpeg=ON -DFEATURE_ico=ON -DFEATURE_gif=ON -DFEATURE_png=ON
}
qt_build() { cmake --build "$work/build/qtbase" -j"$jobs"; }
qt_install() {
    cmake --install "$work/build/qtbase"
    local f
    for f in platforms/qwindows.dll platforms/qoffscreen.dll imageformats/qjpeg.dll imageformats/qico.dll; do
        [ -e "$toolkit/plugins/$f" ] || { echo "Qt's install lacks plugins/$f" >&2; return 1; }
    done
}

cmake_library() {
    local name=$1
    shift
    local src
    src=$(source_dir "$name")
    rm -rf "$work/build/$name"
    cmake_cross -S "$src" -B "$work/build/$name" -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF "$@"
    cmake --build "$work/build/$name" -j"$jobs"
    cmake --install "$work/build/$name"
}

autotools_library() {
    local name=$1
    shift
    local src
    src=$(source_dir "$name")
    rm -rf "$work/build/$name"
    mkdir -p "$work/build/$name"
    (
        cd "$work/build/$name"
        CC=$triplet-gcc-posix CXX=$triplet-g++-posix AR=$triplet-ar RANLIB=$triplet-ranlib \
            "$src/configure" --host=$triplet --prefix="$toolkit" "$@"
        make -j"$jobs"
        make install
    )
}

# zlib and libjpeg for the tests that write odd PNG and JPEG files byte by byte.
build_zlib() {
    # Debian's source leaves out win32/, of which the build wants only the DLL's version resource.
    local src
    src=$(source_dir zlib)
    mkdir -p "$src/win32"
    printf '1 VERSIONINFO\nFILEVERSION 1,2,13,0\nBEGIN\n BLOCK "VarFileInfo"\n BEGIN\n  VALUE "Translation", 0x409, 1200\n END\nEND\n' \
        >"$src/win32/zlib1.rc"
    cmake_library zlib
}
build_jpeg() {
    cmake_library libjpeg-turbo -DENABLE_SHARED=ON -DENABLE_STATIC=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
}
build_ogg() {
    cmake_library libogg -DINSTALL_DOCS=OFF
    # Its export list names the DLL "ogg.dll", which is what the libraries linked with it ask
    # for; CMake writes it as libogg.dll.
    cp "$toolkit/bin/libogg.dll" "$toolkit/bin/ogg.dll"
}
# Static, linked into libsndfile's DLL: its export lists for a DLL (win32/*.def) are in a form
# that GNU ld does not read.
build_vorbis() { cmake_library libvorbis -DBUILD_SHARED_LIBS=OFF; }
build_flac() {
    cmake_library flac -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOCS=OFF \
        -DINSTALL_MANPAGES=OFF -DWITH_OGG=ON -DWITH_STACK_PROTECTOR=OFF -DWITH_FORTIFY_SOURCE=OFF
}
# By its configure script: 1.3.1's source leaves out a file its CMake build includes. Static,
# linked into libsndfile's DLL. _FORTIFY_SOURCE given as 0 so that the script adds no level of
# its own: mingw-w64's checked string functions would need libssp in every program.
build_opus() {
    autotools_library opus --disable-shared --enable-static --disable-doc --disable-extra-programs \
        --disable-stack-protector CPPFLAGS=-D_FORTIFY_SOURCE=0
}
build_mpg123() {
    autotools_library mpg123 --enable-shared --disable-static --enable-modules=no --disable-network \
        --with-audio=dummy --with-default-audio=dummy
}
# LAME only encodes inside libsndfile's DLL: linked in statically, which also avoids 3.100's
# export list naming a function that does not exist on Windows.
build_lame() {
    autotools_library lame --disable-shared --enable-static --disable-frontend --disable-gtktest
}
build_sndfile() {
    cmake_library libsndfile -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DENABLE_CPACK=OFF \
        -DENABLE_EXTERNAL_LIBS=ON -DENABLE_MPEG=ON -DINSTALL_PKGCONFIG_MODULE=ON -DINSTALL_MANPAGES=OFF \
        -DENABLE_COMPATIBLE_LIBSNDFILE_NAME=ON
    # libsndfile leaves out a codec it does not find without a word: its configuration says.
    local config=$work/build/libsndfile/src/config.h
    grep -q '^#define HAVE_EXTERNAL_XIPH_LIBS 1' "$config" || { echo "libsndfile found no Ogg/Vorbis/FLAC/Opus" >&2; return 1; }
    grep -q '^#define HAVE_MPEG 1' "$config" || { echo "libsndfile found no mpg123/LAME" >&2; return 1; }
    [ -e "$toolkit/lib/pkgconfig/sndfile.pc" ] || { echo "libsndfile installed no sndfile.pc" >&2; return 1; }
}

main() {
    step packages install_packages
    step deb-src add_deb_src
    step qt-sources fetch_qt_sources
    step qt-patch patch_qt
    step qt-configure qt_configure
    step qt-build qt_build
    step qt-install qt_install
    step sources fetch_sources
    step zlib build_zlib
    step jpeg build_jpeg
    step ogg build_ogg
    step vorbis build_vorbis
    step flac build_flac
    step opus build_opus
    step mp3-sources fetch_mp3_sources
    step mpg123 build_mpg123
    step lame build_lame
    step sndfile build_sndfile
    step_name=""
}

# One line: bash has read all of it before the steps run, so the file may change meanwhile.
main "$@"; exit
