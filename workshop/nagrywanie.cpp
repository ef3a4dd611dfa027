/*
 * Records one take at a time and turns it into a saved file. Start() resets the state and opens
 * the input, whose deliveries go to Odbierz(); that collects samples and watches 50 ms blocks for
 * speech followed by silence. Silence, the length limit, the timer and the user all end the take
 * through Zatrzymaj(), a lost input through Zakoncz() directly, and the outcome is told by
 * Zakonczone().
 */
#include "workshop/nagrywanie.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

#include "platform/wejscie_dzwieku.h"
#include "podstawa/granica.h"
#include "workshop/czyszczenie.h"

TNagrywanie::TNagrywanie(QObject *rodzic)
    : QObject(rodzic)
    , m_wejscie(new TWejscieDzwieku(this))
{
    m_najdluzej.setSingleShot(true);
    // The samples count the length; the timer only ends a take whose input stopped delivering.
    m_najdluzej.setInterval(NajdluzejMs + 1000);
    connect(&m_najdluzej, &QTimer::timeout, this, Chroniony([this] { Zatrzymaj(); }));
    connect(m_wejscie, &TWejscieDzwieku::Dane, this, Chroniony([this](const QVector<float> &probki) { Odbierz(probki); }));
    connect(m_wejscie, &TWejscieDzwieku::Utracone, this, Chroniony([this] { Zakoncz(true); }));
}

TNagrywanie::~TNagrywanie() = default;

bool TNagrywanie::Start(const QString &katalog, const QString &rdzen, QString *blad)
{
    if (m_nagrywa) {
        if (blad)
            *blad = tr("Nagrywanie już trwa.");
        return false;
    }
    // Reset before the input starts, so a failed start leaves no samples of the previous take;
    // m_cofniecie stays.
    m_probki.clear();
    m_blok.clear();
    m_podloga = -1;
    m_bylaMowa = false;
    m_ciszaProbek = 0;
    m_czasZapisu = -1;
    if (!m_wejscie->Start(blad))
        return false;
    m_katalog = katalog;
    m_rdzen = rdzen;
    // Room for the longest take, so appending does not reallocate.
    m_probki.reserve(size_t(TWejscieDzwieku::Probkowanie) * NajdluzejMs / 1000);
    m_nagrywa = true;
    m_najdluzej.start();
    return true;
}

void TNagrywanie::Odbierz(const QVector<float> &probki)
{
    if (!m_nagrywa)
        return;
    const size_t najwiecej = size_t(TWejscieDzwieku::Probkowanie) * NajdluzejMs / 1000;
    // The take never exceeds `najwiecej`, so the subtraction cannot wrap below zero.
    const size_t ile = std::min(size_t(probki.size()), najwiecej - m_probki.size());
    const size_t blok = TWejscieDzwieku::Probkowanie / 20;
    // Decibels to amplitude: -60 dB is 10^-3 = 0.001 of full scale.
    const double mowa = std::pow(10.0, MowaDb / 20.0);
    const double nadPodloga = std::pow(10.0, Czyszczenie::OdstepOdSzumuDb / 20.0);
    bool dosc = false;
    for (size_t i = 0; i < ile; ++i) {
        m_probki.push_back(probki[qsizetype(i)]);
        m_blok.push_back(probki[qsizetype(i)]);
        // A block may span deliveries; its samples wait in m_blok.
        if (m_blok.size() < blok)
            continue;
        const double rms = Czyszczenie::Rms(m_blok.data(), m_blok.size());
        m_blok.clear();
        Q_EMIT Poziom(Czyszczenie::Db(rms));
        // The floor only falls; the first block sets it to its own level.
        m_podloga = m_podloga < 0 ? rms : std::min(m_podloga, rms);
        if (rms >= mowa && rms >= m_podloga * nadPodloga) {
            m_bylaMowa = true;
            m_ciszaProbek = 0;
        } else if (m_bylaMowa) {
            m_ciszaProbek += qint64(blok);
            // Multiplied out to stay in integers. 1500 ms are 30 blocks in a row, as speech resets
            // the count.
            if (m_ciszaProbek * 1000 >= qint64(CiszaPoSlowieMs) * TWejscieDzwieku::Probkowanie)
                dosc = true;
        }
        if (dosc)
            break;
    }
    if (dosc || m_probki.size() >= najwiecej)
        Zatrzymaj();
}

void TNagrywanie::Zatrzymaj()
{
    if (m_nagrywa)
        Zakoncz(false);
}

void TNagrywanie::Zakoncz(bool utracono)
{
    QElapsedTimer czas;
    czas.start();
    // Cleared first: deliveries still coming are dropped, and a handler of Zakonczone() may start
    // another take.
    m_nagrywa = false;
    m_najdluzej.stop();
    m_wejscie->Zatrzymaj();
    if (utracono) {
        m_probki.clear();
        Q_EMIT Zakonczone(false, Utracono());
        return;
    }
    const Czyszczenie::Wynik wynik = Czyszczenie::Oczysc(m_probki, TWejscieDzwieku::Probkowanie);
    if (!wynik.Dobry()) {
        Q_EMIT Zakonczone(false, NicNieNagrano());
        return;
    }
    QString blad;
    // A local one, so a failed save keeps the last take's undo.
    TCofniecie cofniecie;
    if (!ZapiszNagranie(m_katalog, m_rdzen, wynik.probki, TWejscieDzwieku::Probkowanie, &cofniecie, &blad)) {
        Q_EMIT Zakonczone(false, blad);
        return;
    }
    m_cofniecie = cofniecie;
    m_czasZapisu = czas.elapsed();
    Q_EMIT Zakonczone(true, QString());
}

// The workshop's meta-objects are compiled with its own code, so that the viewer, which
// links none of it, does not pull the workshop in with the rest of the library's moc output.
#include "moc_nagrywanie.cpp"
