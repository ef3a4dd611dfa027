#include <QTest>

#include <QBuffer>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

#include "app/okna.h"
#include "catalogue/tfilelistbox.h"
#include "main_window/tobrazek.h"
#include "main_window/uoperacje.h"
#include "platform/pliki.h"
#include "platform/wyliczanie.h"
#include "podstawa/aplikacja.h"
#include "podstawa/tzegar.h"
#include "settings/tdirectoryedit.h"
#include "settings/uparametry.h"
#include "sound/u_pudlo.h"
#include "testutil.h"

namespace {

const QString g_kopia = QStringLiteral("kopia_ansii.wav");

// Everything in a directory, hidden files included: a stray temporary file would show here.
QStringList Wpisy(const QString &katalog)
{
    return QDir(katalog).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Name);
}

bool Zablokowane()
{
    return !FOperacje->BDalej->isEnabled() && !FOperacje->BWstecz->isEnabled() && !FOperacje->BGrajAgain->isEnabled();
}

bool Odblokowane()
{
    return FOperacje->BDalej->isEnabled() && FOperacje->BWstecz->isEnabled() && FOperacje->BGrajAgain->isEnabled();
}

// The picture directory as presentation builds paths from it.
QString Katalog()
{
    return FOperacje->FileListBox1->Directory() + QDir::separator();
}

// A photo-like JPEG (grain all over), so that a cut lands in the compressed picture data.
QByteArray ZdjecieJpeg(QSize rozmiar)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    quint32 stan = 12345;
    for (int y = 0; y < rozmiar.height(); ++y)
        for (int x = 0; x < rozmiar.width(); ++x) {
            stan = stan * 1664525u + 1013904223u;
            obraz.setPixel(x, y, qRgb(x % 256, y % 256, int(stan >> 24)));
        }
    QByteArray jpeg;
    QBuffer bufor(&jpeg);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "JPEG", 90);
    return jpeg;
}


bool UtworzPotok(const QString &sciezka)
{
#ifdef Q_OS_UNIX
    return mkfifo(QFile::encodeName(sciezka).constData(), 0644) == 0;
#else
    Q_UNUSED(sciezka);
    return false;
#endif
}

} // namespace

class TestPrezentacja : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void nazwy_data();
    void nazwy();
    void dzwiek_data();
    void dzwiek();
    void obrazekZerowejSzerokosci();
    void katalogZSeparatorem();
    void powtorka_data();
    void powtorka();
    void powtorkaPoNieudanym();
    void drugiPokaz_data();
    void drugiPokaz();
    void nieudanaKopia_data();
    void nieudanaKopia();
    void bladPrzyStarcie_data();
    void bladPrzyStarcie();
    void katalogTylkoDoOdczytu();
    void obrazekKopii_data();
    void obrazekKopii();
    void nazwaZBajtow_data();
    void nazwaZBajtow();
    void kopiaNaSiebie();
    void dowiazanie_data();
    void dowiazanie();
    void zleObrazki_data();
    void zleObrazki();
    void spoznioneZegary_data();
    void spoznioneZegary();
    void pracaPodObciazeniem();

private:
    // The player's own temporary copy: what it was last asked to play.
    QString KopiaTemp() const { return m_temp.filePath(g_kopia); }
    QTemporaryDir m_temp;
};

void TestPrezentacja::initTestCase()
{
    QVERIFY(m_temp.isValid());
    qputenv("TEMP", QFile::encodeName(m_temp.path()));
}

void TestPrezentacja::init()
{
    QFile::remove(KopiaTemp());
}

void TestPrezentacja::nazwy_data()
{
    QTest::addColumn<bool>("nazwy");
    QTest::newRow("nazwy włączone") << true;
    QTest::newRow("nazwy wyłączone") << false;
}

void TestPrezentacja::nazwy()
{
    QFETCH(bool, nazwy);
    TProgram program({QStringLiteral("Żółw.JPG"), QStringLiteral("b.jpg")});
    FParametry->CBNazwy->setChecked(nazwy);
    // As navigation leaves it before every presentation.
    FOperacje->PNazwa->setText(QStringLiteral("poprzedni napis"));
    FOperacje->PNazwa->hide();

    Pokaz(QStringLiteral("Żółw.JPG"));

    QCOMPARE(FOperacje->PNazwa->isHidden(), !nazwy);
    QCOMPARE(FOperacje->PNazwa->text(), nazwy ? QStringLiteral("Żółw") : QStringLiteral("poprzedni napis"));
}

void TestPrezentacja::dzwiek_data()
{
    QTest::addColumn<bool>("glos");
    QTest::addColumn<QString>("obrazek");
    QTest::addColumn<QString>("nagranie"); // "wav", "text" (not a WAV) or "" (none)
    QTest::addColumn<bool>("staraKopia");  // kopia_ansii.wav is there from before

    const QString a = QStringLiteral("a.jpg");
    QTest::newRow("głos włączony, nagranie") << true << a << "wav" << false;
    QTest::newRow("głos włączony, bez nagrania") << true << a << "" << false;
    QTest::newRow("głos wyłączony, nagranie") << false << a << "wav" << false;
    QTest::newRow("głos wyłączony, bez nagrania") << false << a << "" << false;
    QTest::newRow("głos włączony, nagranie, stara kopia zastąpiona") << true << a << "wav" << true;
    QTest::newRow("głos wyłączony, nagranie, stara kopia zastąpiona") << false << a << "wav" << true;
    QTest::newRow("głos włączony, bez nagrania, stara kopia zostaje") << true << a << "" << true;
    QTest::newRow("głos włączony, polskie litery") << true << QStringLiteral("Źrebię.jpg") << "wav" << false;
    QTest::newRow("głos włączony, nagranie, które nie jest WAV") << true << a << "text" << false;
}

