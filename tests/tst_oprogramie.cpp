// Mouse events go through the window system, as the user's do, so that moving the mouse from
// control to control sends the enter and leave events the hand cursor depends on.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QtEndian>
#include <QTextBlock>
#include <QUrl>

#include <functional>

#include "about/strona_produktu.h"
#include "about/uoprogramie.h"
#include "app/okna.h"
#include "main_window/uoperacje.h"
#include "platform/przegladarka.h"
#include "podstawa/aplikacja.h"
#include "settings/uparametry.h"
#include "testutil.h"

namespace {

// The lines of a text control, as the window shows them.
QStringList Linie(const QPlainTextEdit *memo)
{
    QStringList linie;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        linie << b.text();
    return linie;
}

// Runs the checks while the about window is open modally from the main window's menu, the way
// the user opens it, then closes it with its own button, also when a check failed on the way.
void WOknieOProgramie(const std::function<void()> &sprawdz)
{
    bool uruchomiono = false;
    QTimer::singleShot(0, FOprogramie, [&] {
        struct Zamknij
        {
            ~Zamknij() { FOprogramie->Button1->click(); }
        } zamknij;
        uruchomiono = true;
        sprawdz();
    });
    FOperacje->OProgramie->trigger();
    QVERIFY(uruchomiono);
    QVERIFY(!FOprogramie->isVisible());
}

// A stand-in for xdg-open, put first on PATH: it writes the arguments it was started with,
// each ended by a NUL byte, into a file, so that the test sees exactly what the browser got.
class TPodstawionaPrzegladarka
{
public:
    explicit TPodstawionaPrzegladarka(const QByteArray &interpreter = "/bin/sh")
        : m_staryPath(qgetenv("PATH"))
    {
        m_zapis = m_tmp.filePath(QStringLiteral("argumenty"));
        // Written aside and moved in whole, so that the test never reads half a list. The PATH
        // the script runs with holds nothing but itself, hence the full path of mv.
        const QByteArray mv = QStandardPaths::findExecutable(QStringLiteral("mv")).toUtf8();
        const QByteArray zapis = m_zapis.toUtf8();
        QFile skrypt(Program());
        skrypt.open(QIODevice::WriteOnly);
        skrypt.write("#!" + interpreter + "\n"
                     "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + zapis + ".tmp' && '"
                     + mv + "' '" + zapis + ".tmp' '" + zapis + "'\n");
        skrypt.close();
        skrypt.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", m_tmp.path().toUtf8());
    }
    ~TPodstawionaPrzegladarka() { qputenv("PATH", m_staryPath); }

    QString KatalogSkryptu() const { return m_tmp.path(); }
    QString Program() const { return m_tmp.filePath(QStringLiteral("xdg-open")); }
    bool Uruchomiona() const { return QFile::exists(m_zapis); }
    QStringList Argumenty() const
    {
        QFile plik(m_zapis);
        if (!plik.open(QIODevice::ReadOnly))
            return {};
        QStringList argumenty = QString::fromUtf8(plik.readAll()).split(QChar(0));
        argumenty.removeLast();
        return argumenty;
    }

private:
    QTemporaryDir m_tmp;
    QString m_zapis;
    QByteArray m_staryPath;
};

} // namespace

class TestOprogramie : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void uklad();
    void teksty();
    void memo1BudowaneRaz();
    void polozenieObokGlownegoOkna();
    void logo();
    void wypelnianieSzablonu_data();
    void wypelnianieSzablonu();
    void stronaProduktu_data();
    void stronaProduktu();
    void odnosnikOtwieraStrone_data();
    void odnosnikOtwieraStrone();
    void odnosnikZKlawiatury_data();
    void odnosnikZKlawiatury();
    void adresNigdyNieJestPoleceniem();
    void bezPrzegladarki_data();
    void bezPrzegladarki();
    void kursorRekiTylkoNadOdnosnikiem();
};

