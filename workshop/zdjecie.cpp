#include "workshop/zdjecie.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "workshop/slowo.h"
#include "workshop/teksty.h"

namespace Zdjecie {

namespace {

// Qt's image readers fill a file that ends too early with grey and call it a success; only the
// decoder's warning tells ("Corrupt JPEG data: premature end of data segment", libpng's "Read
// Error"...). Such a photo is refused. The warnings are caught for the length of one read.
bool g_uszkodzony = false;
QtMessageHandler g_poprzedni = nullptr;

void PilnujOstrzezen(QtMsgType typ, const QMessageLogContext &kontekst, const QString &tekst)
{
    if (typ == QtWarningMsg
        && (tekst.contains(QLatin1String("premature end"), Qt::CaseInsensitive)
            || tekst.contains(QLatin1String("Corrupt"), Qt::CaseInsensitive)
            || tekst.contains(QLatin1String("Read Error"), Qt::CaseInsensitive)
            || tekst.contains(QLatin1String("truncated"), Qt::CaseInsensitive)))
        g_uszkodzony = true;
    else if (g_poprzedni)
        g_poprzedni(typ, kontekst, tekst);
}

class TStraznikOstrzezen
{
public:
    TStraznikOstrzezen()
    {
        g_uszkodzony = false;
        g_poprzedni = qInstallMessageHandler(PilnujOstrzezen);
    }
    ~TStraznikOstrzezen() { qInstallMessageHandler(g_poprzedni); }
    bool Uszkodzony() const { return g_uszkodzony; }
};

QSize Docelowy(const QSize &rozmiar)
{
    const int dluzszy = std::max(rozmiar.width(), rozmiar.height());
    if (dluzszy <= NajdluzszyBok)
        return rozmiar;
    const double f = double(NajdluzszyBok) / dluzszy;
    return QSize(std::max(1, int(std::lround(rozmiar.width() * f))), std::max(1, int(std::lround(rozmiar.height() * f))));
}

} // namespace

QImage Wczytaj(const QString &zdjecie, QString *blad)
{
    const QString nazwa = QFileInfo(zdjecie).fileName();
    auto niePowiodlo = [&](const QString &powod) {
        if (blad)
            *blad = QStringLiteral("„%1”: %2").arg(nazwa, powod);
        return QImage();
    };
    // A pipe or a device given as a photo would block the reader for ever.
    if (!QFileInfo(zdjecie).isFile())
        return niePowiodlo(Pracownia::tr("to nie jest plik."));
    QFile dane(zdjecie);
    if (!dane.open(QIODevice::ReadOnly))
        return niePowiodlo(Pracownia::tr("nie można go otworzyć."));
    // The content decides the format, not the name: a PNG saved as .jpg is still a photo.
    QImageReader czytnik(&dane);
    czytnik.setDecideFormatFromContent(true);
    czytnik.setAutoTransform(true);
    czytnik.setAllocationLimit(LimitPamieciMiB);
    if (!czytnik.canRead())
        return niePowiodlo(Pracownia::tr("to nie jest zdjęcie w znanym formacie."));
    const QSize surowy = czytnik.size();
    if (!surowy.isValid() || surowy.isEmpty())
        return niePowiodlo(Pracownia::tr("nie da się odczytać rozmiaru zdjęcia."));
    if (qint64(surowy.width()) * surowy.height() > NajwiecejPikseli)
        return niePowiodlo(Pracownia::tr("zdjęcie jest za duże (%1 × %2 pikseli).").arg(surowy.width()).arg(surowy.height()));

    // The reduction is asked of the decoder, which for a JPEG decodes straight at a fraction of
    // the size; it works on the picture as stored, before it is turned.
    const bool obrocony = czytnik.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize stojacy = obrocony ? surowy.transposed() : surowy;
    const QSize docelowy = Docelowy(stojacy);
    if (docelowy != stojacy && czytnik.supportsOption(QImageIOHandler::ScaledSize))
        czytnik.setScaledSize(obrocony ? docelowy.transposed() : docelowy);
    QImage obraz;
    {
        TStraznikOstrzezen straznik;
        obraz = czytnik.read();
        if (straznik.Uszkodzony())
            return niePowiodlo(Pracownia::tr("plik jest uszkodzony albo niepełny."));
    }
    if (obraz.isNull())
        return niePowiodlo(Pracownia::tr("nie da się go odczytać (%1).").arg(czytnik.errorString()));
    if (obraz.size() != docelowy)
        obraz = obraz.scaled(docelowy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (obraz.colorSpace().isValid() && obraz.colorSpace() != QColorSpace(QColorSpace::SRgb))
        obraz.convertToColorSpace(QColorSpace::SRgb);
    // A transparent PNG is laid on white, as it would look on a page.
    if (obraz.hasAlphaChannel()) {
        QImage tlo(obraz.size(), QImage::Format_RGB32);
        tlo.fill(Qt::white);
        QPainter(&tlo).drawImage(0, 0, obraz);
        obraz = tlo;
    }
    return obraz.convertToFormat(QImage::Format_RGB32);
}

QByteArray Jpeg(const QImage &obraz, QString *blad)
{
    // A new image over the same pixels carries no text, no colour profile and no resolution of
    // the original: the JPEG writer would copy each of them into the file.
    const QImage czysty = QImage(obraz.constBits(), obraz.width(), obraz.height(), obraz.bytesPerLine(), obraz.format());
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    QImageWriter pisarz(&bufor, "jpeg");
    pisarz.setQuality(Jakosc);
    if (!pisarz.write(czysty)) {
        if (blad)
            *blad = Pracownia::tr("Nie można zapisać JPEG: %1").arg(pisarz.errorString());
        return QByteArray();
    }
    return dane;
}

bool Importuj(const QString &zdjecie, const QString &katalog, const QString &slowo, bool zastap, QString *blad,
              QString *plik, TCofniecie *cofniecie)
{
    QString powod;
    const QString nfc = SprawdzSlowo(slowo, &powod);
    if (!powod.isEmpty()) {
        if (blad)
            *blad = powod;
        return false;
    }
    const QString cel = QDir(katalog).filePath(nfc + QStringLiteral(".jpg"));
    // Known before the photo is decoded, so that a batch does not decode what it cannot write.
    if (!zastap && (QFileInfo::exists(cel) || QFileInfo(cel).isSymLink())) {
        if (blad)
            *blad = Pracownia::tr("Plik „%1” już istnieje.").arg(QFileInfo(cel).fileName());
        return false;
    }
    const QImage obraz = Wczytaj(zdjecie, blad);
    if (obraz.isNull())
        return false;
    const QByteArray dane = Jpeg(obraz, blad);
    if (dane.isEmpty())
        return false;
    if (!ZapiszPlik(cel, dane, zastap, cofniecie, blad))
        return false;
    if (plik)
        *plik = cel;
    return true;
}

} // namespace Zdjecie
