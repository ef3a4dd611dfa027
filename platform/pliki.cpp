#include "platform/pliki.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

QString NazwaDoPokazania(const QString &nazwa)
{
    const auto Niedekodowany = [](QChar c) { return BajtNiedekodowany(c.unicode()); };
    // Nearly every name is text: it is shared, not copied.
    if (std::none_of(nazwa.cbegin(), nazwa.cend(), Niedekodowany))
        return nazwa;
    QString wynik = nazwa;
    for (QChar &c : wynik)
        if (Niedekodowany(c))
            c = QChar::ReplacementCharacter;
    return wynik;
}

bool KopiujPlik(const QString &zrodlo, const QString &cel, QString *blad)
{
    auto niepowodzenie = [&](const QString &powod) {
        if (blad)
            *blad = QCoreApplication::translate("Pliki", "Nie można skopiować pliku \"%1\" do \"%2\": %3").arg(zrodlo, cel, powod);
        return false;
    };

    if (zrodlo.isEmpty())
        return niepowodzenie(QCoreApplication::translate("Pliki", "pusta nazwa pliku"));
    const QFileInfo info(zrodlo);
    if (info.isDir())
        return niepowodzenie(QCoreApplication::translate("Pliki", "to jest katalog"));
    // Opening a named pipe waits for a writer that never comes, and a device never ends: only
    // a plain file is copied.
    QFile wejscie;
    QString powodOtwarcia;
    QFileDevice::Permissions uprawnienia;
    if (!OtworzZwyklyDoOdczytu(wejscie, zrodlo, &powodOtwarcia, &uprawnienia))
        return niepowodzenie(powodOtwarcia);

    const QFileInfo docelowy(cel);
    auto tymczasowy = std::make_unique<QTemporaryFile>(docelowy.absolutePath() + QStringLiteral("/.") + docelowy.fileName()
                                                       + QStringLiteral(".XXXXXX"));
    if (!tymczasowy->open())
        return niepowodzenie(tymczasowy->errorString());

    char bufor[64 * 1024];
    for (;;) {
        const qint64 przeczytane = wejscie.read(bufor, sizeof bufor);
        if (przeczytane < 0)
            return niepowodzenie(wejscie.errorString());
        if (przeczytane == 0)
            break;
        if (tymczasowy->write(bufor, przeczytane) != przeczytane)
            return niepowodzenie(tymczasowy->errorString());
    }
    if (!tymczasowy->flush())
        return niepowodzenie(tymczasowy->errorString());
    // A temporary file is private to its owner; the copy is readable as its original was.
    tymczasowy->setPermissions(uprawnienia);

    const QString nazwa = ZwolnijTymczasowy(std::move(tymczasowy));
    QString powod;
    if (!ZamienNazwe(nazwa, cel, &powod)) {
        QFile::remove(nazwa);
        return niepowodzenie(powod);
    }
    return true;
}

QString ZwolnijTymczasowy(std::unique_ptr<QTemporaryFile> plik)
{
    const QString nazwa = plik->fileName();
    plik->setAutoRemove(false);
    plik.reset();
    return nazwa;
}

bool SprawdzZapis(QSaveFile &plik, QString *blad)
{
    // A write that failed before leaves its error on the file; the flush and the sync show what
    // the buffer still held and what the system could not put on the disk.
    QString powod;
    if (plik.error() != QFileDevice::NoError) {
        powod = plik.errorString();
    } else if (!plik.flush()) {
        // Qt takes a short write for a failed one without asking the system why ("Unknown
        // error"): writing on either puts the rest there or meets the system's own reason.
        if (plik.flush())
            plik.unsetError();
        else
            powod = plik.errorString();
    }
    if (powod.isEmpty() && !UtrwalNaDysku(plik, &powod) && powod.isEmpty())
        powod = plik.errorString();
    if (powod.isEmpty())
        return true;
    plik.cancelWriting();
    if (blad)
        *blad = powod;
    return false;
}

bool ZatwierdzZapis(QSaveFile &plik, QString *blad)
{
    if (!SprawdzZapis(plik, blad)) {
        plik.commit(); // removes the new file; the old one is untouched
        return false;
    }
    if (plik.commit())
        return true;
    if (blad)
        *blad = plik.errorString();
    return false;
}

bool ZapiszSprawdzajac(const QString &cel, const QByteArray &dane, QString *blad, QFileDevice::Permissions uprawnienia)
{
    QSaveFile plik(cel);
    // Never written in place: a failure half way must leave the old file whole.
    plik.setDirectWriteFallback(false);
    const auto niePowiodlo = [&] {
        if (blad)
            *blad = plik.errorString();
        return false;
    };
    if (!plik.open(QIODevice::WriteOnly))
        return niePowiodlo();
    // Set on the new file before a byte of it is written, so that it is never readable by others.
    if (uprawnienia && !plik.setPermissions(uprawnienia)) {
        const bool zwrot = niePowiodlo();
        plik.cancelWriting();
        plik.commit();
        return zwrot;
    }
    // A short write is written on, as above, so that a failure comes with its reason.
    for (qint64 napisane = 0; napisane < dane.size();) {
        const qint64 n = plik.write(dane.constData() + napisane, dane.size() - napisane);
        if (n <= 0) {
            const bool zwrot = niePowiodlo();
            plik.cancelWriting();
            plik.commit();
            return zwrot;
        }
        napisane += n;
    }
    return ZatwierdzZapis(plik, blad);
}

bool UtworzKatalogWlasciciela(const QString &katalog)
{
    if (QFileInfo(katalog).isDir())
        return true;
    const QString wyzej = QFileInfo(katalog).absolutePath();
    if (wyzej != katalog && !UtworzKatalogWlasciciela(wyzej))
        return false;
    return QDir().mkdir(katalog, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
           || QFileInfo(katalog).isDir();
}
