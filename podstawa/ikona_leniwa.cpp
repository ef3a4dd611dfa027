/*
 * Reads images in a format the caller names, and provides an icon engine that puts off building
 * its icon until something is asked of it. Painting, sizes and pixmaps go through Ikona(), which
 * runs the stored function once and keeps the result.
 */
#include "podstawa/ikona_leniwa.h"

#include <QImageReader>
#include <QPainter>

QImage ObrazWFormacie(QIODevice *zrodlo, const QByteArray &format)
{
    QImageReader czytnik(zrodlo, format);
    // Without this the reader could pick another decoder from the content; now data that is not in
    // `format` gives a null image.
    czytnik.setAutoDetectImageFormat(false);
    return czytnik.read();
}

QImage ObrazWFormacie(const QString &plik, const QByteArray &format)
{
    QImageReader czytnik(plik, format);
    czytnik.setAutoDetectImageFormat(false);
    return czytnik.read();
}

TIkonaLeniwa::TIkonaLeniwa(std::function<QIcon()> Tworz)
    : m_tworz(std::move(Tworz))
{
}

const QIcon &TIkonaLeniwa::Ikona()
{
    if (!m_utworzona) {
        // Set before the call, so a function that throws is not run again.
        m_utworzona = true;
        m_ikona = m_tworz();
    }
    return m_ikona;
}

void TIkonaLeniwa::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    Ikona().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize TIkonaLeniwa::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return Ikona().actualSize(size, mode, state);
}

QPixmap TIkonaLeniwa::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return Ikona().pixmap(size, mode, state);
}

QPixmap TIkonaLeniwa::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    return Ikona().pixmap(size, scale, mode, state);
}

QList<QSize> TIkonaLeniwa::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return Ikona().availableSizes(mode, state);
}

bool TIkonaLeniwa::isNull()
{
    // Even this question builds the icon, since only the result can answer it.
    return Ikona().isNull();
}

QString TIkonaLeniwa::key() const
{
    return QStringLiteral("TIkonaLeniwa");
}

QIconEngine *TIkonaLeniwa::clone() const
{
    return new TIkonaLeniwa(*this);
}
