#!/usr/bin/env python3
"""Makes Zobrilo's bundled picture base: Zasoby/ with 30 pairs NAME.jpg + NAME.wav.

Pictures are the colour glyphs of the Noto Color Emoji font (Debian: fonts-noto-color-emoji)
drawn large and centred on a plain light background, 1024 x 768 JPEG. Recordings are the word
spoken by espeak-ng's Polish voice, trimmed of silence at both ends and brought to one loudness,
16-bit PCM mono WAV. The font is a bitmap (CBDT) font that ImageMagick cannot draw, so its PNG
glyphs are read straight out of the font file here.

Everything is made in a temporary folder beside the target; the target is replaced only when
all pairs were made and checked, so a failed run leaves a good base as it was.

    python3 tools/make_base.py [--out DIR] [--font FILE]

To extend the base, add a line to SLOWA: the word as it is written (lower case, Polish letters)
and the code point of an emoji that the font has.
"""

import argparse
import os
import shutil
import struct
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

CZCIONKA = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
SZEROKOSC, WYSOKOSC = 1024, 768
# The object fills most of the picture but keeps a margin, so that scaling never crops it.
POLE_OBIEKTU = "700x600"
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

30 pairs NAME.jpg + NAME.wav, made by tools/make_base.py from two Debian packages; run the
script again to remake or extend the base.

Pictures (*.jpg)
  The colour emoji of the Noto Color Emoji font, Debian package fonts-noto-color-emoji
  (upstream: the noto-emoji project by Google), drawn enlarged and centred on a plain light
  background. Copyright 2013-2017 Google Inc. The emoji artwork is licensed by Google under
  the Apache License, Version 2.0; the font itself is under the SIL Open Font License 1.1,
  which does not extend to documents or pictures made with the font. On Debian the licence
  texts are in /usr/share/common-licenses/Apache-2.0 and
  /usr/share/doc/fonts-noto-color-emoji/copyright.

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


def sprawdz_narzedzia(czcionka):
    """Names every missing Debian package at once, so one apt-get line fixes them all."""
    brak = []
    for polecenie, pakiet in (("espeak-ng", "espeak-ng"), ("sox", "sox"),
                              ("convert", "imagemagick"), ("identify", "imagemagick")):
        if shutil.which(polecenie) is None and pakiet not in brak:
            brak.append(pakiet)
    if not os.path.isfile(czcionka) and "fonts-noto-color-emoji" not in brak:
        brak.append("fonts-noto-color-emoji")
    if brak:
        raise Blad("missing Debian package(s): %s\n  install with: apt-get install %s"
                   % (", ".join(brak), " ".join(brak)))
    glosy = subprocess.run(["espeak-ng", "--voices=pl"], capture_output=True, text=True)
    if glosy.returncode != 0 or " pl " not in glosy.stdout:
        raise Blad("espeak-ng has no Polish voice (package espeak-ng-data)")


