#pragma once

#include <QTimer>

// A timer that is armed and disarmed rather than started. QTimer::start() restarts a running
// period, but the unlock and the delayed word are measured from the first arming: arming an
// armed timer must leave its period alone.
class TZegar : public QTimer
{
public:
    using QTimer::QTimer;

    void setEnabled(bool wlaczony)
    {
        if (!wlaczony)
            stop();
        else if (!isActive())
            start();
    }
    bool isEnabled() const { return isActive(); }
};
