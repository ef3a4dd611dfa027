#!/usr/bin/env python3
"""Makes Zobrilo's bundled picture base: Zasoby/ with 30 pairs NAME.jpg + NAME.wav.

Pictures are the Noto emoji drawings (the vector sources of the Noto Color Emoji font), kept as
SVG files in tools/base-sources/, rendered by librsvg straight at the picture's size and centred
on a plain light background, 1024 x 768 JPEG: drawn at their final size, their edges are as
sharp as the picture's pixels allow. Recordings are the word spoken by espeak-ng's Polish voice,
trimmed of silence at both ends and brought to one loudness, 16-bit PCM mono WAV.

Everything is made in a temporary folder beside the target; the target is replaced only when
all pairs were made and checked, so a failed run leaves a good base as it was.

    python3 tools/make_base.py [--out DIR] [--sources DIR]

To extend the base, add a line to SLOWA: the word as it is written (lower case, Polish letters)
and the code point of a Noto emoji, then fetch its drawing with tools/base-sources/extract.py.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import unicodedata

# Light backgrounds, one per group of words, each chosen so that the group's pictures stand out.
TLO = {
    "zwierzęta": "#fdf6e3",
    "jedzenie": "#eef6ec",
    "zabawki": "#f1ecf8",
    "dom": "#fbefe6",
    "pojazdy": "#eaf0f6",
    "przyroda": "#e4f1fb",
}

# (word, emoji code point, group)
SLOWA = [
    ("kot", 0x1F408, "zwierzęta"),
    ("pies", 0x1F415, "zwierzęta"),
    ("żaba", 0x1F438, "zwierzęta"),
    ("ślimak", 0x1F40C, "zwierzęta"),
    ("słoń", 0x1F418, "zwierzęta"),
    ("koń", 0x1F40E, "zwierzęta"),
    ("kaczka", 0x1F986, "zwierzęta"),
    ("motyl", 0x1F98B, "zwierzęta"),
    ("jabłko", 0x1F34E, "jedzenie"),
    ("banan", 0x1F34C, "jedzenie"),
    ("gruszka", 0x1F350, "jedzenie"),
    ("marchewka", 0x1F955, "jedzenie"),
    ("truskawka", 0x1F353, "jedzenie"),
    ("jajko", 0x1F95A, "jedzenie"),
    ("piłka", 0x26BD, "zabawki"),
    ("miś", 0x1F9F8, "zabawki"),
    ("balon", 0x1F388, "zabawki"),
    ("łóżko", 0x1F6CF, "dom"),
    ("książka", 0x1F4D6, "dom"),
    ("klucz", 0x1F511, "dom"),
    ("zegar", 0x23F0, "dom"),
    ("samochód", 0x1F697, "pojazdy"),
    ("łódź", 0x26F5, "pojazdy"),
    ("rower", 0x1F6B2, "pojazdy"),
    ("pociąg", 0x1F682, "pojazdy"),
    ("słońce", 0x2600, "przyroda"),
    ("tęcza", 0x1F308, "przyroda"),
    ("drzewo", 0x1F333, "przyroda"),
    ("kwiatek", 0x1F337, "przyroda"),
    ("księżyc", 0x1F319, "przyroda"),
]

ZRODLA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "base-sources")
SZEROKOSC, WYSOKOSC = 1024, 768
# The object fills most of the picture but keeps a margin, so that scaling never crops it.
POLE_OBIEKTU = (700, 600)
# The drawing is rendered once this many times its own size only to find where it has ink,
# which gives its outline to a small fraction of a pixel of the final picture.
SKALA_POMIARU = 8
# Slower than espeak-ng's default, as one speaks to a small child.
TEMPO_MOWY = "135"
# Silence below this level (of full scale) is cut at both ends; low enough to keep "s" and "sz".
PROG_CISZY = "0.1%"
# The loudest sample of any recording stays this far below full scale.
ZAPAS_SZCZYTU_DB = -1.0

PLIKI_WLASNE = {"LICENSE", "kopia_ansii.wav"}

LICENCJA = """\
Zobrilo's bundled picture base
==============================

