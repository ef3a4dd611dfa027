#include "pokaz_mi/upokazmi.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "obrazy/tdekoderobrazow.h"
#include "platform/pliki.h"
#include "platform/wyjscie_dzwieku.h"
#include "platform/wyliczanie.h"
#include "podstawa/aplikacja.h"
#include "podstawa/blokada.h"
#include "podstawa/granica.h"
#include "podstawa/komunikaty.h"
#include "podstawa/nazwy_obrazkow.h"
#include "pokaz_mi/pochwala.h"
#include "pokaz_mi/tdekodowanie.h"
#include "profil/dziennik.h"
#include "profil/nazwa_profilu.h"
#include "profil/odczyt_dziennika.h"
#include "profil/tprofil.h"
#include "profil/zestaw.h"
#include "sound/dzwiek_systemowy.h"
#include "sound/zrodlo_dzwieku.h"

Q_LOGGING_CATEGORY(lcPokazMi, "zobrilo.pokazmi", QtInfoMsg)

namespace {

// How often the end of the word is looked for: well within a frame, and nothing to a processor.
constexpr int SprawdzanieSlowaMs = 15;
// The hint's breath: KrokiPulsu steps of this length, 1.5 s in all.
constexpr int PulsMs = 60;
// A word missed comes back this many rounds after its own; the window draws one round ahead, so
// the schedule counts one fewer.
constexpr int PowrotPo = 3;

// The part of a cell a picture of proportion `p` (width to height) fills, as an area.
qint64 PoleObrazka(const QSize &komorka, double p)
{
    const QSize w = TPrzyciskObrazka::Wnetrze(komorka);
    if (w.width() > w.height() * p)
        return qint64(w.height() * p) * w.height();
    return qint64(w.width()) * qint64(w.width() / p);
}

TWyjscieDzwieku *Wyjscie()
{
    return TDzwiekSystemowy::Instancja().Wyjscie();
}

// Qt describes a plain widget as a part of a window ("filler" to a screen reader), the game's own
// window too: it is a window, named by its caption (QAccessibleWidget names a window so).
QAccessibleInterface *DostepneOkno(const QString &klasa, QObject *obiekt)
{
    if (klasa != QLatin1String("TFPokazMi") || !obiekt || !obiekt->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(obiekt), QAccessible::Window);
}

} // namespace

TUstawieniaPokazMi UstawieniaPokazMi(const QString &profil, int obrazki, bool blokada)
{
    TProfil p = TProfil::Domyslny();
    if (!profil.isEmpty())
        CzytajProfil(profil, p);
    TUstawieniaPokazMi u;
    u.katalog = p.opcje.katalog;
    u.profil = profil;
    u.zestaw = p.zestaw;
    u.obrazki = obrazki > 0 ? obrazki : p.obrazkiPokazMi;
    u.skanowanie = p.skanowanie;
    u.krokSkanowaniaMs = p.krokSkanowaniaMs;
    u.pelnyEkran = !profil.isEmpty() && p.pelnyEkran;
    u.blokada = blokada || (!profil.isEmpty() && p.blokada);
    // Without a profile there is no log to tell new words from known ones: today's rule.
    u.podpowiedzi = profil.isEmpty() ? TPodpowiedzi::Sprobuj : p.podpowiedzi;
    return u;
}

QList<TParaPokazMi> ParyPokazMi(const QString &katalog)
{
    QStringList nazwy = PlikiJpg(katalog);
    SortujNazwy(nazwy);
    return ParyPokazMi(katalog, nazwy);
}

QList<TParaPokazMi> ParyPokazMi(const TUstawieniaPokazMi &ustawienia)
{
    return ustawienia.profil.isEmpty() ? ParyPokazMi(ustawienia.katalog)
                                       : ParyPokazMi(ustawienia.katalog, ObrazkiZestawu(ustawienia.katalog, ustawienia.zestaw));
}

QList<TParaPokazMi> ParyPokazMi(const QString &katalog, const QStringList &obrazki)
{
    const QString przedrostek = katalog + QDir::separator();
    QList<TParaPokazMi> pary;
    for (const QString &nazwa : obrazki) {
        TParaPokazMi para{nazwa, przedrostek + nazwa, przedrostek + NagranieObrazka(nazwa), {}};
        // The header only: a picture that fails in the full decoding leaves the game then. Opened
        // by its name's bytes, as the decoder opens it: a name that is no UTF-8 is a name too.
        QFile plik;
        if (!OtworzZwyklyDoOdczytu(plik, para.sciezka))
            continue;
        // As the decoder reads it: a JPEG, whatever the data would make of itself.
        QImageReader czytnik(&plik, "jpeg");
        czytnik.setAutoDetectImageFormat(false);
        para.rozmiar = czytnik.size();
        if (!para.rozmiar.isValid())
            continue;
        if (czytnik.transformation() & QImageIOHandler::TransformationRotate90)
            para.rozmiar.transpose();
        if (!TPlikDzwiekowy::Otworz(para.nagranie))
            continue;
        pary.append(para);
    }
    return pary;
}

