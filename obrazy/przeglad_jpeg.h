#pragma once

#include <QtGlobal>

// What the markers of a JPEG file say before a single pixel is decoded: the frame, how the data
// is coded, and whether it runs to its end marker. The picture area decides from this whether a
// file is worth decoding at all, so that a small file whose header claims a giant picture, or a
// file cut short, costs neither memory nor time.
struct TPrzegladJpeg
{
    // A start marker, one frame, at least one scan, and the end marker after the last scan's
    // data. A file cut anywhere (in a scan, between the scans of a progressive picture, in a
    // header) has no end marker there, whatever its coding; so has one that lost only that marker.
    bool kompletny = false;
    int szerokosc = 0;
    int wysokosc = 0;
    int skladowe = 0;
    bool progresywny = false;
    bool arytmetyczny = false;
    // The decoder keeps every coefficient of the whole picture when the first scan does not
    // carry every component, or the picture is progressive.
    bool wieleSkanow = false;
    int skany = 0;
    // 8×8 blocks of coefficients over all components, as the decoder lays them out.
    qint64 bloki = 0;

    // The most that decoding this picture at `osme` eighths of its size holds at once, in bytes:
    // the decoder's own buffers and the picture it gives, with the scaled copy made of it.
    qint64 PamiecDekodowania(int osme) const;
};

// Walks the markers of `rozmiar` bytes of a JPEG file, skipping the coded data as the decoder
// would. Never reads outside the given bytes.
TPrzegladJpeg PrzejrzyjJpeg(const uchar *dane, qint64 rozmiar);
