#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

// The system's default sound input (the microphone), mono float samples at a fixed rate. The
// system is asked for it only when a take starts, so that a microphone plugged in while the
// workshop is open is found, and is let go when the take ends. One implementation per system.
class TWejscieDzwieku : public QObject
{
    Q_OBJECT

public:
    static constexpr int Probkowanie = 44100;

    explicit TWejscieDzwieku(QObject *rodzic = nullptr);
    ~TWejscieDzwieku() override;

    // Starts recording from the default input. False with the reason in *blad when there is no
    // input to record from ("Nie znaleziono mikrofonu.").
    bool Start(QString *blad);
    // Stops recording; no Dane() comes after it returns.
    void Zatrzymaj();
    bool Nagrywa() const;

    static QString BrakMikrofonu() { return tr("Nie znaleziono mikrofonu."); }

Q_SIGNALS:
    // The next samples, delivered on the thread the input lives in.
    void Dane(const QVector<float> &probki);
    // The input went away while it recorded (unplugged, the sound server ended); recording has
    // stopped.
    void Utracone();

private:
    struct Stan;
    std::unique_ptr<Stan> m_stan;
};
