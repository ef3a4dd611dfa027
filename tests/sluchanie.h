#pragma once

// Listening to what the program plays, for the tests that play through the test server.

#include <QTest>

#include <QProcess>
#include <QStandardPaths>

#include <cmath>

#include <functional>

#include "nasluch.h"
#include "sound/dzwiek_systemowy.h"
#include "platform/wyjscie_dzwieku.h"
#include "sound/zrodlo_dzwieku.h"

struct TUslyszane
{
    std::vector<float> p;
    qint64 start = 0; // sample of the moment the action began
    QVector<TNasluch::Odcinek> odcinki;
    int niedobory = 0;         // the server ran out of our sound this many times meanwhile
    int przerwySerwera = 0;    // cycles of silence the server made on its own, taken out of `p`
    double OpoznienieMs() const
    {
        return odcinki.isEmpty() ? -1 : double(odcinki.first().od - start) * 1000.0 / TNasluch::Probkowanie;
    }
    double Czestotliwosc(int i = 0) const { return TNasluch::Czestotliwosc(p, odcinki.at(i).od, odcinki.at(i).do_); }
};

// Whether the test's server is PipeWire (its pulse server names itself "PulseAudio (on PipeWire …)").
inline bool SerwerPipeWire()
{
    static const bool pipewire = [] {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        return pactl.waitForFinished(5000) && pactl.readAllStandardOutput().contains("on PipeWire");
    }();
    return pipewire;
}

// PipeWire's graph, busy beside other tests on two cores, now and then plays a cycle or two of
// silence (1024 frames each, the test server's period) in the middle of a sound whose stream
// still holds half a second: pacat playing a tone there showed the same 21.3 and 42.7 ms, and
// the stream got no underflow. Such a stretch is the server's, not the program's: where our
// stream never ran out, the silent runs of whole cycles inside the sound are taken out of the
// recording, so that what the tests measure (gaps, lengths, starts) is what the program did. A
// dropout of ours comes with an underflow, or at a length no cycle has, and stays.
inline int UsunPrzerwySerwera(std::vector<float> &p, qint64 od)
{
    const qint64 cykl = 1024;
    qint64 pierwsza = -1, ostatnia = -1;
    for (qint64 i = std::max<qint64>(0, od); i < qint64(p.size()); ++i) {
        if (std::fabs(p[size_t(i)]) >= 0.05f) {
            if (pierwsza < 0)
                pierwsza = i;
            ostatnia = i;
        }
    }
    int usuniete = 0;
    for (qint64 i = ostatnia; pierwsza >= 0 && i > pierwsza;) {
        if (std::fabs(p[size_t(i)]) >= 1e-4f) {
            --i;
            continue;
        }
        qint64 poczatek = i;
        while (poczatek > pierwsza && std::fabs(p[size_t(poczatek - 1)]) < 1e-4f)
            --poczatek;
        const qint64 dlugosc = i + 1 - poczatek;
        const qint64 cykle = (dlugosc + cykl / 2) / cykl;
        if (cykle >= 1 && cykle <= 2 && std::abs(dlugosc - cykle * cykl) <= 3) {
            p.erase(p.begin() + poczatek, p.begin() + i + 1);
            ++usuniete;
        }
        i = poczatek - 1;
    }
    return usuniete;
}

