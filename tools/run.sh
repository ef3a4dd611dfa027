#!/bin/sh
# Sets up and builds Zobrilo, then starts it on the picture base that comes with it: the
# program reads Zasoby under its current directory.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
cd "$here"
exec "$here/build/zobrilo"
