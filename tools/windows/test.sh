#!/bin/sh
# The Windows leg of the tests: cross-builds and packages with build.sh, then runs the Windows
# programs under Wine (64-bit), in Xvfb, with Wine's PulseAudio driver playing into the null sink
# of a private test server whose monitor is recorded here:
#   - the unit tests that build for Windows ($ZOBRILO_WIN_TESTY), through ctest with Wine as the
#     cross build's emulator;
#   - the viewer unpacked from the zip, started in its folder: it opens on the bundled base and a
#     word is heard;
#   - a word whose file name has Polish letters, heard whole (length and pitch of a known tone);
#   - the installer, silent: files and Start menu entries; the installed launcher copies the base
#     to %APPDATA%\zobrilo\Zasoby at the first start and leaves a user's own Zasoby as it is at
#     the next, and remembers the profile "Dziecko" in %APPDATA%\zobrilo\profil-z-menu; the
#     uninstaller;
#   - the workshop's --check on one folder, line for line as on Linux (build/ must hold the
#     Linux build);
#   - the language: under a Polish and an English locale the workshop's help is in that
#     language and Qt's translation (qtbase_XX.qm, beside the programs) loads with it, where
#     a missing one would be named in a warning.
# Skipped, and says so, when no toolkit is found (see wspolne.sh).
set -eu
. "$(dirname "$0")/wspolne.sh"

if ! toolkit=$(znajdz_toolkit); then
    echo "Windows leg SKIPPED: no toolkit in \$ZOBRILO_WIN_TOOLKIT (${ZOBRILO_WIN_TOOLKIT:-unset}) nor in $repo/../shared/windows-toolkit (tools/windows/toolkit.sh makes one)"
    exit 0
fi
start=$(date +%s)
zainstaluj wine wine64 xvfb xauth x11-utils pulseaudio pulseaudio-utils sox imagemagick python3 unzip locales

build=${ZOBRILO_WIN_BUILD:-$repo/build-windows}
mkdir -p "$build"
"$repo/tools/windows/build.sh" >"$build/build.sh.out"
zip=$(tail -n 1 "$build/build.sh.out")
testy=${ZOBRILO_WIN_TESTY:-$testy_windows}

tmp=$(mktemp -d)
xvfb_pid=""
sprzataj() {
    wineserver -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    sh "$repo/tests/pulse_server.sh" stop "$tmp/pulse" "$tmp/pulse/socket" >/dev/null 2>&1 || true
    rm -rf "$tmp"
}
trap sprzataj EXIT

srodowisko_wine "$toolkit"
sh "$repo/tests/pulse_server.sh" start "$tmp/pulse" "$tmp/pulse/socket" >/dev/null
export PULSE_SERVER="unix:$tmp/pulse/socket" PULSE_CLIENTCONFIG="$tmp/pulse/client.conf"
ekran=$((90 + $$ % 100))
Xvfb ":$ekran" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$ekran"
i=0
until xwininfo -root >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -lt 100 ] || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done

bledy=0
wynik() { # NAME ok|FAIL [detail]
    echo "windows: $1: $2${3:+ ($3)}"
    [ "$2" = ok ] || bledy=$((bledy + 1))
}

# The unit tests, under Wine through ctest.
nazwy=$(echo "$testy" | sed 's/tst_//g; s/ /|/g')
# prezentacja_obciazenie is the presentation program's stress case, run alone (RUN_SERIAL); the
# others side by side, as on Linux: under Wine they wait on timers even more than they compute.
if ctest --test-dir "$build" --output-on-failure -j3 -R "^($nazwy|prezentacja_obciazenie)\$"; then
    wynik "unit tests ($nazwy)" ok
else
    wynik "unit tests ($nazwy)" FAIL
fi

