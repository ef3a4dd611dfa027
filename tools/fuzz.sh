#!/bin/sh
# Fuzzes each target in fuzz/ for the given number of seconds (default 60), by hand: builds
# build-asan/ with clang if needed, starts from the committed seeds, and keeps what it learns in
# build-asan/fuzz-korpus/. An input that crashes lands in build-asan/; put it into
# fuzz/regresje/TARGET/ once it is mended, so that CI replays it from then on.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
sekundy=${1:-60}
asan="$here/build-asan"
cmake -S "$here" -B "$asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DZOBRILO_SANITIZERS=ON -DZOBRILO_FUZZ=ON >/dev/null
cmake --build "$asan" -j"$(nproc)" --target fuzz_obrazek fuzz_nagranie
. "$here/tools/sanitizery.env"
for cel in obrazek nagranie; do
    korpus="$asan/fuzz-korpus/$cel"
    mkdir -p "$korpus"
    echo "fuzz.sh: $cel for $sekundy s"
    (cd "$asan" && "$asan/fuzz/fuzz_$cel" -max_total_time="$sekundy" -max_len=65536 -rss_limit_mb=2560 \
        -timeout=10 "$korpus" "$here/fuzz/korpus/$cel" "$here/fuzz/regresje/$cel")
done