// --- TPrzyciskObrazka ---

TPrzyciskObrazka::TPrzyciskObrazka(QWidget *rodzic)
    : QAbstractButton(rodzic)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int TPrzyciskObrazka::Grubosc(const QSize &rozmiar)
{
    return std::max(6, std::min(rozmiar.width(), rozmiar.height()) / 30);
}

QSize TPrzyciskObrazka::Wnetrze(const QSize &rozmiar)
{
    const int g = Grubosc(rozmiar);
    return QSize(std::max(1, rozmiar.width() - 2 * g), std::max(1, rozmiar.height() - 2 * g));
}

void TPrzyciskObrazka::UstawObraz(const QImage &obraz)
{
    m_obraz = obraz;
    m_szary = QImage();
    m_rozmiarWPolu = QSize();
    update();
}

void TPrzyciskObrazka::UstawRamke(bool ramka)
{
    if (std::exchange(m_ramka, ramka) != ramka)
        update();
}

void TPrzyciskObrazka::UstawDobrze(bool dobrze)
{
    if (std::exchange(m_dobrze, dobrze) != dobrze)
        update();
}

void TPrzyciskObrazka::UstawPuls(bool puls, int faza)
{
    if (m_puls != puls || (puls && m_faza != faza)) {
        m_puls = puls;
        m_faza = faza;
        update();
    }
}