void TestPrezentacja::dzwiek()
{
    QFETCH(bool, glos);
    QFETCH(QString, obrazek);
    QFETCH(QString, nagranie);
    QFETCH(bool, staraKopia);

    TProgram program({obrazek, QStringLiteral("z.jpg")});
    const QString zasoby = program.Zasoby();
    const QString rdzen = RdzenNazwy(obrazek);
    const QString wav = Katalog() + rdzen + QStringLiteral(".wav");
    if (nagranie == QLatin1String("wav"))
        ZapiszWav(zasoby, rdzen + QStringLiteral(".wav"), 523.0);
    else if (nagranie == QLatin1String("text"))
        QVERIFY(Zapisz(wav, "to nie jest nagranie\n"));
    const QByteArray staraTresc("stara kopia");
    if (staraKopia)
        QVERIFY(Zapisz(zasoby + QLatin1Char('/') + g_kopia, staraTresc));
    const bool jestNagranie = !nagranie.isEmpty();

    FParametry->CBGlos->setChecked(glos);
    // The unlock gives Back back only when navigation allows it.
    WsteczDozwolone = false;
    QElapsedTimer zegar;
    qint64 chwilaSlowa = -1;
    QObject kontekst;
    connect(FOperacje->TimerOpozniacz, &QTimer::timeout, &kontekst, [&] { chwilaSlowa = zegar.elapsed(); });
    QSignalSpy odblokowanie(FOperacje->Timer1, &QTimer::timeout);
    zegar.start();

    Pokaz(obrazek);

    QCOMPARE(KatalogObrazkow, Katalog());
    QCOMPARE(FOperacje->Image1->RozmiarObrazu(), QSize(40, 30));
    QCOMPARE(JestDzwiek, jestNagranie);
    // The copy in the picture directory is made with sound on and off alike.
    const QString kopia = zasoby + QLatin1Char('/') + g_kopia;
    if (jestNagranie) {
        QCOMPARE(Tresc(kopia), Tresc(wav));
        QVERIFY(!QFileInfo(kopia).isSymLink());
        // Readable as its original is, not private like a temporary file.
        QCOMPARE(QFileInfo(kopia).permissions(), QFileInfo(wav).permissions());
    } else if (staraKopia)
        QCOMPARE(Tresc(kopia), staraTresc);
    else
        QVERIFY(!QFile::exists(kopia));

    if (!glos) {
        QVERIFY(Odblokowane());
        QVERIFY(!FOperacje->Timer1->isActive());
        QVERIFY(!FOperacje->TimerOpozniacz->isActive());
        QVERIFY(Pudlo->NazwaPliku.isEmpty());
        return;
    }

    QVERIFY(Zablokowane());
    QVERIFY(FOperacje->Timer1->isActive());
    QCOMPARE(FOperacje->TimerOpozniacz->isActive(), jestNagranie);
    QCOMPARE(Pudlo->NazwaPliku, jestNagranie ? wav : QString());
    if (jestNagranie)
        QVERIFY(Pudlo->Opoznienie);

    QVERIFY(odblokowanie.wait(5000));
    QVERIFY2(zegar.elapsed() >= 1490, qPrintable(QString::number(zegar.elapsed())));
    QCOMPARE(odblokowanie.count(), 1);
    QVERIFY(!FOperacje->Timer1->isActive());
    QVERIFY(FOperacje->BDalej->isEnabled());
    QVERIFY(FOperacje->BGrajAgain->isEnabled());
    QVERIFY(!FOperacje->BWstecz->isEnabled());

    // The word: 750 ms after the picture, once, and this picture's recording.
    QVERIFY(!FOperacje->TimerOpozniacz->isActive());
    if (jestNagranie) {
        QVERIFY2(chwilaSlowa >= 745, qPrintable(QString::number(chwilaSlowa)));
        QCOMPARE(Tresc(KopiaTemp()), Tresc(wav));
    } else {
        QCOMPARE(chwilaSlowa, qint64(-1));
        QVERIFY(!QFile::exists(KopiaTemp()));
    }
}

void TestPrezentacja::obrazekZerowejSzerokosci()
{
    TProgram program({QStringLiteral("a.jpg")}, {QStringLiteral("a.wav")});
    ZapiszJpeg(program.Zasoby(), QStringLiteral("a.jpg"), QSize(1, 1000));
    FParametry->CBNazwy->setChecked(true);

    Pokaz(QStringLiteral("a.jpg"));

    // Drawn 0 pixels wide, but loaded: the presentation goes on.
    QCOMPARE(FOperacje->Image1->Prostokat(), QRect(281, 0, 0, 472));
    QVERIFY(!FOperacje->PNazwa->isHidden());
    QCOMPARE(FOperacje->PNazwa->text(), QStringLiteral("a"));
    QVERIFY(FOperacje->Timer1->isActive());
    QVERIFY(FOperacje->TimerOpozniacz->isActive());
    QVERIFY(QFile::exists(program.Zasoby() + QLatin1Char('/') + g_kopia));
    FOperacje->Image1->repaint();
}

void TestPrezentacja::katalogZSeparatorem()
{
    TProgram program({QStringLiteral("a.jpg")}, {QStringLiteral("a.wav")});
    const QString zasoby = FOperacje->FileListBox1->Directory();
    FOperacje->FileListBox1->setDirectory(zasoby + QDir::separator());

    Pokaz(QStringLiteral("a.jpg"));

    // Joined, never normalised: two separators before the file name.
    const QString podwojny = zasoby + QDir::separator() + QDir::separator();
    QCOMPARE(KatalogObrazkow, podwojny);
    QCOMPARE(Pudlo->NazwaPliku, podwojny + QStringLiteral("a.wav"));
    QVERIFY(QFile::exists(program.Zasoby() + QLatin1Char('/') + g_kopia));
}

void TestPrezentacja::powtorka_data()
{
    QTest::addColumn<bool>("glos");
    QTest::addColumn<bool>("nagranie");
    QTest::newRow("głos włączony, nagranie") << true << true;
    QTest::newRow("głos wyłączony, nagranie") << false << true;
    QTest::newRow("głos włączony, bez nagrania") << true << false;
    QTest::newRow("głos wyłączony, bez nagrania") << false << false;
}