// Runs `akcja`, which starts sounds, waits until the output has finished and records on for
// `ciszaPoMs` more. Fails the running test when the recording does not come.
inline void Sluchaj(TNasluch &nasluch, TUslyszane &u, const std::function<void()> &akcja, int ciszaPoMs = 300)
{
    TWyjscieDzwieku *wyjscie = TDzwiekSystemowy::Instancja().Wyjscie();
    const int niedobory = wyjscie->Niedobory();
    u.start = nasluch.Indeks(TNasluch::Zegar::now());
    akcja();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!wyjscie->Gra(), 20000);
    const qint64 koniec = nasluch.Indeks(TNasluch::Zegar::now()) + TNasluch::ProbkiZ(ciszaPoMs);
    QTRY_VERIFY_WITH_TIMEOUT(nasluch.Ile() >= koniec, 5000);
    u.p = nasluch.Probki(koniec);
    u.niedobory = wyjscie->Niedobory() - niedobory;
    if (u.niedobory == 0 && SerwerPipeWire()) {
        u.przerwySerwera = UsunPrzerwySerwera(u.p, u.start);
        if (u.przerwySerwera > 0)
            qInfo("the PipeWire graph missed %d cycle(s) on its own; left out of what was heard", u.przerwySerwera);
    }
    u.odcinki = TNasluch::Odcinki(u.p, u.start);
}

// Waits until the output has stopped and the monitor has been quiet for `ms`: a word stopped
// at the end of one test can still sound for a moment in the server's buffer, and would be
// heard at the start of the next test's window.
inline void CzekajNaCisze(TNasluch &nasluch, int ms = 100)
{
    QTRY_VERIFY_WITH_TIMEOUT(!TDzwiekSystemowy::Instancja().Wyjscie()->Gra(), 5000);
    // The recording runs a little behind the clock: each look waits for its own moment to arrive.
    qint64 do_ = nasluch.Indeks(TNasluch::Zegar::now()) + TNasluch::ProbkiZ(ms);
    const auto cicho = [&] {
        if (nasluch.Ile() < do_)
            return false;
        if (TNasluch::Odcinki(nasluch.Probki(do_), do_ - TNasluch::ProbkiZ(ms)).isEmpty())
            return true;
        do_ = nasluch.Indeks(TNasluch::Zegar::now()) + TNasluch::ProbkiZ(ms);
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(cicho(), 5000);
}

// Records what the action makes heard into a new TUslyszane `u`; ends the test function when
// listening failed.
#define SLUCHAJ(nasluch, u, ...)                                                                                       \
    TUslyszane u;                                                                                                      \
    Sluchaj(nasluch, u, __VA_ARGS__);                                                                                  \
    if (QTest::currentTestFailed())                                                                                    \
        return;

// How long the beep sounds above the listener's threshold: the desktop's bell as the player
// decodes it on this machine, or our own tone where the sound theme is missing.
inline double DlugoscDzwonkaMs()
{
    const QString dzwonek = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                   QStringLiteral("sounds/freedesktop/stereo/bell.oga"));
    std::unique_ptr<TZrodloDzwieku> zrodlo = TPlikDzwiekowy::Otworz(dzwonek);
    if (!zrodlo)
        zrodlo = std::make_unique<TTon>();
    TFormatDzwieku format;
    format.probkowanie = TNasluch::Probkowanie;
    format.kanaly = 1;
    format.rodzaj = TFormatDzwieku::Float;
    TKonwersja konwersja(std::move(zrodlo), format);
    std::vector<float> p(size_t(TNasluch::Probkowanie) * 10);
    const qint64 n = konwersja.Czytaj(reinterpret_cast<char *>(p.data()), qint64(p.size() * sizeof(float)));
    p.resize(size_t(n / qint64(sizeof(float))));
    const auto odcinki = TNasluch::Odcinki(p);
    return odcinki.isEmpty() ? 0 : double(odcinki.last().do_ - odcinki.first().od) * 1000.0 / TNasluch::Probkowanie;
}

// One beep and nothing else was heard.
inline bool JedenDzwonek(const TUslyszane &u, QString *opis)
{
    const double dzwonek = DlugoscDzwonkaMs();
    QStringList dlugosci;
    for (const TNasluch::Odcinek &o : u.odcinki)
        dlugosci << QString::number(o.Ms());
    *opis = QStringLiteral("heard [%1] ms, the bell lasts %2 ms").arg(dlugosci.join(QLatin1String(", "))).arg(dzwonek);
    return u.odcinki.size() == 1 && std::abs(u.odcinki[0].Ms() - dzwonek) <= 15;
}
