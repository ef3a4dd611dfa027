/*
 * Lists a directory, identifies it and renames its entries through direct system calls, so that
 * entry names stay plain bytes and need not be valid UTF-8. The listing keeps those bytes beside a
 * decoded text, and the bytes are what a later rename should be given. The functions share no
 * state; failures of the listing and the rename reach the caller as the system's own error text.
 */
#include "platform/wpisy_katalogu.h"

#include "platform/pliki.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const bool WpisyWidzaNazwyBezKodowania = true;

namespace {

QString Blad(int kod)
{
    return QString::fromLocal8Bit(std::strerror(kod));
}

QByteArray Sciezka(const QString &katalog, const QByteArray &nazwa)
{
    QByteArray s = QFile::encodeName(katalog);
    if (!s.endsWith('/'))
        s += '/';
    return s + nazwa;
}

} // namespace

bool WpisyKatalogu(const QString &katalog, QList<TWpisKatalogu> *wpisy, QString *blad)
{
    wpisy->clear();
    DIR *dir = ::opendir(BajtyNazwy(katalog).constData());
    if (!dir) {
        if (blad)
            *blad = Blad(errno);
        return false;
    }
    const int fd = ::dirfd(dir);
    // readdir() returns null both at the end and on an error, and only errno tells them apart. It
    // is zeroed before each call, since fstatat() on a broken link sets it too.
    errno = 0;
    while (const dirent *wpis = ::readdir(dir)) {
        const char *n = wpis->d_name;
        if (std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0)
            continue;
        TWpisKatalogu w;
        w.bajty = QByteArray(n);
        // A new decoder for each name, so that the error of one bad name does not mark the next.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        w.nazwa = utf8(w.bajty);
        w.utf8 = !utf8.hasError();
        w.ukryty = n[0] == '.';
        struct stat st;
        // Looked up by its raw bytes relative to the open directory, and through links: a link to
        // a directory counts as one, a dangling link fails here.
        if (::fstatat(fd, n, &st, 0) != 0)
            w.rodzaj = TWpisKatalogu::Niedostepny;
        else if (S_ISREG(st.st_mode))
            w.rodzaj = TWpisKatalogu::Plik;
        else if (S_ISDIR(st.st_mode))
            w.rodzaj = TWpisKatalogu::Katalog;
        else
            w.rodzaj = TWpisKatalogu::Inny;
        wpisy->append(w);
        errno = 0;
    }
    // Saved first, since closedir() may change errno.
    const int kod = errno;
    ::closedir(dir);
    // After an error halfway the entries read so far stay in the list, so the result must be
    // checked before the list is used.
    if (kod != 0) {
        if (blad)
            *blad = Blad(kod);
        return false;
    }
    return true;
}

QByteArray TozsamoscKatalogu(const QString &katalog)
{
    struct stat st;
    if (::stat(BajtyNazwy(katalog).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    // The two numbers are packed one after the other, not copied as a struct, whose padding bytes
    // could make equal directories differ.
    QByteArray tozsamosc(sizeof st.st_dev + sizeof st.st_ino, Qt::Uninitialized);
    std::memcpy(tozsamosc.data(), &st.st_dev, sizeof st.st_dev);
    std::memcpy(tozsamosc.data() + sizeof st.st_dev, &st.st_ino, sizeof st.st_ino);
    return tozsamosc;
}

bool ZmienNazweWpisu(const QString &katalog, const QByteArray &z, const QByteArray &na, QString *blad)
{
    const QByteArray skad = Sciezka(katalog, z);
    const QByteArray dokad = Sciezka(katalog, na);
    if (::renameat2(AT_FDCWD, skad.constData(), AT_FDCWD, dokad.constData(), RENAME_NOREPLACE) == 0)
        return true;
    int kod = errno;
    if (kod == EINVAL || kod == ENOSYS || kod == ENOTSUP) {
        // A file system that cannot refuse to replace in one step: a second name is made, which
        // fails when the target exists, then the old name goes.
        if (::link(skad.constData(), dokad.constData()) == 0) {
            ::unlink(skad.constData());
            return true;
        }
        // From here the link's error counts: EEXIST for a taken name goes straight to the caller.
        kod = errno;
        // Directories cannot be hard-linked, and some file systems have no hard links at all.
        if (kod == EPERM || kod == ENOTSUP) {
            struct stat st;
            // Unlike stat(), this also finds a link that leads nowhere, whose name is taken all
            // the same.
            if (::lstat(dokad.constData(), &st) == 0) {
                kod = EEXIST;
            } else if (std::rename(skad.constData(), dokad.constData()) == 0) {
                return true;
            } else {
                kod = errno;
            }
        }
    }
    if (blad)
        *blad = Blad(kod);
    return false;
}