void TestOprogramie::uklad()
{
    TProgram program;
    QCOMPARE(FOprogramie->windowTitle(), QStringLiteral("O Programie ..."));
    QCOMPARE(FOprogramie->size(), QSize(812, 701));

    const QList<QPair<QWidget *, QRect>> polozenia = {
        {FOprogramie->Button1, QRect(328, 648, 123, 33)},
        {FOprogramie->Memo2, QRect(16, 288, 784, 255)},
        {FOprogramie->Memo1, QRect(16, 8, 784, 264)},
        {FOprogramie->Image1, QRect(354, 547, 70, 68)},
    };
    for (const auto &[kontrolka, miejsce] : polozenia)
        QCOMPARE(kontrolka->geometry(), miejsce);

    const QFont przycisk = FOprogramie->Button1->font();
    QCOMPARE(FOprogramie->Button1->text(), QStringLiteral("Zamknij"));
    QCOMPARE(przycisk.family(), QStringLiteral("Times New Roman"));
    QVERIFY(przycisk.bold());
    QCOMPARE(przycisk.pixelSize(), 16);

    QVERIFY(FOprogramie->Memo1->isReadOnly());
    QVERIFY(FOprogramie->Memo2->isReadOnly());
    QVERIFY(FOprogramie->Memo1->font().bold());
    QVERIFY(!FOprogramie->Memo2->font().bold());
    QCOMPARE(FOprogramie->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(FOprogramie->Memo2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // The link is sized to its caption when the window is first shown.
    FOprogramie->show();
    QVERIFY(QTest::qWaitForWindowExposed(FOprogramie));
    const QLabel *odnosnik = FOprogramie->LWebLink1;
    QVERIFY(odnosnik->font().underline());
    QCOMPARE(odnosnik->font().pixelSize(), 19);
    QCOMPARE(odnosnik->palette().color(QPalette::WindowText), QColor(Qt::red));
    // The caption says where the link leads. The label is as wide as it, so none of it is cut
    // off, and stays centred where the 115 pixels wide design label was: under the logo.
    QCOMPARE(odnosnik->text(), QStringLiteral("strona programu"));
    QVERIFY(odnosnik->fontMetrics().horizontalAdvance(odnosnik->text()) <= odnosnik->width());
    QVERIFY(qAbs(odnosnik->geometry().center().x() - QRect(329, 612, 115, 23).center().x()) <= 1);
    QCOMPARE(odnosnik->y(), 612);
    QVERIFY(odnosnik->geometry().bottom() < FOprogramie->Button1->y());

    // Tab order: the button, then the instructions, then the description, then the link.
    QList<QWidget *> kolejnosc;
    QWidget *w = FOprogramie->Button1;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            kolejnosc << w;
        w = w->nextInFocusChain();
    } while (w != FOprogramie->Button1);
    QCOMPARE(kolejnosc, (QList<QWidget *>{FOprogramie->Button1, FOprogramie->Memo2, FOprogramie->Memo1,
                                          FOprogramie->LWebLink1}));
}

void TestOprogramie::teksty()
{
    TProgram program;
    const QStringList memo1 = Linie(FOprogramie->Memo1);
    QCOMPARE(memo1.size(), 21);
    QCOMPARE(memo1[0], QStringLiteral("Zobrilo - wersja 1.1 - rozwijanie mowy biernej; nauka czytania."));
    for (int pusta : {2, 4, 7, 9, 13, 18, 20, 21})
        QVERIFY2(memo1[pusta - 1].isEmpty(), qPrintable(QString::number(pusta)));
    for (int tresc : {3, 5, 6, 8, 10, 11, 12, 14, 15, 16, 17, 19})
        QVERIFY2(!memo1[tresc - 1].trimmed().isEmpty(), qPrintable(QString::number(tresc)));
    // The bundled base, told truly: how many pairs and where they come from.
    const QString baza = memo1.mid(9, 3).join(QLatin1Char(' '));
    QVERIFY(baza.contains(QStringLiteral("30 par")));
    QVERIFY(baza.contains(QStringLiteral("Noto Color Emoji")));
    QVERIFY(baza.contains(QStringLiteral("espeak-ng")));

    const QStringList memo2 = Linie(FOprogramie->Memo2);
    QCOMPARE(memo2.size(), 37);
    const QMap<int, QString> cytowane = {
        {1, QString(26, QLatin1Char(' ')) + QStringLiteral("ROZBUDOWA i MODYFIKACJA BAZY DANYCH PROGRAMU")},
        {3, QStringLiteral("Baza danych umieszczona jest w katalogu ZASOBY będącym podkatalogiem katalogu z Programem.")},
        {5, QStringLiteral("Bazę stanowią pary obrazek/nagranie dźwiękowe.")},
        {7, QStringLiteral("Nazwy elementów wchodzących w skład takiej pary powinny różnić się tylko rozszerzeniem.")},
        {9, QStringLiteral("Przykład : para ' Choinka' ")},
        {10, QStringLiteral("plik z obrazkiem : choinka.jpg")},
        {11, QStringLiteral("plik z dźwiękiem : choinka.wav")},
        {13, QStringLiteral("Dzieki takiemu rozwiązaniu program jest w stanie, po natrafieniu na plik o nazwie 'choinka.jpg'")},
        {14, QStringLiteral("odnaleźć i odegrać odpowiadający temu obrazkowi plik dźwiękowy - będzie to 'choinka.wav'")},
        {16, QStringLiteral("Przestrzegając tej zasady można bardzo łatwo rozbudowywać bazę o własne elementy.")},
        {19, QStringLiteral("PRZYKŁAD : CHCEMY UMIEŚCIĆ W PROGRAMIE ZDJĘCIE MAMUSI")},
        {21, QStringLiteral("1. Fotografujemy osobę aparatem cyfrowym, telefonem komórkowym, kamerką internetową itp...")},
        {22, QStringLiteral("2. Zdjęcie wrzucamy do katalogu ZASOBY i nadajemy mu nazwę 'mama.jpg'")},
        {23, QStringLiteral("3. Używając mikrofonu i narzędzia do nagrywania")},
        {25, QStringLiteral("nagrywamy słowo \"mama\" i zapisujemy je na dysku w formacie wav (nie mp3), czyli jako plik \"mama.wav\"")},
        {26, QStringLiteral("4. Plik 'mama.wav' wrzucamy do katalogu ZASOBY")},
        {28, QStringLiteral("W ten sposób powstała para 'mama.jpg / mama.wav'.")},
        {29, QStringLiteral("Po napotkaniu obrazka 'mama.jpg' program znajdzie i odegra plik 'mama.wav'")},
        {34, QStringLiteral("Program przetwarza tylko pliki JPG i wav (nie działa z innymi formatami jak np. BMP i mp3)")},
        {36, QStringLiteral("Owocnej nauki i dobrej zabawy,")},
    };
    for (auto it = cytowane.cbegin(); it != cytowane.cend(); ++it)
        QCOMPARE(memo2[it.key() - 1], it.value());
    for (int pusta : {2, 4, 6, 8, 12, 15, 17, 18, 20, 27, 30, 33, 35})
        QVERIFY2(memo2[pusta - 1].isEmpty(), qPrintable(QString::number(pusta)));
    for (int tresc : {24, 31, 32, 37})
        QVERIFY2(!memo2[tresc - 1].trimmed().isEmpty(), qPrintable(QString::number(tresc)));
    // The recording example names a real recorder and a way to record in a browser.
    QVERIFY(memo2[23].startsWith(QLatin1Char('(')) && memo2[23].endsWith(QLatin1Char(')')));
    QVERIFY(memo2[23].contains(QStringLiteral("Audacity")));
    QVERIFY(memo2[23].contains(QStringLiteral("przeglądar")));
}

void TestOprogramie::memo1BudowaneRaz()
{
    TProgram program;
    FOperacje->show();
    const QString poUtworzeniu = FOprogramie->Memo1->toPlainText();
    for (int pokaz = 0; pokaz < 2; ++pokaz) {
        WOknieOProgramie([&] {
            QVERIFY(FOprogramie->isVisible());
            QCOMPARE(FOprogramie->Memo1->toPlainText(), poUtworzeniu);
        });
    }
    QCOMPARE(FOprogramie->Memo1->document()->blockCount(), 21);
    QCOMPARE(poUtworzeniu.count(QStringLiteral("Zobrilo - wersja 1.1")), 1);
}

void TestOprogramie::polozenieObokGlownegoOkna()
{
    TProgram program;
    FOperacje->show();
    QVERIFY(QTest::qWaitForWindowExposed(FOperacje));

    QPoint pierwsze;
    WOknieOProgramie([&] {
        pierwsze = FOprogramie->pos();
        // The user drags the window away; that place is not kept for the next showing.
        FOprogramie->move(pierwsze + QPoint(200, 90));
    });
    QCOMPARE(pierwsze, FOperacje->pos() + QPoint(10, 10));

    FOperacje->move(37, 54);
    QTRY_COMPARE(FOperacje->pos(), QPoint(37, 54));
    WOknieOProgramie([&] {
        // Still there once the window system has had its say.
        QCoreApplication::processEvents();
        QCOMPARE(FOprogramie->pos(), QPoint(47, 64));
        QCOMPARE(FOprogramie->frameGeometry().topLeft(), QPoint(47, 64));
    });
}

void TestOprogramie::logo()
{
    // The picture itself: 150 x 150, 8-bit palette, entry 0 fully transparent.
    const QByteArray png = Tresc(QStringLiteral(":/logo.png"));
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(qFromBigEndian<quint32>(png.constData() + 16), 150u);
    QCOMPARE(qFromBigEndian<quint32>(png.constData() + 20), 150u);
    QCOMPARE(int(png[24]), 8); // bits per palette index
    QCOMPARE(int(png[25]), 3); // a palette picture
    const int trns = png.indexOf("tRNS");
    QVERIFY(trns > 0);
    QVERIFY(png.indexOf("PLTE") < trns);
    QCOMPARE(int(quint8(png[trns + 4])), 0);
    const QImage obraz = QImage::fromData(png);
    QCOMPARE(obraz.format(), QImage::Format_Indexed8);
    QCOMPARE(qAlpha(obraz.colorTable().value(0)), 0);
    QCOMPARE(qAlpha(obraz.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(obraz.pixel(75, 75)), 255);

    TProgram program;
    FOperacje->show();
    QVERIFY(QTest::qWaitForWindowExposed(FOperacje));

    // Scaled to 68 x 68 and drawn in the top-left corner of its 70 x 68 control.
    const QLabel *image1 = FOprogramie->Image1;
    QCOMPARE(image1->pixmap().size(), QSize(68, 68));
    WOknieOProgramie([&] {
        const QImage okno = FOprogramie->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage widac = okno.copy(image1->geometry());
        QImage oczekiwane(image1->size(), QImage::Format_RGB32);
        oczekiwane.fill(widac.pixel(69, 0)); // the window's background, right of the logo
        QPainter(&oczekiwane).drawPixmap(0, 0, image1->pixmap());
        QCOMPARE(widac, oczekiwane);
    });

    // The main window's first show made it the icon of all three windows.
    const QImage logo = FOprogramie->Logo().toImage().convertToFormat(QImage::Format_ARGB32);
    for (QWidget *okno : QList<QWidget *>{FOperacje, FOprogramie, FParametry}) {
        const QIcon ikona = okno->windowIcon();
        QCOMPARE(ikona.pixmap(QSize(150, 150)).toImage().convertToFormat(QImage::Format_ARGB32), logo);
    }
}

void TestOprogramie::wypelnianieSzablonu_data()
{
    QTest::addColumn<QString>("szablon");
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("wypelniony");
    QTest::addColumn<QStringList>("argumenty");

    const QString a = QStringLiteral("file:///usr/share/zobrilo/index.html");
    QTest::newRow("sam adres") << "%s" << a << a << QStringList{a};
    QTest::newRow("windows") << "url.dll,FileProtocolHandler %s" << a
                             << "url.dll,FileProtocolHandler " + a
                             << QStringList{QStringLiteral("url.dll,FileProtocolHandler"), a};
    QTest::newRow("dwa razy %s: tylko pierwszy") << "--new-tab %s --title %s" << a
                                                 << "--new-tab " + a + " --title %s"
                                                 << QStringList{"--new-tab", a, "--title", "%s"};
    QTest::newRow("%s wewnątrz słowa") << "--url=%s" << a << "--url=" + a << QStringList{"--url=" + a};
    QTest::newRow("bez %s: adres z przodu") << "--new-window" << a << a + "--new-window"
                                            << QStringList{a + "--new-window"};
    QTest::newRow("pusty szablon") << "" << a << a << QStringList{a};
    // The address's own blanks and "%s" are not the template's: it stays one argument, whole.
    const QString dziwny = QStringLiteral("file:///tmp/a b/%s;x.html");
    QTest::newRow("adres z odstępem i %s") << "%s %s" << dziwny << dziwny + " %s"
                                           << QStringList{dziwny, "%s"};
}

void TestOprogramie::wypelnianieSzablonu()
{
    QFETCH(QString, szablon);
    QFETCH(QString, adres);
    QFETCH(QString, wypelniony);
    QFETCH(QStringList, argumenty);
    QCOMPARE(WypelnijSzablon(szablon, adres), wypelniony);
    QCOMPARE(ArgumentySzablonu(szablon, adres), argumenty);
}

void TestOprogramie::stronaProduktu_data()
{
    QTest::addColumn<QString>("katalogProgramu");
    QTest::addColumn<QString>("strona");

    // This test runs from the build tree: the page of the sources.
    QTest::newRow("drzewo budowy") << QCoreApplication::applicationDirPath()
                                   << QFINDTESTDATA("../docs/index.html");
    QTest::newRow("zainstalowany w /usr") << "/usr/bin" << "/usr/share/zobrilo/index.html";
    QTest::newRow("przeniesiony razem z prefiksem") << "/opt/zobrilo/bin"
                                                    << "/opt/zobrilo/share/zobrilo/index.html";
}

void TestOprogramie::stronaProduktu()
{
    QFETCH(QString, katalogProgramu);
    QFETCH(QString, strona);
    QVERIFY(!strona.isEmpty());
    QCOMPARE(QFileInfo(StronaProduktu(katalogProgramu)).absoluteFilePath(),
             QFileInfo(strona).absoluteFilePath());
}

void TestOprogramie::odnosnikOtwieraStrone_data()
{
    QTest::addColumn<QString>("kontrolka");
    QTest::newRow("logo") << "Image1";
    QTest::newRow("adres") << "LWebLink1";
}

void TestOprogramie::odnosnikOtwieraStrone()
{
    QFETCH(QString, kontrolka);
    TProgram program;
    FOperacje->show();
    TPodstawionaPrzegladarka przegladarka;
    const QString adres = AdresStronyProduktu();
    // The page that opens is there: this build's own copy of docs/index.html.
    const QString strona = QUrl(adres).toLocalFile();
    QVERIFY(QFile::exists(strona));
    QVERIFY(Tresc(strona).contains("Zobrilo"));

    QTest::ignoreMessage(QtInfoMsg, qPrintable("Path=" + przegladarka.Program() + " Params=%s"));
    WOknieOProgramie([&] {
        QWidget *cel = FOprogramie->findChild<QWidget *>(kontrolka);
        QVERIFY(cel);
        QTest::mouseClick(cel, Qt::LeftButton);
        QTRY_VERIFY(przegladarka.Uruchomiona());
        QCOMPARE(przegladarka.Argumenty(), QStringList{adres});
        // The about window stays open and modal.
        QVERIFY(FOprogramie->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), FOprogramie);
    });
}

void TestOprogramie::odnosnikZKlawiatury_data()
{
    QTest::addColumn<int>("klawisz");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("naciśnięcie przez czytnik ekranu") << 0;
}

void TestOprogramie::odnosnikZKlawiatury()
{
    QFETCH(int, klawisz);
    TProgram program;
    FOperacje->show();
    TPodstawionaPrzegladarka przegladarka;
    const QString adres = AdresStronyProduktu();
    QTest::ignoreMessage(QtInfoMsg, qPrintable("Path=" + przegladarka.Program() + " Params=%s"));
    WOknieOProgramie([&] {
        QVERIFY(QTest::qWaitForWindowActive(FOprogramie));
        // The link is reached with Tab, after the texts.
        FOprogramie->Memo1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), FOprogramie->Memo1);
        QTest::keyClick(FOprogramie->Memo1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), FOprogramie->LWebLink1);
        if (klawisz) {
            QTest::keyClick(FOprogramie->LWebLink1, Qt::Key(klawisz));
        } else {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(FOprogramie->LWebLink1);
            iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QTRY_VERIFY(przegladarka.Uruchomiona());
        QCOMPARE(przegladarka.Argumenty(), QStringList{adres});
        QVERIFY(FOprogramie->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), FOprogramie);
    });
}

