#!/bin/sh
# Sets up and builds Zobrilo, then runs the whole test suite. The sound tests start and stop a
# PulseAudio server of their own, and a PipeWire one; the window tests run on Qt's offscreen
# platform.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
ctest --test-dir "$here/build" --output-on-failure
