#include "obrazy/tdekoderobrazow.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "obrazy/przeglad_jpeg.h"
#include "platform/pliki.h"

namespace {

// Qt's JPEG reader fills a file that ends too early with grey and calls it a success; only
// libjpeg's warning ("Corrupt JPEG data: premature end of data segment") tells. Such a picture
// counts as one that cannot be loaded. The warning is caught for the length of one read, on the
// thread that reads: the GUI thread and the decoding ahead may read at the same time, and the
// message handler, which belongs to the whole process, is put in place once and stays.
thread_local bool t_pilnuj = false;
thread_local bool t_uciety = false;
// This thread's decoding was called off: what libjpeg then says of the missing data is no news.
thread_local bool t_odwolany = false;
std::atomic<QtMessageHandler> g_poprzedni{nullptr};

void PilnujOstrzezen(QtMsgType typ, const QMessageLogContext &kontekst, const QString &tekst)
{
    if (t_pilnuj && typ == QtWarningMsg && tekst.contains(QLatin1String("premature end"), Qt::CaseInsensitive)) {
        t_uciety = true;
        return;
    }
    if (t_odwolany && typ == QtWarningMsg)
        return;
    if (const QtMessageHandler poprzedni = g_poprzedni.load())
        poprzedni(typ, kontekst, tekst);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(typ, kontekst, tekst)));
}

class TStraznikOstrzezen
{
public:
    static void Zaloz()
    {
        static const bool zalozony = [] {
            g_poprzedni.store(qInstallMessageHandler(PilnujOstrzezen));
            return true;
        }();
        Q_UNUSED(zalozony);
    }
    TStraznikOstrzezen()
    {
        Zaloz();
        t_uciety = false;
        t_pilnuj = true;
    }
    ~TStraznikOstrzezen() { t_pilnuj = false; }
    bool Uciety() const { return t_uciety; }
};

// The picture's bytes as the decoder reads them on the decoding ahead's thread: once the decoding is called
// off (the program ends, or the GUI thread needs the processor), every read fails, and libjpeg,
// finding the data at an end, finishes the picture at once with grey and a warning that marks
// it as cut.
class TPrzerywanyOdczyt : public QIODevice
{
public:
    TPrzerywanyOdczyt(QIODevice *plik, const std::atomic<bool> *przerwij)
        : m_plik(plik)
        , m_przerwij(przerwij)
    {
    }
    qint64 size() const override { return m_plik->size(); }
    bool seek(qint64 pozycja) override { return QIODevice::seek(pozycja) && m_plik->seek(pozycja); }

protected:
    qint64 readData(char *dane, qint64 ile) override
    {
        if (m_przerwij->load(std::memory_order_relaxed)) {
            t_odwolany = true;
            return -1;
        }
        return m_plik->read(dane, ile);
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *m_plik;
    const std::atomic<bool> *m_przerwij;
};

} // namespace

QRect TDekoderObrazow::Polozenie(const QSize &obszar, const QSize &obraz)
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

int TDekoderObrazow::SkalaDct(const QSize &surowy, const QSize &docelowy)
{
    if (surowy.isEmpty() || docelowy.isEmpty())
        return 8;
    const double f = std::min(double(surowy.width()) / docelowy.width(),
                              double(surowy.height()) / docelowy.height());
    return std::clamp(int(std::ceil(8 / f)), 1, 8);
}

bool TDekoderObrazow::Udzwigniety(const TPrzegladJpeg &przeglad, qint64 bajtyPliku, int osme)
{
    const qint64 piksele = qint64(przeglad.szerokosc) * przeglad.wysokosc;
    if (piksele > (przeglad.wieleSkanow ? LimitPikseliWieluSkanow : LimitPikseli))
        return false;
    // Each scan of a multi-scan picture goes over every block it covers once more.
    if (przeglad.wieleSkanow && przeglad.skany * przeglad.bloki > LimitPracySkanow)
        return false;
    return bajtyPliku + przeglad.PamiecDekodowania(osme) <= LimitPamieci;
}

bool TDekoderObrazow::Dekoduj(const QString &plik, const QSize &obszar, qreal dpr, QImage *obraz, QSize *rozmiar,
                       const std::atomic<bool> *przerwij)
{
    // A pipe or a device put in a picture's place would block the reader for ever.
    QFile plikDanych;
    if (!OtworzZwyklyDoOdczytu(plikDanych, plik) || plikDanych.size() > LimitPamieci)
        return false;
    const QByteArray dane = plikDanych.readAll();
    plikDanych.close();
    return DekodujDane(dane, obszar, dpr, obraz, rozmiar, przerwij);
}

bool TDekoderObrazow::DekodujDane(const QByteArray &dane, const QSize &obszar, qreal dpr, QImage *obraz, QSize *rozmiar,
                           const std::atomic<bool> *przerwij)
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
    TPrzerywanyOdczyt przerywany(&bufor, przerwij);
    QIODevice *zrodlo = &bufor;
    if (przerwij) {
        // The handler is needed from the header on, should the decoding be called off there.
        TStraznikOstrzezen::Zaloz();
        t_odwolany = false;
        przerywany.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        zrodlo = &przerywany;
    }
    // The extension decides the decoder: a PNG named .jpg is not a picture of this catalogue.
    QImageReader czytnik(zrodlo, "jpeg");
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