void TestOprogramie::adresNigdyNieJestPoleceniem()
{
    TPodstawionaPrzegladarka przegladarka;
    const QString slad = przegladarka.KatalogSkryptu() + QStringLiteral("/wstrzykniete");
    const QString adres = QStringLiteral("file:///tmp/a b.html; touch %1 $(touch %1) `touch %1` ' \" | > %1 & %s")
                              .arg(slad);
    QTest::ignoreMessage(QtInfoMsg, qPrintable("Path=" + przegladarka.Program() + " Params=%s"));
    OtworzWPrzegladarce(adres);
    QTRY_VERIFY(przegladarka.Uruchomiona());
    QCOMPARE(przegladarka.Argumenty(), QStringList{adres});
    QVERIFY(!QFile::exists(slad));
}

void TestOprogramie::bezPrzegladarki_data()
{
    QTest::addColumn<bool>("jestProgram");
    QTest::newRow("nie ma xdg-open na PATH") << false;
    QTest::newRow("xdg-open nie daje się uruchomić") << true;
}

void TestOprogramie::bezPrzegladarki()
{
    QFETCH(bool, jestProgram);
    TProgram program;
    FOperacje->show();
    // A script whose interpreter is missing: found on PATH, but the start itself fails.
    TPodstawionaPrzegladarka przegladarka("/nonexistent/sh");
    if (!jestProgram)
        QFile::remove(przegladarka.Program());
    const QString sciezka = jestProgram ? przegladarka.Program() : QString();
    const QString adres = AdresStronyProduktu();

    QTest::ignoreMessage(QtInfoMsg, qPrintable("Path=" + sciezka + " Params=%s"));
    TOdpowiadacz odpowiadacz;
    WOknieOProgramie([&] {
        QTest::mouseClick(FOprogramie->Image1, Qt::LeftButton);
        // The report came and went with OK; the about window is still open and modal.
        QCOMPARE(odpowiadacz.Teksty.size(), 1);
        QVERIFY(FOprogramie->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), FOprogramie);
    });
    QCOMPARE(odpowiadacz.Teksty,
             QStringList{TAplikacja::TekstRaportu(QStringLiteral("Failed to execute %1 %2 : 2")
                                                      .arg(sciezka, adres))});
    QVERIFY(!przegladarka.Uruchomiona());
}