# Records the null sink's monitor while a Windows program runs for SECONDS, in DIR; leaves
# the recording in $tmp/nagranie.raw (48 kHz mono s16).
nagrywaj_podczas() { # SECONDS DIR PROGRAM [ARGS...]
    sekundy=$1
    katalog=$2
    shift 2
    parec -d @DEFAULT_MONITOR@ --raw --format=s16le --rate=48000 --channels=1 >"$tmp/nagranie.raw" &
    parec_pid=$!
    (cd "$katalog" && wine "$@" >"$tmp/program.log" 2>&1 &)
    sleep "$sekundy"
    okna=$(xwininfo -root -tree 2>/dev/null | grep -c '"Zobrilo' || true)
    wineserver -k 2>/dev/null || true
    kill "$parec_pid" 2>/dev/null || true
    wait "$parec_pid" 2>/dev/null || true
}
# The loud stretches of the recording, one line each: start ms, length ms, pitch Hz.
odcinki() {
    python3 - "$tmp/nagranie.raw" <<'PY'
import array, sys
p = array.array('h'); p.frombytes(open(sys.argv[1], 'rb').read())
okno = 96  # 2 ms
glosne = [max(abs(x) for x in p[i:i + okno]) > 0.02 * 32768 for i in range(0, len(p) - okno, okno)]
odc, od, cisza = [], None, 0
for i, g in enumerate(glosne + [False] * 20):
    if g:
        if od is None: od = i
        cisza = 0
    elif od is not None:
        cisza += 1
        if cisza > 15:  # gaps under 30 ms are bridged
            odc.append((od, i - cisza + 1)); od = None
for a, b in odc:
    s = p[a * okno:b * okno]
    przejscia = sum(1 for j in range(1, len(s)) if (s[j - 1] < 0) != (s[j] < 0))
    print(a * 2, (b - a) * 2, round(przejscia / 2 / (len(s) / 48000)))
PY
}

# The viewer from the zip, started in its folder: the bundled base, a word heard.
# Unpacked twice: the viewer writes its copy of the word into the base it runs on, and the
# installed files are compared with the package as it was made.
mkdir -p "$tmp/zip" "$tmp/wzor"
unzip -q "$zip" -d "$tmp/zip"
unzip -q "$zip" -d "$tmp/wzor"
nagrywaj_podczas 8 "$tmp/zip/Zobrilo" "$tmp/zip/Zobrilo/zobrilo.exe"
slyszane=$(odcinki)
if [ "$okna" -ge 1 ] && [ -n "$slyszane" ]; then
    wynik "viewer from the zip on its bundled base" ok "window shown; heard (ms, ms, Hz): $(echo "$slyszane" | head -n 1)"
else
    wynik "viewer from the zip on its bundled base" FAIL "windows: $okna, heard: ${slyszane:-nothing}; $(tail -n 5 "$tmp/program.log")"
fi

# A word with Polish letters in its name, a 600 ms tone of 440 Hz, heard whole.
mkdir -p "$tmp/slowo/Zasoby"
convert -size 320x240 xc:orange "$tmp/slowo/Zasoby/żółw.jpg"
sox -n -r 44100 -c 1 -b 16 "$tmp/slowo/Zasoby/żółw.wav" synth 0.6 sine 440 vol 0.5
nagrywaj_podczas 6 "$tmp/slowo" "$tmp/zip/Zobrilo/zobrilo.exe"
slyszane=$(odcinki)
# Wine's PulseAudio driver may drop a few tens of ms at a stream's start on a loaded machine,
# which splits the word: what is heard is taken from the first sound to the end of the last,
# the pitch from the longest piece.
if echo "$slyszane" | awk 'NR == 1 { od = $1 } { do_ = $1 + $2; if ($2 > dl) { dl = $2; hz = $3 } }
        END { exit !(NR >= 1 && NR <= 3 && do_ - od >= 560 && do_ - od <= 720 && hz >= 425 && hz <= 455) }' \
    && [ -f "$tmp/slowo/Zasoby/kopia_ansii.wav" ]; then
    wynik "word żółw.wav heard whole" ok "$slyszane"
