/*
 * Turns file names between bytes and QString, opens and tests files, and copies one file over
 * another. Outside Windows a byte that is not valid UTF-8 travels in the QString as one code unit
 * from 0xDC80 to 0xDCFF, and opening or testing a path goes through BajtyNazwy to get the byte
 * back. KopiujPlik reads through OtworzZwyklyDoOdczytu, fills a temporary file beside the
 * destination and renames it into place once complete. Failures return false, with the reason in
 * blad unless that pointer is null.
 */
#include "app/pliki.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// QFile::rename() refuses to replace an existing file, so the replacing rename is the system's.
bool ZamienNazwe(const QString &z, const QString &na, QString *blad)
{
#ifdef Q_OS_WIN
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(z.utf16()), reinterpret_cast<const wchar_t *>(na.utf16()),
                    MOVEFILE_REPLACE_EXISTING))
        return true;
    if (blad)
        *blad = QStringLiteral("błąd systemu %1").arg(GetLastError());
    return false;
#else
    if (std::rename(QFile::encodeName(z).constData(), QFile::encodeName(na).constData()) == 0)
        return true;
    if (blad)
        *blad = QString::fromLocal8Bit(std::strerror(errno));
    return false;
#endif
}

} // namespace

#ifdef Q_OS_WIN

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
    // A path that does not exist passes this check, so that open() fails on it and supplies the
    // system's reason.
    if (info.exists() && !info.isFile()) {
        if (blad)
            *blad = QStringLiteral("to nie jest zwykły plik");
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

#else

namespace {

// Length of the valid UTF-8 sequence at p (at most n bytes left), or 0.
int DlugoscZnaku(const uchar *p, qsizetype n)
{
    const uchar b = p[0];
    int dl;
    char32_t kod;
    if (b < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they are refused here and the
    // check at the end needs no two-byte case. For "ł", bytes C5 82, kod starts as 5 and becomes
    // (5 << 6) | 2 = 0x142.
    if (b >= 0xC2 && b <= 0xDF) {
        dl = 2;
        kod = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        dl = 3;
        kod = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        dl = 4;
        kod = b & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop, which would otherwise read past the end of a name cut in
    // mid-character.
    if (n < dl)
        return 0;
    for (int i = 1; i < dl; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        kod = (kod << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are no valid UTF-8.
    if ((dl == 3 && kod < 0x800) || (dl == 4 && (kod < 0x10000 || kod > 0x10FFFF))
        || (kod >= 0xD800 && kod <= 0xDFFF))
        return 0;
    return dl;
}

bool BajtNiedekodowany(char16_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}

} // namespace

QString NazwaZBajtow(const QByteArray &bajty)
{
    const auto *p = reinterpret_cast<const uchar *>(bajty.constData());
    const qsizetype n = bajty.size();
    QString wynik;
    wynik.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const int dl = DlugoscZnaku(p + i, n - i);
        if (dl == 0) {
            wynik.append(QChar(char16_t(0xDC00 + p[i])));
            ++i;
            continue;
        }
        wynik.append(QString::fromUtf8(bajty.constData() + i, dl));
        i += dl;
    }
    return wynik;
}

QByteArray BajtyNazwy(const QString &nazwa)
{
    QByteArray wynik;
    wynik.reserve(nazwa.size());
    qsizetype od = 0;
    for (qsizetype i = 0; i <= nazwa.size(); ++i) {
        if (i < nazwa.size() && !BajtNiedekodowany(nazwa.at(i).unicode()))
            continue;
        wynik.append(QStringView(nazwa).mid(od, i - od).toUtf8());
        if (i < nazwa.size())
            wynik.append(char(nazwa.at(i).unicode() - 0xDC00));
        od = i + 1;
    }
    return wynik;
}

bool OtworzZwyklyDoOdczytu(QFile &plik, const QString &sciezka, QString *blad, QFileDevice::Permissions *uprawnienia)
{
    // Opened without waiting, so that a pipe put in a file's place cannot block, then checked
    // on the open file itself, so that nothing can be swapped in between.
    const int fd = ::open(BajtyNazwy(sciezka).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (blad)
            *blad = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (blad)
            *blad = QStringLiteral("to nie jest zwykły plik");
        return false;
    }
    // AutoCloseHandle hands the descriptor to plik, which closes it when it is itself closed.
    if (!plik.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (blad)
            *blad = plik.errorString();
        return false;
    }
    if (uprawnienia) {
        // The mode comes from the open descriptor, so it belongs to the very file being read: 0644
        // gives ReadOwner, WriteOwner, ReadGroup and ReadOther.
        static const struct
        {
            mode_t bit;
            QFileDevice::Permission prawo;
        } bity[] = {{S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner},
                    {S_IXUSR, QFileDevice::ExeOwner},  {S_IRGRP, QFileDevice::ReadGroup},
                    {S_IWGRP, QFileDevice::WriteGroup}, {S_IXGRP, QFileDevice::ExeGroup},
                    {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther},
                    {S_IXOTH, QFileDevice::ExeOther}};
        QFileDevice::Permissions wynik;
        for (const auto &b : bity)
            if (st.st_mode & b.bit)
                wynik |= b.prawo;
        *uprawnienia = wynik;
    }
    return true;
}

// Pipes and devices count as files here, though OtworzZwyklyDoOdczytu refuses them. stat() follows
// links, so a dangling one gives false.
bool JestPlikiem(const QString &sciezka)
{
    struct stat st;
    return ::stat(BajtyNazwy(sciezka).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

#endif

// For showing only: different bytes all become the same U+FFFD, so a name changed here no longer
// leads back to its file.
QString NazwaDoPokazania(const QString &nazwa)
{
    QString wynik = nazwa;
    for (QChar &c : wynik)
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
            c = QChar::ReplacementCharacter;
    return wynik;
}

bool KopiujPlik(const QString &zrodlo, const QString &cel, QString *blad)
{
    auto niepowodzenie = [&](const QString &powod) {
        if (blad)
            *blad = QStringLiteral("Nie można skopiować pliku \"%1\" do \"%2\": %3").arg(zrodlo, cel, powod);
        return false;
    };

    if (zrodlo.isEmpty())
        return niepowodzenie(QStringLiteral("pusta nazwa pliku"));
    const QFileInfo info(zrodlo);
    if (info.isDir())
        return niepowodzenie(QStringLiteral("to jest katalog"));
    // Opening a named pipe waits for a writer that never comes, and a device never ends: only
    // a plain file is copied.
    QFile wejscie;
    QString powodOtwarcia;
    QFileDevice::Permissions uprawnienia;
    if (!OtworzZwyklyDoOdczytu(wejscie, zrodlo, &powodOtwarcia, &uprawnienia))
        return niepowodzenie(powodOtwarcia);

    const QFileInfo docelowy(cel);
    // Made in the destination's own directory because the rename cannot cross file systems: for
    // /d/a.jpg the template is /d/.a.jpg.XXXXXX. Until setAutoRemove(false) the destructor deletes
    // it, so an early return leaves no partial copy behind.
    QTemporaryFile tymczasowy(docelowy.absolutePath() + QStringLiteral("/.") + docelowy.fileName()
                              + QStringLiteral(".XXXXXX"));
    if (!tymczasowy.open())
        return niepowodzenie(tymczasowy.errorString());

    char bufor[64 * 1024];
    for (;;) {
        const qint64 przeczytane = wejscie.read(bufor, sizeof bufor);
        if (przeczytane < 0)
            return niepowodzenie(wejscie.errorString());
        if (przeczytane == 0)
            break;
        if (tymczasowy.write(bufor, przeczytane) != przeczytane)
            return niepowodzenie(tymczasowy.errorString());
    }
    // Writes are buffered, so a full disk may show only here; it has to be caught before the
    // rename replaces the destination.
    if (!tymczasowy.flush())
        return niepowodzenie(tymczasowy.errorString());
    // A temporary file is private to its owner; the copy is readable as its original was.
    tymczasowy.setPermissions(uprawnienia);
    // Windows renames no file that is still open.
    tymczasowy.close();

    QString powod;
    if (!ZamienNazwe(tymczasowy.fileName(), cel, &powod))
        return niepowodzenie(powod);
    // The file now lives under the destination's name; nothing is left to remove.
    tymczasowy.setAutoRemove(false);
    return true;
}