class CzcionkaEmoji:
    """Reads the PNG glyphs of a CBDT/CBLC colour font such as Noto Color Emoji."""

    def __init__(self, sciezka):
        with open(sciezka, "rb") as plik:
            self.d = plik.read()
        try:
            self.tabele = self._tabele()
            self.cmap = self._cmap(self.tabele["cmap"])
            self.cblc = self.tabele["CBLC"]
            self.cbdt = self.tabele["CBDT"]
        except (KeyError, struct.error) as e:
            raise Blad("%s is not a CBDT colour font (%s)" % (sciezka, e))

    def _u16(self, o):
        return struct.unpack_from(">H", self.d, o)[0]

    def _u32(self, o):
        return struct.unpack_from(">I", self.d, o)[0]

    def _tabele(self):
        tabele = {}
        for i in range(self._u16(4)):
            rekord = 12 + 16 * i
            tabele[self.d[rekord:rekord + 4].decode("latin-1")] = self._u32(rekord + 8)
        return tabele

    def _cmap(self, poczatek):
        # Format 12 is the subtable that reaches beyond the Basic Multilingual Plane.
        mapa = {}
        for i in range(self._u16(poczatek + 2)):
            podtabela = poczatek + self._u32(poczatek + 8 + 8 * i)
            if self._u16(podtabela) != 12:
                continue
            for g in range(self._u32(podtabela + 12)):
                od, do, glif = struct.unpack_from(">III", self.d, podtabela + 16 + 12 * g)
                for znak in range(od, do + 1):
                    mapa[znak] = glif + znak - od
        return mapa

    def png(self, znak):
        glif = self.cmap.get(znak)
        if glif is None:
            raise Blad("the font has no glyph for U+%04X" % znak)
        # The first strike is the font's only size (109 ppem).
        rozmiar = self.cblc + 8
        tablica = self.cblc + self._u32(rozmiar)
        for k in range(self._u32(rozmiar + 8)):
            pierwszy, ostatni, przesuniecie = struct.unpack_from(">HHI", self.d, tablica + 8 * k)
            if not pierwszy <= glif <= ostatni:
                continue
            indeks = tablica + przesuniecie
            format_indeksu, format_obrazu, dane = (self._u16(indeks), self._u16(indeks + 2),
                                                   self._u32(indeks + 4))
            if format_indeksu == 1:
                gdzie = self._u32(indeks + 8 + 4 * (glif - pierwszy))
            elif format_indeksu == 3:
                gdzie = self._u16(indeks + 8 + 2 * (glif - pierwszy))
            else:
                raise Blad("unsupported CBLC index format %d" % format_indeksu)
            p = self.cbdt + dane + gdzie
            if format_obrazu == 17:      # small metrics, then the PNG's length and data
                dlugosc, p = self._u32(p + 5), p + 9
            elif format_obrazu == 18:    # big metrics
                dlugosc, p = self._u32(p + 8), p + 12
            elif format_obrazu == 19:    # metrics in the index
                dlugosc, p = self._u32(p), p + 4
            else:
                raise Blad("unsupported CBDT image format %d" % format_obrazu)
            dane_png = self.d[p:p + dlugosc]
            if not dane_png.startswith(b"\x89PNG"):
                raise Blad("glyph of U+%04X is not a PNG" % znak)
            return dane_png
        raise Blad("the font has no bitmap for U+%04X" % znak)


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


def zrob_obrazek(czcionka, znak, tlo, roboczy, cel):
    glif = os.path.join(roboczy, "glif.png")
    with open(glif, "wb") as plik:
        plik.write(czcionka.png(znak))
    # The glyph is 136 x 128 pixels: enlarging it with Lanczos and a light unsharp mask keeps
    # its edges clean rather than blocky.
    uruchom("convert", glif, "-trim", "+repage", "-filter", "Lanczos", "-resize", POLE_OBIEKTU,
            "-unsharp", "0x1.2+0.6+0.02", "-background", tlo, "-gravity", "center",
            "-flatten", "-extent", "%dx%d" % (SZEROKOSC, WYSOKOSC), "-strip",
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


def zrob_baze(cel, czcionka_sciezka, ile=None):
    czcionka = CzcionkaEmoji(czcionka_sciezka)
    slowa = SLOWA if ile is None else SLOWA[:ile]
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
            zrob_obrazek(czcionka, znak, TLO[grupa], roboczy, os.path.join(nowy, nazwa + ".jpg"))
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
            plik.write(LICENCJA)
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
    parser.add_argument("--font", default=CZCIONKA, help="the Noto Color Emoji font file")
    parser.add_argument("--first", type=int, default=None, metavar="N",
                        help="make only the first N pairs, into another folder than the "
                             "repository's (for trying the script out)")
    args = parser.parse_args()
    if args.first is not None and (args.first < 1 or os.path.realpath(args.out) == os.path.realpath(domyslny)):
        parser.error("--first needs N >= 1 and an --out folder other than the repository's")
    try:
        sprawdz_narzedzia(args.font)
        zrob_baze(args.out, args.font, args.first)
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
