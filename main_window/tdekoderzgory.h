#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class QThread;

// What tells one state of a file from another: a file replaced or rewritten between a decoding
// ahead and the click gets another size or modification time (nanoseconds where the system
// keeps them).
struct TStanPliku
{
    bool Plik = false; // an existing plain file
    qint64 Rozmiar = 0;
    qint64 Zmiana = 0; // nanoseconds since the epoch

    static TStanPliku Odczytaj(const QString &sciezka);
    bool operator==(const TStanPliku &i) const { return Plik == i.Plik && Rozmiar == i.Rozmiar && Zmiana == i.Zmiana; }
    bool operator!=(const TStanPliku &i) const { return !(*this == i); }
};

// The picture area's decoding ahead: one thread beside the GUI thread decodes the pictures that
// navigation expects next, with the area's own decoding (the same refusals), at the size the area
// draws them, and keeps them until a click takes one. It keeps nothing but those pictures and the
// one on screen; what they are is decided by the latest wish alone.
//
// Every member is called on the GUI thread. The thread sees only its own copies and what sits
// behind m_zamek; pictures cross over as QImage values, which are never changed once decoded.
class TDekoderZgory
{
public:
    // The most pictures a wish may name, and the most kept: those and the picture on screen.
    static constexpr int NajwiecejZyczen = 5;
    static constexpr int NajwiecejObrazkow = NajwiecejZyczen + 1;

    TDekoderZgory();
    ~TDekoderZgory();
    TDekoderZgory(const TDekoderZgory &) = delete;
    TDekoderZgory &operator=(const TDekoderZgory &) = delete;

    // The pictures likely next, most likely first (beyond NajwiecejZyczen ignored), for an area
    // of `obszar` at pixel ratio `dpr`. Whatever is kept for other pictures is dropped, save the
    // one on screen; another size or ratio drops everything. The thread starts with the first wish.
    void Przewiduj(const QStringList &sciezki, const QSize &obszar, qreal dpr);

    // The picture decoded ahead for this file, area and ratio, when it loaded and the file is
    // still the one that was decoded and still opens for reading. A decoding of that very file
    // that is under way is awaited: it has a head start on any decoding begun now. A decoding of
    // another file is cut short, and no other begins until the next wish, since the caller is
    // about to decode this one itself.
    bool Wez(const QString &sciezka, const QSize &obszar, qreal dpr, QImage *obraz, QSize *rozmiar);

    // The picture now on screen, decoded on the GUI thread from the file in state `stan`: kept
    // too, for a step back to it.
    void ZapamietajPokazany(const QString &sciezka, const TStanPliku &stan, const QSize &obszar, qreal dpr,
                            const QImage &obraz, const QSize &rozmiar);

    // Drops every picture kept and the wish (another size of the area, another screen).
    void Wyczysc();

    // Ends the thread at once: a decoding under way is cut at its next read. Nothing is decoded
    // ahead afterwards; Wez finds nothing.
    void Zatrzymaj();

    // For tests and the benchmark.
    int Liczba() const;
    qint64 Bajty() const;
    // No wished picture left to look at, or waiting for the next wish, or stopped.
    bool Bezczynny() const;
    // A decoding is under way on the thread.
    bool Dekoduje() const;
    // Clicks that took a picture decoded ahead.
    int Trafienia() const { return m_trafienia.load(); }
    // Decodings cut short by Zatrzymaj, since the program started.
    static int Przerwane();

private:
    struct TWpis
    {
        QString Sciezka;
        TStanPliku Stan;
        QImage Obraz; // null: the file did not load
        QSize Rozmiar;
        quint64 Pokolenie = 0; // the wish this entry was last checked against
    };

    void Praca();
    TWpis *Znajdz(const QString &sciezka);
    const TWpis *Znajdz(const QString &sciezka) const;

    mutable std::mutex m_zamek;
    std::condition_variable m_praca;   // a new wish, or the end
    std::condition_variable m_gotowe;  // a job of the thread is done
    std::vector<TWpis> m_wpisy;
    QStringList m_zyczenia;
    QString m_pokazany;
    QSize m_obszar;
    qreal m_dpr = 0;
    quint64 m_pokolenie = 0;
    QString m_wToku;         // the file the thread works on, empty when none
    bool m_wstrzymany = false; // the GUI thread decodes a picture itself; the thread waits for the next wish
    quint64 m_ukonczone = 0; // jobs the thread has finished
    std::atomic<bool> m_koniec{false};
    // Cuts the thread's decoding under way: at the end, or when the GUI thread needs the processor
    // for a picture that is not ready, or when the picture is no longer wished.
    std::atomic<bool> m_przerwij{false};
    std::atomic<int> m_trafienia{0};
    std::unique_ptr<QThread> m_watek;
};
