#pragma once

#include <QString>

// Putting a file that QFile::moveToTrash() sent to the desktop's trash back where it was. Each
// system keeps its own record of what lies in its trash, and a file put back must leave no
// stale entry there.
bool PrzywrocZKosza(const QString &wKoszu, const QString &cel);
