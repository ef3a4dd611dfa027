#include "platform/kosz.h"

#include <QFile>
#include <QFileInfo>

// Where the trash keeps no record of its own beside the file (or Qt gives no way to it), the
// file is simply moved back.
bool PrzywrocZKosza(const QString &wKoszu, const QString &cel)
{
    return !QFileInfo::exists(cel) && QFile::rename(wKoszu, cel);
}