void TPrzyciskObrazka::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const int grubosc = Grubosc(size());
    const QRect wnetrze = rect().adjusted(grubosc, grubosc, -grubosc, -grubosc);
    const bool szary = !isEnabled();
    if (!m_obraz.isNull() && !wnetrze.isEmpty()) {
        const QRect cel = TDekoderObrazow::Polozenie(wnetrze.size(), m_obraz.deviceIndependentSize().toSize())
                              .translated(wnetrze.topLeft());
        // Decoded at the size it is drawn at, it is drawn as it is; after a change of the window's
        // size, until it is decoded again, it is scaled once for that size.
        const bool wymiar = m_obraz.deviceIndependentSize().toSize() == cel.size();
        if (!wymiar && (m_rozmiarWPolu != cel.size() || m_szaryWPolu != szary)) {
            if (szary && m_szary.isNull())
                m_szary = m_obraz.convertToFormat(QImage::Format_Grayscale8);
            const QImage &zrodlo = szary ? m_szary : m_obraz;
            m_wPolu = QPixmap::fromImage(zrodlo.size() == cel.size()
                                             ? zrodlo
                                             : zrodlo.scaled(cel.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            m_rozmiarWPolu = cel.size();
            m_szaryWPolu = szary;
        }
        if (m_dobrze) {
            // The right picture grows a little into its frame.
            const int dx = cel.width() / 25;
            const int dy = cel.height() / 25;
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            if (wymiar)
                p.drawImage(QRectF(cel.adjusted(-dx, -dy, dx, dy)), m_obraz);
            else
                p.drawPixmap(cel.adjusted(-dx, -dy, dx, dy), m_wPolu);
        } else if (wymiar) {
            if (szary && m_szary.isNull())
                m_szary = m_obraz.convertToFormat(QImage::Format_Grayscale8);
            p.drawImage(cel.topLeft(), szary ? m_szary : m_obraz);
        } else {
            p.drawPixmap(cel.topLeft(), m_wPolu);
        }
        if (szary)
            p.fillRect(cel, QColor(255, 255, 255, 110));
    }
    const auto ramka = [&p, this](const QColor &kolor, int g) {
        p.setPen(QPen(kolor, g, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(g / 2.0, g / 2.0, -g / 2.0, -g / 2.0));
    };
    if (m_dobrze) {
        ramka(QColor(0, 160, 0), grubosc);
        return;
    }
    if (m_puls) {
        // The hint is a soft orange glow over the frame's band and the picture's edge, breathing
        // in and out: nothing like the keys' and scanning's steady frame, which a scanning child
        // follows, and which is drawn over it.
        const double sila = 0.75 - 0.25 * std::cos(2 * 3.14159265358979 * m_faza / KrokiPulsu);
        const int pas = 2 * grubosc;
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < pas; ++k) {
            const double wygaszenie = 1.0 - double(k) / pas;
            p.setPen(QPen(QColor(255, 130, 0, int(255 * sila * wygaszenie * wygaszenie)), 1));
            p.drawRect(QRectF(rect()).adjusted(k + 0.5, k + 0.5, -k - 0.5, -k - 0.5));
        }
    }
    if (m_ramka) {
        // High contrast on any picture: black outside, yellow within.
        ramka(Qt::black, grubosc);
        ramka(QColor(255, 220, 0), grubosc * 2 / 3);
    }
}

// --- TFPokazMi ---

QString TFPokazMi::ZaMaloObrazkow()
{
    return tr("Za mało obrazków do zabawy: potrzebne są co najmniej dwa obrazki z nagraniami.");
}

QString TFPokazMi::ZaMaloObrazkowZestawu()
{
    return tr("Za mało obrazków do zabawy w zestawie słów dziecka: potrzebne są co najmniej dwa "
              "obrazki z nagraniami.\nZestaw słów można zmienić w pracowni Zobrilo.");
}

TFPokazMi::TFPokazMi(const TUstawieniaPokazMi &ustawienia, const QList<TParaPokazMi> &pary, quint32 ziarno)
    : m_ust(ustawienia)
    , m_pary(pary)
    , m_los(int(pary.size()), ziarno)
{
    static const bool dostepnosc = [] {
        QAccessible::installFactory(DostepneOkno);
        return true;
    }();
    Q_UNUSED(dostepnosc);
    m_ust.obrazki = std::clamp(m_ust.obrazki, 2, 4);
    // The set's usual picture decides whether four stand in a row or in two rows.
    QList<double> proporcje;
    for (const TParaPokazMi &para : pary)
        if (!para.rozmiar.isEmpty())
            proporcje.append(double(para.rozmiar.width()) / para.rozmiar.height());
    if (!proporcje.isEmpty()) {
        std::nth_element(proporcje.begin(), proporcje.begin() + proporcje.size() / 2, proporcje.end());
        m_proporcja = proporcje.at(proporcje.size() / 2);
    }
    QString tytul = tr("Zobrilo - pokaż mi");
    if (!m_ust.profil.isEmpty())
        tytul += QStringLiteral(" - ") + m_ust.profil;
    setWindowTitle(tytul);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    installEventFilter(this);
    resize(1000, 640);

    for (int i = 0; i < m_ust.obrazki; ++i) {
        auto *przycisk = new TPrzyciskObrazka(this);
        // By position: the word would give the answer away.
        przycisk->setAccessibleName(tr("Obrazek %1").arg(i + 1));
        przycisk->setMouseTracking(true);
        przycisk->installEventFilter(this);
        connect(przycisk, &QAbstractButton::clicked, this, Chroniony([this, i] { Wybierz(i); }));
        m_przyciski.append(przycisk);
    }
    m_powtorz = new QPushButton(QStringLiteral("+"), this);
    m_powtorz->setAccessibleName(tr("Powtórz słowo"));
    m_powtorz->setFocusPolicy(Qt::NoFocus);
    m_powtorz->setMouseTracking(true);
    m_powtorz->installEventFilter(this);
    connect(m_powtorz, &QPushButton::clicked, this, Chroniony([this] {
        if (!m_rundaPokazana || m_runda.Koniec())
            return;
        Zapisz(Zdarzenie::Powtorz, m_pary.at(m_runda.Sklad().pytane).obrazek);
        PowiedzSlowo();
    }));

    m_zegarSlowa.setSingleShot(true);
    m_zegarSlowa.setInterval(750);
    m_zegarSlowa.setTimerType(Qt::PreciseTimer);
    m_zegarRundy.setSingleShot(true);
    m_zegarRundy.setInterval(1500);
    m_zegarRundy.setTimerType(Qt::PreciseTimer);
    m_zegarSkanowania.setInterval(m_ust.krokSkanowaniaMs);
    m_zegarKoncaSlowa.setInterval(SprawdzanieSlowaMs);
    m_zegarPulsu.setInterval(PulsMs);
    m_zegarPodpowiedzi.setSingleShot(true);
    m_zegarPodpowiedzi.setInterval(PodpowiedzPoMs);
    m_kursor = new TUkrytyKursor(this, [this] { return isFullScreen(); });
    connect(&m_zegarSlowa, &QTimer::timeout, this, Chroniony([this] { PowiedzSlowo(); }));
    connect(&m_zegarRundy, &QTimer::timeout, this, Chroniony([this] { NastepnaRunda(); }));
    connect(&m_zegarSkanowania, &QTimer::timeout, this, Chroniony([this] { Skanuj(); }));
    connect(&m_zegarKoncaSlowa, &QTimer::timeout, this, Chroniony([this] { SprawdzKoniecSlowa(); }));
    connect(&m_zegarPulsu, &QTimer::timeout, this, Chroniony([this] { Pulsuj(); }));
    connect(&m_zegarPodpowiedzi, &QTimer::timeout, this, Chroniony([this] {
        m_runda.PokazPodpowiedz();
        Odswiez();
    }));
    // A recording the output turns down after taking it cannot be played: its pair leaves.
    connect(Wyjscie(), &TWyjscieDzwieku::Odrzucony, this, Chroniony([this] {
        if (m_graSlowo && m_rundaPokazana)
            UsunPare(m_runda.Sklad().pytane, QStringLiteral("the sound output refuses its recording"));
    }));

    m_dekodowanie = new TDekodowanie(this);
    connect(m_dekodowanie, &TDekodowanie::Zdekodowany, this,
            Chroniony([this](int para, const QImage &obraz, const QSize &obszar) { Zdekodowany(para, obraz, obszar); }));

    if (!m_ust.profil.isEmpty()) {
        // The child's sittings so far, read before this one's log begins beside them.
        QStringList slowa;
        for (int i = 0; i < m_pary.size(); ++i) {
            slowa.append(m_pary.at(i).obrazek);
            m_indeksy.insert(m_pary.at(i).obrazek, i);
        }
        m_harmonogram = std::make_unique<THarmonogram>(slowa, ziarno);
        m_harmonogram->powrotPo = PowrotPo - 1;
        m_harmonogram->Wczytaj(CzytajSesje(KatalogDziennika(m_ust.profil)));
        m_dziennik = std::make_unique<TDziennik>(KatalogDziennika(m_ust.profil));
        Zapisz(Zdarzenie::Poczatek, QLatin1String(PoleZestawu) + OpisZestawu(m_ust.zestaw), m_ust.katalog);
    }
    Uloz();
    // The first round is decoded while the window is being shown.
    LosujNastepna();
}

TFPokazMi::~TFPokazMi()
{
    if (m_blokadaDziecka) {
        TAplikacja::UstawBlokadeDziecka(false);
        qApp->removeEventFilter(this);
    }
    if (m_strazOkna)
        qApp->removeNativeEventFilter(m_strazOkna.get());
    Zapisz(Zdarzenie::Koniec);
}

void TFPokazMi::WlaczBlokadeDziecka()
{
    if (m_blokadaDziecka)
        return;
    m_blokadaDziecka = true;
    m_przytrzymanie = new TPrzytrzymanie(this);
    m_komunikatBlokady = new TKomunikatBlokady(this);
    connect(m_przytrzymanie, &TPrzytrzymanie::Przytrzymane, this, Chroniony([this] { KoniecBlokady(); }));
    m_strazOkna = std::make_unique<TStrazOkna>(this);
    qApp->installNativeEventFilter(m_strazOkna.get());
    // Every event of the window passes the lock first, whichever of its widgets it is meant for.
    qApp->installEventFilter(this);
    TAplikacja::UstawBlokadeDziecka(true);
    if (!isFullScreen())
        setWindowState(windowState() | Qt::WindowFullScreen);
    m_komunikatBlokady->Pokaz(TKomunikatBlokady::Wlaczona());
}

void TFPokazMi::KoniecBlokady()
{
    // The game ends as when its window is closed: the last window gone, the loop returns and
    // the log gets its last line.
    m_blokadaDziecka = false;
    TAplikacja::UstawBlokadeDziecka(false);
    qApp->removeEventFilter(this);
    qCInfo(lcPokazMi, "Zobrilo: Escape held, the locked game ends");
    close();
}

QString TFPokazMi::PlikDziennika() const
{
    return m_dziennik ? m_dziennik->Plik() : QString();
}

void TFPokazMi::Zapisz(const char *zdarzenie, const QString &obrazek, const QString &wartosc)
{
    if (m_dziennik)
        m_dziennik->Zapisz(QString::fromLatin1(zdarzenie), obrazek, wartosc);
}

QRect TFPokazMi::Komorka(int i, int n) const
{
    const int w = width();
    const int h = height();
    const int odstep = std::max(8, std::min(w, h) / 40);
    const int plus = std::max(40, h / 8);
    const int pas = std::max(1, h - plus - 3 * odstep); // the band the pictures stand in
    const bool siatka = n == 4 && Siatka(n);
    const int kolumny = siatka ? 2 : std::max(1, n);
    const int wiersze = siatka ? 2 : 1;
    const int szer = std::max(1, (w - odstep * (kolumny + 1)) / kolumny);
    const int wys = std::max(1, (pas - odstep * (wiersze - 1)) / wiersze);
    return QRect(odstep + (i % kolumny) * (szer + odstep), odstep + (i / kolumny) * (wys + odstep), szer, wys);
}

bool TFPokazMi::Siatka(int n) const
{
    if (n != 4)
        return false;
    // Whichever gives the set's usual picture the larger size on screen.
    const int w = width();
    const int h = height();
    const int odstep = std::max(8, std::min(w, h) / 40);
    const int plus = std::max(40, h / 8);
    const int pas = std::max(1, h - plus - 3 * odstep);
    const QSize wRzedzie(std::max(1, (w - 5 * odstep) / 4), pas);
    const QSize wSiatce(std::max(1, (w - 3 * odstep) / 2), std::max(1, (pas - odstep) / 2));
    return PoleObrazka(wSiatce, m_proporcja) > PoleObrazka(wRzedzie, m_proporcja);
}

bool TFPokazMi::Siatka() const
{
    return Siatka(m_rundaPokazana ? m_runda.Liczba() : m_ust.obrazki);
}

QSize TFPokazMi::ObszarDekodowania() const
{
    return TPrzyciskObrazka::Wnetrze(Komorka(0, std::max(2, std::min(m_ust.obrazki, m_los.Zostalo()))).size());
}

void TFPokazMi::NowyObszar()
{
    const QSize obszar = ObszarDekodowania();
    if (obszar == m_obszarObrazow || m_koniec)
        return;
    m_obszarObrazow = obszar;
    m_dekodowanie->Odrzuc();
    // The pictures on screen first, then the round ahead; until then the old ones stand in.
    QList<int> pary = m_rundaPokazana ? m_runda.Sklad().obrazki : QList<int>();
    for (int para : qAsConst(m_nastepna.obrazki))
        if (!pary.contains(para))
            pary << para;
    for (int para : qAsConst(pary))
        m_dekodowanie->Dekoduj(para, m_pary.at(para).sciezka, m_obszarObrazow, devicePixelRatioF());
}

void TFPokazMi::LosujNastepna()
{
    if (m_koniec)
        return;
    if (m_nastepna.Pusty())
        m_nastepna = m_los.Sklad(NastepnePytane(), m_ust.obrazki);
    if (m_nastepna.Pusty()) {
        // Fewer than two pairs are left.
        m_koniec = true;
        m_zegarPodpowiedzi.stop();
        m_zegarSlowa.stop();
        m_zegarRundy.stop();
        m_zegarSkanowania.stop();
        m_zegarKoncaSlowa.stop();
        m_zegarPulsu.stop();
        m_rundaPokazana = false;
        qCWarning(lcPokazMi, "Zobrilo: fewer than two pairs are left in the game");
        QTimer::singleShot(0, this, Chroniony([this] {
            PokazBlad(ZaMaloObrazkow());
            Q_EMIT Koniec(1);
        }));
        return;
    }
    if (m_obszarObrazow.isEmpty())
        m_obszarObrazow = ObszarDekodowania();
    for (int para : qAsConst(m_nastepna.obrazki))
        if (!m_obrazy.contains(para))
            m_dekodowanie->Dekoduj(para, m_pary.at(para).sciezka, m_obszarObrazow, devicePixelRatioF());
    PokazRundeGdyGotowa();
}

int TFPokazMi::NastepnePytane()
{
    if (!m_harmonogram)
        return m_los.Wez();
    if (m_los.Zostalo() < 2)
        return -1;
    if (m_los.WGrze(m_odlozone))
        return std::exchange(m_odlozone, -1);
    m_odlozone = -1;
    return m_indeksy.value(m_harmonogram->Nastepne(), -1);
}

TChwilaPodpowiedzi TFPokazMi::Chwila(int pytane) const
{
    if (m_ust.podpowiedzi == TPodpowiedzi::Sprobuj)
        return TChwilaPodpowiedzi::PoDwochBledach;
    // Without a log every word is new to the game.
    return ChwilaPodpowiedzi(m_ust.podpowiedzi, m_harmonogram ? m_harmonogram->Slowo(m_pary.at(pytane).obrazek)
                                                               : THarmonogram::TSlowo());
}

void TFPokazMi::Zdekodowany(int para, const QImage &obraz, const QSize &obszar)
{
    if (obszar != m_obszarObrazow || !m_los.WGrze(para))
        return;
    if (obraz.isNull()) {
        UsunPare(para, QStringLiteral("its picture cannot be loaded"));
        return;
    }
    m_obrazy.insert(para, obraz);
    // A picture on screen decoded again for a new size of the window.
    if (m_rundaPokazana) {
        const int pozycja = int(m_runda.Sklad().obrazki.indexOf(para));
        if (pozycja >= 0)
            m_przyciski.at(pozycja)->UstawObraz(obraz);
    }
    PokazRundeGdyGotowa();
}

void TFPokazMi::PokazRundeGdyGotowa()
{
    if (!m_czekaNaRunde || m_koniec || m_nastepna.Pusty())
        return;
    for (int para : qAsConst(m_nastepna.obrazki))
        if (!m_obrazy.contains(para))
            return;
    PokazRunde();
}

bool TFPokazMi::NastepnaGotowa() const
{
    if (m_nastepna.Pusty())
        return false;
    for (int para : m_nastepna.obrazki)
        if (!m_obrazy.contains(para))
            return false;
    return true;
}

void TFPokazMi::NastepnaRunda()
{
    m_zegarRundy.stop();
    m_czekaNaRunde = true;
    PokazRundeGdyGotowa();
}

void TFPokazMi::PokazRunde()
{
    m_czekaNaRunde = false;
    m_runda = TRunda(m_nastepna, Chwila(m_nastepna.pytane));
    m_nastepna = TSklad();
    m_zegarSkanowania.stop();
    m_zegarPulsu.stop();
    m_zegarPodpowiedzi.stop();
    m_zegarKoncaSlowa.stop();
    m_graSlowo = false;
    const QList<int> &obrazki = m_runda.Sklad().obrazki;
    for (auto it = m_obrazy.begin(); it != m_obrazy.end();)
        it = obrazki.contains(it.key()) ? std::next(it) : m_obrazy.erase(it);
    QStringList nazwy;
    for (int i = 0; i < m_przyciski.size(); ++i) {
        TPrzyciskObrazka *przycisk = m_przyciski.at(i);
        const bool jest = i < obrazki.size();
        przycisk->setVisible(jest);
        if (!jest)
            continue;
        przycisk->UstawObraz(m_obrazy.value(obrazki.at(i)));
        nazwy << m_pary.at(obrazki.at(i)).obrazek;
    }
    m_rundaPokazana = true;
    Zapisz(Zdarzenie::Pytanie, m_pary.at(m_runda.Sklad().pytane).obrazek, nazwy.join(QLatin1Char('|')));
    Uloz();
    Odswiez();
    m_zegarSlowa.start();
    Q_EMIT RundaRozpoczeta();
    LosujNastepna();
}

void TFPokazMi::PowiedzSlowo()
{
    m_zegarSlowa.stop();
    if (!m_rundaPokazana || m_runda.Koniec() || m_koniec)
        return;
    const int para = m_runda.Sklad().pytane;
    QString blad;
    std::unique_ptr<TPlikDzwiekowy> plik = TPlikDzwiekowy::Otworz(m_pary.at(para).nagranie, &blad);
    if (!plik) {
        UsunPare(para, blad);
        return;
    }
    switch (Wyjscie()->Graj(std::move(plik))) {
    case TWyjscieDzwieku::TWynik::Gra:
        m_graSlowo = true;
        m_zegarKoncaSlowa.start();
        break;
    case TWyjscieDzwieku::TWynik::Odrzucony:
        UsunPare(para, QStringLiteral("the sound output refuses its recording"));
        break;
    case TWyjscieDzwieku::TWynik::BrakWyjscia:
        // No sound anywhere (the output has said so in the log): the game is not held up by it.
        m_graSlowo = true;
        SprawdzKoniecSlowa();
        break;
    }
}

void TFPokazMi::SprawdzKoniecSlowa()
{
    if (!m_graSlowo || Wyjscie()->Gra())
        return;
    m_zegarKoncaSlowa.stop();
    m_graSlowo = false;
    if (!m_runda.SlowoBylo()) {
        m_runda.SlowoPowiedziane();
        if (m_runda.ChwilaPodpowiedzi() == TChwilaPodpowiedzi::PoChwili)
            m_zegarPodpowiedzi.start();
        if (m_ust.skanowanie) {
            m_runda.PrzesunRamke(1);
            m_zegarSkanowania.start();
        }
        Odswiez();
    }
    Q_EMIT SlowoPowiedziane();
}

void TFPokazMi::Wybierz(int pozycja)
{
    if (!m_rundaPokazana || m_koniec)
        return;
    const TRunda::TWybor wybor = m_runda.Wybierz(pozycja);
    if (wybor == TRunda::TWybor::Pominiety)
        return;
    const bool dobrze = wybor == TRunda::TWybor::Dobrze;
    Zapisz(Zdarzenie::Wybor, m_pary.at(m_runda.Sklad().obrazki.at(pozycja)).obrazek,
           QLatin1String(dobrze ? "dobrze" : "zle"));
    m_zegarPodpowiedzi.stop();
    if (dobrze) {
        if (m_harmonogram)
            m_harmonogram->Wynik(m_pary.at(m_runda.Sklad().pytane).obrazek, m_runda.Proby() == 1);
        m_zegarSkanowania.stop();
        m_zegarPulsu.stop();
        m_zegarKoncaSlowa.stop();
        m_zegarSlowa.stop();
        m_graSlowo = false;
        if (std::unique_ptr<TPochwala> pochwala = TPochwala::Wczytaj())
            Wyjscie()->Graj(std::move(pochwala));
        m_zegarRundy.start();
    } else {
        if (m_ust.skanowanie)
            m_zegarSkanowania.start();
        PowiedzSlowo();
    }
    Odswiez();
}

void TFPokazMi::UsunPare(int para, const QString &dlaczego)
{
    if (!m_los.WGrze(para))
        return;
    qCWarning(lcPokazMi, "Zobrilo: \"%s\" leaves the game: %s", qUtf8Printable(m_pary.at(para).sciezka),
              qUtf8Printable(dlaczego));
    m_los.Usun(para);
    if (m_harmonogram)
        m_harmonogram->Usun(m_pary.at(para).obrazek);
    m_obrazy.remove(para);
    // The round drawn ahead without it, for the same word when that one is still in the game.
    if (m_nastepna.obrazki.contains(para)) {
        const int pytane = m_nastepna.pytane;
        m_nastepna = m_los.WGrze(pytane) ? m_los.Sklad(pytane, m_ust.obrazki) : TSklad();
    }
    if (m_rundaPokazana && !m_runda.Koniec() && m_runda.Sklad().obrazki.contains(para)) {
        // The round on screen is drawn again: for its own word when that one can still be
        // asked, and the round drawn ahead is kept for after it.
        m_rundaPokazana = false;
        m_zegarSlowa.stop();
        m_zegarSkanowania.stop();
        m_zegarPulsu.stop();
        m_zegarPodpowiedzi.stop();
        m_zegarKoncaSlowa.stop();
        if (m_graSlowo)
            Wyjscie()->Zatrzymaj();
        m_graSlowo = false;
        const int pytane = m_runda.Sklad().pytane;
        if (m_los.WGrze(pytane)) {
            if (!m_nastepna.Pusty()) {
                if (m_harmonogram)
                    m_odlozone = m_nastepna.pytane;
                else
                    m_los.Zwroc(m_nastepna.pytane);
            }
            m_nastepna = m_los.Sklad(pytane, m_ust.obrazki);
        }
        m_czekaNaRunde = true;
    }
    LosujNastepna();
}

void TFPokazMi::Odswiez()
{
    // The hint breathes while it is shown; it never touches the frame that keys and scanning move.
    if (!m_rundaPokazana || !m_runda.Podpowiedz()) {
        m_zegarPulsu.stop();
    } else if (!m_zegarPulsu.isActive()) {
        m_faza = 0;
        m_zegarPulsu.start();
    }
    const int pytany = m_runda.PozycjaPytanego();
    for (int i = 0; i < m_przyciski.size() && i < m_runda.Liczba(); ++i) {
        TPrzyciskObrazka *p = m_przyciski.at(i);
        p->setEnabled(!m_runda.Wyszarzony(i));
        p->UstawRamke(m_runda.Ramka() == i && !m_runda.Koniec());
        p->UstawDobrze(m_runda.Koniec() && i == pytany);
        p->UstawPuls(m_runda.Podpowiedz() && i == pytany, m_faza);
    }
}

void TFPokazMi::Skanuj()
{
    if (!m_rundaPokazana || m_runda.Koniec()) {
        m_zegarSkanowania.stop();
        return;
    }
    m_runda.PrzesunRamke(1);
    Odswiez();
}

void TFPokazMi::Pulsuj()
{
    m_faza = (m_faza + 1) % TPrzyciskObrazka::KrokiPulsu;
    Odswiez();
}

void TFPokazMi::Uloz()
{
    const int w = width();
    const int h = height();
    const int odstep = std::max(8, std::min(w, h) / 40);
    const int plus = std::max(40, h / 8);
    const int n = m_rundaPokazana ? m_runda.Liczba() : m_ust.obrazki;
    for (int i = 0; i < m_przyciski.size(); ++i)
        m_przyciski.at(i)->setGeometry(Komorka(i, n));
    m_powtorz->setGeometry((w - plus) / 2, h - plus - odstep, plus, plus);
    QFont czcionka = m_powtorz->font();
    czcionka.setPixelSize(std::max(12, plus * 2 / 3));
    czcionka.setBold(true);
    m_powtorz->setFont(czcionka);
}

void TFPokazMi::PrzelaczPelnyEkran()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void TFPokazMi::showEvent(QShowEvent *zdarzenie)
{
    QWidget::showEvent(zdarzenie);
    setFocus(Qt::OtherFocusReason);
}

void TFPokazMi::resizeEvent(QResizeEvent *zdarzenie)
{
    QWidget::resizeEvent(zdarzenie);
    WGranicy([this] {
        Uloz();
        NowyObszar();
    });
}

void TFPokazMi::changeEvent(QEvent *zdarzenie)
{
    QWidget::changeEvent(zdarzenie);
    if (zdarzenie->type() != QEvent::WindowStateChange)
        return;
    if (m_blokadaDziecka) {
        PrzywrocZMinimalizacji(this, [this] { return m_blokadaDziecka; });
        // The window manager's own request (a key or a menu of its own) may take the window out
        // of full screen; locked, it goes back.
        if (!isFullScreen() && !isMinimized() && isVisible())
            QTimer::singleShot(0, this, [this] {
                if (m_blokadaDziecka && !isFullScreen() && !isMinimized())
                    setWindowState(windowState() | Qt::WindowFullScreen);
            });
    }
    const bool pelny = isFullScreen();
    if (pelny == bool(static_cast<QWindowStateChangeEvent *>(zdarzenie)->oldState() & Qt::WindowFullScreen))
        return;
    Zapisz(Zdarzenie::PelnyEkran, {}, QLatin1String(pelny ? "tak" : "nie"));
    m_kursor->ZmianaPelnegoEkranu(pelny);
}

void TFPokazMi::RuchMyszy()
{
    m_kursor->Ruch();
}

bool TFPokazMi::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    bool uzyte = false;
    WGranicy([&] {
        if (m_blokadaDziecka)
            uzyte = ZdarzenieWBlokadzie(this, obiekt, zdarzenie, m_przytrzymanie, m_powtorzenia,
                                        [this](QKeyEvent *klawisz, bool powtorzenie) {
                                            // A held key picks once.
                                            if (klawisz->type() == QEvent::KeyPress && !powtorzenie)
                                                Klawisz(klawisz);
                                        });
        // Installed on the application in the lock: only this window's moves show the pointer.
        if (!uzyte && zdarzenie->type() == QEvent::MouseMove && obiekt->isWidgetType()
            && static_cast<QWidget *>(obiekt)->window() == this)
            RuchMyszy();
    });
    return uzyte || QWidget::eventFilter(obiekt, zdarzenie);
}

