// Windows keeps file names as UTF-16 text: every name is valid text, and the program's own
// texts are the names themselves. A name's bytes are its UTF-8, as the folder entries give them
// (wpisy_katalogu_qt.cpp).
#include "platform/pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>

#include <io.h>
#include <windows.h>

namespace {

std::wstring Natywna(const QString &sciezka)
{
    return QDir::toNativeSeparators(sciezka).toStdWString();
}

QString OpisBledu(DWORD numer)
{
    wchar_t *tekst = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, numer, 0, reinterpret_cast<LPWSTR>(&tekst), 0, nullptr);
    QString wynik = n ? QString::fromWCharArray(tekst, int(n)).trimmed() : QCoreApplication::translate("Pliki", "błąd %1").arg(numer);
    LocalFree(tekst);
    return wynik;
}

} // namespace

bool ZamienNazwe(const QString &z, const QString &na, QString *blad)
{
    // The system's replacing rename: the destination is the old file or the new one, never
    // missing. Written through, so that after a crash the name does not lead to an empty file.
    if (MoveFileExW(Natywna(z).c_str(), Natywna(na).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    if (blad)
        *blad = OpisBledu(GetLastError());
    return false;
}

QString NazwaZBajtow(const QByteArray &bajty)
{
    return QString::fromUtf8(bajty);
}

QByteArray BajtyNazwy(const QString &nazwa)
{
    return nazwa.toUtf8();
}

bool OtworzZwyklyDoOdczytu(QFile &plik, const QString &sciezka, QString *blad, QFileDevice::Permissions *uprawnienia)
{
    // A directory, or a device name ("CON", "\\.\pipe\..."), is no plain file.
    const DWORD atrybuty = GetFileAttributesW(Natywna(sciezka).c_str());
    if (atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))) {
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
        *uprawnienia = QFileInfo(sciezka).permissions();
    return true;
}

bool JestPlikiem(const QString &sciezka)
{
    const DWORD atrybuty = GetFileAttributesW(Natywna(sciezka).c_str());
    return atrybuty != INVALID_FILE_ATTRIBUTES && !(atrybuty & FILE_ATTRIBUTE_DIRECTORY);
}

bool StanZwyklegoPliku(const QString &sciezka, qint64 *rozmiar, qint64 *zmianaNs)
{
    WIN32_FILE_ATTRIBUTE_DATA dane;
    if (!GetFileAttributesExW(Natywna(sciezka).c_str(), GetFileExInfoStandard, &dane)
        || (dane.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
        return false;
    *rozmiar = (qint64(dane.nFileSizeHigh) << 32) | dane.nFileSizeLow;
    // Windows counts in 100 ns steps from 1601; the Unix epoch is 11644473600 s later.
    const qint64 kroki = (qint64(dane.ftLastWriteTime.dwHighDateTime) << 32) | dane.ftLastWriteTime.dwLowDateTime;
    *zmianaNs = (kroki - 116444736000000000LL) * 100;
    return true;
}

bool UtrwalNaDysku(QFileDevice &plik, QString *blad)
{
    if (!plik.flush()) {
        if (blad)
            *blad = plik.errorString();
        return false;
    }
    // The handle Qt keeps for the file; FlushFileBuffers waits until the system has written it.
    const HANDLE uchwyt = reinterpret_cast<HANDLE>(_get_osfhandle(plik.handle()));
    if (uchwyt != INVALID_HANDLE_VALUE && FlushFileBuffers(uchwyt))
        return true;
    if (blad)
        *blad = QCoreApplication::translate("Pliki", "FlushFileBuffers: błąd %1").arg(GetLastError());
    return false;
}
