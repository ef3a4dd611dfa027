#pragma once

#include <QString>
#include <QVector>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

// Listens to what the default sink of the PulseAudio server plays, through its monitor
// (`parec`), and tells what was heard and when. The recording is read on a thread of its own
// and each block is stamped with the moment it arrived, so that a sample's time can be set
// beside the moment a sound was started on the GUI thread.
class TNasluch
{
public:
    using Zegar = std::chrono::steady_clock;
    static constexpr int Probkowanie = 48000;

    TNasluch() = default;
    ~TNasluch();
    TNasluch(const TNasluch &) = delete;
    TNasluch &operator=(const TNasluch &) = delete;

    // Starts recording (the default sink's monitor, or the source named) and returns once
    // samples flow; false with the reason in Blad otherwise.
    bool Start(const QString &zrodlo = QStringLiteral("@DEFAULT_MONITOR@"));
    void Stop();
    QString Blad;

    // What was heard so far (up to sample `do_` when given), and how many samples that is.
    std::vector<float> Probki(qint64 do_ = -1) const;
    qint64 Ile() const;
    // The moment sample `n` was played (give or take the recorder's own small delay), and the
    // sample played at a moment. Both go by the blocks that arrived in the second before that
    // moment: a recording that lost samples once (the server's cycle missed under load) would
    // otherwise put every later moment that many samples too far on, cutting off the start of
    // every word after the loss.
    Zegar::time_point Czas(qint64 n) const;
    qint64 Indeks(Zegar::time_point t) const;

    struct Odcinek
    {
        qint64 od = 0;  // first loud sample
        qint64 do_ = 0; // one past the last loud sample
        double Ms() const { return double(do_ - od) * 1000.0 / Probkowanie; }
    };
    // Stretches of sound louder than `prog` (RMS over 2 ms windows), gaps shorter than
    // `przerwaMs` bridged.
    static QVector<Odcinek> Odcinki(const std::vector<float> &p, qint64 od = 0, double prog = 0.02,
                                    double przerwaMs = 15.0);
    // Frequency of a steady tone over [od, do) (less 10 ms at either end) from its zero crossings.
    static double Czestotliwosc(const std::vector<float> &p, qint64 od, qint64 do_);
    // Amplitude of the component at `f` Hz over [od, do) (Goertzel); a full-scale sine gives 1.
    static double Amplituda(const std::vector<float> &p, double f, qint64 od, qint64 do_);
    static qint64 ProbkiZ(double ms) { return qint64(ms * Probkowanie / 1000.0); }

private:
    void Czytaj(int fd);

    int m_pid = -1;
    std::thread m_watek;
    mutable std::mutex m_mutex;
    std::vector<float> m_probki;
    // Each block's arrival, and its arrival less the time of the samples up to its end: the
    // clock offset of sample 0 as that block tells it. The earliest of a stretch of blocks is
    // the one least delayed by the scheduler.
    struct Blok
    {
        Zegar::time_point przybycie;
        Zegar::time_point zero;
        qint64 koniec; // samples up to the block's end
    };
    std::vector<Blok> m_bloki;
    // The clock offset of sample 0 at moment `t`; with m_mutex held.
    Zegar::time_point Zero(Zegar::time_point t) const;
    std::atomic<bool> m_dziala{false};
};