void TFPokazMi::keyPressEvent(QKeyEvent *zdarzenie)
{
    // A held key picks once.
    if (!zdarzenie->isAutoRepeat())
        WGranicy([&] { Klawisz(zdarzenie); });
    zdarzenie->accept();
}

void TFPokazMi::Klawisz(QKeyEvent *zdarzenie)
{
    if (zdarzenie->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    const int klawisz = zdarzenie->key();
    if (klawisz >= Qt::Key_1 && klawisz < Qt::Key_1 + m_runda.Liczba()) {
        Wybierz(klawisz - Qt::Key_1);
    } else if (klawisz == Qt::Key_Left || klawisz == Qt::Key_Right) {
        if (m_rundaPokazana && !m_runda.Koniec()) {
            m_runda.PrzesunRamke(klawisz == Qt::Key_Left ? -1 : 1);
            if (m_zegarSkanowania.isActive())
                m_zegarSkanowania.start();
            Odswiez();
        }
    } else if (klawisz == Qt::Key_Space || klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
        if (m_runda.Ramka() >= 0)
            Wybierz(m_runda.Ramka());
    } else if (klawisz == Qt::Key_Plus) {
        m_powtorz->click();
    } else if (klawisz == Qt::Key_F11) {
        PrzelaczPelnyEkran();
    } else if (klawisz == Qt::Key_Escape && isFullScreen()) {
        PrzelaczPelnyEkran();
    }
}

void TFPokazMi::closeEvent(QCloseEvent *zdarzenie)
{
    if (ZamkniecieOdmowione(m_blokadaDziecka)) {
        zdarzenie->ignore();
        return;
    }
    m_zegarSlowa.stop();
    m_zegarRundy.stop();
    QWidget::closeEvent(zdarzenie);
}

int UruchomPokazMi(const QString &podany, int obrazki, bool blokada)
{
    // A new child gets a profile as the viewer gives one, before the folder is looked at: the
    // workshop lists the child then, and the folder can be changed there.
    QString profil = podany;
    if (!profil.isEmpty()) {
        TProfil p;
        OtworzProfilDziecka(profil, p);
    }
    const TUstawieniaPokazMi ustawienia = UstawieniaPokazMi(profil, obrazki, blokada);
    const QList<TParaPokazMi> pary = ParyPokazMi(ustawienia);
    if (pary.size() < 2) {
        qCWarning(lcPokazMi, "Zobrilo: fewer than two usable pairs in \"%s\"%s", qUtf8Printable(ustawienia.katalog),
                  ustawienia.profil.isEmpty() ? "" : " for the child's word set");
        // A set that leaves out the folder's pictures says so: the folder itself may be fine.
        const bool przezZestaw = !ustawienia.profil.isEmpty() && ustawienia.zestaw.rodzaj != TRodzajZestawu::CalyKatalog
                                 && ObrazkiZestawu(ustawienia.katalog, TZestaw()).size() >= 2;
        PokazBlad(przezZestaw ? TFPokazMi::ZaMaloObrazkowZestawu() : TFPokazMi::ZaMaloObrazkow());
        return 1;
    }
    TFPokazMi okno(ustawienia, pary, QRandomGenerator::global()->generate());
    QObject::connect(&okno, &TFPokazMi::Koniec, qApp, [](int kod) { QCoreApplication::exit(kod); });
    if (ustawienia.blokada)
        okno.WlaczBlokadeDziecka();
    if (ustawienia.pelnyEkran || ustawienia.blokada)
        okno.showFullScreen();
    else
        okno.show();
    return QApplication::exec();
}