void TestPrezentacja::powtorka()
{
    QFETCH(bool, glos);
    QFETCH(bool, nagranie);
    TProgram program({QStringLiteral("a.jpg")});
    if (nagranie)
        ZapiszWav(program.Zasoby(), QStringLiteral("a.wav"), 660.0);
    const QString kopia = program.Zasoby() + QLatin1Char('/') + g_kopia;
    // A silent presentation first, which locks nothing; its copy is taken away again.
    FParametry->CBGlos->setChecked(false);
    Pokaz(QStringLiteral("a.jpg"));
    QFile::remove(kopia);
    FParametry->CBGlos->setChecked(glos);
    QSignalSpy odblokowanie(FOperacje->Timer1, &QTimer::timeout);
    QElapsedTimer zegar;
    zegar.start();

    FOperacje->BGrajAgain->click();

    QVERIFY(Zablokowane());
    QVERIFY(FOperacje->Timer1->isActive());
    // At once, whatever the sound option says: the delay timer is not involved.
    QVERIFY(!FOperacje->TimerOpozniacz->isActive());
    if (nagranie) {
        QCOMPARE(Pudlo->NazwaPliku, Katalog() + QStringLiteral("a.wav"));
        QVERIFY(!Pudlo->Opoznienie);
        QCOMPARE(Tresc(KopiaTemp()), Tresc(Pudlo->NazwaPliku));
    } else {
        QVERIFY(Pudlo->NazwaPliku.isEmpty());
        QVERIFY(!QFile::exists(KopiaTemp()));
    }
    QVERIFY(!QFile::exists(kopia));

    QVERIFY(odblokowanie.wait(5000));
    QVERIFY2(zegar.elapsed() >= 1490, qPrintable(QString::number(zegar.elapsed())));
    QVERIFY(Odblokowane());
    QVERIFY(!FOperacje->Timer1->isActive());
}

void TestPrezentacja::powtorkaPoNieudanym()
{
    TProgram program({QStringLiteral("a.jpg"), QStringLiteral("x.jpg")});
    ZapiszWav(program.Zasoby(), QStringLiteral("a.wav"), 440.0);
    ZapiszWav(program.Zasoby(), QStringLiteral("x.wav"), 880.0);
    QVERIFY(Zapisz(program.Zasoby() + QStringLiteral("/x.jpg"), QByteArray()));
    FParametry->CBGlos->setChecked(false);
    Pokaz(QStringLiteral("a.jpg"));
    Pokaz(QStringLiteral("x.jpg"));

    FOperacje->BGrajAgain->click();

    // The replay follows the catalogue's selection, which is the picture that failed.
    QCOMPARE(Pudlo->NazwaPliku, Katalog() + QStringLiteral("x.wav"));
    QCOMPARE(Tresc(KopiaTemp()), Tresc(Katalog() + QStringLiteral("x.wav")));
}

void TestPrezentacja::drugiPokaz_data()
{
    QTest::addColumn<bool>("drugiZNagraniem");
    QTest::newRow("drugi obrazek ma nagranie") << true;
    QTest::newRow("drugi obrazek nie ma nagrania") << false;
}

