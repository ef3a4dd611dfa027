#!/bin/sh
# Installs what building and running Zobrilo needs on Debian 12, then configures and builds into
# build/. Sourced knowledge lives here once; run.sh and test.sh both start with it.
# ZOBRILO_TESTY=1 (test.sh) installs what the tests, benchmarks and sanitizer builds need as
# well, and builds them; without it only the programs are built, so that run.sh's first picture
# does not wait for clang, PipeWire and the tests.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)

# Building and running: the compiler, Qt, Qt's translation tools and Qt's own translations, the
# sound libraries, the beep's sound theme and libzip (the workshop's exchange files).
packages="build-essential cmake pkg-config ccache
qt6-base-dev qt6-base-dev-tools libgl-dev
qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
libsndfile1-dev libjpeg-dev libpulse-dev sound-theme-freedesktop libzip-dev"

# Testing: sound servers and tools that make and inspect the test files, a virtual display,
# the desktop files' validators, Google Benchmark, and clang for the sanitizer and fuzz builds.
packages_testy="qt6-base-private-dev qt6-multimedia-dev libbenchmark-dev zlib1g-dev
pulseaudio pulseaudio-utils sox libsox-fmt-all
pipewire pipewire-pulse wireplumber dbus-daemon
xvfb xauth x11-utils xdotool imagemagick librsvg2-bin python3 espeak-ng
fonts-liberation2 fonts-dejavu-core fonts-roboto-unhinted
desktop-file-utils appstream libglib2.0-bin openbox
lame flac vorbis-tools opus-tools
clang libclang-rt-14-dev llvm"

if [ "${ZOBRILO_TESTY:-0}" = 1 ]; then
    packages="$packages $packages_testy"
    testy="-DBUILD_TESTING=ON -DZOBRILO_BENCHMARKS=ON"
else
    testy="-DBUILD_TESTING=OFF"
fi

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "setup: installing$missing"
    if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
    $as_root apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
fi

# Three builds (plain, portable platform/, sanitizers) share most of their objects: the compiler
# cache keeps them, also across checkouts in other folders (paths are taken relative to the tree,
# and the build folder, which -g writes into the debug information, is left out of the hash).
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1

# Arguments are handed to CMake's configuration, e.g. -DZOBRILO_WERROR=ON.
build_type=${ZOBRILO_BUILD_TYPE:-RelWithDebInfo}
# shellcheck disable=SC2086
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE="$build_type" $testy "$@" >/dev/null
cmake --build "$here/build" -j"$(nproc)"
