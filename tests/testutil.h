#pragma once

#include <QColor>
#include <QDir>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

// Writes a small JPEG of one colour; returns its full path.
QString ZapiszJpeg(const QString &katalog, const QString &nazwa, QSize rozmiar = QSize(40, 30),
                   QColor kolor = Qt::red);

// Writes a 16-bit PCM mono WAV holding a sine tone; returns its full path.
QString ZapiszWav(const QString &katalog, const QString &nazwa, double czestotliwosc = 440.0,
                  int milisekundy = 300, int probkowanie = 44100);

// Answers every modal message box that appears while it lives: records its text and presses
// the button with the given role (OK when there is one). Works inside nested event loops,
// which is where modal boxes run.
class TOdpowiadacz : public QObject
{
public:
    explicit TOdpowiadacz(int przycisk = 0x00000400 /* QMessageBox::Ok */);
    QStringList Teksty;
    QStringList Tytuly;

private:
    void Sprawdz();
    int m_przycisk;
    QTimer m_zegar;
};

// A fresh program in a temporary current directory whose "Zasoby" holds the given pictures
// (each with a recording when its name is listed in `zNagraniem`). Destroys the windows and
// restores the current directory at the end.
class TProgram
{
public:
    explicit TProgram(const QStringList &obrazki = {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"),
                                                   QStringLiteral("c.jpg")},
                      const QStringList &zNagraniem = {});
    ~TProgram();

    QString Katalog() const { return m_tmp.path(); }
    QString Zasoby() const { return m_tmp.path() + QStringLiteral("/Zasoby"); }

private:
    QTemporaryDir m_tmp;
    QString m_poprzedni;
};