else
    wynik "word żółw.wav heard whole" FAIL "heard: ${slyszane:-nothing}; $(tail -n 5 "$tmp/program.log")"
fi

# The installer, silent: the program and the Start menu's entries; the installed launcher's
# first start copies the base, the next leaves the user's folder alone; the uninstaller takes
# the program and the entries away and leaves the user's pictures.
zainstalowany="$WINEPREFIX/drive_c/Program Files/Zobrilo"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zobrilo"
dane="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/zobrilo"
rm -rf "$dane"
wine "$build/zobrilo-setup.exe" /S
if diff -r "$tmp/wzor/Zobrilo" "$zainstalowany" -x odinstaluj.exe >/dev/null && [ -f "$zainstalowany/odinstaluj.exe" ] \
    && [ -f "$menu/Zobrilo.lnk" ] && [ -f "$menu/Pracownia Zobrilo.lnk" ]; then
    wynik "installer: the package and the Start menu's entries installed" ok
else
    wynik "installer: the package and the Start menu's entries installed" FAIL "$(ls "$zainstalowany" "$menu" 2>&1 | tr '\n' ' ')"
fi
nagrywaj_podczas 6 "$tmp" 'C:\Program Files\Zobrilo\zobrilo-start.exe'
if diff -r "$tmp/wzor/Zobrilo/Zasoby" "$dane/Zasoby" -x kopia_ansii.wav >/dev/null 2>&1 && [ "$okna" -ge 1 ]; then
    pierwszy=ok
else
    pierwszy=FAIL
fi
# The menu remembers the child: the first start is the profile "Dziecko".
if [ "$(cat "$dane/profil-z-menu" 2>/dev/null)" = Dziecko ]; then
    wynik "launcher: the profile Dziecko remembered at the first start" ok
else
    wynik "launcher: the profile Dziecko remembered at the first start" FAIL "$(ls "$dane" 2>&1 | tr '\n' ' ')"
fi
echo moje >"$dane/Zasoby/moje.txt"
usuniety=$(ls "$dane/Zasoby" | grep -i '\.jpg$' | head -n 1)
rm -f "$dane/Zasoby/$usuniety"
nagrywaj_podczas 5 "$tmp" 'C:\Program Files\Zobrilo\zobrilo-start.exe'
if [ "$pierwszy" = ok ] && [ -f "$dane/Zasoby/moje.txt" ] && [ ! -e "$dane/Zasoby/$usuniety" ] && [ "$okna" -ge 1 ]; then
    wynik "launcher: base copied to %APPDATA% at the first start, the user's Zasoby kept" ok
else
    wynik "launcher: base copied to %APPDATA% at the first start, the user's Zasoby kept" FAIL "first start: $pierwszy"
fi
wine 'C:\Program Files\Zobrilo\odinstaluj.exe' /S
# The uninstaller works from a copy of itself that it starts and does not wait for.
i=0
while { [ -e "$zainstalowany" ] || [ -e "$menu" ]; } && [ $i -lt 100 ]; do
    sleep 0.1
    i=$((i + 1))
done
if [ ! -e "$zainstalowany" ] && [ ! -e "$menu" ] && [ -f "$dane/Zasoby/moje.txt" ]; then
    wynik "uninstaller: program and entries gone, the user's pictures kept" ok
else
    wynik "uninstaller: program and entries gone, the user's pictures kept" FAIL \
        "left: $(find "$zainstalowany" "$menu" 2>/dev/null | head -n 5 | tr '\n' ' ')"
fi