30 pairs NAME.jpg + NAME.wav, made by tools/make_base.py; run the script again to remake
or extend the base.

Pictures (*.jpg)
  The Noto emoji drawings (the vector sources of the Noto Color Emoji font; upstream: the
  noto-emoji project by Google, https://github.com/googlefonts/noto-emoji), taken as SVG from
  the npm package %(wersja)s, rendered with librsvg at the picture's size and
  centred on a plain light background. Copyright 2013-2017 Google Inc. The drawings are
  licensed by Google under the Apache License, Version 2.0
  (https://www.apache.org/licenses/LICENSE-2.0; the text is in tools/base-sources/LICENSE in
  the source repository and, on Debian, in /usr/share/common-licenses/Apache-2.0). The
  pictures here are changed from the drawings: rendered to JPEG on a coloured background.

Recordings (*.wav)
  Each word spoken by the eSpeak NG speech synthesiser with its Polish voice (Debian package
  espeak-ng), then trimmed and levelled with SoX. They are the output of those programs, not
  parts of them; the makers of Zobrilo waive all rights in them under CC0 1.0
  (https://creativecommons.org/publicdomain/zero/1.0/).

Pictures and recordings that you add yourself are yours: respect the rights of whoever took
the photograph or made the recording, also when you pass your base on.
"""


class Blad(Exception):
    pass


def plik_zrodla(znak):
    """The name of an emoji's drawing, as the noto-emoji project names its SVG files."""
    return "emoji_u%04x.svg" % znak


def wersja_zrodel(zrodla):
    """The package and version that SOURCE names, for the licence note."""
    try:
        with open(os.path.join(zrodla, "SOURCE"), encoding="utf-8") as plik:
            for linia in plik:
                if linia.startswith("Package:"):
                    return linia.split(":", 1)[1].strip()
    except OSError:
        pass
    raise Blad("%s has no SOURCE file naming the drawings' package and version" % zrodla)


def sprawdz_narzedzia(zrodla, slowa):
    """Names every missing Debian package at once, so one apt-get line fixes them all."""
    brak = []
    for polecenie, pakiet in (("espeak-ng", "espeak-ng"), ("sox", "sox"),
                              ("convert", "imagemagick"), ("identify", "imagemagick"),
                              ("rsvg-convert", "librsvg2-bin")):
        if shutil.which(polecenie) is None and pakiet not in brak:
            brak.append(pakiet)
    if brak:
        raise Blad("missing Debian package(s): %s\n  install with: apt-get install %s"
                   % (", ".join(brak), " ".join(brak)))
    brak_rysunkow = ["%s (%s)" % (plik_zrodla(znak), slowo) for slowo, znak, _ in slowa
                     if not os.path.isfile(os.path.join(zrodla, plik_zrodla(znak)))]
    if brak_rysunkow:
        raise Blad("%s lacks the drawing(s) %s; tools/base-sources/extract.py fetches them"
                   % (zrodla, ", ".join(brak_rysunkow)))
    glosy = subprocess.run(["espeak-ng", "--voices=pl"], capture_output=True, text=True)
    if glosy.returncode != 0 or " pl " not in glosy.stdout:
        raise Blad("espeak-ng has no Polish voice (package espeak-ng-data)")


def uruchom(*polecenie):
    wynik = subprocess.run(polecenie, capture_output=True, text=True)
    if wynik.returncode != 0:
        raise Blad("%s failed: %s" % (polecenie[0], (wynik.stderr or wynik.stdout).strip()))
    return wynik.stdout + wynik.stderr


def statystyki(wav):
    """Peak and RMS level in dB of full scale, and length in seconds, as sox measures them."""
    wynik = {}
    for linia in uruchom("sox", "-R", wav, "-n", "stats").splitlines():
        for klucz, nazwa in (("Pk lev dB", "szczyt"), ("RMS lev dB", "rms"), ("Length s", "dlugosc")):
            if linia.startswith(klucz):
                wynik[nazwa] = float(linia.split()[-1])
    if len(wynik) != 3:
        raise Blad("sox stats gave no levels for %s" % wav)
    return wynik


def obrys(svg, roboczy):
    """Where the drawing has ink, in its own units: (x, y, width, height)."""
    miara = os.path.join(roboczy, "miara.png")
    uruchom("rsvg-convert", "--zoom", str(SKALA_POMIARU), "--format", "png",
            "--output", miara, svg)
    opis = uruchom("convert", miara, "-format", "%@", "info:").strip()
    try:
        wymiary, x, y = opis.split("+")
        szer, wys = wymiary.split("x")
        ramka = [int(v) / SKALA_POMIARU for v in (x, y, szer, wys)]
    except ValueError:
        raise Blad("%s: no outline (%s)" % (svg, opis))
    if ramka[2] <= 0 or ramka[3] <= 0:
        raise Blad("%s draws nothing" % svg)
    return ramka


def zrob_obrazek(svg, tlo, roboczy, cel):
    # Like the old glyph pictures, the drawing's inked part (not its padded square) fills the
    # object's field; being vector, it is drawn at that size and never enlarged from pixels.
    x, y, szer, wys = obrys(svg, roboczy)
    skala = min(POLE_OBIEKTU[0] / szer, POLE_OBIEKTU[1] / wys)
    lewo = (SZEROKOSC - szer * skala) / 2 - x * skala
    gora = (WYSOKOSC - wys * skala) / 2 - y * skala
    obraz = os.path.join(roboczy, "obraz.png")
    uruchom("rsvg-convert", "--zoom", "%.6f" % skala,
            "--page-width", str(SZEROKOSC), "--page-height", str(WYSOKOSC),
            # Joined to their options: an offset may be negative where the padding is cut off.
            "--left=%.4f" % lewo, "--top=%.4f" % gora,
            "--background-color", tlo, "--format", "png", "--output", obraz, svg)
    uruchom("convert", obraz, "-background", tlo, "-flatten", "-strip",
            "-sampling-factor", "4:2:0", "-quality", "90", "jpeg:" + cel)


def nagraj(slowo, roboczy, nazwa):
    """Speaks the word and cuts the silence off both ends; returns the trimmed file."""
    surowy = os.path.join(roboczy, nazwa + "-surowy.wav")
    przyciety = os.path.join(roboczy, nazwa + "-przyciety.wav")
    uruchom("espeak-ng", "-v", "pl", "-s", TEMPO_MOWY, "-w", surowy, slowo)
    uruchom("sox", "-R", surowy, "-b", "16", "-c", "1", "-e", "signed-integer", przyciety,
            "silence", "1", "0.005", PROG_CISZY, "reverse",
            "silence", "1", "0.005", PROG_CISZY, "reverse")
    return przyciety


def sprawdz_pare(katalog, nazwa):
    jpg = os.path.join(katalog, nazwa + ".jpg")
    wav = os.path.join(katalog, nazwa + ".wav")
    opis = uruchom("identify", "-format", "%m %w %h", jpg).split()
    if opis != ["JPEG", str(SZEROKOSC), str(WYSOKOSC)]:
        raise Blad("%s came out as %s" % (jpg, " ".join(opis)))
    dlugosc = statystyki(wav)["dlugosc"]
    if not 0.2 <= dlugosc <= 3.0:
        raise Blad("%s is %.2f s long" % (wav, dlugosc))


def zrob_baze(cel, zrodla, slowa):
    wersja = wersja_zrodel(zrodla)
    nazwy = [unicodedata.normalize("NFC", s) for s, _, _ in slowa]
    if len(set(nazwy)) != len(nazwy):
        raise Blad("a word is listed twice")

    rodzic = os.path.dirname(os.path.abspath(cel))
    os.makedirs(rodzic, exist_ok=True)
    # Beside the target, on the same file system, so that the final swap is a rename.
    nowy = tempfile.mkdtemp(prefix=".Zasoby-nowe-", dir=rodzic)
    try:
        roboczy = os.path.join(nowy, ".robocze")
        os.mkdir(roboczy)
        przyciete = {}
        for (slowo, znak, grupa), nazwa in zip(slowa, nazwy):
            zrob_obrazek(os.path.join(zrodla, plik_zrodla(znak)), TLO[grupa], roboczy,
                         os.path.join(nowy, nazwa + ".jpg"))
            przyciete[nazwa] = nagraj(slowo, roboczy, nazwa)
            print("make_base: %s" % nazwa)

        # One RMS level for all, the highest that none of them has to clip to reach.
        poziomy = {n: statystyki(p) for n, p in przyciete.items()}
        docelowy = min(s["rms"] + (ZAPAS_SZCZYTU_DB - s["szczyt"]) for s in poziomy.values())
        for nazwa, plik in przyciete.items():
            wzmocnienie = docelowy - poziomy[nazwa]["rms"]
            uruchom("sox", "-R", plik, "-b", "16", "-c", "1", "-e", "signed-integer",
                    os.path.join(nowy, nazwa + ".wav"), "gain", "%.2f" % wzmocnienie,
                    "fade", "t", "0.005", "-0", "0.01")
        shutil.rmtree(roboczy)

        for nazwa in nazwy:
            sprawdz_pare(nowy, nazwa)
        with open(os.path.join(nowy, "LICENSE"), "w", encoding="utf-8") as plik:
            plik.write(LICENCJA % {"wersja": wersja})
        os.chmod(nowy, 0o755)
        zamien(nowy, cel, nazwy)
    except BaseException:
        shutil.rmtree(nowy, ignore_errors=True)
        raise
    print("make_base: %d pairs in %s, RMS %.1f dBFS" % (len(nazwy), cel, docelowy))


def zamien(nowy, cel, nazwy):
    """Puts the new base in place of the old one, unless the old one holds files of someone."""
    if os.path.lexists(cel):
        if not os.path.isdir(cel) or os.path.islink(cel):
            raise Blad("%s exists and is not a folder; nothing was changed" % cel)
        nasze = PLIKI_WLASNE | {n + ".jpg" for n in nazwy} | {n + ".wav" for n in nazwy}
        obce = sorted(p for p in os.listdir(cel)
                      if unicodedata.normalize("NFC", p) not in nasze)
        if obce:
            raise Blad("%s holds files this script does not make (%s); move them away first, "
                       "nothing was changed" % (cel, ", ".join(obce)))
        stary = cel + ".stare"
        if os.path.lexists(stary):
            shutil.rmtree(stary)
        os.rename(cel, stary)
        try:
            os.rename(nowy, cel)
        except OSError:
            os.rename(stary, cel)
            raise
        shutil.rmtree(stary)
    else:
        os.rename(nowy, cel)


def main():
    korzen = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Makes Zobrilo's bundled picture base.")
    domyslny = os.path.join(korzen, "Zasoby")
    parser.add_argument("--out", default=domyslny,
                        help="the base folder to make or replace (default: Zasoby in the repository)")
    parser.add_argument("--sources", default=ZRODLA,
                        help="the folder of the emoji drawings (default: tools/base-sources)")
    parser.add_argument("--first", type=int, default=None, metavar="N",
                        help="make only the first N pairs, into another folder than the "
                             "repository's (for trying the script out)")
    args = parser.parse_args()
    if args.first is not None and (args.first < 1 or os.path.realpath(args.out) == os.path.realpath(domyslny)):
        parser.error("--first needs N >= 1 and an --out folder other than the repository's")
    try:
        slowa = SLOWA if args.first is None else SLOWA[:args.first]
        sprawdz_narzedzia(args.sources, slowa)
        zrob_baze(args.out, args.sources, slowa)
    except Blad as e:
        print("make_base: %s" % e, file=sys.stderr)
        return 1
    except OSError as e:
        print("make_base: %s" % e, file=sys.stderr)
        return 1
    except KeyboardInterrupt:
        print("make_base: interrupted; nothing was changed", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
