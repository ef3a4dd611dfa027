#include "platform/watek.h"

#include <QString>
#include <QThread>

void NazwijWatek(const char *nazwa)
{
    // Qt hands a thread's name to the system only when it starts the thread itself; a thread
    // started otherwise is named for Qt's own messages.
    QThread::currentThread()->setObjectName(QString::fromLatin1(nazwa));
}
