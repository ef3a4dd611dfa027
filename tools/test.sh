#!/bin/sh
# Sets up and builds Zobrilo, then runs the whole test suite. The sound tests start and stop a
# PulseAudio server of their own, and a PipeWire one; the window tests run on Qt's offscreen
# platform. Then the same suite once more in build-asan/, built with clang under AddressSanitizer
# and UndefinedBehaviorSanitizer, together with the fuzz targets' replay of their seeds and
# regressions. ZOBRILO_SANITIZERS=0 leaves that second run out.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
# A warning in our own code fails the build here.
"$here/tools/setup.sh" -DZOBRILO_WERROR=ON
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$here"
start=$(date +%s)
ctest --test-dir "$here/build" --output-on-failure
echo "test.sh: suite took $(($(date +%s) - start)) s"

# The portable Qt implementations of platform/, which the Windows build uses, built and tested
# on this system as well, so that they cannot rot unseen: the tests that go through the file copy,
# the listing, the browser start and the path check (the rest runs the same code as above).
start=$(date +%s)
cmake -S "$here" -B "$here/build-qt" -DCMAKE_BUILD_TYPE="${ZOBRILO_BUILD_TYPE:-RelWithDebInfo}" \
    -DZOBRILO_WERROR=ON -DZOBRILO_PLATFORMA_QT=ON -DZOBRILO_BENCHMARKS=OFF >/dev/null
cmake --build "$here/build-qt" -j"$(nproc)"
ctest --test-dir "$here/build-qt" --output-on-failure \
    -R '^(katalog|start|oprogramie|parametry|prezentacja|nawigacja|stan_programu|raport|poprawki|pudlo|pulse_server_start|pulse_server_stop)$'
echo "test.sh: build and suite with the portable platform/ took $(($(date +%s) - start)) s"
"$here/tools/windows/test.sh"

if [ "${ZOBRILO_SANITIZERS:-1}" = 0 ]; then
    exit 0
fi
start=$(date +%s)
asan="$here/build-asan"
cmake -S "$here" -B "$asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DZOBRILO_SANITIZERS=ON -DZOBRILO_FUZZ=ON -DZOBRILO_BENCHMARKS=OFF >/dev/null
cmake --build "$asan" -j"$(nproc)"
echo "test.sh: sanitizer build took $(($(date +%s) - start)) s"
start=$(date +%s)
. "$here/tools/sanitizery.env"
ctest --test-dir "$asan" --output-on-failure
echo "test.sh: suite under the sanitizers took $(($(date +%s) - start)) s"
