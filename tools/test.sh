#!/bin/sh
# Sets up and builds Zobrilo, then runs the test suite in legs, one after another:
#   plain       build/ with warnings as errors (and the benchmarks, built here only, so that they
#               cannot rot) and every test;
#   portable    build-qt/ with the portable Qt implementations of platform/, which the Windows
#               build uses: only the tests labelled `platforma` (target testy_platformy);
#   sanitizers  build-asan/ with clang under AddressSanitizer and UndefinedBehaviorSanitizer:
#               every test that runs code of ours (not those labelled `bez_naszego_kodu`) and the
#               fuzz targets' replays of their seeds and regressions. ZOBRILO_SANITIZERS=0 leaves
#               it out.
# Tests run side by side (ctest -j, three per core: most of them wait on timers); each runs in
# surroundings of its own, with its own sound server when it needs one (tests/osobno.sh).
# The end of the output lists each step's time, the compiler cache's hits and the slowest tests.
#
#   tools/test.sh            the whole suite, as CI runs it
#   tools/test.sh --szybko   the quick leg for a developer's own loop: the plain build and its
#                            tests that need no sound server and no X server of their own
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
szybko=
case "${1:-}" in
'') ;;
--szybko) szybko=1 ;;
*) echo "usage: tools/test.sh [--szybko]" >&2; exit 2 ;;
esac

# The three builds share most of their objects through ccache, also across checkouts in other
# folders: paths are taken relative to the tree, and the build folder (which -g writes into the
# debug information) is left out of the hash.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
# Three at a time on two cores, the plain suite kept 22% of the machine busy: the tests wait on
# the word's and the lock's timers and on sound servers far more than they compute.
rownolegle=$(($(nproc) * 3))
podsumowanie=$(mktemp)
trap 'koniec' EXIT

# etap NAME COMMAND...: runs one step of the run and notes its time for the summary.
etap() {
    nazwa=$1
    shift
    echo "test.sh: == $nazwa"
    poczatek=$(date +%s)
    "$@"
    printf '%-28s %5d s\n' "$nazwa" $(($(date +%s) - poczatek)) >>"$podsumowanie"
}

# The compiler cache's hits in one build, from a statistics log of its own.
pamiec_podreczna() {
    if [ ! -s "$1/ccache.log" ]; then
        echo "ccache $(basename "$1"): nothing compiled" | tee -a "$podsumowanie"
    else
        CCACHE_STATSLOG="$1/ccache.log" ccache --show-log-stats 2>/dev/null |
            awk -v nazwa="$(basename "$1")" '
                /^  Hits:/   { trafienia = $2 }
                /^  Misses:/ { chybienia = $2 }
                END { n = trafienia + chybienia
                      if (n) printf "ccache %s: %d of %d compilations from the cache (%d%%)\n", nazwa, trafienia, n, 100 * trafienia / n }' |
            tee -a "$podsumowanie"
    fi
}

# buduj DIR [CMAKE ARGUMENTS...] [-- BUILD ARGUMENTS...]: configures and builds DIR.
buduj() {
    katalog=$1
    shift
    konfiguracja=
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        konfiguracja="$konfiguracja $1"
        shift
    done
    [ $# -eq 0 ] || shift
    rm -f "$katalog/ccache.log"
    mkdir -p "$katalog"
    # shellcheck disable=SC2086
    cmake -S "$here" -B "$katalog" -DCMAKE_BUILD_TYPE="${ZOBRILO_BUILD_TYPE:-RelWithDebInfo}" $konfiguracja >/dev/null
    CCACHE_STATSLOG="$katalog/ccache.log" cmake --build "$katalog" -j"$(nproc)" "$@"
    pamiec_podreczna "$katalog"
}

# testy DIR [CTEST ARGUMENTS...]: runs DIR's tests side by side; results also in DIR/wyniki.xml.
testy() {
    katalog=$1
    shift
    ctest --test-dir "$katalog" --output-on-failure -j"$rownolegle" --output-junit "$katalog/wyniki.xml" "$@"
}

# The summary, also after a failed step: each step's time and the slowest tests of all legs.
koniec() {
    kod=$?
    echo
    echo "test.sh: time of each step"
    cat "$podsumowanie"
    najwolniejsze=$(for wyniki in "$here"/build*/wyniki.xml; do
        [ -f "$wyniki" ] || continue
        # ctest's JUnit file: one <testcase name="..." ... time="..."> per test.
        sed -n 's/.*<testcase name="\([^"]*\)".* time="\([0-9.]*\)".*/\2 \1/p' "$wyniki" |
            awk -v noga="$(basename "$(dirname "$wyniki")")" '{ printf "%8.1f s  %s (%s)\n", $1, $2, noga }'
    done | sort -rn | head -n 10)
    if [ -n "$najwolniejsze" ]; then
        echo "test.sh: the ten slowest tests"
        echo "$najwolniejsze"
    fi
    rm -f "$podsumowanie"
    exit $kod
}

# Old results would pass for this run's in the summary.
rm -f "$here"/build*/wyniki.xml

# Plain: set-up installs what is missing and builds build/. A warning in our own code fails
# the build here.
mkdir -p "$here/build"
rm -f "$here/build/ccache.log"
etap "plain: set-up and build" env ZOBRILO_TESTY=1 CCACHE_STATSLOG="$here/build/ccache.log" "$here/tools/setup.sh" -DZOBRILO_WERROR=ON
pamiec_podreczna "$here/build"
if [ -n "$szybko" ]; then
    etap "quick: tests" testy "$here/build" -LE serwer
    exit 0
fi
etap "plain: tests" testy "$here/build"

# Portable: the same tests that go through the portable platform/ files; the rest runs the same
# code as above.
etap "portable: build" buduj "$here/build-qt" -DZOBRILO_WERROR=ON -DZOBRILO_PLATFORMA_QT=ON \
    -DZOBRILO_BENCHMARKS=OFF -- --target testy_platformy
etap "portable: tests" testy "$here/build-qt" -L platforma

# Package: the .deb built from a clean copy, installed, tried as a new user and purged
# (ZOBRILO_PAKIET=0 leaves it out).
etap "package: build, install, try" "$here/tools/sprawdz_pakiet.sh"

# Windows: cross-built and run under Wine where the toolkit of tools/windows/toolkit.sh is found;
# said plainly and skipped where it is not.
etap "windows: build and tests" "$here/tools/windows/test.sh"

if [ "${ZOBRILO_SANITIZERS:-1}" != 0 ]; then
    etap "sanitizers: build" buduj "$here/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DZOBRILO_SANITIZERS=ON -DZOBRILO_FUZZ=ON -DZOBRILO_BENCHMARKS=OFF
    . "$here/tools/sanitizery.env"
    etap "sanitizers: tests" testy "$here/build-asan" -LE bez_naszego_kodu
fi