# The workshop's check, against the Linux build's on the same folder.
linux="$repo/build/zobrilo-pracownia"
if [ -x "$linux" ]; then
    f="$tmp/folder"
    mkdir -p "$f"
    convert -size 64x48 xc:red "$f/kot.jpg"
    sox -n -r 44100 -c 1 -b 16 "$f/kot.wav" synth 0.3 sine 500
    convert -size 64x48 xc:blue "$f/Żaba.JPG"
    sox -n -r 22050 -c 2 -b 16 "$f/żaba.wav" synth 0.3 sine 300
    convert -size 64x48 xc:green "$f/pies.jpg"
    sox -n -r 44100 -c 1 -b 16 "$f/mysz.wav" synth 0.3 sine 700
    convert -size 64x48 xc:white "$f/lis.png"
    sox -n -r 44100 -c 1 -b 16 "$f/lis.wav" synth 0.3 sine 600
    convert -size 64x48 xc:black "$f/sowa.jpg"
    sox -n -r 44100 -c 1 -b 16 "$f/sowa.flac" synth 0.3 sine 400
    head -c 2000 /dev/urandom >"$f/zepsuty.jpg"
    sox -n -r 44100 -c 1 -b 16 "$f/zepsuty.wav" synth 0.3 sine 800
    printf 'RIFF....WAVEfmt ' >"$f/cisza.wav"
    convert -size 64x48 xc:gray "$f/cisza.jpg"
    # Findings come in the order of the system's language (ż after z in Polish, beside z in
    # English). Wine, started from a C locale, runs in US English; the Linux run gets the same.
    LC_ALL=en_US.UTF-8 "$linux" --check "$f" >"$tmp/linux.txt" || true
    (cd "$tmp" && wine "$tmp/zip/Zobrilo/zobrilo-pracownia.exe" --check "$(sciezka_wine "$f")" >"$tmp/windows.txt" 2>"$tmp/windows.err") || true
    tr -d '\r' <"$tmp/windows.txt" >"$tmp/windows-lf.txt"
    if [ -s "$tmp/linux.txt" ] && cmp -s "$tmp/linux.txt" "$tmp/windows-lf.txt"; then
        wynik "workshop --check as on Linux" ok "$(wc -l <"$tmp/linux.txt") findings"
    else
        wynik "workshop --check as on Linux" FAIL "$(diff "$tmp/linux.txt" "$tmp/windows-lf.txt" | head -n 20 | tr '\n' ' ')"
    fi
else
    wynik "workshop --check as on Linux" FAIL "no Linux build at $linux to compare with"
fi

# The language as on Linux, Qt's own texts with it. Wine takes the Windows locale from the
# Unix one; a host need not have it generated, so the two are made here in a folder of the
# test's own (LOCPATH), from the definitions of Debian's locales package.
lokale="$tmp/lokale"
mkdir -p "$lokale"
for jezyk in pl_PL en_US; do
    case $jezyk in pl_PL) poczatek='Użycie: zobrilo-pracownia' ;; *) poczatek='Usage: zobrilo-pracownia' ;; esac
    if ! localedef -i "$jezyk" -f UTF-8 "$lokale/$jezyk.UTF-8" >/dev/null 2>&1; then
        wynik "language $jezyk: help and Qt's translation" FAIL "localedef could not make $jezyk.UTF-8"
        continue
    fi
    # Qt writes its warnings to the debugger's output unless told otherwise where it sees no console.
    (cd "$tmp" && LOCPATH=$lokale LANG=$jezyk.UTF-8 LC_ALL=$jezyk.UTF-8 QT_FORCE_STDERR_LOGGING=1 wine "$tmp/zip/Zobrilo/zobrilo-pracownia.exe" --help \
        >"$tmp/pomoc.txt" 2>"$tmp/pomoc.err") || true
    if head -n 1 "$tmp/pomoc.txt" | grep -q "^$poczatek" && ! grep -q 'translation not loaded' "$tmp/pomoc.err"; then
        wynik "language $jezyk: help and Qt's translation" ok
    else
        wynik "language $jezyk: help and Qt's translation" FAIL "$(head -n 1 "$tmp/pomoc.txt"); $(grep 'translation' "$tmp/pomoc.err" | head -n 2)"
    fi
done

echo "windows: leg took $(($(date +%s) - start)) s, $bledy failed"
[ "$bledy" -eq 0 ]
