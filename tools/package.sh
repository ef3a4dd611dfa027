#!/bin/sh
# Builds the Debian package of Zobrilo from a clean copy of this tree, checks it with lintian
# and prints the path of the .deb as its last line. Installs what building the package needs
# (dpkg-dev, debhelper, lintian and debian/control's Build-Depends) when it is missing.
#
#   tools/package.sh
#
# The .deb lands in build-deb/ (or $ZOBRILO_DEB_DIR). The build goes through ccache, as the
# other builds do. Any lintian error or warning that debian/*.lintian-overrides does not
# explain fails the script.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out=${ZOBRILO_DEB_DIR:-$here/build-deb}

say() { printf 'package: %s\n' "$*" >&2; }

if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
apt() { # waits for another apt or dpkg run rather than failing on its lock
    DEBIAN_FRONTEND=noninteractive $as_root apt-get -o DPkg::Lock::Timeout=600 "$@"
}
missing=""
for p in dpkg-dev debhelper lintian ccache; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    say "installing$missing"
    apt update -qq
    # shellcheck disable=SC2086
    apt install -y -qq --no-install-recommends $missing
fi
if ! (cd "$here" && dpkg-checkbuilddeps >/dev/null 2>&1); then
    say "installing the Build-Depends of debian/control"
    apt update -qq
    apt build-dep -y -qq --no-install-recommends "$here"
fi

# The clean copy: what git tracks plus new files it does not ignore, as they are in the work
# tree, so that uncommitted changes are packaged too, and no build folder or run's leftover is.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
version=$(cd "$here" && dpkg-parsechangelog -S Version)
src=$work/zobrilo-$version
mkdir "$src"
if git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$here" ls-files -z --cached --others --exclude-standard \
        | (cd "$here" && xargs -0 sh -c 'for f; do if [ -e "$f" ]; then printf "%s\0" "$f"; fi; done' -) \
        | (cd "$here" && tar --null -T - -cf -) | tar -xf - -C "$src"
else
    tar -C "$here" --exclude='./build' --exclude='./build-*' --exclude='kopia_ansii.wav' -cf - . | tar -xf - -C "$src"
fi

# debhelper gives the build a home of its own, so the cache is named by its real place; the
# temporary folder's path is made relative so that the next run's copy hits the same entries.
CCACHE_DIR=$(ccache -k cache_dir)
export CCACHE_DIR CCACHE_BASEDIR="$src" CCACHE_NOHASHDIR=1 CMAKE_CXX_COMPILER_LAUNCHER=ccache
start=$(date +%s)
say "building zobrilo $version in $src"
if ! (cd "$src" && dpkg-buildpackage -us -uc --build=full -J"$(nproc)" >"$work/build.log" 2>&1); then
    tail -n 60 "$work/build.log" >&2
    say "dpkg-buildpackage failed"
    exit 1
fi
say "built in $(($(date +%s) - start)) s"

# Everything the build made is kept beside the .deb, so that lintian can look at the source
# package too, and what it complains of can be looked at after a failure.
mkdir -p "$out"
rm -f "$out"/zobrilo_* "$out"/zobrilo-dbgsym_*
for f in "$work"/zobrilo_"$version"* "$work"/zobrilo-dbgsym_"$version"*; do
    [ -f "$f" ] && cp "$f" "$out/"
done
changes=$(ls "$out"/zobrilo_"$version"_*.changes)
deb=$(ls "$out"/zobrilo_"$version"_*.deb)
start=$(date +%s)
if ! lintian --fail-on error,warning "$changes" >&2; then
    say "lintian found errors or warnings that debian/*lintian-overrides does not explain"
    exit 1
fi
say "lintian passed in $(($(date +%s) - start)) s"
echo "$deb"
