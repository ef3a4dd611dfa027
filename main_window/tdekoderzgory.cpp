#include "main_window/tdekoderzgory.h"

#include <QFile>
#include <QThread>

#include <algorithm>

#include "obrazy/tdekoderobrazow.h"
#include "platform/pliki.h"

namespace {

std::atomic<int> g_przerwane{0};

} // namespace

TStanPliku TStanPliku::Odczytaj(const QString &sciezka)
{
    TStanPliku stan;
    stan.Plik = StanZwyklegoPliku(sciezka, &stan.Rozmiar, &stan.Zmiana);
    return stan;
}

TDekoderZgory::TDekoderZgory() = default;

TDekoderZgory::~TDekoderZgory()
{
    Zatrzymaj();
}

TDekoderZgory::TWpis *TDekoderZgory::Znajdz(const QString &sciezka)
{
    for (TWpis &w : m_wpisy) {
        if (w.Sciezka == sciezka)
            return &w;
    }
    return nullptr;
}

const TDekoderZgory::TWpis *TDekoderZgory::Znajdz(const QString &sciezka) const
{
    return const_cast<TDekoderZgory *>(this)->Znajdz(sciezka);
}

void TDekoderZgory::Przewiduj(const QStringList &sciezki, const QSize &obszar, qreal dpr)
{
    {
        std::lock_guard<std::mutex> zamek(m_zamek);
        if (m_koniec)
            return;
        if (obszar != m_obszar || dpr != m_dpr) {
            m_wpisy.clear();
            m_pokazany.clear();
            m_obszar = obszar;
            m_dpr = dpr;
            if (!m_wToku.isEmpty())
                m_przerwij = true;
        }
        m_zyczenia = sciezki.mid(0, NajwiecejZyczen);
        m_wstrzymany = false;
        ++m_pokolenie;
        m_wpisy.erase(std::remove_if(m_wpisy.begin(), m_wpisy.end(),
                                     [this](const TWpis &w) {
                                         return w.Sciezka != m_pokazany && !m_zyczenia.contains(w.Sciezka);
                                     }),
                      m_wpisy.end());
        // The thread turns to the most likely picture at once: what it decodes now is given up
        // when it is no longer wished, or when a more likely picture has nothing decoded yet.
        if (!m_wToku.isEmpty()) {
            const qsizetype wToku = m_zyczenia.indexOf(m_wToku);
            qsizetype pierwszyBrakujacy = -1;
            for (qsizetype i = 0; i < m_zyczenia.size() && pierwszyBrakujacy < 0; ++i) {
                if (!Znajdz(m_zyczenia[i]))
                    pierwszyBrakujacy = i;
            }
            if (wToku < 0 || (pierwszyBrakujacy >= 0 && pierwszyBrakujacy < wToku))
                m_przerwij = true;
        }
    }
    if (!m_watek && !sciezki.isEmpty()) {
        m_watek.reset(QThread::create([this] { Praca(); }));
        m_watek->setObjectName(QStringLiteral("DekoderZgory"));
        m_watek->start();
    }
    m_praca.notify_one();
}

bool TDekoderZgory::Wez(const QString &sciezka, const QSize &obszar, qreal dpr, QImage *obraz, QSize *rozmiar)
{
    QImage znaleziony;
    QSize jegoRozmiar;
    TStanPliku stan;
    {
        std::unique_lock<std::mutex> zamek(m_zamek);
        if (m_koniec || obszar != m_obszar || dpr != m_dpr)
            return false;
        if (m_wToku == sciezka) {
            const quint64 zadanie = m_ukonczone;
            m_gotowe.wait(zamek, [&] { return m_koniec || m_ukonczone != zadanie; });
            if (m_koniec)
                return false;
        }
        const TWpis *w = Znajdz(sciezka);
        if (!w || w->Obraz.isNull()) {
            if (!m_wToku.isEmpty())
                m_przerwij = true;
            m_wstrzymany = true;
            return false;
        }
        znaleziony = w->Obraz;
        jegoRozmiar = w->Rozmiar;
        stan = w->Stan;
    }
    if (TStanPliku::Odczytaj(sciezka) != stan)
        return false;
    // The decoding ahead may have read what this thread may no longer read. Opened by the
    // name's bytes, as the decoding opens it: Qt's own conversion of the name would not find a
    // file whose name is not valid UTF-8.
    QFile dane;
    if (!OtworzZwyklyDoOdczytu(dane, sciezka))
        return false;
    *obraz = std::move(znaleziony);
    *rozmiar = jegoRozmiar;
    ++m_trafienia;
    return true;
}

void TDekoderZgory::ZapamietajPokazany(const QString &sciezka, const TStanPliku &stan, const QSize &obszar,
                                       qreal dpr, const QImage &obraz, const QSize &rozmiar)
{
    std::lock_guard<std::mutex> zamek(m_zamek);
    if (m_koniec || obszar != m_obszar || dpr != m_dpr) {
        // Kept only for the area the wishes are for; the next wish brings the new size.
        m_wpisy.clear();
        m_pokazany.clear();
        return;
    }
    const QString poprzedni = m_pokazany;
    m_pokazany = sciezka;
    if (poprzedni != sciezka && !m_zyczenia.contains(poprzedni)) {
        m_wpisy.erase(std::remove_if(m_wpisy.begin(), m_wpisy.end(),
                                     [&](const TWpis &w) { return w.Sciezka == poprzedni; }),
                      m_wpisy.end());
    }
    TWpis *w = Znajdz(sciezka);
    if (!w) {
        m_wpisy.push_back(TWpis());
        w = &m_wpisy.back();
        w->Sciezka = sciezka;
    }
    w->Stan = stan;
    w->Obraz = obraz;
    w->Rozmiar = rozmiar;
    w->Pokolenie = m_pokolenie;
}