void TestPrezentacja::drugiPokaz()
{
    QFETCH(bool, drugiZNagraniem);
    TProgram program({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    ZapiszWav(program.Zasoby(), QStringLiteral("a.wav"), 440.0);
    if (drugiZNagraniem)
        ZapiszWav(program.Zasoby(), QStringLiteral("b.wav"), 880.0);
    QSignalSpy slowo(FOperacje->TimerOpozniacz, &QTimer::timeout);

    Pokaz(QStringLiteral("a.jpg"));
    QVERIFY(FOperacje->TimerOpozniacz->isActive());
    // Some of the delay goes by: a restarted delay would show as more time left afterwards.
    QTRY_VERIFY_WITH_TIMEOUT(FOperacje->TimerOpozniacz->remainingTime() <= 700, 2000);
    QCOMPARE(slowo.count(), 0);
    const int doSlowa = FOperacje->TimerOpozniacz->remainingTime();
    const int doOdblokowania = FOperacje->Timer1->remainingTime();

    // A pick in the picture list, which the lock does not stop.
    Pokaz(QStringLiteral("b.jpg"));

    QVERIFY(FOperacje->TimerOpozniacz->isActive());
    QVERIFY(FOperacje->TimerOpozniacz->remainingTime() <= doSlowa);
    QVERIFY(FOperacje->Timer1->remainingTime() <= doOdblokowania);
    QVERIFY(slowo.wait(3000));
    const QString grane = Katalog() + (drugiZNagraniem ? QStringLiteral("b.wav") : QStringLiteral("a.wav"));
    QCOMPARE(Pudlo->NazwaPliku, grane);
    QCOMPARE(Tresc(KopiaTemp()), Tresc(grane));
    QCOMPARE(Tresc(program.Zasoby() + QLatin1Char('/') + g_kopia), Tresc(grane));
    QVERIFY(!FOperacje->TimerOpozniacz->isActive());
    QCOMPARE(slowo.count(), 1);
}

void TestPrezentacja::nieudanaKopia_data()
{
    QTest::addColumn<QString>("przypadek");
    // Each of these makes the copy fail also for root (these tests run as root).
    // A file cannot be renamed over a directory that holds something, whoever asks.
    QTest::newRow("kopia_ansii.wav to niepusty katalog") << "katalog";
    QTest::newRow("katalog obrazków tylko do odczytu") << "tylko-do-odczytu";
    QTest::newRow("nagranie nieczytelne (tryb 000)") << "nieczytelne";
    // A copy that opened it would wait for a writer for ever.
    QTest::newRow("nagranie to potok nazwany") << "potok";
}

void TestPrezentacja::nieudanaKopia()
{
    QFETCH(QString, przypadek);
    TProgram program({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    const QString zasoby = program.Zasoby();
    const QString wav = zasoby + QStringLiteral("/a.wav");
    ZapiszWav(zasoby, QStringLiteral("b.wav"), 880.0);
    std::optional<TBezPrzywilejow> bezPrzywilejow;
    auto sprzatanie = qScopeGuard([&] {
        bezPrzywilejow.reset();
        QFile::setPermissions(zasoby, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(wav, QFile::ReadOwner | QFile::WriteOwner);
    });
    if (przypadek == QLatin1String("potok")) {
        if (!UtworzPotok(wav))
            QSKIP("no named pipes here");
    } else {
        ZapiszWav(zasoby, QStringLiteral("a.wav"));
    }
    if (przypadek == QLatin1String("katalog")) {
        QVERIFY(QDir(zasoby).mkpath(g_kopia));
        QVERIFY(Zapisz(zasoby + QLatin1Char('/') + g_kopia + QStringLiteral("/w_srodku.txt"), "zostaje"));
    }
    if (przypadek == QLatin1String("tylko-do-odczytu") || przypadek == QLatin1String("nieczytelne")) {
#ifdef Q_OS_WIN
        QSKIP("no mode bits on Windows: access lists keep readers and writers out");
#endif
        if (przypadek == QLatin1String("nieczytelne"))
            QVERIFY(QFile::setPermissions(wav, QFileDevice::Permissions()));
        else
            QVERIFY(QFile::setPermissions(zasoby, QFile::ReadOwner | QFile::ExeOwner));
        bezPrzywilejow.emplace();
        if (!bezPrzywilejow->Dziala())
            QSKIP("running as root without a way to give up its capabilities: the mode bits would not stop it");
    }
    FParametry->CBNazwy->setChecked(true);
    const QStringList przed = Wpisy(zasoby);
    TOdpowiadacz odpowiadacz;
    QSignalSpy slowo(FOperacje->TimerOpozniacz, &QTimer::timeout);
    QSignalSpy odblokowanie(FOperacje->Timer1, &QTimer::timeout);

    // From the event loop, as a click would.
    QTimer::singleShot(0, FOperacje, [] { Pokaz(QStringLiteral("a.jpg")); });
    QTRY_COMPARE_WITH_TIMEOUT(odpowiadacz.Teksty.size(), 1, 10000);

    const QString tekst = odpowiadacz.Teksty.first();
    QVERIFY2(tekst.contains(g_kopia), qPrintable(tekst));
    QVERIFY2(tekst.endsWith(QStringLiteral(".\n\nPress OK to ignore and risk data corruption.\n"
                                           "Press Cancel to kill the program.")),
             qPrintable(tekst));
    QCOMPARE(odpowiadacz.Tytuly.first(), QCoreApplication::applicationName());
    // The picture and its name stay, and the presentation goes on: locked, and the word on its way.
    QCOMPARE(FOperacje->Image1->RozmiarObrazu(), QSize(40, 30));
    QVERIFY(!FOperacje->PNazwa->isHidden());
    QCOMPARE(FOperacje->PNazwa->text(), QStringLiteral("a"));
    QVERIFY(JestDzwiek);
    QCOMPARE(Pudlo->NazwaPliku, Katalog() + QStringLiteral("a.wav"));
    QVERIFY(slowo.wait(3000));
    if (przypadek == QLatin1String("katalog") || przypadek == QLatin1String("tylko-do-odczytu"))
        // The recording itself reads well: the word is heard from the player's own copy.
        QCOMPARE(Tresc(KopiaTemp()), Tresc(Katalog() + QStringLiteral("a.wav")));
    else
        // Nothing to copy into TEMP either: the player beeps and keeps no copy.
        QVERIFY(!QFile::exists(KopiaTemp()));
    // The lock ends on time, and Next works.
    QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 3000);
#ifdef Q_OS_WIN
    // Wine takes about 2 s to show the report's box: the word comes that late, and the lock
    // takes one more pass to give it its time.
    QVERIFY(odblokowanie.count() >= 1);
#else
    QCOMPARE(odblokowanie.count(), 1);
#endif
    QVERIFY(!FOperacje->Timer1->isActive());
    QVERIFY(FOperacje->BGrajAgain->isEnabled());
    // No temporary file is left behind, and what was there stays.
    QCOMPARE(Wpisy(zasoby), przed);
    if (przypadek == QLatin1String("katalog"))
        QCOMPARE(Tresc(zasoby + QLatin1Char('/') + g_kopia + QStringLiteral("/w_srodku.txt")), QByteArray("zostaje"));
    // OK in the report: the program goes on.
    QVERIFY(FOperacje->isEnabled());

    // The next picture's copy fails too where the folder is at fault, and is not reported again.
    QTimer::singleShot(0, FOperacje, [] { Pokaz(QStringLiteral("b.jpg")); });
    QVERIFY(slowo.wait(3000));
    if (przypadek != QLatin1String("nieczytelne") && przypadek != QLatin1String("potok"))
        QCOMPARE(Tresc(KopiaTemp()), Tresc(Katalog() + QStringLiteral("b.wav")));
    QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 3000);
    QCOMPARE(odpowiadacz.Teksty.size(), 1);
}

void TestPrezentacja::bladPrzyStarcie_data()
{
    QTest::addColumn<QString>("przypadek");
    QTest::newRow("pierwszego nagrania nie da się skopiować") << "kopia";
    QTest::newRow("żaden obrazek się nie wczytuje") << "obrazki";
    QTest::newRow("dźwięk wyłączony") << "cisza";
}

void TestPrezentacja::bladPrzyStarcie()
{
    QFETCH(QString, przypadek);
    TProgram program({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")},
                     {QStringLiteral("a.wav"), QStringLiteral("b.wav")});
    const QString zasoby = program.Zasoby();
    std::optional<TBezPrzywilejow> bezPrzywilejow;
    auto sprzatanie = qScopeGuard([&] {
        bezPrzywilejow.reset();
        QFile::setPermissions(zasoby, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (przypadek == QLatin1String("kopia")) {
        QVERIFY(QFile::setPermissions(zasoby, QFile::ReadOwner | QFile::ExeOwner));
        bezPrzywilejow.emplace();
        if (!bezPrzywilejow->Dziala())
            QSKIP("running as root without a way to give up its capabilities: the mode bits would not stop it");
    } else if (przypadek == QLatin1String("obrazki")) {
        QVERIFY(Zapisz(zasoby + QStringLiteral("/a.jpg"), "nie obrazek"));
        QVERIFY(Zapisz(zasoby + QStringLiteral("/b.jpg"), "nie obrazek"));
    } else {
        FParametry->CBGlos->setChecked(false);
    }
    FParametry->RBAlph->setChecked(true);
    TOdpowiadacz odpowiadacz;
    QSignalSpy odblokowanie(FOperacje->Timer1, &QTimer::timeout);

    FOperacje->show();

    QVERIFY(Zablokowane());
    QVERIFY(odblokowanie.wait(3000));
    QVERIFY(FOperacje->BDalej->isEnabled());
    QVERIFY(FOperacje->BGrajAgain->isEnabled());
    QCOMPARE(odpowiadacz.Teksty.size(), przypadek == QLatin1String("kopia") ? 1 : 0);
    // Next works.
    FOperacje->BDalej->click();
    QCOMPARE(FOperacje->FileListBox1->ItemIndex(), 1);
    if (przypadek == QLatin1String("kopia")) {
        QVERIFY(Zablokowane());
        QSignalSpy slowo(FOperacje->TimerOpozniacz, &QTimer::timeout);
        QVERIFY(slowo.wait(3000));
        QCOMPARE(Tresc(KopiaTemp()), Tresc(zasoby + QStringLiteral("/b.wav")));
        QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 3000);
        QCOMPARE(odpowiadacz.Teksty.size(), 1);
    }
}

void TestPrezentacja::katalogTylkoDoOdczytu()
{
    const QStringList obrazki{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
    TProgram program(obrazki, {QStringLiteral("a.wav"), QStringLiteral("b.wav"), QStringLiteral("c.wav")});
    const QString zasoby = program.Zasoby();
    ZapiszWav(zasoby, QStringLiteral("b.wav"), 660.0);
    ZapiszWav(zasoby, QStringLiteral("c.wav"), 880.0);
    auto sprzatanie = qScopeGuard(
        [&] { QFile::setPermissions(zasoby, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    QVERIFY(QFile::setPermissions(zasoby, QFile::ReadOwner | QFile::ExeOwner));
    TBezPrzywilejow bezPrzywilejow;
    if (!bezPrzywilejow.Dziala())
        QSKIP("running as root without a way to give up its capabilities: the mode bits would not stop it");
    TOdpowiadacz odpowiadacz;
    QSignalSpy slowo(FOperacje->TimerOpozniacz, &QTimer::timeout);

    // Every word is heard, and the report shows once for the folder.
    for (int runda = 0; runda < 2; ++runda) {
        for (const QString &obrazek : obrazki) {
            const QString nagranie = Katalog() + RdzenNazwy(obrazek) + QStringLiteral(".wav");
            const int przed = slowo.count();
            QTimer::singleShot(0, FOperacje, [obrazek] { Pokaz(obrazek); });
            QTRY_COMPARE_WITH_TIMEOUT(slowo.count(), przed + 1, 3000);
            QCOMPARE(Pudlo->NazwaPliku, nagranie);
            QCOMPARE(Tresc(KopiaTemp()), Tresc(nagranie));
            QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 3000);
        }
        QCOMPARE(odpowiadacz.Teksty.size(), runda + 1);
        // The folder bound again: its failure is the user's news once more.
        FParametry->DEKatalog->setText(zasoby + QDir::separator());
        QCOMPARE(FOperacje->FileListBox1->Count(), obrazki.size());
    }
    QVERIFY(!QFile::exists(zasoby + QLatin1Char('/') + g_kopia));
}

void TestPrezentacja::obrazekKopii_data()
{
    QTest::addColumn<QString>("obrazekKopii");
    QTest::newRow("kopia_ansii.jpg") << "kopia_ansii.jpg";
    QTest::newRow("KOPIA_ANSII.JPG") << "KOPIA_ANSII.JPG";
}

void TestPrezentacja::obrazekKopii()
{
    QFETCH(QString, obrazekKopii);
    QStringList obrazki{obrazekKopii};
    QStringList nagrania;
    for (int i = 0; i < 10; ++i) {
        obrazki << QStringLiteral("inny%1.jpg").arg(i);
        nagrania << QStringLiteral("inny%1.wav").arg(i);
    }
    TProgram program(obrazki, nagrania);
    // The pair's own recording, a tone no other picture has.
    const QString wlasne = ZapiszWav(program.Zasoby(), g_kopia, 1234.0, 500);
    const QByteArray przed = Tresc(wlasne);
    FParametry->CBGlos->setChecked(false);

    for (int i = 0; i < 10; ++i)
        Pokaz(QStringLiteral("inny%1.jpg").arg(i));

    QCOMPARE(Tresc(wlasne), przed);
    if (obrazekKopii == g_kopia.left(11) + QStringLiteral(".jpg")) {
        // And the pair plays its own word.
        FParametry->CBGlos->setChecked(true);
        QSignalSpy slowo(FOperacje->TimerOpozniacz, &QTimer::timeout);
        Pokaz(obrazekKopii);
        QVERIFY(slowo.wait(3000));
        QCOMPARE(Tresc(KopiaTemp()), przed);
    }
}

void TestPrezentacja::nazwaZBajtow_data()
{
    QTest::addColumn<QByteArray>("rdzen");
    QTest::addColumn<QString>("napis");
    // "żaba" as an archive made on Windows leaves it: CP1250, where ż is the byte 0xBF.
    QTest::newRow("bajt spoza UTF-8") << QByteArray("\xBF" "aba")
                                      << QString(QChar::ReplacementCharacter) + QStringLiteral("aba");
    // Valid UTF-8 that a decoder of texts drops: a byte-order mark first, as a program that writes
    // one leaves a typed name.
    QTest::newRow("znak BOM na początku") << QByteArray("\xEF\xBB\xBF" "kot")
                                          << QString(QChar(QChar::ByteOrderMark)) + QStringLiteral("kot");
}

void TestPrezentacja::nazwaZBajtow()
{
#ifndef Q_OS_UNIX
    QSKIP("file names are UTF-16 here");
#else
    QFETCH(QByteArray, rdzen);
    QFETCH(QString, napis);
    if (!PlikiJpgWidziNazwyBezKodowania)
        QSKIP("the portable listing decodes names by Qt's rule");
    TProgram program({QStringLiteral("a.jpg")});
    const QString zasoby = program.Zasoby();
    const QByteArray katalog = QFile::encodeName(zasoby) + '/';
    const QString jpg = ZapiszJpeg(zasoby, QStringLiteral("tmp.jpg"), QSize(50, 20));
    const QString wav = ZapiszWav(zasoby, QStringLiteral("tmp.wav"), 990.0);
    const QByteArray trescWav = Tresc(wav);
    // Qt cannot name these files to remove them with their directory.
    auto sprzatanie = qScopeGuard([&] {
        ::unlink((katalog + rdzen + ".jpg").constData());
        ::unlink((katalog + rdzen + ".wav").constData());
    });
    QCOMPARE(::rename(QFile::encodeName(jpg).constData(), (katalog + rdzen + ".jpg").constData()), 0);
    QCOMPARE(::rename(QFile::encodeName(wav).constData(), (katalog + rdzen + ".wav").constData()), 0);
    // Bound again, so that the catalogue lists what is there now.
    FParametry->DEKatalog->setText(zasoby + QLatin1Char('/'));
    QCOMPARE(FOperacje->FileListBox1->Count(), 2);
    QString nazwa;
    for (int i = 0; i < 2; ++i)
        if (FOperacje->FileListBox1->Items(i) != QLatin1String("a.jpg"))
            nazwa = FOperacje->FileListBox1->Items(i);
    QCOMPARE(BajtyNazwy(nazwa), rdzen + ".jpg");
    FParametry->CBNazwy->setChecked(true);
    FParametry->CBGlos->setChecked(true);
    QSignalSpy slowo(FOperacje->TimerOpozniacz, &QTimer::timeout);

    Pokaz(nazwa);

    // Shown, its word written as the name is listed (a replacement character where a byte did not
    // decode), and paired.
    QCOMPARE(FOperacje->Image1->RozmiarObrazu(), QSize(50, 20));
    QCOMPARE(FOperacje->PNazwa->text(), napis);
    const QModelIndex wpis = FOperacje->FileListBox1->model()->index(FOperacje->FileListBox1->ItemIndex(), 0);
    QCOMPARE(wpis.data().toString(), napis + QStringLiteral(".jpg"));
    QVERIFY(JestDzwiek);
    QCOMPARE(Tresc(zasoby + QLatin1Char('/') + g_kopia), trescWav);
    QVERIFY(slowo.wait(3000));
    QCOMPARE(Tresc(KopiaTemp()), trescWav);
    // The pair is still there under its own bytes.
    QCOMPARE(::access((katalog + rdzen + ".jpg").constData(), R_OK), 0);
    QCOMPARE(::access((katalog + rdzen + ".wav").constData(), R_OK), 0);
#endif
}

void TestPrezentacja::kopiaNaSiebie()
{
    TProgram program({QStringLiteral("a.jpg"), QStringLiteral("kopia_ansii.jpg")});
    const QString nagranie = ZapiszWav(program.Zasoby(), g_kopia, 660.0, 400);
    const QByteArray przed = Tresc(nagranie);
    QVERIFY(przed.size() > 1000);
    const QStringList wpisy = Wpisy(program.Zasoby());
    QSignalSpy slowo(FOperacje->TimerOpozniacz, &QTimer::timeout);

    // The picture's own recording is the copy's name: copied onto itself, twice.
    Pokaz(QStringLiteral("kopia_ansii.jpg"));
    QVERIFY(JestDzwiek);
    QCOMPARE(Tresc(nagranie), przed);
    QVERIFY(slowo.wait(3000));
    QCOMPARE(Pudlo->NazwaPliku, Katalog() + g_kopia);
    QCOMPARE(Tresc(KopiaTemp()), przed);
    Pokaz(QStringLiteral("kopia_ansii.jpg"));
    QCOMPARE(Tresc(nagranie), przed);
    QCOMPARE(Wpisy(program.Zasoby()), wpisy);
}

void TestPrezentacja::dowiazanie_data()
{
    QTest::addColumn<bool>("celIstnieje");
    QTest::newRow("dowiązanie do cudzego pliku") << true;
    QTest::newRow("dowiązanie do nieistniejącej nazwy") << false;
}

void TestPrezentacja::dowiazanie()
{
    QFETCH(bool, celIstnieje);
    TProgram program({QStringLiteral("a.jpg")}, {QStringLiteral("a.wav")});
    QTemporaryDir obcy;
    const QString cel = obcy.filePath(QStringLiteral("cudzy.wav"));
    const QByteArray cudze("cudze dane, nie ruszać");
    if (celIstnieje)
        QVERIFY(Zapisz(cel, cudze));
    const QString kopia = program.Zasoby() + QLatin1Char('/') + g_kopia;
    QVERIFY(QFile::link(cel, kopia));

    Pokaz(QStringLiteral("a.jpg"));

    // The link itself is replaced; nothing is written through it.
    QVERIFY(!QFileInfo(kopia).isSymLink());
    QCOMPARE(Tresc(kopia), Tresc(program.Zasoby() + QStringLiteral("/a.wav")));
    if (celIstnieje)
        QCOMPARE(Tresc(cel), cudze);
    else
        QVERIFY(!QFile::exists(cel));
}

void TestPrezentacja::zleObrazki_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<double>("ulamek");

    QTest::newRow("plik zerobajtowy") << "pusty" << 0.0;
    QTest::newRow("ucięty JPEG, zostało 10%") << "uciety" << 0.1;
    QTest::newRow("ucięty JPEG, zostało 50%") << "uciety" << 0.5;
    QTest::newRow("ucięty JPEG, zostało 95%") << "uciety" << 0.95;
    QTest::newRow("ucięty JPEG, sam nagłówek") << "naglowek" << 0.0;
    QTest::newRow("PNG nazwany .jpg") << "png" << 0.0;
    QTest::newRow("tekst nazwany .jpg") << "tekst" << 0.0;
    QTest::newRow("nagłówek zapowiada 65000x65000") << "olbrzym" << 65000.0;
    // Qt's own limit would let this one through, into a 100 MB picture of grey.
    QTest::newRow("nagłówek zapowiada 40000x40000") << "olbrzym" << 40000.0;
    QTest::newRow("nieczytelny (tryb 000)") << "nieczytelny" << 0.0;
    QTest::newRow("usunięty po odczycie katalogu") << "usuniety" << 0.0;
    QTest::newRow("potok nazwany w jego miejscu po odczycie katalogu") << "potok" << 0.0;
}

void TestPrezentacja::zleObrazki()
{
    QFETCH(QString, rodzaj);
    QFETCH(double, ulamek);

    // Both pictures are in the catalogue; x.jpg is spoilt after the scan, and has a recording of
    // its own, so that a presentation that went on would lock, copy and play.
    TProgram program({QStringLiteral("a.jpg"), QStringLiteral("x.jpg")});
    const QString zasoby = program.Zasoby();
    const QString x = zasoby + QStringLiteral("/x.jpg");
    ZapiszWav(zasoby, QStringLiteral("x.wav"), 880.0);

    // The previous picture, shown silently.
    FParametry->CBGlos->setChecked(false);
    Pokaz(QStringLiteral("a.jpg"));
    const qint64 poprzedni = FOperacje->Image1->Obraz().cacheKey();
    QVERIFY(!FOperacje->Image1->Obraz().isNull());
    FParametry->CBGlos->setChecked(true);
    FParametry->CBNazwy->setChecked(true);
    FOperacje->PNazwa->setText(QStringLiteral("a"));
    FOperacje->PNazwa->hide();

    const QByteArray zdjecie = ZdjecieJpeg(QSize(400, 300));
    std::optional<TBezPrzywilejow> bezPrzywilejow;
    if (rodzaj == QLatin1String("pusty")) {
        QVERIFY(Zapisz(x, QByteArray()));
    } else if (rodzaj == QLatin1String("uciety")) {
        QVERIFY(Zapisz(x, zdjecie.left(int(zdjecie.size() * ulamek))));
    } else if (rodzaj == QLatin1String("naglowek")) {
        QVERIFY(Zapisz(x, zdjecie.left(zdjecie.indexOf("\xFF\xDA"))));
    } else if (rodzaj == QLatin1String("png")) {
        QVERIFY(QImage(QSize(40, 30), QImage::Format_RGB32).save(x, "PNG"));
    } else if (rodzaj == QLatin1String("tekst")) {
        QVERIFY(Zapisz(x, "To nie jest obrazek.\n"));
    } else if (rodzaj == QLatin1String("olbrzym")) {
        // The frame header gives height and width, 16 bits each, 5 bytes after its marker.
        QByteArray olbrzym = zdjecie;
        const int sof = olbrzym.indexOf("\xFF\xC0");
        QVERIFY(sof > 0);
        const int bok = int(ulamek);
        olbrzym[sof + 5] = char(bok >> 8);
        olbrzym[sof + 6] = char(bok & 0xFF);
        olbrzym[sof + 7] = char(bok >> 8);
        olbrzym[sof + 8] = char(bok & 0xFF);
        QVERIFY(Zapisz(x, olbrzym));
        QImageReader naglowek(x, "jpeg");
        QCOMPARE(naglowek.size(), QSize(bok, bok));
    } else if (rodzaj == QLatin1String("nieczytelny")) {
#ifdef Q_OS_WIN
        QSKIP("no mode bits on Windows: access lists keep readers and writers out");
#endif
        QVERIFY(QFile::setPermissions(x, QFileDevice::Permissions()));
        bezPrzywilejow.emplace();
        if (!bezPrzywilejow->Dziala())
            QSKIP("running as root without a way to give up its capabilities: mode 000 would not stop it");
    } else if (rodzaj == QLatin1String("usuniety")) {
        QVERIFY(QFile::remove(x));
    } else if (rodzaj == QLatin1String("potok")) {
        QVERIFY(QFile::remove(x));
        if (!UtworzPotok(x))
            QSKIP("no named pipes here");
    }
    const bool szczytZerowany = ZerujSzczyt();
    const long przed = PamiecKb("VmHWM");

    Pokaz(QStringLiteral("x.jpg"));

    const long szczyt = PamiecKb("VmHWM");
    bezPrzywilejow.reset();
    QCOMPARE(KatalogObrazkow, Katalog());
    QCOMPARE(FOperacje->Image1->Obraz().cacheKey(), poprzedni);
    QCOMPARE(FOperacje->Image1->RozmiarObrazu(), QSize(40, 30));
    QVERIFY(FOperacje->PNazwa->isHidden());
    QCOMPARE(FOperacje->PNazwa->text(), QStringLiteral("a"));
    QVERIFY(!JestDzwiek);
    QVERIFY(Odblokowane());
    QVERIFY(!FOperacje->Timer1->isActive());
    QVERIFY(!FOperacje->TimerOpozniacz->isActive());
    QVERIFY(Pudlo->NazwaPliku.isEmpty());
    QVERIFY(!QFile::exists(zasoby + QLatin1Char('/') + g_kopia));
    if (szczytZerowany)
        QVERIFY2(szczyt - przed < 64 * 1024,
                 qPrintable(QStringLiteral("peak grew by %1 kB").arg(szczyt - przed)));
}

namespace {

// What was shown and what was played, and when: the player's starts against the picture on
// screen, as a child would hear and see them.
struct TDziennik
{
    struct TPokaz
    {
        qint64 t;
        QString slowo;
    };
    struct TSlowo
    {
        qint64 t;
        QString nagranie;
        QString naEkranie;
        qint64 pokazanyOd;
    };
    QElapsedTimer zegar;
    QVector<TPokaz> pokazy;
    QVector<TSlowo> slowa;
    int powtorki = 0;
    QObject kontekst;

    TDziennik()
    {
        zegar.start();
        // After the window's own handler, which starts the word.
        QObject::connect(FOperacje->TimerOpozniacz, &QTimer::timeout, &kontekst, [this] {
            slowa.append({zegar.elapsed(), Pudlo->NazwaPliku, FOperacje->Image1->accessibleName(),
                          pokazy.isEmpty() ? -1 : pokazy.last().t});
        });
        QObject::connect(FOperacje->BGrajAgain, &QPushButton::clicked, &kontekst, [this] { ++powtorki; });
    }

    // A click on Next, as the button takes it; a picture that came is written down.
    void Dalej()
    {
        const qint64 przed = FOperacje->Image1->Obraz().cacheKey();
        FOperacje->BDalej->click();
        if (FOperacje->Image1->Obraz().cacheKey() != przed)
            pokazy.append({zegar.elapsed(), FOperacje->Image1->accessibleName()});
    }

    // Each word is the word of the picture on screen, comes at least 700 ms after that picture,
    // and has 700 ms before another picture comes over it; nothing was replayed.
    QString Bledy() const
    {
        QStringList bledy;
        for (const TSlowo &s : slowa) {
            const QString slowo = QFileInfo(s.nagranie).completeBaseName();
            if (slowo != s.naEkranie)
                bledy << QStringLiteral("word %1 at %2 ms over picture %3").arg(slowo).arg(s.t).arg(s.naEkranie);
            if (s.t - s.pokazanyOd < 700)
                bledy << QStringLiteral("word %1 at %2 ms, %3 ms after its picture").arg(slowo).arg(s.t).arg(s.t - s.pokazanyOd);
            for (const TPokaz &p : pokazy)
                if (p.t >= s.t && p.t < s.t + 700)
                    bledy << QStringLiteral("picture %1 at %2 ms, %3 ms after word %4").arg(p.slowo).arg(p.t).arg(p.t - s.t).arg(slowo);
        }
        if (powtorki > 0)
            bledy << QStringLiteral("%1 replays").arg(powtorki);
        return bledy.join(QLatin1String("; "));
    }
};

} // namespace

void TestPrezentacja::spoznioneZegary_data()
{
    QTest::addColumn<int>("zastojMs");
    QTest::addColumn<bool>("slowoUzbrojonePozniej");
    // The GUI thread held up past the unlock: the word's tick and the unlock come in one pass
    // of the event loop, the word first.
    QTest::newRow("oba zegary w jednym przebiegu") << 1600 << false;
    // The copy of the recording took longer than the word's delay (a disk busy with a build):
    // the word's timer was armed that much later, and its tick comes after the unlock's.
    QTest::newRow("słowo uzbrojone po blokadzie") << 800 << true;
}

// A machine busy with other work runs the timers late. A click that waited in the queue is
// taken at the first moment the unlock allows; it must neither show the next picture under the
// word nor start the next picture's word at once.
void TestPrezentacja::spoznioneZegary()
{
    QFETCH(int, zastojMs);
    QFETCH(bool, slowoUzbrojonePozniej);
    TProgram program({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")},
                     {QStringLiteral("a.wav"), QStringLiteral("b.wav"), QStringLiteral("c.wav")});
    FParametry->CBGlos->setChecked(true);
    FParametry->RBAlph->setChecked(true);
    TDziennik dziennik;
    dziennik.Dalej();
    QCOMPARE(FOperacje->Image1->accessibleName(), QStringLiteral("a"));
    QVERIFY(FOperacje->TimerOpozniacz->isActive());

    // The stall itself, not a wait: nothing of the event loop runs.
    QThread::msleep(zastojMs);
    if (slowoUzbrojonePozniej) {
        FOperacje->TimerOpozniacz->stop();
        FOperacje->TimerOpozniacz->start();
    }
    bool klik = false;
    QObject::connect(FOperacje->Timer1, &QTimer::timeout, &dziennik.kontekst, [&] {
        if (!klik && FOperacje->BDalej->isEnabled()) {
            klik = true;
            dziennik.Dalej();
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(klik, 5000);
    // The next picture's word and lock run to their end.
    QTRY_VERIFY_WITH_TIMEOUT(!FOperacje->Timer1->isActive() && !FOperacje->TimerOpozniacz->isActive(), 5000);

    QVERIFY2(dziennik.Bledy().isEmpty(), qPrintable(dziennik.Bledy()));
    QCOMPARE(dziennik.pokazy.size(), 2);
    QCOMPARE(dziennik.slowa.size(), 2);
    QCOMPARE(FOperacje->Timer1->interval(), 1500);
}

// Next clicked every 1.7 s from outside the GUI thread, as a hand would, over pictures that
// cannot be loaded mixed with good ones, while both cores are kept busy by threads of the
// test's own: every word is the word of the picture on screen, and none comes unasked.
void TestPrezentacja::pracaPodObciazeniem()
{
    if (qEnvironmentVariableIsSet("ZOBRILO_OBCIAZENIE_OSOBNO"))
        QSKIP("run alone, as the test prezentacja_obciazenie");
    QStringList obrazki, nagrania;
    for (int i = 0; i < 10; ++i) {
        obrazki << QStringLiteral("p%1.jpg").arg(i);
        nagrania << QStringLiteral("p%1.wav").arg(i);
    }
    TProgram program(obrazki, nagrania);
    for (int i = 0; i < 10; ++i) {
        if (i % 3 == 1)
            QVERIFY(Zapisz(program.Zasoby() + QStringLiteral("/p%1.jpg").arg(i), "To nie jest obrazek.\n"));
        else
            ZapiszJpeg(program.Zasoby(), QStringLiteral("p%1.jpg").arg(i), QSize(2400, 1800), QColor(20 * i, 100, 200));
    }
    FParametry->CBGlos->setChecked(true);

    // Threads of the test's own, which end with it whatever happens, on every system.
    std::atomic<bool> dosc{false};
    std::vector<std::thread> obciazenie;
    auto sprzatanie = qScopeGuard([&] {
        dosc = true;
        for (std::thread &t : obciazenie)
            t.join();
    });
    for (int i = 0; i < 3; ++i)
        obciazenie.emplace_back([&dosc] {
            while (!dosc.load(std::memory_order_relaxed)) {
            }
        });

    TDziennik dziennik;
    constexpr int Klikniec = 18;
    std::atomic<int> klikniete{0};
    std::atomic<bool> koniec{false};
    std::thread reka([&] {
        for (int i = 0; i < Klikniec && !koniec; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1700));
            QMetaObject::invokeMethod(
                &dziennik.kontekst,
                [&] {
                    dziennik.Dalej();
                    ++klikniete;
                },
                Qt::QueuedConnection);
        }
    });
    auto zatrzymanie = qScopeGuard([&] {
        koniec = true;
        reka.join();
    });
    QTRY_VERIFY_WITH_TIMEOUT(klikniete == Klikniec, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!FOperacje->Timer1->isActive() && !FOperacje->TimerOpozniacz->isActive(), 10000);

    QVERIFY2(dziennik.Bledy().isEmpty(), qPrintable(dziennik.Bledy()));
    QVERIFY(!dziennik.pokazy.isEmpty());
    qInfo("%d clicks: %d pictures shown, %d words", Klikniec, int(dziennik.pokazy.size()), int(dziennik.slowa.size()));
}

int main(int argc, char **argv)
{
    // The error report belongs to the program's own application object, so these tests run
    // under it rather than under the plain one that QTEST_MAIN would make.
    TAplikacja aplikacja(argc, argv);
    aplikacja.setAttribute(Qt::AA_Use96Dpi, true);
    TestPrezentacja test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_prezentacja.moc"
