#!/bin/sh
# Cross-builds Zobrilo for 64-bit Windows with the toolkit of toolkit.sh, into build-windows/:
# zobrilo.exe, zobrilo-pracownia.exe, the Start menu's launcher and the tests named in
# $ZOBRILO_WIN_TESTY (default: those that run under Wine, see tools/windows/test.sh). Then
# packages zobrilo-windows-x64.zip (the programs, the DLLs they need, Qt's plugins and its
# Polish and English translations, the picture base and CZYTAJ.txt, all in one folder that runs from wherever it is unpacked) and the
# installer zobrilo-setup.exe. Prints the zip's path as its last line.
set -eu
. "$(dirname "$0")/wspolne.sh"

toolkit=$(znajdz_toolkit) || {
    echo "build.sh: no Windows toolkit in \$ZOBRILO_WIN_TOOLKIT, $repo/../shared/windows-toolkit or ~/.cache/zobrilo/windows-toolkit; make one with tools/windows/toolkit.sh" >&2
    exit 1
}
zainstaluj g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake ninja-build pkg-config nsis zip qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n

build=${ZOBRILO_WIN_BUILD:-$repo/build-windows}
testy=${ZOBRILO_WIN_TESTY:-$testy_windows}
export ZOBRILO_WIN_TOOLKIT="$toolkit"
# libzip (the workshop's exchange files) is not in the shared toolkit: built once beside the build.
libzip="$build/libzip-prefix"
"$repo/tools/windows/libzip.sh" "$libzip"
export PKG_CONFIG_LIBDIR="$toolkit/lib/pkgconfig:$libzip/lib/pkgconfig" PKG_CONFIG_PATH=
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$repo" CCACHE_NOHASHDIR=1

start=$(date +%s)
cmake -S "$repo" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$repo/tools/windows/mingw-w64.cmake" \
    -DZOBRILO_WIN_TOOLKIT="$toolkit" \
    -DZOBRILO_WIN_PREFIKSY="$libzip" \
    -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$repo/tools/windows/wine.sh" \
    -DZOBRILO_WERROR=ON -DZOBRILO_BENCHMARKS=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j"${ZOBRILO_JOBS:-2}" --target zobrilo zobrilo-pracownia zobrilo-start $testy
echo "build.sh: cross build took $(($(date +%s) - start)) s" >&2

# The package: one folder, laid out as Qt looks for its plugins beside the program.
paczka="$build/paczka"
folder="$paczka/Zobrilo"
rm -rf "$paczka"
mkdir -p "$folder"
cp "$build/zobrilo.exe" "$build/zobrilo-pracownia.exe" "$build/zobrilo-start.exe" "$folder/"
for w in platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll imageformats/qico.dll imageformats/qgif.dll; do
    if [ -f "$toolkit/plugins/$w" ]; then
        mkdir -p "$folder/$(dirname "$w")"
        cp "$toolkit/plugins/$w" "$folder/$w"
    elif [ "$w" = platforms/qwindows.dll ] || [ "$w" = imageformats/qjpeg.dll ]; then
        echo "build.sh: the toolkit lacks plugins/$w" >&2
        exit 1
    fi
done

# Qt's own texts ("Anuluj", "Szukaj w:" in its dialogs) in the programs' two languages: plain data,
# the same on every system, so the host's files of the same Qt version serve (Debian's
# qt6-translations-l10n). They go to translations/ beside the programs, where podstawa/jezyk
# looks after Qt's own place, which for a Qt carried beside the program is not this folder.
mkdir -p "$folder/translations"
for jezyk in pl en; do
    qm=/usr/share/qt6/translations/qtbase_$jezyk.qm
    [ -f "$qm" ] || { echo "build.sh: $qm is missing (qt6-translations-l10n)" >&2; exit 1; }
    cp "$qm" "$folder/translations/"
done

# The DLLs: what the programs and plugins import, and what those import in turn, found in the
# toolkit and the compiler's runtime. A DLL found in neither is the system's own.
gcc_dll=$(dirname "$($triplet-g++-posix -print-file-name=libstdc++-6.dll)")
znajdz_dll() {
    for katalog in "$toolkit/bin" "$libzip/bin" "$gcc_dll" "/usr/$triplet/lib"; do
        # Import tables name DLLs in any letter case.
        f=$(find "$katalog" -maxdepth 1 -iname "$1" -print -quit 2>/dev/null)
        if [ -n "$f" ]; then
            echo "$f"
            return 0
        fi
    done
    return 1
}
kolejka=$(find "$folder" -iname '*.exe' -o -iname '*.dll')
while [ -n "$kolejka" ]; do
    nastepne=""
    for plik in $kolejka; do
        for dll in $($triplet-objdump -p "$plik" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r'); do
            [ -e "$folder/$dll" ] && continue
            if zrodlo=$(znajdz_dll "$dll"); then
                cp "$zrodlo" "$folder/$dll"
                nastepne="$nastepne $folder/$dll"
            fi
        done
    done
    kolejka=$nastepne
done
$triplet-strip --strip-unneeded "$folder"/*.dll "$folder"/*/*.dll "$folder"/*.exe

# The base as the Linux install has it: the pairs, the folder's own and its categories' (the
# sub-folders), and their licence.
mkdir -p "$folder/Zasoby"
(cd "$repo/Zasoby" && find . -type f \( -iname '*.jpg' -o -iname '*.wav' -o -name LICENSE \) \
    ! -name kopia_ansii.wav -exec cp --parents {} "$folder/Zasoby/" \;)
# Notepad reads UTF-8 by its mark, and ends lines the Windows way.
{
    printf '\357\273\277'
    sed 's/$/\r/' "$repo/tools/windows/CZYTAJ.txt"
} >"$folder/CZYTAJ.txt"

zip="$build/zobrilo-windows-x64.zip"
rm -f "$zip"
(cd "$paczka" && zip -q -r -9 "$zip" Zobrilo)

wersja=$(sed -n 's/^project(zobrilo VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
makensis -V2 -INPUTCHARSET UTF8 -DZRODLO="$folder" -DWYJSCIE="$build/zobrilo-setup.exe" -DWERSJA="$wersja" -DIKONA="$repo/resources/zobrilo.ico" \
    "$repo/tools/windows/instalator.nsi" >&2
echo "build.sh: $(du -h "$zip" | cut -f1) zip, $(du -h "$build/zobrilo-setup.exe" | cut -f1) installer" >&2
echo "$zip"
