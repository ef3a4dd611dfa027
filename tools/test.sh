#!/bin/sh
# Sets up and builds Zobrilo, then runs the whole test suite. The sound tests start and stop a
# PulseAudio server of their own, and a PipeWire one; the window tests run on Qt's offscreen
# platform. Then the same suite once more in build-asan/, built with clang under AddressSanitizer
# and UndefinedBehaviorSanitizer, together with the fuzz targets' replay of their seeds and
# regressions. ZOBRILO_SANITIZERS=0 leaves that second run out.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
start=$(date +%s)
ctest --test-dir "$here/build" --output-on-failure
echo "test.sh: suite took $(($(date +%s) - start)) s"

if [ "${ZOBRILO_SANITIZERS:-1}" = 0 ]; then
    exit 0
fi
start=$(date +%s)
asan="$here/build-asan"
cmake -S "$here" -B "$asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DZOBRILO_SANITIZERS=ON -DZOBRILO_FUZZ=ON >/dev/null
cmake --build "$asan" -j"$(nproc)"
echo "test.sh: sanitizer build took $(($(date +%s) - start)) s"
start=$(date +%s)
. "$here/tools/sanitizery.env"
ctest --test-dir "$asan" --output-on-failure
echo "test.sh: suite under the sanitizers took $(($(date +%s) - start)) s"
