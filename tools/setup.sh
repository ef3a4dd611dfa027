#!/bin/sh
# Installs what building, running and testing Zobrilo needs on Debian 12, then configures and
# builds into build/. Sourced knowledge lives here once; run.sh and test.sh both start with it.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)

packages="build-essential cmake pkg-config
qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-multimedia-dev libgl-dev
libsndfile1-dev libjpeg-dev libbenchmark-dev zlib1g-dev
libpulse-dev pulseaudio pulseaudio-utils sound-theme-freedesktop sox libsox-fmt-all
pipewire pipewire-pulse wireplumber dbus-daemon
xvfb xauth x11-utils xdotool imagemagick librsvg2-bin python3 espeak-ng
fonts-liberation2 fonts-dejavu-core fonts-roboto-unhinted
desktop-file-utils appstream libglib2.0-bin openbox
lame flac vorbis-tools opus-tools
clang libclang-rt-14-dev llvm ccache"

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
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
cmake --build "$here/build" -j"$(nproc)"
