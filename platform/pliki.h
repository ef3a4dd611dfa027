#pragma once

#include <QFileDevice>
#include <QString>

#include <memory>

class QByteArray;
class QFile;
class QSaveFile;
class QTemporaryFile;

// File names are kept as their bytes. A name that is not valid UTF-8 (a base unzipped from an
// archive made on Windows keeps its CP1250 bytes) becomes a text in which each byte that does not
// decode stands as one of the code points U+DC80 to U+DCFF, which no valid name holds; the bytes
// come back from it unchanged. Where the system's names are UTF-16 they are the text itself.
QString NazwaZBajtow(const QByteArray &bajty);
QByteArray BajtyNazwy(const QString &nazwa);
// Whether a code point of such a text stands for a byte that did not decode.
inline bool BajtNiedekodowany(char16_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}
// The text to show for a name: each byte that did not decode shows as U+FFFD.
QString NazwaDoPokazania(const QString &nazwa);
// Opens a plain file for reading by its name's bytes; a pipe, a device or a directory is refused
// without waiting for a writer. On success gives the file's mode bits in *uprawnienia; on
// failure says why in *blad.
bool OtworzZwyklyDoOdczytu(QFile &plik, const QString &sciezka, QString *blad = nullptr,
                           QFileDevice::Permissions *uprawnienia = nullptr);

// Whether the path names an existing file that is not a directory.
bool JestPlikiem(const QString &sciezka);

// The size and last modification time (nanoseconds since the epoch, as fine as the system keeps
// them) of the plain file the path names, found by its name's bytes; false for anything else.
bool StanZwyklegoPliku(const QString &sciezka, qint64 *rozmiar, qint64 *zmianaNs);

// Copies a file over another one the safe way: the content goes into a new file of its own
// beside the destination, which is then renamed over the destination's name. So a link planted
// at that name is replaced rather than written through, a copy of a file onto itself leaves it
// whole, and a copy that fails leaves the destination as it was and no stray file behind. The
// destination's directory is not created. On failure returns false and says why in *blad.
bool KopiujPlik(const QString &zrodlo, const QString &cel, QString *blad = nullptr);

// QTemporaryFile::close() keeps the file's handle for a later open(), and Windows renames no
// file that is still open: a finished temporary file is let go of with this before its rename.
// The file stays, under the name returned, the caller's to rename or remove.
QString ZwolnijTymczasowy(std::unique_ptr<QTemporaryFile> plik);

// The system's rename that replaces a file already at `na` (QFile::rename() refuses to). On
// failure returns false and says why in *blad. One implementation per system: pliki_posix.cpp,
// pliki_qt.cpp.
bool ZamienNazwe(const QString &z, const QString &na, QString *blad);

// Hands what was written to the file on to the system and waits until the system has put it on
// the disk, so that a power cut does not take it. On failure returns false and says why in *blad.
bool UtrwalNaDysku(QFileDevice &plik, QString *blad = nullptr);

// Replacing a file the checked way. QSaveFile::commit() (Qt 6.4) renames the new file over the
// old one even when the last flush of its buffer failed (a full disk: the old file replaced by an
// empty one, and true returned), and ignores an error of the sync. So before a commit everything
// written is handed to the system and put on the disk here, each step's result checked.

// Checks an open QSaveFile before anything is replaced: no write failed, the buffer is flushed,
// the data is on the disk. On failure the writing is cancelled (a commit() then only removes the
// new file, the old one stays) and *blad gets the system's reason. A write that took only part of
// its data is the caller's to see (QIODevice::write's result): written to a QBuffer first and
// given to ZapiszSprawdzajac, a document needs no such care.
bool SprawdzZapis(QSaveFile &plik, QString *blad = nullptr);

// SprawdzZapis, then the commit, whose rename is checked too. On failure the old file is as it
// was and *blad gets the reason.
bool ZatwierdzZapis(QSaveFile &plik, QString *blad = nullptr);

// Writes `dane` as the whole file `cel`, beside it first, then renamed over it by ZatwierdzZapis.
// With `uprawnienia` the new file gets those mode bits whatever the umask and the old file's;
// without, those of the file it replaces (the umask's for a new one). On failure the old file is
// as it was and *blad gets the reason.
bool ZapiszSprawdzajac(const QString &cel, const QByteArray &dane, QString *blad = nullptr,
                       QFileDevice::Permissions uprawnienia = {});

// Makes the folder and those above it that are missing; the ones made here are the user's alone
// (0700 whatever the umask). False when it is not a folder afterwards.
bool UtworzKatalogWlasciciela(const QString &katalog);
