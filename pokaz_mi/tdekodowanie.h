#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

// Decodes the game's pictures on a thread of its own, one after another, at the size they are
// shown at, so that the GUI thread only paints them. The results come back as a signal on the
// thread that made this object.
class TDekodowanie : public QObject
{
    Q_OBJECT

public:
    explicit TDekodowanie(QObject *rodzic = nullptr);
    // Drops what is still queued and waits for the picture being decoded.
    ~TDekodowanie() override;

    // Queues a picture; `para` names it in the answer.
    void Dekoduj(int para, const QString &plik, const QSize &obszar, qreal dpr);
    // Forgets the queued pictures (a picture being decoded still answers).
    void Odrzuc();

Q_SIGNALS:
    // `obraz` is null when the picture cannot be decoded.
    void Zdekodowany(int para, const QImage &obraz, const QSize &obszar);

private:
    struct TStan;
    std::shared_ptr<TStan> m_stan;
};
