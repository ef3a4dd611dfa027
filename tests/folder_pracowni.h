#pragma once

// Picture folders for the workshop's tests, made at run time from a short description.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "testutil.h"

// One entry per "NAME=KIND". NAME may hold %XX escapes for bytes that are not valid UTF-8.
// KIND: jpg (a small JPEG), duzy (a 640×480 JPEG), wav (a tone), cichy (a silent WAV), png
// (a PNG, whatever the name says), obrocony (an 80×40 JPEG whose EXIF says to turn it a
// quarter to the right, as a phone held upright writes it), smiec (bytes that are no picture and no sound), uciety (a
// JPEG cut off half way), fifo, katalog, petla (a link to itself).
inline bool ZrobFolder(const QString &katalog, const QStringList &opis)
{
    const QByteArray dir = QFile::encodeName(katalog) + '/';
    for (const QString &wpis : opis) {
        const qsizetype rowne = wpis.lastIndexOf(QLatin1Char('='));
        const QByteArray nazwa = QByteArray::fromPercentEncoding(wpis.left(rowne).toUtf8());
        const QString rodzaj = wpis.mid(rowne + 1);
        const QByteArray sciezka = dir + nazwa;
        QByteArray dane;
        if (rodzaj == QLatin1String("fifo")) {
            if (::mkfifo(sciezka.constData(), 0644) != 0)
                return false;
            continue;
        }
        if (rodzaj == QLatin1String("katalog")) {
            if (::mkdir(sciezka.constData(), 0755) != 0)
                return false;
            continue;
        }
        if (rodzaj == QLatin1String("petla")) {
            if (::symlink(nazwa.constData(), sciezka.constData()) != 0)
                return false;
            continue;
        }
        // The content is made under a plain name, then given the name that the case needs.
        const QString tymczasowy = QStringLiteral(".tworzony");
        const QString plik = katalog + QLatin1Char('/') + tymczasowy;
        if (rodzaj == QLatin1String("jpg")) {
            ZapiszJpeg(katalog, tymczasowy);
        } else if (rodzaj == QLatin1String("duzy")) {
            ZapiszJpeg(katalog, tymczasowy, QSize(640, 480), Qt::darkGreen);
        } else if (rodzaj == QLatin1String("wav")) {
            ZapiszWav(katalog, tymczasowy);
        } else if (rodzaj == QLatin1String("cichy")) {
            ZapiszWav(katalog, tymczasowy);
            QFile f(plik);
            if (!f.open(QIODevice::ReadWrite))
                return false;
            const qint64 rozmiar = f.size();
            f.seek(44);
            f.write(QByteArray(int(rozmiar - 44), '\0'));
        } else if (rodzaj == QLatin1String("png")) {
            QImage obraz(30, 20, QImage::Format_RGB32);
            obraz.fill(Qt::blue);
            obraz.save(plik, "PNG");
        } else if (rodzaj == QLatin1String("obrocony")) {
            ZapiszJpeg(katalog, tymczasowy, QSize(80, 40));
            QFile f(plik);
            if (!f.open(QIODevice::ReadWrite))
                return false;
            QByteArray jpeg = f.readAll();
            // APP1 "Exif" with a little-endian TIFF header and one entry: Orientation (0x0112) = 6.
            static const char exif[] = "\xFF\xE1\x00\x22" "Exif\0\0" "II\x2A\x00\x08\x00\x00\x00"
                                       "\x01\x00" "\x12\x01\x03\x00\x01\x00\x00\x00\x06\x00\x00\x00"
                                       "\x00\x00\x00\x00";
            jpeg.insert(2, QByteArray(exif, sizeof(exif) - 1));
            f.seek(0);
            f.write(jpeg);
        } else if (rodzaj == QLatin1String("smiec")) {
            QFile f(plik);
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.write("to nie jest ani obrazek, ani dźwięk");
        } else if (rodzaj == QLatin1String("uciety")) {
            ZapiszJpeg(katalog, tymczasowy, QSize(640, 480), Qt::darkGreen);
            QFile f(plik);
            if (!f.open(QIODevice::ReadWrite))
                return false;
            f.resize(f.size() / 2);
        } else {
            return false;
        }
        if (::rename(QFile::encodeName(plik).constData(), sciezka.constData()) != 0)
            return false;
    }
    return true;
}

// A temporary folder that also removes the names Qt cannot spell: a name that is not valid
// UTF-8 reaches Qt with stand-ins for its bad bytes, and no file has that name.
class TFolderTestowy
{
public:
    QString path() const { return m_tmp.path(); }
    ~TFolderTestowy()
    {
        const QByteArray dir = QFile::encodeName(m_tmp.path());
        if (DIR *d = ::opendir(dir.constData())) {
            QList<QByteArray> nazwy;
            while (const dirent *w = ::readdir(d))
                nazwy << QByteArray(w->d_name);
            ::closedir(d);
            for (const QByteArray &n : nazwy)
                if (QFile::encodeName(QFile::decodeName(n)) != n)
                    ::unlink((dir + '/' + n).constData());
        }
    }

private:
    QTemporaryDir m_tmp;
};
