#!/bin/sh
# Sets up and builds Zobrilo, then runs the whole test suite. The sound tests start and stop a
# PulseAudio server of their own; the window tests run on Qt's offscreen platform.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
# A warning in our own code fails the build here.
"$here/tools/setup.sh" -DZOBRILO_WERROR=ON
ctest --test-dir "$here/build" --output-on-failure

# The portable Qt implementations of platform/, which the Windows build uses, built and tested
# on this system as well, so that they cannot rot unseen.
cmake -S "$here" -B "$here/build-qt" -DCMAKE_BUILD_TYPE="${ZOBRILO_BUILD_TYPE:-RelWithDebInfo}" \
    -DZOBRILO_WERROR=ON -DZOBRILO_PLATFORMA_QT=ON -DZOBRILO_BENCHMARKS=OFF >/dev/null
cmake --build "$here/build-qt" -j"$(nproc)"
ctest --test-dir "$here/build-qt" --output-on-failure
