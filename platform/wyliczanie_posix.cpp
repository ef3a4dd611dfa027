#include "catalogue/wyliczanie.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <QDirIterator>
#include <QFileInfo>
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#endif

#ifdef Q_OS_WIN

namespace {

// The mask "*.jpg": both lower-cased, Unicode-aware, the name's last four characters decide.
bool PasujeDoMaski(const QString &nazwa)
{
    return nazwa.toLower().endsWith(QLatin1String(".jpg"));
}

} // namespace

QStringList PlikiJpg(const QString &katalog)
{
    QStringList nazwy;
    QDirIterator it(katalog, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QString nazwa = it.fileName();
        if (!PasujeDoMaski(nazwa))
            continue;
        const DWORD atrybuty = GetFileAttributesW(reinterpret_cast<const wchar_t *>(it.filePath().utf16()));
        if (atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
            continue;
        nazwy.append(nazwa);
    }
    return nazwy;
}

#else

namespace {

bool KonczySieNaJpg(const char *nazwa, size_t dlugosc)
{
    // No character outside ASCII lower-cases to '.', 'j', 'p' or 'g', so the bytes decide.
    if (dlugosc < 4)
        return false;
    const char *k = nazwa + dlugosc - 4;
    return k[0] == '.' && (k[1] | 0x20) == 'j' && (k[2] | 0x20) == 'p' && (k[3] | 0x20) == 'g';
}

} // namespace

QStringList PlikiJpg(const QString &katalog)
{
    QStringList nazwy;
    DIR *dir = ::opendir(QFile::encodeName(katalog).constData());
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
            zwykly = ::fstatat(fd, nazwa, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (zwykly)
            nazwy.append(QFile::decodeName(nazwa));
    }
    ::closedir(dir);
    return nazwy;
}

#endif
