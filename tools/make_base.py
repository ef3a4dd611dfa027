#!/usr/bin/env python3
"""Makes Zobrilo's bundled picture base: Zasoby/ with 30 pairs NAME.jpg + NAME.wav in the folder
itself, which the plain start shows, and more pairs in categories, sub-folders such as
Zasoby/Zwierzęta/, which a child's set draws on.

Pictures are the Noto emoji drawings (the vector sources of the Noto Color Emoji font), kept as
SVG files in tools/base-sources/, rendered by librsvg straight at the picture's size and centred
on a plain light background, 1024 x 768 JPEG: drawn at their final size, their edges are as
sharp as the picture's pixels allow. Recordings are the word spoken by espeak-ng's Polish voice,
trimmed of silence at both ends and brought to one loudness, 16-bit PCM mono WAV.

Everything is made in a temporary folder beside the target; the target is replaced only when
all pairs were made and checked, so a failed run leaves a good base as it was.

    python3 tools/make_base.py [--out DIR] [--sources DIR]

To extend the base, add a word to a category in KATEGORIE (or a new category): the word as it is
written (lower case, Polish letters) and the code point of a Noto emoji, then fetch its drawing
with tools/base-sources/extract.py. SLOWA, the folder's own words, stays as it is, so that the
plain start keeps showing the same 30 pictures and saying the same 30 words.
"""

import argparse
import collections
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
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

