#include "platform/kosz.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

// QFile::moveToTrash() hands the file to the shell's own file operation with undo, which gives
// back where the file now lies: "$R" and a random name in the drive's $Recycle.Bin folder of the
// user. Beside it the shell keeps "$I" with the same random part, its record of the original
// place and time; the Recycle Bin lists the file as long as that record is there.
bool PrzywrocZKosza(const QString &wKoszu, const QString &cel)
{
    const std::wstring z = QDir::toNativeSeparators(wKoszu).toStdWString();
    const std::wstring na = QDir::toNativeSeparators(cel).toStdWString();
    // No MOVEFILE_REPLACE_EXISTING: a file that took the name meanwhile is never replaced.
    if (!MoveFileExW(z.c_str(), na.c_str(), MOVEFILE_COPY_ALLOWED))
        return false;
    const QFileInfo plik(wKoszu);
    if (plik.fileName().startsWith(QLatin1String("$R"))) {
        const QString zapis = plik.dir().filePath(QStringLiteral("$I") + plik.fileName().mid(2));
        DeleteFileW(QDir::toNativeSeparators(zapis).toStdWString().c_str());
    }
    return true;
}
