/*
 * Passes each request as a queued call to a worker object living on the takes' thread, whose event
 * loop runs them one after another. Results travel back the same way, into the queue of this
 * object's thread. The recorder is touched only on the takes' thread and the count of unreported
 * takes only on the caller's, so neither needs a lock.
 */
#include "sound/nagrywanie_w_tle.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/watek.h"

TNagrywanieWTle::TNagrywanieWTle(QObject *rodzic)
    : QObject(rodzic)
    , m_robotnik(new QObject)
{
    m_watek.setObjectName(QStringLiteral("zobrilo-proby"));
    m_robotnik->moveToThread(&m_watek);
    connect(&m_watek, &QThread::finished, m_robotnik, &QObject::deleteLater);
    m_watek.start();
    QMetaObject::invokeMethod(m_robotnik, [] { NazwijWatek("zobrilo-proby"); });
}

TNagrywanieWTle::~TNagrywanieWTle()
{
    // Whoever listened may be half gone by now: it stopped its takes itself if it cared.
    disconnect(this, &TNagrywanieWTle::Zakonczone, nullptr, nullptr);
    // Must come before quit(): it needs the thread's event loop still running to carry out the
    // stop.
    ZatrzymajICzekaj();
    m_watek.quit();
    m_watek.wait();
}

void TNagrywanieWTle::Start(const QString &znacznik, TNagrywanie::TZapis zapis, int najdluzejMs)
{
    ++m_trwajace;
    QPointer<TNagrywanieWTle> ja = this;
    // Every end, a start that failed included, is handed back to this object's thread.
    auto zglos = [this, ja, znacznik](bool zapisano, const QString &komunikat) {
        // Queued even when the take ends at once, so the listener is never called from inside
        // Start().
        QMetaObject::invokeMethod(this, [this, ja, znacznik, zapisano, komunikat] {
            if (!ja)
                return;
            --m_trwajace;
            Q_EMIT Zakonczone(znacznik, zapisano, komunikat);
        }, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(m_robotnik, [this, zapis = std::move(zapis), najdluzejMs, zglos] {
        // The old take is ended before it is deleted, so its end is queued ahead of anything the
        // new one reports. The recorder is made afresh for each take.
        if (m_nagrywanie)
            m_nagrywanie->Zatrzymaj();
        delete m_nagrywanie;
        m_nagrywanie = new TNagrywanie(m_robotnik);
        connect(m_nagrywanie, &TNagrywanie::Zakonczone, m_robotnik, zglos);
        QString blad;
        if (!m_nagrywanie->Start(zapis, &blad, najdluzejMs))
            zglos(false, blad);
    });
}

void TNagrywanieWTle::Zatrzymaj()
{
    QMetaObject::invokeMethod(m_robotnik, [this] {
        if (m_nagrywanie)
            m_nagrywanie->Zatrzymaj();
    });
}

void TNagrywanieWTle::ZatrzymajICzekaj()
{
    // Without a running event loop the blocking call below would never return. For the same reason
    // this must not be called from the takes' thread itself, for instance from a `zapis`.
    if (!m_watek.isRunning())
        return;
    QMetaObject::invokeMethod(
        m_robotnik,
        [this] {
            if (m_nagrywanie)
                m_nagrywanie->Zatrzymaj();
            delete m_nagrywanie;
            m_nagrywanie = nullptr;
        },
        Qt::BlockingQueuedConnection);
    // The ends reported meanwhile wait in this thread's queue: delivered now.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
