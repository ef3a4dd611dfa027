#!/usr/bin/env python3
"""Checks that no #include crosses the folders' layers the wrong way.

The layers are the table under "## Layers" in docs/ARCHITECTURE.md: one row per folder, with the
folders it may include. A folder always includes its own files. The table itself must hold no
circle. Prints every include that breaks it and exits 1; exits 0 when there is none.

Usage: warstwy.py [ROOT]   (ROOT: the repository, default the folder above this script)
"""
import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
ZRODLA = (".cpp", ".h", ".hpp", ".h.in")


def CzytajTabele():
    sciezka = os.path.join(ROOT, "docs", "ARCHITECTURE.md")
    with open(sciezka, encoding="utf-8") as f:
        tekst = f.read()
    m = re.search(r"^## Layers\b.*?$(.*?)(?=^## )", tekst, re.M | re.S)
    if not m:
        sys.exit(f"{sciezka}: no \"## Layers\" section")
    reguly = {}
    for wiersz in m.group(1).splitlines():
        komorki = [k.strip() for k in wiersz.strip().strip("|").split("|")]
        if len(komorki) < 2 or not komorki[0].startswith("`"):
            continue
        folder = komorki[0].strip("`").rstrip("/")
        reguly[folder] = {k.rstrip("/") for k in re.findall(r"`([^`]+)`", komorki[1])}
    if not reguly:
        sys.exit(f"{sciezka}: the \"## Layers\" table has no rows")
    return reguly


def Okrag(reguly):
    """A circle in the table, as a list of folders, or None."""
    stan = {}

    def Odwiedz(f, droga):
        stan[f] = 1
        for g in sorted(reguly.get(f, ())):
            if stan.get(g) == 1:
                return droga[droga.index(g):] + [g] if g in droga else [f, g]
            if g not in stan:
                okrag = Odwiedz(g, droga + [g])
                if okrag:
                    return okrag
        stan[f] = 2
        return None

    for f in sorted(reguly):
        if f not in stan:
            okrag = Odwiedz(f, [f])
            if okrag:
                return okrag
    return None


def main():
    reguly = CzytajTabele()
    bledy = []
    okrag = Okrag(reguly)
    if okrag:
        bledy.append("the table holds a circle: " + " -> ".join(okrag))
    wzor = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.M)
    for folder, wolno in sorted(reguly.items()):
        katalog = os.path.join(ROOT, folder)
        if not os.path.isdir(katalog):
            bledy.append(f"{folder}/: in the table but not in the repository")
            continue
        for korzen, _, pliki in os.walk(katalog):
            for nazwa in sorted(pliki):
                if not nazwa.endswith(ZRODLA):
                    continue
                sciezka = os.path.join(korzen, nazwa)
                with open(sciezka, encoding="utf-8", errors="replace") as f:
                    tekst = f.read()
                for m in wzor.finditer(tekst):
                    cel = m.group(1)
                    if cel == folder or cel not in reguly or cel in wolno:
                        continue
                    linia = tekst.count("\n", 0, m.start()) + 1
                    wzgledna = os.path.relpath(sciezka, ROOT)
                    bledy.append(f"{wzgledna}:{linia}: {folder}/ may not include {cel}/ "
                                 f"(\"{m.group(0).strip()}\")")
    for b in bledy:
        print(b)
    if bledy:
        print(f"{len(bledy)} include(s) against the layers of docs/ARCHITECTURE.md")
        return 1
    print(f"layers kept: {len(reguly)} folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
