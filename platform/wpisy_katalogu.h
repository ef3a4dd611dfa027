#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One entry of a directory, with its name as the file system keeps it. A folder unzipped from a
// Windows archive may hold names in an old 8-bit code page; such a name cannot be turned into
// text and back, so its bytes are what every operation on it goes by.
struct TWpisKatalogu
{
    enum Rodzaj {
        Plik,       // a plain file, also through a link
        Katalog,    // a directory, also through a link
        Inny,       // a pipe, a device, a socket: never opened
        Niedostepny // a link that leads nowhere or round in a loop, or an entry that cannot be examined
    };

    QByteArray bajty;     // the name as stored (where names are text, its UTF-8)
    QString nazwa;        // the name as text; a name that is not valid UTF-8 has stand-ins for its bad bytes
    bool utf8 = true;     // whether the stored name is valid UTF-8
    bool ukryty = false;  // hidden the way the system hides entries
    Rodzaj rodzaj = Inny;
};

// Whether WpisyKatalogu() sees a name that is no text in the file system's encoding (on Linux,
// bytes that are no UTF-8). Linux's version does; Qt's own listing leaves such names out, which
// costs nothing on Windows, whose names are always text.
extern const bool WpisyWidzaNazwyBezKodowania;

// Every entry of a directory but "." and "..", unsorted, without descending. The directory is
// named as pliki.h keeps names: a name that is no UTF-8 opens by its own bytes. False, with the
// reason in *blad, when the directory is missing, is not a directory or cannot be read.
bool WpisyKatalogu(const QString &katalog, QList<TWpisKatalogu> *wpisy, QString *blad);

// What tells a directory from every other one, whichever path reaches it (through links too):
// on Linux its device and inode, elsewhere its canonical path. Empty when it cannot be examined.
QByteArray TozsamoscKatalogu(const QString &katalog);

// Renames the entry stored under the name `z` to `na`, both as stored (UTF-8 for a name made
// here), in the same directory.
// Never replaces an existing entry, also one that appears at the last moment: false with the
// reason then, and nothing changed.
bool ZmienNazweWpisu(const QString &katalog, const QByteArray &z, const QByteArray &na, QString *blad);
