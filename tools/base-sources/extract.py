#!/usr/bin/env python3
"""Writes the SVG drawing of each emoji that tools/make_base.py uses, out of the npm package
@iconify-json/noto (the noto-emoji project's drawings, Apache-2.0), into this folder.

Only needed to extend the base with a new emoji; making the base reads the SVG files kept here
and needs no network. Unpack the package first (it is a plain tarball):

    cd "$(mktemp -d)" && npm pack @iconify-json/noto && tar xzf iconify-json-noto-*.tgz
    python3 tools/base-sources/extract.py PATH/package

then put the package's version into SOURCE.
"""

import json
import os
import sys

tutaj = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(tutaj))
import make_base  # noqa: E402


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    pakiet = sys.argv[1]
    with open(os.path.join(pakiet, "chars.json"), encoding="utf-8") as plik:
        znaki = json.load(plik)
    with open(os.path.join(pakiet, "icons.json"), encoding="utf-8") as plik:
        zestaw = json.load(plik)
    for slowo, znak in sorted({(s.slowo, s.znak) for s in make_base.wszystkie_slowa()}):
        kod = "%x" % znak
        nazwa = znaki.get(kod) or znaki.get(kod + "-fe0f")
        ikona = zestaw["icons"].get(nazwa) if nazwa else None
        if ikona is None:
            print("extract: no drawing for U+%04X (%s)" % (znak, slowo), file=sys.stderr)
            return 1
        szerokosc = ikona.get("width", zestaw.get("width", 16))
        wysokosc = ikona.get("height", zestaw.get("height", 16))
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
               'viewBox="0 0 %d %d"><!-- %s: noto:%s -->%s</svg>\n'
               % (szerokosc, wysokosc, szerokosc, wysokosc, slowo, nazwa, ikona["body"]))
        cel = os.path.join(tutaj, make_base.plik_zrodla(znak))
        with open(cel + ".nowy", "w", encoding="utf-8") as plik:
            plik.write(svg)
        os.replace(cel + ".nowy", cel)
    return 0


if __name__ == "__main__":
    sys.exit(main())
