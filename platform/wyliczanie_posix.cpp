/*
 * Reads a directory with readdir and puts the cheap tests first: the name's bytes, then the entry
 * type, and a stat only where that type does not settle the matter.
 */
#include "platform/wyliczanie.h"

#include <QFile>

#include "platform/pliki.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

namespace {

bool KonczySieNaJpg(const char *nazwa, size_t dlugosc)
{
    // No character outside ASCII lower-cases to '.', 'j', 'p' or 'g', so the bytes decide.
    if (dlugosc < 4)
        return false;
    const char *k = nazwa + dlugosc - 4;
    // Setting bit 0x20 turns 'J' (0x4A) into 'j' (0x6A). The dot is compared unchanged, since 0x0E
    // would otherwise pass as 0x2E.
    return k[0] == '.' && (k[1] | 0x20) == 'j' && (k[2] | 0x20) == 'p' && (k[3] | 0x20) == 'g';
}

} // namespace

const bool PlikiJpgWidziNazwyBezKodowania = true;

QStringList PlikiJpg(const QString &katalog)
{
    QStringList nazwy;
    DIR *dir = ::opendir(BajtyNazwy(katalog).constData());
    if (!dir)
        return nazwy;
    const int fd = ::dirfd(dir);
    while (const dirent *wpis = ::readdir(dir)) {
        const char *nazwa = wpis->d_name;
        // A dot name is how Unix hides a file.
        if (nazwa[0] == '.')
            continue;
        if (!KonczySieNaJpg(nazwa, std::strlen(nazwa)))
            continue;
        bool zwykly = wpis->d_type == DT_REG;
        if (wpis->d_type == DT_LNK || wpis->d_type == DT_UNKNOWN) {
            struct stat st;
            // With flags 0 the link is followed, so its target decides and a dangling link fails.
            // Some file systems report DT_UNKNOWN for ordinary files.
            zwykly = ::fstatat(fd, nazwa, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (zwykly)
            nazwy.append(NazwaZBajtow(QByteArray(nazwa)));
    }
    ::closedir(dir);
    return nazwy;
}
