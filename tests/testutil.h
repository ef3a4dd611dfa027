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

// The whole content of a file; empty when it cannot be read.
QByteArray Tresc(const QString &sciezka);
// Writes the content as the whole file, made or truncated; false when that failed.
bool Zapisz(const QString &sciezka, const QByteArray &tresc);

// True for a Windows build running under Wine, whose services differ from Windows' own in places
// (the collation of punctuation); false everywhere else.
bool PodWine();

// An environment variable set (or, with ustaw false, unset) for as long as this lives, then put
// back as it was, on every way out of the test function.
class TZmienna
{
public:
    TZmienna(const char *nazwa, const QString &wartosc, bool ustaw = true);
    ~TZmienna();
    TZmienna(const TZmienna &) = delete;
    TZmienna &operator=(const TZmienna &) = delete;

private:
    const char *m_nazwa;
    bool m_byla;
    QByteArray m_poprzednia;
};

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

// Root reads and writes whatever the mode bits say, and the tests run as root in CI. For as long
// as it lives this gives up the two capabilities that let root pass the mode bits (from the
// effective set of the calling thread only, so they can be taken back), and a mode 000 file or a
// read-only directory then stops it as it stops any user. Dziala() says whether the mode bits
// now hold; for a user who is not root they always do.
class TBezPrzywilejow
{
public:
    TBezPrzywilejow();
    ~TBezPrzywilejow();
    TBezPrzywilejow(const TBezPrzywilejow &) = delete;
    TBezPrzywilejow &operator=(const TBezPrzywilejow &) = delete;
    bool Dziala() const { return m_dziala; }

private:
    struct Stan;
    std::unique_ptr<Stan> m_stan;
    bool m_dziala = false;
};

// kB from /proc/self/status, e.g. "VmRSS" (now) or "VmHWM" (peak); -1 where there is none.
long PamiecKb(const char *pole);
// Sets the peak resident size back to the present one (Linux); false where it cannot.
bool ZerujSzczyt();

// A fresh program in a temporary current directory whose "Zasoby" holds the given pictures
// (each with a recording when its name is listed in `zNagraniem`; a name with a '/' lies in a
// sub-folder, a category, made for it). Destroys the windows and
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

// What navigation does in the program's main window: select the picture in the catalogue, then
// present it.
void Pokaz(const QString &nazwa);

// The texts a person reads in a window and its children, each as "object: text": the title,
// labels, buttons, group titles, tabs, table headings, placeholders, tips and accessible names
// and descriptions. Not what the user typed or what the tables hold.
QStringList TekstyOkna(const QWidget *okno);

// The portable build (ZOBRILO_PLATFORMA_QT) plays and records through Qt's own sound
// (platform/*_qt.cpp); its sound tests define ZOBRILO_WYJSCIE_QT or ZOBRILO_WEJSCIE_QT there. Qt's
// sound passes most of their cases; a case it cannot pass skips there and says why, and runs in
// full everywhere else. What it cannot do is why Linux has a sound client of its own.
#ifdef ZOBRILO_WYJSCIE_QT
#define NIE_DLA_WYJSCIA_QT(powod) QSKIP(powod)
#else
#define NIE_DLA_WYJSCIA_QT(powod)
#endif
#ifdef ZOBRILO_WEJSCIE_QT
#define NIE_DLA_WEJSCIA_QT(powod) QSKIP(powod)
#define WEJSCIE_QT true
#else
#define NIE_DLA_WEJSCIA_QT(powod)
#define WEJSCIE_QT false
#endif

// Makes the test server's sink monitor the default input, as a microphone would be: what plays
// into the sink is what a take records. Qt's own input lists no monitor among its inputs, so for
// it (`zastepcze`) the same sound comes through a source of its own that stands for a microphone.
bool MonitorJakoMikrofon(bool zastepcze);
