#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <vector>

#include "workshop/zapis.h"

class TWejscieDzwieku;

// One take of a word: records from the default input until it is stopped, until the speaker has
// been silent for a while after speaking, or until the longest take; then cleans the take and
// saves it as STEM.wav in the folder (the previous recording to the trash, "Cofnij" puts it
// back). A take with no word in it is not saved.
class TNagrywanie : public QObject
{
    Q_OBJECT

public:
    static constexpr int CiszaPoSlowieMs = 1500;
    static constexpr int NajdluzejMs = 10000;
    // A 50 ms block louder than this (and well above the quietest so far) is speech, for the
    // silence watch; the cleaning decides afresh on the whole take.
    static constexpr double MowaDb = -60.0;

    explicit TNagrywanie(QObject *rodzic = nullptr);
    ~TNagrywanie() override;

    // Starts a take for STEM.wav in `katalog`. False with the reason in *blad when there is no
    // input ("Nie znaleziono mikrofonu.") or a take is already running; nothing is written then.
    bool Start(const QString &katalog, const QString &rdzen, QString *blad);
    // Ends the take now: cleaned and saved (or refused) before Zakonczone() comes.
    void Zatrzymaj();
    bool Nagrywa() const { return m_nagrywa; }

    // What the last saved take replaced, for "Cofnij".
    const TCofniecie &Cofniecie() const { return m_cofniecie; }
    // Milliseconds from the end of the recording to the cleaned file on disk, for the last take.
    qint64 CzasZapisuMs() const { return m_czasZapisu; }
    // Samples recorded by the last take (before cleaning).
    const std::vector<float> &Surowe() const { return m_probki; }

    static QString NicNieNagrano() { return tr("Nic nie nagrano"); }
    static QString Utracono() { return tr("Mikrofon zniknął w trakcie nagrania. Nic nie zapisano."); }

Q_SIGNALS:
    // The level of the last block, in dBFS, for the meter.
    void Poziom(double db);
    // The take has ended. `zapisano`: STEM.wav now holds it; otherwise `komunikat` says why not.
    void Zakonczone(bool zapisano, const QString &komunikat);

private:
    void Odbierz(const QVector<float> &probki);
    void Zakoncz(bool utracono);

    TWejscieDzwieku *m_wejscie;
    QTimer m_najdluzej;
    QString m_katalog;
    QString m_rdzen;
    std::vector<float> m_probki;
    bool m_nagrywa = false;
    // The silence watch, on 50 ms blocks.
    std::vector<float> m_blok;
    double m_podloga = -1;
    bool m_bylaMowa = false;
    qint64 m_ciszaProbek = 0;
    TCofniecie m_cofniecie;
    qint64 m_czasZapisu = -1;
};
