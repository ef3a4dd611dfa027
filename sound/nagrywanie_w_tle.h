#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include "sound/nagrywanie.h"

// Takes (TNagrywanie) run on a thread of their own, for a window that must never wait: the
// input's start waits for the sound server (up to seconds when it is slow or gone), the end
// stops libpulse's thread, the cleaning and the write take their time. The calls return at once;
// each take's end comes back on the caller's thread as Zakonczone(), with the mark it was
// started with, in the order the takes were started.
class TNagrywanieWTle : public QObject
{
    Q_OBJECT

public:
    explicit TNagrywanieWTle(QObject *rodzic = nullptr);
    // Ends a running take (saved as at Zatrzymaj) and waits for the thread.
    ~TNagrywanieWTle() override;

    // Starts a take of at most `najdluzejMs`; a running take is ended first (kept as at
    // Zatrzymaj). `zapis` runs on the takes' thread.
    void Start(const QString &znacznik, TNagrywanie::TZapis zapis, int najdluzejMs);
    // Ends the running take now: what was recorded is cleaned and saved, or refused as with no
    // word in it. Nothing when no take runs.
    void Zatrzymaj();
    // Zatrzymaj, then waits until every take started has reported its end (for the end of a
    // sitting, when the window is going anyway).
    void ZatrzymajICzekaj();
    // Takes started whose end has not been reported yet.
    int Trwajace() const { return m_trwajace; }

Q_SIGNALS:
    // A take has ended: `zapisano` when its saving took it, otherwise `komunikat` says why not
    // (TNagrywanie::NicNieNagrano() for a take without a word, the input's message when there is
    // no microphone or it went away, the saving's reason).
    void Zakonczone(const QString &znacznik, bool zapisano, const QString &komunikat);

private:
    QThread m_watek;
    QObject *m_robotnik; // lives on m_watek
    TNagrywanie *m_nagrywanie = nullptr; // made, used and destroyed on m_watek only
    int m_trwajace = 0;
};
