#pragma once

#include <QImage>
#include <QString>

#include "workshop/zapis.h"

// A photo brought into the picture folder as the viewer wants it: upright (the EXIF orientation
// applied), no larger than it needs to be, a plain JPEG that carries nothing but the picture
// (a phone's photo holds the GPS position of the child's home).
namespace Zdjecie {

constexpr int NajdluzszyBok = 2048; // photos are scaled down to this, never up
constexpr int Jakosc = 90;
// Refused from the header, before any decoding: more pixels than any phone takes.
constexpr qint64 NajwiecejPikseli = 120'000'000;
// What one decoded picture may take in memory (a PNG has no cheap reduced decoding).
constexpr int LimitPamieciMiB = 512;

// Reads the photo upright and reduced. Null with the reason in *blad when it cannot be used.
QImage Wczytaj(const QString &zdjecie, QString *blad);

// The JPEG bytes of a picture without any metadata.
QByteArray Jpeg(const QImage &obraz, QString *blad);

// Imports `zdjecie` as WORD.jpg into `katalog`. `slowo` is checked by SprawdzSlowo and stored in
// NFC. An existing WORD.jpg is refused unless `zastap`, and then goes to the trash. On failure
// nothing is written and *blad says why. *plik receives the path written.
bool Importuj(const QString &zdjecie, const QString &katalog, const QString &slowo, bool zastap, QString *blad,
              QString *plik = nullptr, TCofniecie *cofniecie = nullptr);

} // namespace Zdjecie
