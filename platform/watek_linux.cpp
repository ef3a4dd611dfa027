#include "platform/watek.h"

#include <sys/prctl.h>

void NazwijWatek(const char *nazwa)
{
    // PR_SET_NAME names the thread that calls it, never another one.
    ::prctl(PR_SET_NAME, nazwa, 0, 0, 0);
}
