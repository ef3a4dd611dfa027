#!/bin/sh
# Builds libzip for x86_64-w64-mingw32 from Debian's source package into a prefix of its own
# beside the Windows build ($1, default build-windows/libzip-prefix), on the toolkit's zlib: the
# shared toolkit (toolkit.sh) is built once per machine and may be read-only, and only the
# workshop's exchange files need libzip. Skipped when the prefix holds a finished build. Only
# deflate is built: the archives the workshop writes and reads need nothing else, and no
# encryption (an encrypted entry is refused anyway).
#
# Like toolkit.sh, `apt-get source` needs a deb-src entry; one is added (root) when missing.
set -eu
. "$(dirname "$0")/wspolne.sh"

prefiks=${1:-${ZOBRILO_WIN_BUILD:-$repo/build-windows}/libzip-prefix}
if [ -f "$prefiks/lib/pkgconfig/libzip.pc" ] && [ -f "$prefiks/bin/libzip.dll" ]; then
    echo "libzip.sh: $prefiks is there already" >&2
    exit 0
fi
toolkit=$(znajdz_toolkit) || { echo "libzip.sh: no Windows toolkit (tools/windows/toolkit.sh)" >&2; exit 1; }
[ -f "$toolkit/include/zlib.h" ] || { echo "libzip.sh: the toolkit has no zlib" >&2; exit 1; }
zainstaluj g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake ninja-build dpkg-dev

praca=$prefiks.work
mkdir -p "$praca/src"
if [ "$(id -u)" -eq 0 ]; then jako_root=""; else jako_root="sudo"; fi
# The deb-src twin of the archive's deb entry, as toolkit.sh's add_deb_src makes it.
if ! apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx Sources; then
    [ -r /etc/apt/sources.list.d/debian.sources ] || { echo "libzip.sh: no deb-src entry and no debian.sources to twin" >&2; exit 1; }
    sed -n 's/^Types:[[:space:]]*deb$/Types: deb-src/; /^#/d; p' /etc/apt/sources.list.d/debian.sources \
        | $jako_root tee /etc/apt/sources.list.d/debian-zrodla.sources >/dev/null
    $jako_root apt-get -o DPkg::Lock::Timeout=1200 update -qq
fi
if ! ls -d "$praca/src"/libzip-[0-9]*/ >/dev/null 2>&1; then
    (cd "$praca/src" && { apt-get source -q libzip || apt-get source -q libzip/bookworm; })
fi
zrodla=$(ls -d "$praca/src"/libzip-[0-9]*/ | head -n1)

rm -rf "$praca/build"
# The toolkit's zlib is found through the toolchain's roots; its import library is libzlib.dll.a.
ZOBRILO_WIN_TOOLKIT=$toolkit cmake -S "$zrodla" -B "$praca/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$repo/tools/windows/mingw-w64.cmake" \
    -DZOBRILO_WIN_TOOLKIT="$toolkit" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefiks" \
    -DBUILD_SHARED_LIBS=ON -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF \
    -DZLIB_INCLUDE_DIR="$toolkit/include" -DZLIB_LIBRARY="$toolkit/lib/libzlib.dll.a" >/dev/null
cmake --build "$praca/build" -j"${ZOBRILO_JOBS:-2}"
cmake --install "$praca/build" >/dev/null
# Its pkg-config file asks for zlib's, which the toolkit does not carry: the DLL links it already.
sed -i '/^Requires/d' "$prefiks/lib/pkgconfig/libzip.pc"
[ -f "$prefiks/bin/libzip.dll" ] || { echo "libzip.sh: no libzip.dll was installed" >&2; exit 1; }
echo "libzip.sh: built into $prefiks" >&2