# (category folder, group of the background, [(word, emoji code point)]). Besides the things a
# small child names, the words are chosen so that each sound a speech therapist trains (s, z, c,
# dz, sz, ż, cz, dż, ś, ź, ć, dź, r, l, k, g) begins at least two of them and stands inside or at
# the end of at least two others, as the word is said ("jeż" ends in sz); only dż stands inside a
# single word, "dżdżownica", as no other word a child knows with dż inside has a drawing. Drawings
# mostly white or thin (a tooth, a swan, a fork) are left out: on a light background they show
# too little of themselves.
KATEGORIE = [
    ("Zwierzęta", "zwierzęta", [
        ("zebra", 0x1F993), ("wiewiórka", 0x1F43F), ("kozioł", 0x1F410), ("owca", 0x1F411),
        ("małpa", 0x1F412), ("szczur", 0x1F400), ("żyrafa", 0x1F992), ("żółw", 0x1F422),
        ("jeż", 0x1F994), ("świnia", 0x1F416), ("źrebak", 0x1F434), ("dzik", 0x1F417),
        ("niedźwiedź", 0x1F43B), ("lis", 0x1F98A), ("tygrys", 0x1F405), ("kangur", 0x1F998),
        ("osioł", 0x1FACF),
    ]),
    ("Ptaki", "zwierzęta", [
        ("sowa", 0x1F989), ("flaming", 0x1F9A9), ("pingwin", 0x1F427), ("indyk", 0x1F983),
        ("kogut", 0x1F413), ("orzeł", 0x1F985), ("papuga", 0x1F99C), ("kura", 0x1F414),
    ]),
    ("Robaki", "zwierzęta", [
        ("żuk", 0x1FAB2), ("dżdżownica", 0x1FAB1), ("gąsienica", 0x1F41B), ("pszczoła", 0x1F41D),
        ("biedronka", 0x1F41E), ("pająk", 0x1F577), ("mrówka", 0x1F41C), ("świerszcz", 0x1F997),
    ]),
    ("Morze", "przyroda", [
        ("ryba", 0x1F41F), ("ośmiornica", 0x1F419), ("delfin", 0x1F42C), ("krab", 0x1F980),
        ("rekin", 0x1F988), ("meduza", 0x1FABC), ("foka", 0x1F9AD),
    ]),
    ("Owoce", "jedzenie", [
        ("cytryna", 0x1F34B), ("ananas", 0x1F34D), ("czereśnie", 0x1F352), ("winogrona", 0x1F347),
        ("arbuz", 0x1F349), ("brzoskwinia", 0x1F351), ("pomarańcza", 0x1F34A), ("kokos", 0x1F965),
    ]),
    ("Warzywa", "jedzenie", [
        ("cebula", 0x1F9C5), ("ziemniak", 0x1F954), ("kukurydza", 0x1F33D), ("ogórek", 0x1F952),
        ("pomidor", 0x1F345), ("papryka", 0x1FAD1), ("brokuł", 0x1F966), ("grzyb", 0x1F344),
        ("czosnek", 0x1F9C4),
    ]),
    ("Jedzenie", "jedzenie", [
        ("ser", 0x1F9C0), ("ciastko", 0x1F36A), ("cukierek", 0x1F36C), ("czekolada", 0x1F36B),
        ("lody", 0x1F366), ("lizak", 0x1F36D), ("chleb", 0x1F35E), ("pączek", 0x1F369),
        ("zupa", 0x1F372), ("sok", 0x1F9C3), ("miód", 0x1F36F),
    ]),
    ("Ubrania", "dom", [
        ("dżinsy", 0x1F456), ("czapka", 0x1F9E2), ("szalik", 0x1F9E3), ("szorty", 0x1FA73),
        ("koszulka", 0x1F455), ("sukienka", 0x1F457), ("kapelusz", 0x1F452),
        ("rękawiczki", 0x1F9E4), ("płaszcz", 0x1F9E5),
    ]),
    ("Pojazdy", "pojazdy", [
        ("samolot", 0x2708), ("autobus", 0x1F68C), ("rakieta", 0x1F680), ("ciężarówka", 0x1F69A),
        ("dźwig", 0x1F3D7), ("traktor", 0x1F69C), ("statek", 0x1F6A2), ("sanki", 0x1F6F7),
    ]),
    ("Dom", "dom", [
        ("drzwi", 0x1F6AA), ("szczoteczka", 0x1FAA5), ("mydło", 0x1F9FC), ("nożyczki", 0x2702),
        ("czajnik", 0x1FAD6), ("łyżka", 0x1F944), ("kosz", 0x1F9FA), ("żarówka", 0x1F4A1),
        ("parasol", 0x2602), ("dzban", 0x1F3FA), ("miotła", 0x1F9F9), ("pieniądze", 0x1F4B0),
    ]),
    ("Muzyka", "zabawki", [
        ("bęben", 0x1F941), ("gitara", 0x1F3B8), ("trąbka", 0x1F3BA), ("skrzypce", 0x1F3BB),
        ("pianino", 0x1F3B9), ("dzwon", 0x1F514), ("mikrofon", 0x1F3A4),
    ]),
    ("Zabawki", "zabawki", [
        ("latawiec", 0x1FA81), ("kostka", 0x1F3B2), ("jojo", 0x1FA80), ("dinozaur", 0x1F996),
        ("robot", 0x1F916), ("kredka", 0x1F58D), ("matrioszka", 0x1FA86),
    ]),
    ("Przyroda", "przyroda", [
        ("śnieżynka", 0x2744), ("góra", 0x26F0), ("gwiazda", 0x2B50), ("kaktus", 0x1F335),
        ("liść", 0x1F341), ("róża", 0x1F339), ("burza", 0x26C8), ("ziemia", 0x1F30D),
        ("ogień", 0x1F525), ("słonecznik", 0x1F33B),
    ]),
    ("Ciało", "dom", [
        ("nos", 0x1F443), ("ręka", 0x270B), ("noga", 0x1F9B5), ("stopa", 0x1F9B6),
        ("serce", 0x2764), ("buzia", 0x1F600), ("język", 0x1F445),
        ("ucho", 0x1F442), ("oczy", 0x1F440),
    ]),
    ("Ludzie", "dom", [
        ("dziecko", 0x1F9D2), ("dziadek", 0x1F474), ("babcia", 0x1F475), ("dziewczynka", 0x1F467),
        ("chłopiec", 0x1F466), ("niemowlę", 0x1F476), ("policjant", 0x1F46E),
    ]),
    ("Bajki", "zabawki", [
        ("czarodziej", 0x1F9D9), ("księżniczka", 0x1F478), ("smok", 0x1F409), ("wróżka", 0x1F9DA),
        ("syrenka", 0x1F9DC), ("kosmita", 0x1F47D), ("zamek", 0x1F3F0),
    ]),
]


