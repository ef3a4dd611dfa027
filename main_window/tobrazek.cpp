#include "main_window/tobrazek.h"

#include <QImageReader>
#include <QPainter>

#include <atomic>

namespace {

// Qt's JPEG reader fills a file that ends too early with grey and calls it a success; it only
// says so in a warning. Such a picture counts as one that cannot be loaded.
std::atomic<bool> g_uciety{false};
QtMessageHandler g_poprzedniHandler = nullptr;

void PilnujOstrzezen(QtMsgType typ, const QMessageLogContext &kontekst, const QString &tekst)
{
    if (typ == QtWarningMsg && tekst.contains(QLatin1String("Premature end of JPEG")))
        g_uciety = true;
    else if (g_poprzedniHandler)
        g_poprzedniHandler(typ, kontekst, tekst);
}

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

bool TObrazek::Dekoduj(const QString &plik, const QSize &obszar, qreal dpr, QImage *obraz, QSize *rozmiar)
{
    // The extension decides the decoder: a PNG named .jpg is not a picture of this catalogue.
    QImageReader czytnik(plik, "jpeg");
    czytnik.setAutoDetectImageFormat(false);
    czytnik.setAutoTransform(true);
    const QSize surowy = czytnik.size();
    if (!surowy.isValid() || surowy.isEmpty())
        return false;
    const bool obrocony = czytnik.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize stojacy = obrocony ? surowy.transposed() : surowy;

    const QRect cel = Polozenie(obszar, stojacy);
    QSize docelowy = (QSizeF(cel.size()) * dpr).toSize().expandedTo(QSize(1, 1));
    // Only shrinking is left to the decoder's DCT scaling; a small picture is decoded whole and
    // enlarged afterwards.
    const bool zmniejszaj = docelowy.width() < stojacy.width() && docelowy.height() < stojacy.height();
    if (zmniejszaj)
        czytnik.setScaledSize(obrocony ? docelowy.transposed() : docelowy);

    g_uciety = false;
    g_poprzedniHandler = qInstallMessageHandler(PilnujOstrzezen);
    QImage wynik = czytnik.read();
    qInstallMessageHandler(g_poprzedniHandler);
    if (wynik.isNull() || g_uciety)
        return false;

    if (wynik.size() != docelowy)
        wynik = wynik.scaled(docelowy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    wynik.setDevicePixelRatio(dpr);
    *obraz = std::move(wynik);
    *rozmiar = stojacy;
    return true;
}

bool TObrazek::Wczytaj(const QString &plik)
{
    QImage obraz;
    QSize rozmiar;
    if (!Dekoduj(plik, size(), devicePixelRatioF(), &obraz, &rozmiar))
        return false;
    m_obraz = std::move(obraz);
    m_rozmiar = rozmiar;
    m_plik = plik;
    update();
    return true;
}

void TObrazek::paintEvent(QPaintEvent *)
{
    if (m_obraz.isNull())
        return;
    QPainter malarz(this);
    const QRect cel = Prostokat();
    if (!cel.isEmpty())
        malarz.drawImage(cel, m_obraz);
}
