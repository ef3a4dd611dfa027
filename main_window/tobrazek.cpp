#include "main_window/tobrazek.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "app/pliki.h"
#include "main_window/przeglad_jpeg.h"

namespace {

// A segment whose coded data ends early inside a whole file (a damaged byte that reads as a
// marker) is filled with grey by Qt's JPEG reader, which calls that a success; only libjpeg's
// warning ("Corrupt JPEG data: premature end of data segment") tells. Such a picture counts as
// one that cannot be loaded. The warning is caught for the length of one read.
bool g_uciety = false;
QtMessageHandler g_poprzedni = nullptr;

void PilnujOstrzezen(QtMsgType typ, const QMessageLogContext &kontekst, const QString &tekst)
{
    if (typ == QtWarningMsg && tekst.contains(QLatin1String("premature end"), Qt::CaseInsensitive))
        g_uciety = true;
    else if (g_poprzedni)
        g_poprzedni(typ, kontekst, tekst);
}

class TStraznikOstrzezen
{
public:
    TStraznikOstrzezen()
    {
        g_uciety = false;
        g_poprzedni = qInstallMessageHandler(PilnujOstrzezen);
    }
    ~TStraznikOstrzezen() { qInstallMessageHandler(g_poprzedni); }
    bool Uciety() const { return g_uciety; }
};

} // namespace

TObrazek::TObrazek(QWidget *parent)
    : QWidget(parent)
{
}

QRect TObrazek::Polozenie(const QSize &obszar, const QSize &obraz)
{
    const qint64 W = obszar.width(), H = obszar.height();
    const qint64 w = obraz.width(), h = obraz.height();
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return QRect();
    qint64 szer = W;
    qint64 wys = h * W / w;
    if (wys > H) {
        wys = H;
        szer = w * H / h;
    }
    return QRect(int((W - szer) / 2), int((H - wys) / 2), int(szer), int(wys));
}

int TObrazek::SkalaDct(const QSize &surowy, const QSize &docelowy)
{
    if (surowy.isEmpty() || docelowy.isEmpty())
        return 8;
    const double f = std::min(double(surowy.width()) / docelowy.width(),
                              double(surowy.height()) / docelowy.height());
    return std::clamp(int(std::ceil(8 / f)), 1, 8);
}

bool TObrazek::Udzwigniety(const TPrzegladJpeg &przeglad, qint64 bajtyPliku, int osme)
{
    const qint64 piksele = qint64(przeglad.szerokosc) * przeglad.wysokosc;
    if (piksele > (przeglad.wieleSkanow ? LimitPikseliWieluSkanow : LimitPikseli))
        return false;
    // Each scan of a multi-scan picture goes over every block it covers once more.
    if (przeglad.wieleSkanow && przeglad.skany * przeglad.bloki > LimitPracySkanow)
        return false;
    return bajtyPliku + przeglad.PamiecDekodowania(osme) <= LimitPamieci;
}

bool TObrazek::Dekoduj(const QString &plik, const QSize &obszar, qreal dpr, QImage *obraz, QSize *rozmiar)
{
    // A pipe or a device put in a picture's place would block the reader for ever.
    QFile plikDanych;
    if (!OtworzZwyklyDoOdczytu(plikDanych, plik) || plikDanych.size() > LimitPamieci)
        return false;
    const QByteArray dane = plikDanych.readAll();
    plikDanych.close();
    return DekodujDane(dane, obszar, dpr, obraz, rozmiar);
}

bool TObrazek::DekodujDane(const QByteArray &dane, const QSize &obszar, qreal dpr, QImage *obraz, QSize *rozmiar)
{
    // The markers decide before the decoder starts: what it would need, and whether the data is
    // all there. Qt's reader fills a file cut short with grey and calls it a success.
    const TPrzegladJpeg przeglad =
        PrzejrzyjJpeg(reinterpret_cast<const uchar *>(dane.constData()), dane.size());
    // A picture that ends before its last scan is refused here, before any scaled decoding
    // that could not tell it; each decoding scale is checked below.
    if (!przeglad.kompletny || !Udzwigniety(przeglad, dane.size(), 1))
        return false;

    QBuffer bufor;
    bufor.setData(dane);
    bufor.open(QIODevice::ReadOnly);
    // The extension decides the decoder: a PNG named .jpg is not a picture of this catalogue.
    QImageReader czytnik(&bufor, "jpeg");
    czytnik.setAutoDetectImageFormat(false);
    czytnik.setAutoTransform(true);
    const QSize surowy = czytnik.size();
    if (!surowy.isValid() || surowy.isEmpty())
        return false;
    // A photo taken with the phone turned is stored on its side; it is fitted as it should stand.
    const bool obrocony = czytnik.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize stojacy = obrocony ? surowy.transposed() : surowy;

    const QRect cel = Polozenie(obszar, stojacy);
    const QSize docelowy = (QSizeF(cel.size()) * dpr).toSize().expandedTo(QSize(1, 1));
    // The decoder works on the picture as stored, before it is turned.
    const QSize docelowySurowy = obrocony ? docelowy.transposed() : docelowy;
    // Only shrinking is left to the decoder's DCT scaling; a small picture is decoded whole and
    // enlarged afterwards.
    const bool zmniejszaj = docelowySurowy.width() < surowy.width() && docelowySurowy.height() < surowy.height();
    const int osme = zmniejszaj ? SkalaDct(surowy, docelowySurowy) : 8;
    if (!Udzwigniety(przeglad, dane.size(), osme))
        return false;
    if (zmniejszaj)
        czytnik.setScaledSize(docelowySurowy);

    QImage wynik;
    {
        TStraznikOstrzezen straznik;
        wynik = czytnik.read();
        if (wynik.isNull() || straznik.Uciety())
            return false;
    }

    if (wynik.size() != docelowy)
        wynik = wynik.scaled(docelowy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (wynik.isNull())
        return false;
    wynik.setDevicePixelRatio(dpr);
    *obraz = std::move(wynik);
    *rozmiar = stojacy;
    return true;
}

bool TObrazek::Wczytaj(const QString &plik)
{
    QImage obraz;
    QSize rozmiar;
    const qreal dpr = devicePixelRatioF();
    if (!Dekoduj(plik, size(), dpr, &obraz, &rozmiar))
        return false;
    m_obraz = std::move(obraz);
    m_rozmiar = rozmiar;
    m_plik = plik;
    m_dprProby = dpr;
    update();
    return true;
}

void TObrazek::paintEvent(QPaintEvent *)
{
    if (m_obraz.isNull())
        return;
    const qreal dpr = devicePixelRatioF();
    if (dpr != m_dprProby) {
        // The window went to a screen of another pixel density: the picture is rendered afresh
        // for it rather than its old pixels stretched. One try per density.
        m_dprProby = dpr;
        QImage obraz;
        QSize rozmiar;
        if (Dekoduj(m_plik, size(), dpr, &obraz, &rozmiar) && rozmiar == m_rozmiar)
            m_obraz = std::move(obraz);
    }
    const QRect cel = Prostokat();
    if (cel.isEmpty())
        return;
    QPainter malarz(this);
    // The image carries its pixel ratio, so it fills the rectangle with one pixel per device
    // pixel; should it have been made for another density, it is stretched smoothly.
    malarz.setRenderHint(QPainter::SmoothPixmapTransform);
    malarz.drawImage(cel, m_obraz);
}
