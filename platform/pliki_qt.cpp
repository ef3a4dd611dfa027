#include "platform/pliki.h"

#include <QCoreApplication>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>

// Qt has no public rename that replaces an existing file, so the destination's name is freed
// first. Between the two steps the name is missing for a moment, and should the rename then
// fail the old file is gone; the POSIX version has neither weakness and is used where it can be.
bool ZamienNazwe(const QString &z, const QString &na, QString *blad)
{
    const QFileInfo cel(na);
    // A link is removed itself, never the file it leads to; a directory is left for the rename
    // to refuse.
    if ((cel.exists() || cel.isSymLink()) && !cel.isDir()) {
        QFile stary(na);
        if (!stary.remove()) {
            if (blad)
                *blad = stary.errorString();
            return false;
        }
    }
    QFile nowy(z);
    if (nowy.rename(na))
        return true;
    if (blad)
        *blad = nowy.errorString();
    return false;
}

// Qt decodes names by its own rule; a name that is not valid UTF-8 cannot be kept as its bytes here.
QString NazwaZBajtow(const QByteArray &bajty)
{
    return QFile::decodeName(bajty);
}

QByteArray BajtyNazwy(const QString &nazwa)
{
    return QFile::encodeName(nazwa);
}

bool OtworzZwyklyDoOdczytu(QFile &plik, const QString &sciezka, QString *blad, QFileDevice::Permissions *uprawnienia)
{
    const QFileInfo info(sciezka);
    if (info.exists() && !info.isFile()) {
        if (blad)
            *blad = QCoreApplication::translate("Pliki", "to nie jest zwykły plik");
        return false;
    }
    plik.setFileName(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        if (blad)
            *blad = plik.errorString();
        return false;
    }
    if (uprawnienia)
        *uprawnienia = info.permissions();
    return true;
}

bool JestPlikiem(const QString &sciezka)
{
    const QFileInfo info(sciezka);
    return info.exists() && !info.isDir();
}

bool StanZwyklegoPliku(const QString &sciezka, qint64 *rozmiar, qint64 *zmianaNs)
{
    const QFileInfo info(sciezka);
    if (!info.isFile())
        return false;
    *rozmiar = info.size();
    // Qt keeps the time in milliseconds.
    *zmianaNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    return true;
}

// Qt can only hand the data on to the system; the system writes it back when it chooses.
bool UtrwalNaDysku(QFileDevice &plik, QString *blad)
{
    if (plik.flush())
        return true;
    if (blad)
        *blad = plik.errorString();
    return false;
}