class Slowo(collections.namedtuple("Slowo", "kategoria slowo znak grupa")):
    """One pair of the base; `kategoria` is its folder under the base, "" for the base's own."""

    @property
    def nazwa(self):
        """The pair's path under the base without the extension, in composed Unicode (NFC)."""
        return unicodedata.normalize("NFC", os.path.join(self.kategoria, self.slowo))


def wszystkie_slowa():
    """Every pair the base holds: the folder's own first, then the categories in their order."""
    slowa = [Slowo("", slowo, znak, grupa) for slowo, znak, grupa in SLOWA]
    for kategoria, grupa, lista in KATEGORIE:
        slowa += [Slowo(kategoria, slowo, znak, grupa) for slowo, znak in lista]
    return slowa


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

%(pary)s

Pictures (*.jpg, here and in the sub-folders)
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
    brak_rysunkow = ["%s (%s)" % (plik_zrodla(s.znak), s.slowo) for s in slowa
                     if not os.path.isfile(os.path.join(zrodla, plik_zrodla(s.znak)))]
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


def opis_par(slowa):
    """How many pairs the base holds and where, for its licence note."""
    wlasne = sum(1 for s in slowa if not s.kategoria)
    kategorie = []
    for s in slowa:
        if s.kategoria and s.kategoria not in kategorie:
            kategorie.append(s.kategoria)
    opis = "%d pairs NAME.jpg + NAME.wav" % len(slowa)
    if kategorie:
        opis += (": %d in this folder itself, %d in %d categories, one sub-folder each (%s)"
                 % (wlasne, len(slowa) - wlasne, len(kategorie), ", ".join(kategorie)))
    return "\n".join(textwrap.wrap(opis + ", made by tools/make_base.py; run the script again "
                                   "to remake or extend the base.", 92,
                                   break_on_hyphens=False))


def zrob_baze(cel, zrodla, slowa):
    wersja = wersja_zrodel(zrodla)
    nazwy = [s.nazwa for s in slowa]
    if len(set(nazwy)) != len(nazwy):
        raise Blad("a word is listed twice in one folder")
    # Before anything is made: a base holding files of someone is not going to be replaced.
    sprawdz_obce(cel, nazwy)

    rodzic = os.path.dirname(os.path.abspath(cel))
    os.makedirs(rodzic, exist_ok=True)
    # Beside the target, on the same file system, so that the final swap is a rename.
    nowy = tempfile.mkdtemp(prefix=".Zasoby-nowe-", dir=rodzic)
    try:
        roboczy = os.path.join(nowy, ".robocze")
        os.mkdir(roboczy)
        for kategoria in katalogi_kategorii(nazwy):
            os.mkdir(os.path.join(nowy, kategoria), 0o755)
            os.chmod(os.path.join(nowy, kategoria), 0o755)
        przyciete = {}
        for numer, (slowo, nazwa) in enumerate(zip(slowa, nazwy)):
            zrob_obrazek(os.path.join(zrodla, plik_zrodla(slowo.znak)), TLO[slowo.grupa], roboczy,
                         os.path.join(nowy, nazwa + ".jpg"))
            # Numbered working files: a category's word may share its name with another's.
            przyciete[nazwa] = nagraj(slowo.slowo, roboczy, "%04d" % numer)
            print("make_base: %s" % nazwa)

        # One RMS level for all, the highest that none of the folder's own words has to clip to
        # reach: a category added later leaves the recordings of the plain start as they were.
        # A category's word that would clip there gets as near to it as it can without clipping.
        poziomy = {n: statystyki(p) for n, p in przyciete.items()}
        wlasne = [poziomy[s.nazwa] for s in slowa if not s.kategoria] or list(poziomy.values())
        docelowy = min(s["rms"] + (ZAPAS_SZCZYTU_DB - s["szczyt"]) for s in wlasne)
        for nazwa, plik in przyciete.items():
            poziom = poziomy[nazwa]
            wzmocnienie = min(docelowy - poziom["rms"], ZAPAS_SZCZYTU_DB - poziom["szczyt"])
            if wzmocnienie < docelowy - poziom["rms"] - 0.005:
                print("make_base: %s is %.2f dB below the others, where it would clip"
                      % (nazwa, docelowy - poziom["rms"] - wzmocnienie))
            uruchom("sox", "-R", plik, "-b", "16", "-c", "1", "-e", "signed-integer",
                    os.path.join(nowy, nazwa + ".wav"), "gain", "%.2f" % wzmocnienie,
                    "fade", "t", "0.005", "-0", "0.01")
        shutil.rmtree(roboczy)

        for nazwa in nazwy:
            sprawdz_pare(nowy, nazwa)
        with open(os.path.join(nowy, "LICENSE"), "w", encoding="utf-8") as plik:
            plik.write(LICENCJA % {"wersja": wersja, "pary": opis_par(slowa)})
        os.chmod(nowy, 0o755)
        zamien(nowy, cel, nazwy)
    except BaseException:
        shutil.rmtree(nowy, ignore_errors=True)
        raise
    print("make_base: %d pairs in %s, RMS %.1f dBFS" % (len(nazwy), cel, docelowy))


