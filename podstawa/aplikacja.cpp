#include "podstawa/aplikacja.h"
#include "podstawa/jezyk.h"

#include <QBuffer>
#include <QFile>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>

#include <cstdio>
#include <exception>
#include <future>
#include <system_error>

#include "platform/watek.h"
#include "podstawa/ikona_leniwa.h"
#include "podstawa/komunikaty.h"
#include "podstawa/okna_w_ekranie.h"

namespace {

// The platform's own style, with the icons that a window builds at its creation but shows only
// rarely made when first drawn. Qt's built-in icons are PNG files, and a PNG is read by a handler
// inside Qt: asking the plugins first, Qt loads every image plugin it has (TIFF, WebP, MNG and
// their libraries) at the menu bar's creation, for a button shown only when the menu does not fit.
class TStylProgramu : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap rodzaj, const QStyleOption *opcja, const QWidget *widget) const override
    {
        if (rodzaj != SP_ToolBarHorizontalExtensionButton && rodzaj != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(rodzaj, opcja, widget);
        // The option and the widget may be gone by the time it is drawn; neither picks these icons.
        QPointer<QStyle> styl(baseStyle());
        return QIcon(new TIkonaLeniwa([styl, rodzaj] { return styl ? styl->standardIcon(rodzaj) : QIcon(); }));
    }
};

// Every image of an ICO. Qt's ICO reader decodes a PNG-compressed image (the 256 px one) by
// guessing, so those are found in the directory and read here.
QList<QImage> ObrazyIco(const QString &plik)
{
    QFile plikIco(plik);
    if (!plikIco.open(QIODevice::ReadOnly))
        return {};
    const QByteArray dane = plikIco.readAll();
    QBuffer bufor;
    bufor.setData(dane);
    bufor.open(QIODevice::ReadOnly);
    QImageReader czytnik(&bufor, QByteArrayLiteral("ico"));
    czytnik.setAutoDetectImageFormat(false);
    const auto Liczba = [&dane](int pozycja, int bajty) {
        quint32 wartosc = 0;
        for (int i = bajty - 1; i >= 0; --i)
            wartosc = (wartosc << 8) | quint8(dane[pozycja + i]);
        return wartosc;
    };
    QList<QImage> wynik;
    const int obrazy = dane.size() >= 6 ? int(Liczba(4, 2)) : 0;
    for (int i = 0; i < obrazy && 6 + 16 * (i + 1) <= dane.size(); ++i) {
        const quint32 rozmiar = Liczba(6 + 16 * i + 8, 4);
        const quint32 polozenie = Liczba(6 + 16 * i + 12, 4);
        QImage obraz;
        if (polozenie <= quint32(dane.size()) && rozmiar <= quint32(dane.size()) - polozenie
            && dane.mid(int(polozenie), 8) == QByteArrayLiteral("\x89PNG\r\n\x1a\n")) {
            QByteArray png = dane.mid(int(polozenie), int(rozmiar));
            QBuffer buforPng(&png);
            buforPng.open(QIODevice::ReadOnly);
            obraz = ObrazWFormacie(&buforPng, QByteArrayLiteral("png"));
        } else if (czytnik.jumpToImage(i)) {
            obraz = czytnik.read();
        }
        if (!obraz.isNull())
            wynik.append(obraz);
    }
    return wynik;
}

// The program's icon, its images decoded on a thread of their own from the start: on X11 the
// main window's creation asks for every size, and the decoding is then done or nearly so.
QIcon IkonaProgramu()
{
    const QString plik = QStringLiteral(":/MAINICON");
    std::shared_future<QList<QImage>> obrazy;
    try {
        obrazy = std::async(std::launch::async, [plik] {
                     NazwijWatek("zobrilo-ikona");
                     return ObrazyIco(plik);
                 }).share();
    } catch (const std::system_error &) {
        // No thread to be had: read when first asked for.
    }
    return QIcon(new TIkonaLeniwa([plik, obrazy] {
        QIcon ikona;
        for (const QImage &obraz : obrazy.valid() ? obrazy.get() : ObrazyIco(plik))
            ikona.addPixmap(QPixmap::fromImage(obraz));
        return ikona;
    }));
}

bool g_blokadaDziecka = false;

// Takes every key and shortcut meant for the button it watches.
class TBezKlawiszy : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *zdarzenie) override
    {
        switch (zdarzenie->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

TAplikacja::TAplikacja(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The title that captions the error report is the executable's own name; Qt derives
    // applicationName() from it already, so nothing is set here on purpose.
    setStyle(new TStylProgramu);
    setWindowIcon(IkonaProgramu());
    installEventFilter(new TOknaWEkranie(this));
    // Wayland compositors find the icon through the installed desktop entry.
    setDesktopFileName(QStringLiteral("pl.zobrilo.Zobrilo"));
    // Before any window: Qt's dialogs and ours are made in the user's language.
    ZainstalujTlumaczenia(WybierzJezyk());
}

bool TAplikacja::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        PokazRaportBledu(QString::fromUtf8(e.what()));
    } catch (...) {
        PokazRaportBledu(QString());
    }
    return false;
}

QString TAplikacja::TekstRaportu(const QString &komunikat)
{
    QString tekst = komunikat;
    if (!tekst.isEmpty() && !tekst.endsWith(QLatin1Char('.')))
        tekst += QLatin1Char('.');
    tekst += QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                            "Press Cancel to kill the program.");
    return tekst;
}

void TAplikacja::PokazRaportBledu(const QString &komunikat)
{
    TBezKlawiszy bezKlawiszy;
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    TekstRaportu(komunikat), QMessageBox::Ok | QMessageBox::Cancel);
    box.setObjectName(QStringLiteral("RaportBledu"));
    box.setDefaultButton(QMessageBox::Ok);
    if (g_blokadaDziecka) {
        // A child at the keys of a locked program: keys pressed at random must not end it.
        QAbstractButton *anuluj = box.button(QMessageBox::Cancel);
        anuluj->setFocusPolicy(Qt::NoFocus);
        // The message box presses a button by its mnemonic's letter alone; its text stays.
        anuluj->setShortcut(QKeySequence());
        anuluj->installEventFilter(&bezKlawiszy);
        box.setEscapeButton(box.button(QMessageBox::Ok));
    }
    if (box.exec() == QMessageBox::Cancel)
        ZakonczProgram(1);
}

void TAplikacja::UstawBlokadeDziecka(bool blokada)
{
    g_blokadaDziecka = blokada;
}

bool TAplikacja::BlokadaDziecka()
{
    return g_blokadaDziecka;
}
