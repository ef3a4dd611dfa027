#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>
#include <vector>

class TWejscieDzwieku;

// One take of a word: records from the default input until it is stopped, until the speaker has
// been silent for a while after speaking, or until the longest take; then cleans the take and
// hands it to the saving it was started with (the workshop's: STEM.wav in the folder, the
// previous recording to the trash, ZapisSlowa; the viewer's: a child's try in the log folder).
// A take with no word in it is not saved. Lives on one thread: the input's start waits for the
// sound server, so the viewer runs its takes on a thread of their own (TNagrywanieWTle).
class TNagrywanie : public QObject
{
    Q_OBJECT

public:
    static constexpr int CiszaPoSlowieMs = 1500;
    static constexpr int NajdluzejMs = 10000;
    // A 50 ms block louder than this (and well above the quietest so far) is speech, for the
    // silence watch; the cleaning decides afresh on the whole take.
    static constexpr double MowaDb = -60.0;

    // Saves a cleaned take (mono, `probkowanie` samples a second); false with the reason.
    using TZapis = std::function<bool(const std::vector<float> &probki, int probkowanie, QString *blad)>;

    explicit TNagrywanie(QObject *rodzic = nullptr);
    ~TNagrywanie() override;

    // Starts a take of at most `najdluzejMs`, saved by `zapis` when it ends. False with the
    // reason in *blad when there is no input ("Nie znaleziono mikrofonu.") or a take is already
    // running; nothing is written then.
    bool Start(TZapis zapis, QString *blad, int najdluzejMs = NajdluzejMs);
    // Ends the take now: cleaned and saved (or refused) before Zakonczone() comes.
    void Zatrzymaj();
    bool Nagrywa() const { return m_nagrywa; }

    // Milliseconds from the end of the recording to the cleaned file on disk, for the last take.
    qint64 CzasZapisuMs() const { return m_czasZapisu; }
    // Samples recorded by the last take (before cleaning).
    const std::vector<float> &Surowe() const { return m_probki; }

    static QString NicNieNagrano() { return tr("Nic nie nagrano"); }
    static QString Utracono() { return tr("Mikrofon zniknął w trakcie nagrania. Nic nie zapisano."); }

Q_SIGNALS:
    // The level of the last block, in dBFS, for the meter.
    void Poziom(double db);
    // The take has ended. `zapisano`: the saving took it; otherwise `komunikat` says why not.
    void Zakonczone(bool zapisano, const QString &komunikat);

private:
    void Odbierz(const QVector<float> &probki);
    void Zakoncz(bool utracono);

    TWejscieDzwieku *m_wejscie;
    QTimer m_najdluzej;
    TZapis m_zapis;
    int m_najdluzejMs = NajdluzejMs;
    std::vector<float> m_probki;
    bool m_nagrywa = false;
    // The silence watch, on 50 ms blocks.
    std::vector<float> m_blok;
    double m_podloga = -1;
    bool m_bylaMowa = false;
    qint64 m_ciszaProbek = 0;
    qint64 m_czasZapisu = -1;
};

// A recording as the viewer's base holds them: 16-bit PCM, mono, at the given rate.
QByteArray PlikWav(const std::vector<float> &probki, int probkowanie);
