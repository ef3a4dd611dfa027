/*
 * Runs one worker thread that takes pictures from a queue in the order they were added and answers
 * each with Zdekodowany(). The queue is guarded by the mutex; the condition variable wakes the
 * worker for a new picture or for the end. The constructor starts the thread and the destructor
 * joins it.
 */
#include "pokaz_mi/tdekodowanie.h"


#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "obrazy/tdekoderobrazow.h"
#include "platform/watek.h"

struct TDekodowanie::TStan
{
    struct TZadanie
    {
        int para;
        QString plik;
        QSize obszar;
        qreal dpr;
    };
    std::mutex mutex;
    std::condition_variable budzik;
    std::deque<TZadanie> kolejka;
    std::atomic<bool> koniec{false};
    std::thread watek;
};

TDekodowanie::TDekodowanie(QObject *rodzic)
    : QObject(rodzic)
    , m_stan(std::make_shared<TStan>())
{
    TStan *stan = m_stan.get();
    // The thread ends before this object does (the destructor joins it), so it may post to it.
    stan->watek = std::thread([stan, ten = this] {
        NazwijWatek("zobrilo-pokazmi");
        for (;;) {
            TStan::TZadanie z;
            {
                std::unique_lock<std::mutex> blokada(stan->mutex);
                stan->budzik.wait(blokada, [stan] { return stan->koniec || !stan->kolejka.empty(); });
                if (stan->koniec)
                    return;
                // Taken out under the lock but decoded after its release, so Dekoduj() and
                // Odrzuc() need not wait for a picture to finish.
                z = std::move(stan->kolejka.front());
                stan->kolejka.pop_front();
            }
            QImage obraz;
            QSize rozmiar;
            if (!TDekoderObrazow::Dekoduj(z.plik, z.obszar, z.dpr, &obraz, &rozmiar, &stan->koniec))
                obraz = QImage();
            if (stan->koniec)
                return;
            // Queued, so the signal is emitted on this object's thread and not on the worker. The
            // area goes back with the picture, letting the receiver tell an answer for an outdated
            // size.
            QMetaObject::invokeMethod(
                ten, [ten, para = z.para, obraz, obszar = z.obszar] { Q_EMIT ten->Zdekodowany(para, obraz, obszar); },
                Qt::QueuedConnection);
        }
    });
}

TDekodowanie::~TDekodowanie()
{
    {
        std::lock_guard<std::mutex> blokada(m_stan->mutex);
        // Set under the mutex: otherwise the worker could test the condition, miss the
        // notification and sleep on, and join() would never return.
        m_stan->koniec = true;
        m_stan->kolejka.clear();
    }
    m_stan->budzik.notify_all();
    m_stan->watek.join();
}

void TDekodowanie::Dekoduj(int para, const QString &plik, const QSize &obszar, qreal dpr)
{
    {
        std::lock_guard<std::mutex> blokada(m_stan->mutex);
        m_stan->kolejka.push_back({para, plik, obszar, dpr});
    }
    m_stan->budzik.notify_one();
}

void TDekodowanie::Odrzuc()
{
    std::lock_guard<std::mutex> blokada(m_stan->mutex);
    m_stan->kolejka.clear();
}
