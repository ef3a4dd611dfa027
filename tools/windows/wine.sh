#!/bin/sh
# Runs a Windows program of the cross build under Wine: CMake's emulator for the tests, so that
# ctest runs them as it runs the native ones.
set -eu
. "$(dirname "$0")/wspolne.sh"
toolkit=$(znajdz_toolkit) || { echo "wine.sh: no Windows toolkit" >&2; exit 1; }
srodowisko_wine "$toolkit"
exec wine "$@"
