#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QImage>

#include <functional>

// An icon made by `Tworz` the first time anything asks for its sizes or its pixels. For icons a
// window needs to hold from its creation but draws late or never.
class QIODevice;

// Reads an image of a known format with Qt's guessing off. Left to guess, Qt asks every image
// plugin it has first, and so loads them all (TIFF, WebP, MNG and their libraries), even for a
// PNG, which its own reader handles.
QImage ObrazWFormacie(QIODevice *zrodlo, const QByteArray &format);
QImage ObrazWFormacie(const QString &plik, const QByteArray &format);

class TIkonaLeniwa : public QIconEngine
{
public:
    explicit TIkonaLeniwa(std::function<QIcon()> Tworz);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine *clone() const override;

private:
    const QIcon &Ikona();

    std::function<QIcon()> m_tworz;
    bool m_utworzona = false;
    QIcon m_ikona;
};