void TestOprogramie::kursorRekiTylkoNadOdnosnikiem()
{
    TProgram program;
    FOperacje->show();
    WOknieOProgramie([&] {
        QVERIFY(QTest::qWaitForWindowExposed(FOprogramie));
        QLabel *logo = FOprogramie->Image1;
        QLabel *odnosnik = FOprogramie->LWebLink1;
        auto reka = [](const QWidget *w) {
            return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
        };
        QVERIFY(!logo->testAttribute(Qt::WA_SetCursor));
        QVERIFY(!odnosnik->testAttribute(Qt::WA_SetCursor));

        QTest::mouseMove(FOprogramie->Memo2);
        QTest::mouseMove(logo);
        QTRY_VERIFY(reka(logo));
        QVERIFY(!odnosnik->testAttribute(Qt::WA_SetCursor));

        QTest::mouseMove(odnosnik, QPoint(5, odnosnik->height() / 2));
        QTRY_VERIFY(reka(odnosnik));
        QVERIFY(!logo->testAttribute(Qt::WA_SetCursor));

        QTest::mouseMove(FOprogramie->Button1);
        QTRY_VERIFY(!odnosnik->testAttribute(Qt::WA_SetCursor));
        QVERIFY(!logo->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(odnosnik->cursor().shape(), Qt::ArrowCursor);
    });
}

// The report of an error that escapes a handler is the application object's, so the test runs
// under the program's own application class rather than the one QTEST_MAIN would make.
int main(int argc, char *argv[])
{
    TAplikacja aplikacja(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestOprogramie test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_oprogramie.moc"