def katalogi_kategorii(nazwy):
    """The category folders the pairs lie in, each after the folder holding it."""
    katalogi = set()
    for nazwa in nazwy:
        katalog = os.path.dirname(nazwa)
        while katalog:
            katalogi.add(katalog)
            katalog = os.path.dirname(katalog)
    return sorted(katalogi, key=lambda k: (k.count(os.sep), k))


def sprawdz_obce(cel, nazwy):
    """Refuses a base that holds files this script does not make, in any of its folders, or a
    folder or link where a pair or a category should be: they are someone's, not ours to drop."""
    if not os.path.lexists(cel):
        return
    if not os.path.isdir(cel) or os.path.islink(cel):
        raise Blad("%s exists and is not a folder; nothing was changed" % cel)
    katalogi = set(katalogi_kategorii(nazwy))
    nasze = {"LICENSE"} | {n + ".jpg" for n in nazwy} | {n + ".wav" for n in nazwy}
    # The program leaves the copy of the last recording in whichever folder it shows.
    nasze |= {os.path.join(k, p) for k in katalogi | {""} for p in PLIKI_WLASNE - {"LICENSE"}}
    obce = []
    for korzen, podkatalogi, pliki in os.walk(cel):
        tutaj = os.path.relpath(korzen, cel)
        tutaj = "" if tutaj == os.curdir else tutaj
        dalej = []
        for wpis in sorted(podkatalogi + pliki):
            sciezka = unicodedata.normalize("NFC", os.path.join(tutaj, wpis))
            pelna = os.path.join(korzen, wpis)
            if sciezka in katalogi and os.path.isdir(pelna) and not os.path.islink(pelna):
                dalej.append(wpis)
            elif sciezka not in nasze or os.path.islink(pelna) or not os.path.isfile(pelna):
                obce.append(sciezka)
        podkatalogi[:] = [p for p in podkatalogi if p in dalej]
    if obce:
        raise Blad("%s holds files this script does not make (%s); move them away first, "
                   "nothing was changed" % (cel, ", ".join(obce)))


def zamien(nowy, cel, nazwy):
    """Puts the new base in place of the old one, unless the old one holds files of someone."""
    if os.path.lexists(cel):
        # Again at the end: the base may have been added to while the new one was made.
        sprawdz_obce(cel, nazwy)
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
                        help="make only the first N pairs (the folder's own first, then the "
                             "categories'), into another folder than the repository's (for "
                             "trying the script out)")
    args = parser.parse_args()
    if args.first is not None and (args.first < 1 or os.path.realpath(args.out) == os.path.realpath(domyslny)):
        parser.error("--first needs N >= 1 and an --out folder other than the repository's")
    try:
        slowa = wszystkie_slowa()
        if args.first is not None:
            slowa = slowa[:args.first]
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