void TDekoderZgory::Wyczysc()
{
    std::lock_guard<std::mutex> zamek(m_zamek);
    m_wpisy.clear();
    m_zyczenia.clear();
    m_pokazany.clear();
    m_obszar = QSize();
    m_dpr = 0;
    ++m_pokolenie;
    // What is being decoded is for the old size and would be thrown away.
    if (!m_wToku.isEmpty())
        m_przerwij = true;
}

void TDekoderZgory::Zatrzymaj()
{
    {
        std::lock_guard<std::mutex> zamek(m_zamek);
        m_koniec = true;
        m_przerwij = true;
        m_wpisy.clear();
        m_zyczenia.clear();
    }
    m_praca.notify_all();
    m_gotowe.notify_all();
    if (m_watek) {
        m_watek->wait();
        m_watek.reset();
    }
}

void TDekoderZgory::Praca()
{
    std::unique_lock<std::mutex> zamek(m_zamek);
    for (;;) {
        if (m_koniec)
            return;
        // The first wished picture not yet looked at since the wish was made.
        QString sciezka;
        for (const QString &s : std::as_const(m_zyczenia)) {
            if (m_wstrzymany)
                break;
            const TWpis *w = Znajdz(s);
            if (!w || w->Pokolenie != m_pokolenie) {
                sciezka = s;
                break;
            }
        }
        if (sciezka.isEmpty()) {
            m_praca.wait(zamek);
            continue;
        }
        const QSize obszar = m_obszar;
        const qreal dpr = m_dpr;
        const quint64 pokolenie = m_pokolenie;
        const TWpis *stary = Znajdz(sciezka);
        const bool byl = stary != nullptr;
        const TStanPliku staryStan = byl ? stary->Stan : TStanPliku();
        m_wToku = sciezka;
        m_przerwij = false;
        zamek.unlock();

        // A file unchanged since it was decoded (or failed) is not decoded again.
        const TStanPliku stan = TStanPliku::Odczytaj(sciezka);
        const bool dekoduj = !byl || stan != staryStan;
        QImage obraz;
        QSize rozmiar;
        bool wczytany = false;
        if (dekoduj) {
            wczytany = TDekoderObrazow::Dekoduj(sciezka, obszar, dpr, &obraz, &rozmiar, &m_przerwij);
            if (!wczytany && m_koniec)
                ++g_przerwane;
        }

        zamek.lock();
        m_wToku.clear();
        ++m_ukonczone;
        // A decoding cut short says nothing of the file: it is tried again when its turn comes.
        const bool przerwany = !wczytany && m_przerwij;
        if (!m_koniec && !przerwany && obszar == m_obszar && dpr == m_dpr
            && (m_zyczenia.contains(sciezka) || sciezka == m_pokazany)) {
            TWpis *w = Znajdz(sciezka);
            if (!w && int(m_wpisy.size()) < NajwiecejObrazkow) {
                m_wpisy.push_back(TWpis());
                w = &m_wpisy.back();
                w->Sciezka = sciezka;
            }
            // The GUI thread may have decoded the same file meanwhile, for the screen: its picture
            // is kept, so that the two do not both stay in memory.
            const bool juzJest = w && w->Stan == stan && !w->Obraz.isNull();
            if (w) {
                if (dekoduj && !juzJest) {
                    // A failure is kept too, so that the file is not tried again and again; the
                    // click decodes such a picture itself and fails as it always did.
                    w->Stan = stan;
                    w->Obraz = std::move(obraz);
                    w->Rozmiar = rozmiar;
                }
                w->Pokolenie = pokolenie;
            }
        }
        m_gotowe.notify_all();
    }
}

int TDekoderZgory::Liczba() const
{
    std::lock_guard<std::mutex> zamek(m_zamek);
    return int(m_wpisy.size());
}

qint64 TDekoderZgory::Bajty() const
{
    std::lock_guard<std::mutex> zamek(m_zamek);
    qint64 suma = 0;
    for (const TWpis &w : m_wpisy)
        suma += w.Obraz.sizeInBytes();
    return suma;
}

bool TDekoderZgory::Bezczynny() const
{
    std::lock_guard<std::mutex> zamek(m_zamek);
    if (m_koniec)
        return true;
    if (!m_wToku.isEmpty())
        return false;
    if (m_wstrzymany)
        return true;
    for (const QString &s : m_zyczenia) {
        const TWpis *w = Znajdz(s);
        if (!w || w->Pokolenie != m_pokolenie)
            return false;
    }
    return true;
}

bool TDekoderZgory::Dekoduje() const
{
    std::lock_guard<std::mutex> zamek(m_zamek);
    return !m_wToku.isEmpty();
}

int TDekoderZgory::Przerwane()
{
    return g_przerwane.load();
}
