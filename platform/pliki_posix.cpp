#include "platform/pliki.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ZamienNazwe(const QString &z, const QString &na, QString *blad)
{
    // rename() replaces the name in one step: the destination is the old file or the new one,
    // never missing, and a link at that name is replaced rather than followed.
    if (std::rename(BajtyNazwy(z).constData(), BajtyNazwy(na).constData()) == 0)
        return true;
    if (blad)
        *blad = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool UtrwalNaDysku(QFileDevice &plik, QString *blad)
{
    if (!plik.flush()) {
        if (blad)
            *blad = plik.errorString();
        return false;
    }
    if (::fdatasync(plik.handle()) == 0)
        return true;
    if (blad)
        *blad = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

namespace {

// Length of the valid UTF-8 sequence at p (at most n bytes left), or 0.
int DlugoscZnaku(const uchar *p, qsizetype n)
{
    const uchar b = p[0];
    int dl;
    char32_t kod;
    if (b < 0x80)
        return 1;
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

// QString::fromUtf8 drops a byte-order mark that begins its text, as a file's contents may; in a
// name (one typed in a program that writes the mark) it is a character like the others.
QString ZUtf8(const char *bajty, qsizetype n)
{
    static constexpr char Bom[] = "\xEF\xBB\xBF";
    if (n >= 3 && std::memcmp(bajty, Bom, 3) == 0)
        return QChar(QChar::ByteOrderMark) + ZUtf8(bajty + 3, n - 3);
    return QString::fromUtf8(bajty, n);
}

} // namespace

QString NazwaZBajtow(const QByteArray &bajty)
{
    const auto *p = reinterpret_cast<const uchar *>(bajty.constData());
    const qsizetype n = bajty.size();
    QString wynik;
    // Valid runs are decoded whole: a name is decoded in one piece unless it has bytes that are
    // no UTF-8.
    qsizetype od = 0;
    qsizetype i = 0;
    while (i < n) {
        const int dl = DlugoscZnaku(p + i, n - i);
        if (dl > 0) {
            i += dl;
            continue;
        }
        if (i > od)
            wynik.append(ZUtf8(bajty.constData() + od, i - od));
        wynik.append(QChar(char16_t(0xDC00 + p[i])));
        od = ++i;
    }
    if (od == 0)
        return ZUtf8(bajty.constData(), bajty.size());
    if (n > od)
        wynik.append(ZUtf8(bajty.constData() + od, n - od));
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
            *blad = QCoreApplication::translate("Pliki", "to nie jest zwykły plik");
        return false;
    }
    if (!plik.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (blad)
            *blad = plik.errorString();
        return false;
    }
    if (uprawnienia) {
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

bool JestPlikiem(const QString &sciezka)
{
    struct stat st;
    return ::stat(BajtyNazwy(sciezka).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool StanZwyklegoPliku(const QString &sciezka, qint64 *rozmiar, qint64 *zmianaNs)
{
    // A path made of a narrow string is the system's bytes as they are: a name that is not valid
    // UTF-8 is not converted, and cannot fail to be.
    const QByteArray bajty = BajtyNazwy(sciezka);
    const std::filesystem::path p(std::string(bajty.constData(), size_t(bajty.size())));
    std::error_code blad;
    if (!std::filesystem::is_regular_file(p, blad) || blad)
        return false;
    const std::uintmax_t wielkosc = std::filesystem::file_size(p, blad);
    if (blad)
        return false;
    const auto zmiana = std::filesystem::last_write_time(p, blad);
    if (blad)
        return false;
    *rozmiar = qint64(wielkosc);
    *zmianaNs = qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(zmiana.time_since_epoch()).count());
    return true;
}
