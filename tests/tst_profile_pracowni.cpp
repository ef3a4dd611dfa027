// The workshop's children: profiles added, renamed and removed through the window's own widgets
// (their files in temporary XDG folders, the trash among them), the options saved as they change
// and read back, the log view and its exports on sittings written at run time, and the start of
// the viewer: a script takes the viewer's place in a folder of the test's own (the window's
// katalogProgramu), so that the real detached start runs and the arguments it received are read.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QComboBox>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTest>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include "podstawa/jezyk.h"
#include "profil/dziennik.h"
#include "profil/nazwa_profilu.h"
#include "profil/tprofil.h"
#include "profil/zestaw.h"
#include "testutil.h"
#include "workshop/eksport_dziennika.h"
#include "workshop/tmodelslow.h"
#include "workshop/udzieci.h"
#include "workshop/upracownia.h"
#include "workshop/uruchomienie.h"
#include "workshop/wykres_sesji.h"

namespace {

// A log line at a given second after 2026-03-02 10:00 (+01:00), in the log's own format.
QByteArray Wiersz(int sekunda, const char *zdarzenie, const QString &obrazek = {}, const char *wartosc = "")
{
    const QDateTime czas = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::OffsetFromUTC, 3600).addSecs(sekunda);
    return CzasDziennika(czas).toUtf8() + '\t' + zdarzenie + '\t' + PoleDziennika(obrazek).toUtf8() + '\t' + wartosc + '\n';
}

QByteArray Sesja(const QList<QByteArray> &wiersze)
{
    QByteArray tresc = QByteArray(NaglowekDziennika) + '\n';
    for (const QByteArray &w : wiersze)
        tresc += w;
    return tresc;
}

// A word with the characters a CSV must quote.
const QString Trudne = QStringLiteral("ko,t \"mały\"");

QStringList Wiersze(const QTableWidget *t, int kolumny)
{
    QStringList w;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList komorki;
        for (int k = 0; k < kolumny; ++k)
            komorki << t->item(r, k)->data(Qt::DisplayRole).toString();
        w << komorki.join(QLatin1Char('|'));
    }
    return w;
}

// A page that keeps the texts painted on it and nothing else: what a report or a plot says.
class TZebraneTeksty : public QPaintDevice
{
public:
    QStringList teksty;

    TZebraneTeksty() : m_silnik(&teksty) {}
    QPaintEngine *paintEngine() const override { return &m_silnik; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 794;   // A4 at 96 dpi
        case PdmHeight: return 1123;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class TSilnik : public QPaintEngine
    {
    public:
        explicit TSilnik(QStringList *teksty) : m_teksty(teksty) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &, const QTextItem &tekst) override { *m_teksty << tekst.text(); }
        Type type() const override { return User; }

    private:
        QStringList *m_teksty;
    };
    mutable TSilnik m_silnik;
};

} // namespace

class TestProfilePracowni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void zlaNazwa_data();
    void zlaNazwa();
    void dodajZmienUsun();
    void jednoImie();
    void opcje_data();
    void opcje();
    void katalogIZlyPlik();
    void zmianyZZewnatrz();
    void widokDziennika();
    void eksportCsv();
    void eksportPdf_data();
    void eksportPdf();
    void eksportNaPelnyDysk_data();
    void eksportNaPelnyDysk();
    void csvBezFormul_data();
    void csvBezFormul();
    void zegarCofnietyWWidoku();
    void wykresKazdejSesji();
    void stanySlow();
    void widokGlosek();
    void eksportGlosek();
    void katalogEksportu();
    void uruchomienie_data();
    void uruchomienie();
    void poAngielsku();
    void zestawDziecka_data();
    void zestawDziecka();
    void zestawBezKatalogu();
    void dziennikZestawu();
    // Last: Qt's own texts made after a translation was installed keep it.
    void liczbyWJezyku_data();
    void liczbyWJezyku();

private:
    void OtworzOkno();
    template<typename T>
    T *W(const char *nazwa)
    {
        T *w = m_dzieci->findChild<T *>(QLatin1String(nazwa));
        if (!w)
            qFatal("no widget %s", nazwa);
        return w;
    }
    QStringList Lista();
    QString Komunikat() { return W<QLabel>("LKomunikat")->text(); }
    void Dodaj(const QString &imie);
    void DziennikOli();
    void ProbyOli();

    std::unique_ptr<QTemporaryDir> m_dom;
    std::unique_ptr<TZmienna> m_home, m_konfiguracja, m_dane;
    std::unique_ptr<TFPracownia> m_okno;
    TFDzieci *m_dzieci = nullptr;
};

void TestProfilePracowni::init()
{
    m_dom = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dom->isValid());
    // The trash is $XDG_DATA_HOME/Trash when the file is on the home's disk: all three here.
    m_home = std::make_unique<TZmienna>("HOME", m_dom->path());
    m_konfiguracja = std::make_unique<TZmienna>("XDG_CONFIG_HOME", m_dom->filePath(QStringLiteral("konfiguracja")));
    m_dane = std::make_unique<TZmienna>("XDG_DATA_HOME", m_dom->filePath(QStringLiteral("dane")));
    QVERIFY(QDir().mkpath(m_dom->filePath(QStringLiteral("dane"))));
    OtworzOkno();
}

void TestProfilePracowni::cleanup()
{
    m_okno.reset();
    m_dzieci = nullptr;
    m_dane.reset();
    m_konfiguracja.reset();
    m_home.reset();
    m_dom.reset();
}

// The children's window as the therapist reaches it: the workshop's menu.
void TestProfilePracowni::OtworzOkno()
{
    m_okno = std::make_unique<TFPracownia>();
    m_okno->show();
    QAction *akcja = m_okno->findChild<QAction *>(QStringLiteral("AProfileDzieci"));
    QVERIFY(akcja);
    akcja->trigger();
    m_dzieci = m_okno->Dzieci();
    QVERIFY(m_dzieci);
    QVERIFY(m_dzieci->isVisible());
}

QStringList TestProfilePracowni::Lista()
{
    QStringList nazwy;
    const QListWidget *lista = W<QListWidget>("ListaProfili");
    for (int i = 0; i < lista->count(); ++i)
        nazwy << lista->item(i)->text();
    return nazwy;
}

void TestProfilePracowni::Dodaj(const QString &imie)
{
    W<QLineEdit>("EImie")->setText(imie);
    W<QPushButton>("BDodaj")->click();
}

void TestProfilePracowni::zlaNazwa_data()
{
    QTest::addColumn<QString>("imie");
    QTest::newRow("pusta") << QString();
    QTest::newRow("ukosnik") << QStringLiteral("Ania/Ola");
    QTest::newRow("dwukropek") << QStringLiteral("Ania:2");
    QTest::newRow("dwie-kropki") << QStringLiteral("..");
    QTest::newRow("tabulator") << QStringLiteral("An\tia");
    QTest::newRow("41-znakow") << QString(41, QLatin1Char('a'));
    QTest::newRow("odstep-na-koncu") << QStringLiteral("Ania ");
    QTest::newRow("kropka-na-poczatku") << QStringLiteral(".ukryty");
    QTest::newRow("U+0085") << QStringLiteral("An\u0085ia");
    QTest::newRow("U+2028") << QStringLiteral("An\u2028ia");
    QTest::newRow("U+200B") << QStringLiteral("An\u200bia");
    QTest::newRow("CONIN$") << QStringLiteral("CONIN$");
    QTest::newRow("COM¹") << QStringLiteral("COM\u00b9");
}

// A name that cannot be a file's: the window says why, as the profile's rules word it, and makes
// no file.
void TestProfilePracowni::zlaNazwa()
{
    QFETCH(QString, imie);
    Dodaj(imie);
    QCOMPARE(Komunikat(), BladNazwyProfilu(imie));
    QVERIFY(!Komunikat().isEmpty());
    QVERIFY(QDir(KatalogProfili()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QVERIFY(Lista().isEmpty());
    QVERIFY(!W<QPushButton>("BUruchom")->isEnabled());
}

void TestProfilePracowni::dodajZmienUsun()
{
    // While it is typed, a bad name is named at once.
    QTest::keyClicks(W<QLineEdit>("EImie"), QStringLiteral("Ja/"));
    QCOMPARE(Komunikat(), BladNazwyProfilu(QStringLiteral("Ja/")));

    // A new child begins with the folder open in the workshop.
    QTemporaryDir obrazki;
    m_okno->OtworzKatalog(obrazki.path());
    W<QLineEdit>("EImie")->clear();
    QTest::keyClicks(W<QLineEdit>("EImie"), QStringLiteral("Sta"));
    QTest::sendKeyEvent(QTest::Click, W<QLineEdit>("EImie"), Qt::Key_unknown, QStringLiteral("ś"), Qt::NoModifier);
    W<QPushButton>("BDodaj")->click();
    QVERIFY(QFileInfo(PlikProfilu(QStringLiteral("Staś"))).isFile());
    TProfil profil;
    QCOMPARE(CzytajProfil(QStringLiteral("Staś"), profil), TOdczytProfilu::Odczytany);
    QCOMPARE(profil.opcje.katalog, QDir::toNativeSeparators(obrazki.path()));
    QCOMPARE(m_dzieci->Wybrany(), QStringLiteral("Staś"));

    Dodaj(QStringLiteral("ania"));
    QCOMPARE(Lista(), (QStringList{QStringLiteral("ania"), QStringLiteral("Staś")}));
    // One child under two cases would be one file on Windows.
    Dodaj(QStringLiteral("ANIA"));
    QVERIFY2(Komunikat().contains(QStringLiteral("już jest")), qPrintable(Komunikat()));
    QCOMPARE(NazwyProfili().size(), 2);

    // A rename takes the log along; a bad new name moves nothing.
    m_dzieci->Wybierz(QStringLiteral("ania"));
    QVERIFY(QDir().mkpath(KatalogDziennika(QStringLiteral("ania"))));
    QVERIFY(Zapisz(KatalogDziennika(QStringLiteral("ania")) + QStringLiteral("/s.tsv"), Sesja({Wiersz(0, "koniec")})));
    W<QLineEdit>("EImie")->setText(QStringLiteral("O|la"));
    W<QPushButton>("BZmienImie")->click();
    QCOMPARE(Komunikat(), BladNazwyProfilu(QStringLiteral("O|la")));
    QVERIFY(QFileInfo(PlikProfilu(QStringLiteral("ania"))).isFile());
    W<QLineEdit>("EImie")->setText(QStringLiteral("Ola"));
    W<QPushButton>("BZmienImie")->click();
    QCOMPARE(Lista(), (QStringList{QStringLiteral("Ola"), QStringLiteral("Staś")}));
    QCOMPARE(m_dzieci->Wybrany(), QStringLiteral("Ola"));
    QVERIFY(!QFileInfo::exists(PlikProfilu(QStringLiteral("ania"))));
    QVERIFY(!QFileInfo::exists(KatalogDziennika(QStringLiteral("ania"))));
    QVERIFY(QFileInfo(KatalogDziennika(QStringLiteral("Ola")) + QStringLiteral("/s.tsv")).isFile());

    // Removal asks first; Cancel keeps everything.
    {
        TOdpowiadacz nie(QMessageBox::Cancel);
        W<QPushButton>("BUsun")->click();
        QCOMPARE(nie.Teksty.size(), 1);
        QVERIFY2(nie.Teksty.first().contains(QStringLiteral("„Ola”")), qPrintable(nie.Teksty.first()));
    }
    QVERIFY(QFileInfo(PlikProfilu(QStringLiteral("Ola"))).isFile());
    {
        TOdpowiadacz tak;
        W<QPushButton>("BUsun")->click();
        QCOMPARE(tak.Teksty.size(), 1);
    }
    QCOMPARE(Lista(), QStringList{QStringLiteral("Staś")});
    QVERIFY(!QFileInfo::exists(PlikProfilu(QStringLiteral("Ola"))));
    QVERIFY(!QFileInfo::exists(KatalogDziennika(QStringLiteral("Ola"))));
    // Both in the trash, where a mistaken click can be undone.
    const QString kosz = m_dom->filePath(QStringLiteral("dane/Trash/files/"));
    QVERIFY2(QFileInfo(kosz + QStringLiteral("Ola.ini")).isFile(), qPrintable(QDir(kosz).entryList().join(u',')));
    QVERIFY(QFileInfo(kosz + QStringLiteral("Ola/s.tsv")).isFile());
}

// One child, however the name is written: composed or decomposed, in any letter case. A new
// profile is kept composed; adding or renaming onto another child's name in another form is
// refused with that child's name; the child's own other case is a rename.
void TestProfilePracowni::jednoImie()
{
    const QString nfc = QStringLiteral("Sta\u015b"), nfd = QStringLiteral("Stas\u0301");
    Dodaj(nfd);
    QCOMPARE(Lista(), QStringList{nfc});
    QVERIFY(QFileInfo(PlikProfilu(nfc)).isFile());
    QVERIFY(!QFileInfo::exists(PlikProfilu(nfd)));
    QCOMPARE(m_dzieci->Wybrany(), nfc);
    for (const QString &inne : {nfc, nfd, QStringLiteral("STA\u015a"), QStringLiteral("sTAS\u0301")}) {
        Dodaj(inne);
        QCOMPARE(Komunikat(), QStringLiteral("Profil \u201e") + nfc + QStringLiteral("\u201d ju\u017c jest."));
        QCOMPARE(NazwyProfili(), QStringList{nfc});
    }
    Dodaj(QStringLiteral("Ola"));
    m_dzieci->Wybierz(QStringLiteral("Ola"));
    W<QLineEdit>("EImie")->setText(QStringLiteral("STAS\u0301"));
    W<QPushButton>("BZmienImie")->click();
    QCOMPARE(Komunikat(), QStringLiteral("Profil \u201e") + nfc + QStringLiteral("\u201d ju\u017c jest."));
    QCOMPARE(Lista(), (QStringList{QStringLiteral("Ola"), nfc}));
    W<QLineEdit>("EImie")->setText(QStringLiteral("OLA"));
    W<QPushButton>("BZmienImie")->click();
    QCOMPARE(Lista(), (QStringList{QStringLiteral("OLA"), nfc}));
    QCOMPARE(m_dzieci->Wybrany(), QStringLiteral("OLA"));
}

void TestProfilePracowni::opcje_data()
{
    // The control the adult changes (a spin box as NAME=VALUE), the line the file then holds.
    QTest::addColumn<QString>("kontrolka");
    QTest::addColumn<QString>("wiersz");
    QTest::newRow("alfabetycznie") << "RBAlfabetycznie" << "kolejnosc = alfabetycznie";
    QTest::newRow("bez-glosu") << "CBGlos" << "glos = nie";
    QTest::newRow("nazwy") << "CBNazwy" << "nazwy = tak";
    QTest::newRow("bez-plusa") << "CBWielokrotnie" << "wielokrotnie = nie";
    QTest::newRow("lista") << "CBLista" << "lista = tak";
    QTest::newRow("czarny") << "RBCzarny" << "kolor-slowa = czarny";
    QTest::newRow("czerwony") << "RBCzerwony" << "kolor-slowa = czerwony";
    QTest::newRow("zielony") << "RBZielony" << "kolor-slowa = zielony";
    QTest::newRow("male") << "RBMale" << "wielkosc-slowa = 22";
    QTest::newRow("duze") << "RBDuze" << "wielkosc-slowa = 38";
    QTest::newRow("times") << "RBTimesNewRoman" << "kroj-slowa = Times New Roman";
    QTest::newRow("arial-black") << "RBArialBlack" << "kroj-slowa = Arial Black";
    QTest::newRow("pelny-ekran") << "CBPelnyEkran" << "pelny-ekran = tak";
    QTest::newRow("blokada") << "CBBlokada" << "blokada = tak";
    QTest::newRow("bez-dotkniecia") << "CBDotkniecie" << "dotkniecie-powtarza = nie";
    QTest::newRow("skanowanie") << "CBSkanowanie" << "skanowanie = tak";
    QTest::newRow("obrazki") << "SBObrazki=4" << "obrazki = 4";
    QTest::newRow("krok") << "SBKrok=2500" << "krok-skanowania-ms = 2500";
    QTest::newRow("podpowiedzi") << "CBPodpowiedzi=1" << "podpowiedzi = sprobuj";
    QTest::newRow("ocena-prob") << "CBOcenaProb" << "ocena = tak";
    QTest::newRow("nagrywanie-prob") << "CBNagrywanieProb" << "nagrywanie = tak";
}

// Each option is saved as it is changed, and a window opened anew shows it from the file.
void TestProfilePracowni::opcje()
{
    QFETCH(QString, kontrolka);
    QFETCH(QString, wiersz);
    Dodaj(QStringLiteral("Ania"));
    const QByteArray przed = Tresc(PlikProfilu(QStringLiteral("Ania")));
    QVERIFY2(!przed.contains(wiersz.toUtf8() + '\n'), "the default differs");

    const QStringList czesci = kontrolka.split(QLatin1Char('='));
    const QByteArray nazwa = czesci.first().toLatin1();
    bool zaznaczony = false;
    if (czesci.size() == 2 && nazwa.startsWith("CB")) {
        auto *lista = W<QComboBox>(nazwa.constData());
        QCOMPARE(lista->itemText(0), QStringLiteral("bez błędów"));
        QCOMPARE(lista->itemText(1), QStringLiteral("spróbuj, potem pomoc"));
        lista->setCurrentIndex(czesci.at(1).toInt());
    } else if (czesci.size() == 2) {
        W<QSpinBox>(nazwa.constData())->setValue(czesci.at(1).toInt());
    } else {
        auto *przycisk = W<QAbstractButton>(nazwa.constData());
        przycisk->click();
        zaznaczony = przycisk->isChecked();
    }
    const QByteArray po = Tresc(PlikProfilu(QStringLiteral("Ania")));
    QVERIFY2(po.contains(wiersz.toUtf8() + '\n'), po.constData());
    // Only that line changed.
    QCOMPARE(po.split('\n').size(), przed.split('\n').size());

    OtworzOkno();
    m_dzieci->Wybierz(QStringLiteral("Ania"));
    if (czesci.size() == 2 && nazwa.startsWith("CB"))
        QCOMPARE(W<QComboBox>(nazwa.constData())->currentIndex(), czesci.at(1).toInt());
    else if (czesci.size() == 2)
        QCOMPARE(W<QSpinBox>(nazwa.constData())->value(), czesci.at(1).toInt());
    else
        QCOMPARE(W<QAbstractButton>(nazwa.constData())->isChecked(), zaznaczony);
    TProfil profil;
    QCOMPARE(CzytajProfil(QStringLiteral("Ania"), profil), TOdczytProfilu::Odczytany);
    QCOMPARE(m_dzieci->Profil(), profil);
}

// The child's folder, chosen here and opened in the workshop; a file with values out of range is
// shown with the defaults in their place and left as it is until the adult changes something.
void TestProfilePracowni::katalogIZlyPlik()
{
    Dodaj(QStringLiteral("Ania"));
    QTemporaryDir tmp;
    const QString katalog = tmp.filePath(QStringLiteral("obrazki, Ani"));
    QVERIFY(QDir().mkpath(katalog));
    QString pytany;
    m_dzieci->WyborKatalogu = [&](const QString &biezacy) {
        pytany = biezacy;
        return katalog;
    };
    W<QPushButton>("BWybierzKatalog")->click();
    TProfil profil;
    QCOMPARE(CzytajProfil(QStringLiteral("Ania"), profil), TOdczytProfilu::Odczytany);
    QCOMPARE(profil.opcje.katalog, QDir::toNativeSeparators(katalog));
    QCOMPARE(pytany, TProfil::Domyslny().opcje.katalog);
    QCOMPARE(W<QLineEdit>("EKatalog")->text(), QDir::toNativeSeparators(katalog));
    W<QPushButton>("BOtworzWPracowni")->click();
    QCOMPARE(m_okno->Katalog(), QDir::toNativeSeparators(katalog));

    const QByteArray zly = "[opcje]\nwielkosc-slowa = 99\nnazwy = tak\n";
    QVERIFY(Zapisz(PlikProfilu(QStringLiteral("Zly")), zly));
    m_dzieci->OdswiezListe();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("wielkosc-slowa")));
    m_dzieci->Wybierz(QStringLiteral("Zly"));
    QVERIFY(!W<QLabel>("LStanProfilu")->text().isEmpty());
    QVERIFY(W<QRadioButton>("RBSrednie")->isChecked());
    QVERIFY(W<QCheckBox>("CBNazwy")->isChecked());
    QCOMPARE(Tresc(PlikProfilu(QStringLiteral("Zly"))), zly);
    W<QPushButton>("BUruchom")->setFocus();
    W<QCheckBox>("CBLista")->click();
    const QByteArray po = Tresc(PlikProfilu(QStringLiteral("Zly")));
    QVERIFY2(po.contains("wielkosc-slowa = 32\n") && po.contains("nazwy = tak\n") && po.contains("lista = tak\n"), po.constData());
    QVERIFY(W<QLabel>("LStanProfilu")->text().isEmpty());
}

// The viewer makes a profile and saves its options while the workshop is open: the window shows
// the files as they are when the adult comes back to it, and a name being typed stays.
void TestProfilePracowni::zmianyZZewnatrz()
{
    Dodaj(QStringLiteral("Ania"));
    m_okno->activateWindow();
    QTRY_VERIFY(m_okno->isActiveWindow());
    W<QLineEdit>("EImie")->setText(QStringLiteral("Ania2"));
    TProfil zmieniony = TProfil::Domyslny();
    zmieniony.opcje.nazwy = true;
    QVERIFY(ZapiszProfil(QStringLiteral("Ania"), zmieniony));
    {
        // Saved within the same tick as the first save, the file would look unchanged.
        QFile plik(PlikProfilu(QStringLiteral("Ania")));
        QVERIFY(plik.open(QIODevice::ReadWrite));
        QVERIFY(plik.setFileTime(QDateTime::currentDateTime().addSecs(2), QFileDevice::FileModificationTime));
    }
    QVERIFY(ZapiszProfil(QStringLiteral("Bartek"), TProfil::Domyslny()));
    QVERIFY(!W<QCheckBox>("CBNazwy")->isChecked());
    m_dzieci->activateWindow();
    QTRY_VERIFY(W<QCheckBox>("CBNazwy")->isChecked());
    QCOMPARE(Lista(), (QStringList{QStringLiteral("Ania"), QStringLiteral("Bartek")}));
    QCOMPARE(m_dzieci->Wybrany(), QStringLiteral("Ania"));
    QCOMPARE(W<QLineEdit>("EImie")->text(), QStringLiteral("Ania2"));
}

// Two sittings of Ola's: pictures on the first day, a game on the next.
void TestProfilePracowni::DziennikOli()
{
    QVERIFY(ZapiszProfil(QStringLiteral("Ola"), TProfil::Domyslny()));
    const QString katalog = KatalogDziennika(QStringLiteral("Ola"));
    QVERIFY(QDir().mkpath(katalog));
    const QString trudne = Trudne + QStringLiteral(".jpg");
    QVERIFY(Zapisz(katalog + QStringLiteral("/2026-03-02T10-00-00.000.tsv"),
                   Sesja({Wiersz(0, "poczatek", {}, "/Zasoby"), Wiersz(0, "obrazek", QStringLiteral("żaba.jpg"), "start"),
                          Wiersz(3, "powtorz", QStringLiteral("żaba.jpg")), Wiersz(10, "obrazek", trudne, "dalej"),
                          Wiersz(14, "obrazek", QStringLiteral("żaba.jpg"), "wstecz"), Wiersz(95, "koniec")})));
    QVERIFY(Zapisz(katalog + QStringLiteral("/2026-03-03T10-00-00.000.tsv"),
                   Sesja({Wiersz(86400, "pytanie", trudne, "x|y"), Wiersz(86402, "wybor", trudne, "dobrze"),
                          Wiersz(86404, "pytanie", QStringLiteral("żaba.jpg"), "x|y|z"),
                          Wiersz(86405, "wybor", trudne, "zle"), Wiersz(86407, "wybor", QStringLiteral("żaba.jpg"), "dobrze"),
                          Wiersz(86412, "koniec")})));
    m_dzieci->OdswiezListe();
    m_dzieci->Wybierz(QStringLiteral("Ola"));
    W<QTabWidget>("Zakladki")->setCurrentWidget(W<QWidget>("ZakladkaDziennika"));
}

// Two more sittings of Ola's where the adult scored her tries: szafa right, kosz distorted; the
// next day szafa with another sound in its place.
void TestProfilePracowni::ProbyOli()
{
    DziennikOli();
    const QString katalog = KatalogDziennika(QStringLiteral("Ola"));
    QVERIFY(Zapisz(katalog + QStringLiteral("/2026-03-04T10-00-00.000.tsv"),
                   Sesja({Wiersz(2 * 86400, "poczatek", {}, "/Zasoby"), Wiersz(2 * 86400 + 1, "obrazek", QStringLiteral("szafa.jpg"), "start"),
                          Wiersz(2 * 86400 + 3, "proba", QStringLiteral("szafa.jpg"), "prawidlowo"),
                          Wiersz(2 * 86400 + 4, "obrazek", QStringLiteral("kosz.jpg"), "dalej"),
                          Wiersz(2 * 86400 + 6, "proba", QStringLiteral("kosz.jpg"), "deformacja"), Wiersz(2 * 86400 + 9, "koniec")})));
    QVERIFY(Zapisz(katalog + QStringLiteral("/2026-03-05T10-00-00.000.tsv"),
                   Sesja({Wiersz(3 * 86400, "poczatek", {}, "/Zasoby"), Wiersz(3 * 86400 + 1, "obrazek", QStringLiteral("szafa.jpg"), "start"),
                          Wiersz(3 * 86400 + 3, "proba", QStringLiteral("szafa.jpg"), "substytucja"), Wiersz(3 * 86400 + 9, "koniec")})));
    W<QPushButton>("BOdswiez")->click();
}

// What Ola has learned: after DziennikOli's sittings four more of the game, the hard word right at
// once in each (five sittings in a row: mastered), żaba found in the first of them. The log view's
// table and plot, the plot's counts by hand; then the workshop's own table for the child chosen.
void TestProfilePracowni::stanySlow()
{
    DziennikOli();
    const QString katalog = KatalogDziennika(QStringLiteral("Ola"));
    const QString trudne = Trudne + QStringLiteral(".jpg");
    for (int dzien = 2; dzien <= 5; ++dzien) {
        QList<QByteArray> w{Wiersz(dzien * 86400, "pytanie", trudne, "x|y"), Wiersz(dzien * 86400 + 2, "wybor", trudne, "dobrze")};
        if (dzien == 2)
            w << Wiersz(dzien * 86400 + 4, "pytanie", QStringLiteral("żaba.jpg"), "x|y")
              << Wiersz(dzien * 86400 + 5, "wybor", QStringLiteral("żaba.jpg"), "dobrze");
        QVERIFY(Zapisz(katalog + QStringLiteral("/2026-03-0%1T10-00-00.000.tsv").arg(dzien + 2), Sesja(w)));
    }
    W<QPushButton>("BOdswiez")->click();
    W<QPushButton>("BCalyOkres")->click();
    const auto *slowa = W<QTableWidget>("TabelaSlowDziennika");
    const auto stany = [slowa] {
        QStringList w;
        for (int r = 0; r < slowa->rowCount(); ++r)
            w << slowa->item(r, 0)->text() + QLatin1Char('|') + slowa->item(r, 7)->text() + QLatin1Char('|') + slowa->item(r, 8)->text();
        return w;
    };
    QCOMPARE(slowa->horizontalHeaderItem(7)->text(), QStringLiteral("Stan"));
    QCOMPARE(slowa->horizontalHeaderItem(8)->text(), QStringLiteral("Sesje trafione"));
    QCOMPARE(stany(), (QStringList{Trudne + QStringLiteral("|opanowane|5"), QStringLiteral("żaba|w nauce|1")}));
    // Sorted by the state, the word furthest on last.
    W<QTableWidget>("TabelaSlowDziennika")->sortItems(7, Qt::AscendingOrder);
    QCOMPARE(stany(), (QStringList{QStringLiteral("żaba|w nauce|1"), Trudne + QStringLiteral("|opanowane|5")}));
    auto *wykres = W<TWykresStanow>("WykresStanow");
    QVERIFY(!wykres->accessibleName().isEmpty());
    const auto liczby = [wykres] {
        QStringList l;
        for (const TStanyPoSesji &s : wykres->Sesje())
            l << QStringLiteral("%1/%2").arg(s.znane).arg(s.opanowane);
        return l;
    };
    QCOMPARE(liczby(), (QStringList{"0/0", "0/0", "1/0", "1/0", "0/1"}));
    QVERIFY2(wykres->accessibleDescription().contains(QStringLiteral("opanowane 1")), qPrintable(wykres->accessibleDescription()));
    QVERIFY(!wykres->grab().isNull());

    // A period of the last two: the states count what came before it, the sittings found only it.
    W<QDateEdit>("DataOd")->setDate(QDate(2026, 3, 6));
    QCOMPARE(stany(), (QStringList{Trudne + QStringLiteral("|opanowane|2")}));
    QCOMPARE(liczby(), (QStringList{"1/0", "0/1"}));
    // The exports carry them: the CSV's two columns, the report's column and its plot's legend.
    QVERIFY(TabelaSlowCsv(m_dzieci->Tabela()).endsWith(",2,2,2,opanowane,2\r\n"));
    TRaportDziennika raport;
    raport.dziecko = QStringLiteral("Ola");
    raport.slowa = m_dzieci->Tabela();
    raport.stany = m_dzieci->StanyOkresu();
    TZebraneTeksty strona;
    QPainter p(&strona);
    RysujRaport(p, QRectF(0, 0, strona.width(), strona.height()), raport);
    p.end();
    for (const QString &tekst : {QStringLiteral("Stan"), QStringLiteral("opanowane"), QStringLiteral("słowa znane"),
                                 QStringLiteral("słowa opanowane")})
        QVERIFY2(strona.teksty.contains(tekst), qPrintable(tekst + QStringLiteral(" not in: ") + strona.teksty.join(QLatin1Char('|'))));

    // The workshop's table: the columns hidden until a child is chosen, then her states; a word
    // of the folder the game never asked her is new.
    QTemporaryDir obrazki;
    for (const QString &nazwa : {QStringLiteral("żaba.jpg"), QStringLiteral("lis.jpg")})
        QVERIFY(Zapisz(obrazki.filePath(nazwa), "x"));
    m_okno->OtworzKatalog(obrazki.path());
    TModelSlow *model = m_okno->Model();
    auto *tabela = m_okno->findChild<QTableView *>(QStringLiteral("TabelaSlow"));
    QVERIFY(tabela);
    QVERIFY(!tabela->isColumnHidden(TModelSlow::KStan));
    QCOMPARE(model->headerData(TModelSlow::KStan, Qt::Horizontal).toString(), QStringLiteral("Stan: Ola"));
    const auto komorka = [model](const QString &slowo, int kolumna) {
        return model->data(model->index(model->WierszSlowa(slowo), kolumna)).toString();
    };
    QCOMPARE(komorka(QStringLiteral("żaba"), TModelSlow::KStan), QStringLiteral("w nauce"));
    QCOMPARE(komorka(QStringLiteral("żaba"), TModelSlow::KSesjeTrafione), QStringLiteral("1"));
    QCOMPARE(komorka(QStringLiteral("lis"), TModelSlow::KStan), QStringLiteral("nowe"));
    QCOMPARE(komorka(QStringLiteral("lis"), TModelSlow::KSesjeTrafione), QStringLiteral("0"));
    // Another child, who never played: every word new for her.
    Dodaj(QStringLiteral("Ala"));
    m_dzieci->Wybierz(QStringLiteral("Ala"));
    QCOMPARE(model->headerData(TModelSlow::KStan, Qt::Horizontal).toString(), QStringLiteral("Stan: Ala"));
    QCOMPARE(komorka(QStringLiteral("żaba"), TModelSlow::KStan), QStringLiteral("nowe"));
    m_okno->PokazStanyDziecka({});
    QVERIFY(tabela->isColumnHidden(TModelSlow::KStan));
    QVERIFY(komorka(QStringLiteral("żaba"), TModelSlow::KStan).isEmpty());
}

// The sittings, the per-word table and the plot of the chosen period.
void TestProfilePracowni::widokDziennika()
{
    DziennikOli();
    QCOMPARE(W<QDateEdit>("DataOd")->date(), QDate(2026, 3, 2));
    const auto *sesje = W<QTableWidget>("TabelaSesji");
    QCOMPARE(Wiersze(sesje, 6), (QStringList{QStringLiteral("2026-03-02 10:00|1:35|3|1|0|0"),
                                             QStringLiteral("2026-03-03 10:00|0:12|0|0|2|1")}));
    const auto *slowa = W<QTableWidget>("TabelaSlowDziennika");
    QCOMPARE(Wiersze(slowa, 7), (QStringList{Trudne + QStringLiteral("|1|0|4|1|1|1"),
                                             QStringLiteral("żaba|2|1|91|1|0|2")}));
    auto *wykres = W<TWykresSesji>("Wykres");
    QCOMPARE(wykres->Sesje().size(), 2);
    QCOMPARE(wykres->Sesje().at(1).rundyOdRazu, 1);
    QVERIFY(!wykres->grab().isNull());

    // The period: the second day only.
    W<QDateEdit>("DataOd")->setDate(QDate(2026, 3, 3));
    QCOMPARE(sesje->rowCount(), 1);
    QCOMPARE(Wiersze(slowa, 7), (QStringList{Trudne + QStringLiteral("|0|0|0|1|1|1"), QStringLiteral("żaba|0|0|0|1|0|2")}));
    QCOMPARE(wykres->Sesje().size(), 1);
    W<QDateEdit>("DataDo")->setDate(QDate(2026, 3, 1));
    QCOMPARE(sesje->rowCount(), 0);
    QCOMPARE(slowa->rowCount(), 0);
    QVERIFY(!wykres->grab().isNull());
    // A period that ends before it begins is said to be one, and nothing of it is exported.
    const QString podsumowanie = W<QLabel>("LPodsumowanie")->text();
    QVERIFY2(podsumowanie.contains(QStringLiteral("2026-03-03")) && podsumowanie.contains(QStringLiteral("2026-03-01"))
                 && !podsumowanie.contains(QStringLiteral("Sesje:")),
             qPrintable(podsumowanie));
    QVERIFY(!W<QPushButton>("BEksportCsv")->isEnabled());
    QVERIFY(!W<QPushButton>("BEksportPdf")->isEnabled());
    W<QDateEdit>("DataDo")->setDate(QDate(2026, 3, 3));
    QVERIFY(W<QLabel>("LPodsumowanie")->text().startsWith(QStringLiteral("Sesje: 1;")));
    QVERIFY(W<QPushButton>("BEksportCsv")->isEnabled());
}

void TestProfilePracowni::eksportCsv()
{
    DziennikOli();
    QTemporaryDir tmp;
    const QString plik = tmp.filePath(QStringLiteral("tabela.csv"));
    m_dzieci->WyborPliku = [&](const QString &proponowany, const QString &) {
        return proponowany.endsWith(QStringLiteral("Ola 2026-03-02_") + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".csv"))
                   ? plik
                   : QString();
    };
    W<QPushButton>("BEksportCsv")->click();
    QCOMPARE(Tresc(plik),
             QByteArray("\xEF\xBB\xBF"
                        "Słowo,Pokazania,Powtórzenia,Sekundy na ekranie,Pytania „Pokaż mi”,Od razu dobrze,Wybory,Stan,Sesje trafione\r\n"
                        "\"ko,t \"\"mały\"\"\",1,0,4.0,1,1,1,w nauce,1\r\n"
                        "żaba,2,1,91.0,1,0,2,w nauce,0\r\n"));
    QVERIFY2(Komunikat().contains(QDir::toNativeSeparators(plik)), qPrintable(Komunikat()));
}

void TestProfilePracowni::eksportPdf_data()
{
    QTest::addColumn<int>("dodatkoweSlowa");
    QTest::newRow("dwa-slowa") << 0;
    // More words than a page holds: still one page, the rest counted at its foot.
    QTest::newRow("dwiescie-slow") << 200;
}

void TestProfilePracowni::eksportPdf()
{
    QFETCH(int, dodatkoweSlowa);
    DziennikOli();
    if (dodatkoweSlowa > 0) {
        QList<QByteArray> wiersze;
        for (int i = 0; i < dodatkoweSlowa; ++i)
            wiersze << Wiersz(2 * 86400 + i, "obrazek", QStringLiteral("słowo%1.jpg").arg(i), "dalej");
        QVERIFY(Zapisz(KatalogDziennika(QStringLiteral("Ola")) + QStringLiteral("/2026-03-04T10-00-00.000.tsv"), Sesja(wiersze)));
        W<QPushButton>("BOdswiez")->click();
        QCOMPARE(m_dzieci->Tabela().size(), dodatkoweSlowa + 2);
    }
    QTemporaryDir tmp;
    const QString plik = tmp.filePath(QStringLiteral("raport.pdf"));
    m_dzieci->WyborPliku = [&](const QString &, const QString &) { return plik; };
    W<QPushButton>("BEksportPdf")->click();
    const QByteArray pdf = Tresc(plik);
    QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(20).constData());
    QVERIFY(pdf.size() > 2000);
    static const QRegularExpression strona(QStringLiteral("/Type\\s*/Page[^s]"));
    QCOMPARE(QString::fromLatin1(pdf).count(strona), 1);
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("raport.pdf")});
}

void TestProfilePracowni::eksportNaPelnyDysk_data()
{
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("csv") << "BEksportCsv" << "tabela.csv";
    QTest::newRow("pdf") << "BEksportPdf" << "raport.pdf";
}

// A disk that fills up while an export is written over an earlier one (a file-size limit stands
// for it: EFBIG without root): the earlier file stays whole, nothing is left beside it, and the
// window says why instead of "saved".
void TestProfilePracowni::eksportNaPelnyDysk()
{
    QFETCH(QString, przycisk);
    QFETCH(QString, nazwa);
    DziennikOli();
    QTemporaryDir tmp;
    const QString plik = tmp.filePath(nazwa);
    const QByteArray stary = "poprzedni eksport, który ma zostać\n";
    QVERIFY(Zapisz(plik, stary));
    m_dzieci->WyborPliku = [&](const QString &, const QString &) { return plik; };

    const auto poprzedniSygnal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit bylo = limit;
    limit.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    {
        const auto przywroc = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &bylo);
            std::signal(SIGXFSZ, poprzedniSygnal);
        });
        W<QPushButton>(przycisk.toLatin1().constData())->click();
    }
    QCOMPARE(Tresc(plik), stary);
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{nazwa});
    QVERIFY2(!Komunikat().contains(QStringLiteral("Zapisano")), qPrintable(Komunikat()));
    QVERIFY2(Komunikat().contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(Komunikat()));

    // With room again the same click writes it.
    W<QPushButton>(przycisk.toLatin1().constData())->click();
    QVERIFY(Tresc(plik) != stary);
    QVERIFY2(Komunikat().startsWith(QStringLiteral("Zapisano")), qPrintable(Komunikat()));
}

void TestProfilePracowni::csvBezFormul_data()
{
    QTest::addColumn<QString>("slowo");
    QTest::addColumn<QByteArray>("komorka");
    QTest::newRow("kalkulator") << QStringLiteral("=cmd|' /C calc'!A0") << QByteArray("'=cmd|' /C calc'!A0");
    QTest::newRow("plus") << QStringLiteral("+1+1") << QByteArray("'+1+1");
    QTest::newRow("minus") << QStringLiteral("-2+3") << QByteArray("'-2+3");
    QTest::newRow("malpa") << QStringLiteral("@SUMA(A1)") << QByteArray("'@SUMA(A1)");
    QTest::newRow("tabulator") << QStringLiteral("\t=1") << QByteArray("'\t=1");
    QTest::newRow("powrot-karetki") << QStringLiteral("\r=1") << QByteArray("\"'\r=1\"");
    QTest::newRow("z-przecinkiem") << QStringLiteral("=A1,B1") << QByteArray("\"'=A1,B1\"");
    QTest::newRow("w-srodku") << QStringLiteral("kot=pies") << QByteArray("kot=pies");
    QTest::newRow("zwykle") << QStringLiteral("żaba") << QByteArray("żaba");
}

// A word a spreadsheet would run as a formula is written as text in the CSV, and only there.
void TestProfilePracowni::csvBezFormul()
{
    QFETCH(QString, slowo);
    QFETCH(QByteArray, komorka);
    const QList<TWierszSlowa> tabela{TWierszSlowa{slowo, 2, 1, 3.5, 0, 0, 0}};
    const QByteArray csv = TabelaSlowCsv(tabela);
    const QByteArray wiersz = csv.mid(csv.indexOf("\r\n") + 2);
    QCOMPARE(wiersz, komorka + ",2,1,3.5,0,0,0,nowe,0\r\n");
    QVERIFY(TabelaSlowTsv(tabela).contains('\n' + PoleDziennika(slowo).toUtf8() + '\t'));
}

void TestProfilePracowni::liczbyWJezyku_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::addColumn<QString>("sekundy");
    QTest::newRow("pl") << "pl" << "6,9";
    QTest::newRow("en") << "en" << "6.9";
}

// 6.850 s on screen, in the language's form in the window and on the report's page, with a dot in
// the CSV: one rounding for all three.
void TestProfilePracowni::liczbyWJezyku()
{
    QFETCH(QString, jezyk);
    QFETCH(QString, sekundy);
    QVERIFY(ZainstalujTlumaczenia(jezyk));
    const auto poPolsku = qScopeGuard([] {
        ZainstalujTlumaczenia(QStringLiteral("pl"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    DziennikOli();
    QVERIFY(Zapisz(KatalogDziennika(QStringLiteral("Ola")) + QStringLiteral("/2026-03-04T10-00-00.000.tsv"),
                   Sesja({Wiersz(2 * 86400, "obrazek", QStringLiteral("mysz.jpg"), "start").replace(".000+", ".150+"),
                          Wiersz(2 * 86400 + 7, "koniec")})));
    W<QPushButton>("BOdswiez")->click();

    const auto *slowa = W<QTableWidget>("TabelaSlowDziennika");
    const QList<QTableWidgetItem *> mysz = slowa->findItems(QStringLiteral("mysz"), Qt::MatchExactly);
    QCOMPARE(mysz.size(), 1);
    const QVariant wartosc = slowa->item(mysz.first()->row(), 3)->data(Qt::DisplayRole);
    QCOMPARE(wartosc.toDouble(), 6.9);
    // What the table paints: its delegate's text in the table's own locale.
    QStyledItemDelegate delegat;
    QCOMPARE(delegat.displayText(wartosc, slowa->locale()), sekundy);

    TRaportDziennika raport;
    raport.dziecko = QStringLiteral("Ola");
    raport.slowa = m_dzieci->Tabela();
    TZebraneTeksty strona;
    QPainter p(&strona);
    RysujRaport(p, QRectF(0, 0, strona.width(), strona.height()), raport);
    p.end();
    QVERIFY2(strona.teksty.contains(sekundy), qPrintable(strona.teksty.join(QLatin1Char('|'))));
    QVERIFY2(strona.teksty.contains(jezyk == QLatin1String("pl") ? QStringLiteral("91,0") : QStringLiteral("91.0")),
             qPrintable(strona.teksty.join(QLatin1Char('|'))));

    // The state in the language shown, as the window's own column.
    QVERIFY(TabelaSlowCsv(m_dzieci->Tabela())
                .contains(QByteArray("\r\nmysz,1,0,6.9,0,0,0,") + (jezyk == QLatin1String("pl") ? "nowe" : "new") + ",0\r\n"));
}

// A clock set back during sittings: no negative time in the window, and one note for all.
void TestProfilePracowni::zegarCofnietyWWidoku()
{
    DziennikOli();
    const QString katalog = KatalogDziennika(QStringLiteral("Ola"));
    for (const char *plik : {"/2026-03-04T10-00-00.000.tsv", "/2026-03-04T12-00-00.000.tsv"})
        QVERIFY(Zapisz(katalog + QLatin1String(plik),
                       Sesja({Wiersz(2 * 86400, "obrazek", QStringLiteral("kot.jpg"), "start"),
                              Wiersz(2 * 86400 + 10, "obrazek", QStringLiteral("pies.jpg"), "dalej"),
                              Wiersz(2 * 86400 + 11 - 3600, "koniec")})));
    W<QPushButton>("BOdswiez")->click();
    const auto *sesje = W<QTableWidget>("TabelaSesji");
    QCOMPARE(sesje->rowCount(), 4);
    QCOMPARE(sesje->item(2, 1)->text(), QStringLiteral("0:10"));
    for (const TWierszSlowa &w : m_dzieci->Tabela())
        QVERIFY2(w.sekundy >= 0, qPrintable(w.slowo));
    const QString podsumowanie = W<QLabel>("LPodsumowanie")->text();
    QCOMPARE(podsumowanie.count(QStringLiteral("Zegar komputera cofnął się")), 1);
    // A period without those sittings has no note.
    W<QDateEdit>("DataDo")->setDate(QDate(2026, 3, 3));
    QVERIFY(!W<QLabel>("LPodsumowanie")->text().contains(QStringLiteral("Zegar")));
}

// Every sitting shows on the plot: four of one day are four bars side by side (they were drawn
// over each other), a day without sittings a gap, and a game's point carries its rounds. Months
// in a small field stack a day's sittings into one bar of their sum.
void TestProfilePracowni::wykresKazdejSesji()
{
    const auto sesja = [](int dzien, int godzina, int obrazki, int rundy = 0, int odRazu = 0) {
        TPodsumowanieSesji s;
        s.poczatek = QDateTime(QDate(2026, 3, 2).addDays(dzien), QTime(godzina, 0));
        s.obrazki = obrazki;
        s.rundy = rundy;
        s.rundyOdRazu = odRazu;
        return s;
    };
    const QList<TPodsumowanieSesji> sesje{sesja(0, 9, 9), sesja(0, 11, 5), sesja(0, 15, 5), sesja(0, 18, 6),
                                          sesja(2, 10, 0, 7, 3)};
    const TUkladWykresu u = UlozWykres(QRectF(0, 0, 600, 200), sesje, 3, 30);
    QVERIFY(!u.stos);
    QCOMPARE(u.skala, 10);
    QCOMPARE(u.slupki.size(), sesje.size());
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(u.slupki.at(i).height(), 200.0 * sesje.at(i).obrazki / 10);
        QCOMPARE(u.slupki.at(i).bottom(), 200.0);
        QVERIFY(u.slupki.at(i).width() >= 3 * 0.85);
        if (i > 0)
            QVERIFY(u.slupki.at(i).left() > u.slupki.at(i - 1).right());
    }
    // The empty day between: a slot of 200 left free.
    QVERIFY(u.slupki.at(4).center().x() - u.slupki.at(3).right() > 200);
    QCOMPARE(u.punkty.at(4), QPointF(u.slupki.at(4).center().x(), 200.0 - 200.0 * 3 / 7));

    QList<TPodsumowanieSesji> rok = sesje;
    rok << sesja(365, 10, 4);
    const TUkladWykresu s = UlozWykres(QRectF(0, 0, 300, 200), rok, 3, 30);
    QVERIFY(s.stos);
    QCOMPARE(s.skala, 50);
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(s.slupki.at(i).left(), s.slupki.at(0).left());
        QCOMPARE(s.slupki.at(i).bottom(), s.slupki.at(i - 1).top());
    }
    QCOMPARE(s.slupki.at(3).top(), 200.0 - 200.0 * 25 / 50);
    QCOMPARE(s.slupki.at(0).bottom(), 200.0);

    // As painted: the most bars any row of the picture crosses.
    TWykresSesji wykres;
    wykres.resize(640, 220);
    wykres.UstawSesje(sesje.mid(0, 4));
    const QImage obraz = wykres.grab().toImage();
    int najwiecej = 0;
    for (int y = obraz.height() / 2; y < obraz.height(); ++y) {
        int slupki = 0;
        bool wSlupku = false;
        for (int x = 0; x < obraz.width(); ++x) {
            const bool jest = obraz.pixelColor(x, y) == QColor(70, 130, 180);
            slupki += jest && !wSlupku;
            wSlupku = jest;
        }
        najwiecej = qMax(najwiecej, slupki);
    }
    QCOMPARE(najwiecej, 4);

    // The game's point is labelled with its rounds (7: no number of the scales).
    TZebraneTeksty strona;
    QPainter p(&strona);
    RysujWykres(p, QRectF(0, 0, strona.width(), 300), sesje);
    p.end();
    QVERIFY2(strona.teksty.contains(QStringLiteral("7")), qPrintable(strona.teksty.join(QLatin1Char('|'))));
}

// How far each sound has come: shown only for a child whose tries were scored; the table of the
// period or of a chosen sitting, which stays chosen while the period holds it; the plot of the
// share right per sound over the sittings, with the mastery's threshold.
void TestProfilePracowni::widokGlosek()
{
    DziennikOli();
    QVERIFY(!W<QWidget>("PanelGlosek")->isVisibleTo(m_dzieci));
    QVERIFY(!W<QPushButton>("BEksportGlosekCsv")->isVisibleTo(m_dzieci));
    QVERIFY(m_dzieci->TabelaGlosekOkresu().isEmpty());
    ProbyOli();
    QVERIFY(W<QWidget>("PanelGlosek")->isVisibleTo(m_dzieci));
    const auto *tabela = W<QTableWidget>("TabelaGlosek");
    QCOMPARE(Wiersze(tabela, 9), (QStringList{QStringLiteral("sz|nagłos|2|1|50,0|0|1|0|nie"),
                                              QStringLiteral("sz|wygłos|1|0|0,0|1|0|0|nie"),
                                              QStringLiteral("k|nagłos|1|0|0,0|1|0|0|nie")}));
    auto *sesja = W<QComboBox>("WyborSesjiGlosek");
    QCOMPARE(sesja->count(), 3);
    sesja->setCurrentIndex(2);
    QCOMPARE(sesja->currentText(), QStringLiteral("sesji 2026-03-05 10:00"));
    QCOMPARE(Wiersze(tabela, 9), QStringList{QStringLiteral("sz|nagłos|1|0|0,0|0|1|0|")});
    W<QDateEdit>("DataOd")->setDate(QDate(2026, 3, 5));
    QCOMPARE(sesja->count(), 2);
    QCOMPARE(sesja->currentText(), QStringLiteral("sesji 2026-03-05 10:00"));
    QCOMPARE(Wiersze(tabela, 9), QStringList{QStringLiteral("sz|nagłos|1|0|0,0|0|1|0|")});
    sesja->setCurrentIndex(0);
    QCOMPARE(Wiersze(tabela, 9), QStringList{QStringLiteral("sz|nagłos|1|0|0,0|0|1|0|nie")});
    W<QDateEdit>("DataOd")->setDate(QDate(2026, 3, 2));

    auto *wykres = W<TWykresGlosek>("WykresGlosek");
    QCOMPARE(wykres->Sesje().size(), 2);
    QVERIFY(!wykres->grab().isNull());
    // sz: szafa right and kosz distorted, then one wrong; k: distorted in the first only.
    const QMap<int, QList<QPointF>> punkty = PunktyWykresuGlosek(QRectF(0, 0, 200, 100), wykres->Sesje());
    const int sz = int(GloskiCwiczone().indexOf(QStringLiteral("sz"))), k = int(GloskiCwiczone().indexOf(QStringLiteral("k")));
    QCOMPARE(punkty.keys(), (QList<int>{sz, k}));
    QCOMPARE(punkty.value(sz), (QList<QPointF>{QPointF(50, 50), QPointF(150, 100)}));
    QCOMPARE(punkty.value(k), QList<QPointF>{QPointF(50, 100)});
    TZebraneTeksty strona;
    QPainter p(&strona);
    RysujWykresGlosek(p, QRectF(0, 0, strona.width(), 300), wykres->Sesje());
    p.end();
    for (const QString &tekst : {QStringLiteral("sz"), QStringLiteral("k"), QStringLiteral("80 %: próg opanowania"),
                                 QStringLiteral("2026-03-04"), QStringLiteral("2026-03-05")})
        QVERIFY2(strona.teksty.contains(tekst), qPrintable(tekst + QStringLiteral(" not in ") + strona.teksty.join(QLatin1Char('|'))));
}

// "Głoski do CSV…": a file of its own, the period's rows then each sitting's; the report gets a
// second page with the sounds, and only when there are tries.
void TestProfilePracowni::eksportGlosek()
{
    ProbyOli();
    QTemporaryDir tmp;
    const QString plik = tmp.filePath(QStringLiteral("głoski.csv"));
    m_dzieci->WyborPliku = [&](const QString &proponowany, const QString &) {
        return proponowany.endsWith(QStringLiteral("Ola 2026-03-02_") + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" głoski.csv"))
                   ? plik
                   : QString();
    };
    W<QPushButton>("BEksportGlosekCsv")->click();
    QCOMPARE(Tresc(plik),
             QByteArray("\xEF\xBB\xBF"
                        "Sesja,Głoska,Pozycja,Próby,Prawidłowo,% prawidłowo,Deformacja,Substytucja,Elizja,Opanowana\r\n"
                        "Wszystkie sesje,sz,nagłos,2,1,50.0,0,1,0,nie\r\n"
                        "Wszystkie sesje,sz,wygłos,1,0,0.0,1,0,0,nie\r\n"
                        "Wszystkie sesje,k,nagłos,1,0,0.0,1,0,0,nie\r\n"
                        "2026-03-04 10:00,sz,nagłos,1,1,100.0,0,0,0,\r\n"
                        "2026-03-04 10:00,sz,wygłos,1,0,0.0,1,0,0,\r\n"
                        "2026-03-04 10:00,k,nagłos,1,0,0.0,1,0,0,\r\n"
                        "2026-03-05 10:00,sz,nagłos,1,0,0.0,0,1,0,\r\n"));
    QVERIFY2(Komunikat().contains(QDir::toNativeSeparators(plik)), qPrintable(Komunikat()));

    static const QRegularExpression strona(QStringLiteral("/Type\\s*/Page[^s]"));
    const QString pdf = tmp.filePath(QStringLiteral("raport.pdf"));
    m_dzieci->WyborPliku = [&](const QString &, const QString &) { return pdf; };
    W<QPushButton>("BEksportPdf")->click();
    QCOMPARE(QString::fromLatin1(Tresc(pdf)).count(strona), 2);
    // A period without tries: the one page as before.
    W<QDateEdit>("DataDo")->setDate(QDate(2026, 3, 3));
    W<QPushButton>("BEksportPdf")->click();
    QCOMPARE(QString::fromLatin1(Tresc(pdf)).count(strona), 1);

    TRaportDziennika raport;
    raport.dziecko = QStringLiteral("Ola");
    W<QDateEdit>("DataDo")->setDate(QDate(2026, 3, 5));
    raport.gloski = m_dzieci->TabelaGlosekOkresu();
    raport.gloskiWSesjach = W<TWykresGlosek>("WykresGlosek")->Sesje();
    TZebraneTeksty druga;
    QPainter p(&druga);
    RysujStroneGlosek(p, QRectF(0, 0, druga.width(), druga.height()), raport);
    p.end();
    for (const QString &tekst : {QStringLiteral("Głoski: Ola"), QStringLiteral("nagłos"), QStringLiteral("wygłos"), QStringLiteral("50,0"),
                                 QStringLiteral("Opanowana")})
        QVERIFY2(druga.teksty.contains(tekst), qPrintable(tekst + QStringLiteral(" not in ") + druga.teksty.join(QLatin1Char('|'))));
}

// The save dialogs open in the user's documents (made when missing), then where the last export
// went.
void TestProfilePracowni::katalogEksportu()
{
    DziennikOli();
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(dokumenty.startsWith(m_dom->path()));
    QTemporaryDir gdzieIndziej;
    QStringList proponowane;
    m_dzieci->WyborPliku = [&](const QString &proponowany, const QString &) {
        proponowane << QFileInfo(proponowany).absolutePath();
        return gdzieIndziej.filePath(QFileInfo(proponowany).fileName());
    };
    W<QPushButton>("BEksportCsv")->click();
    W<QPushButton>("BEksportPdf")->click();
    QCOMPARE(proponowane, (QStringList{dokumenty, QFileInfo(gdzieIndziej.path()).absoluteFilePath()}));
    QVERIFY(QFileInfo(dokumenty).isDir());
    QCOMPARE(QDir(gdzieIndziej.path()).entryList(QDir::Files).size(), 2);
}

void TestProfilePracowni::uruchomienie_data()
{
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<QString>("imie");
    QTest::addColumn<QStringList>("argumenty");
    // A name a shell would read as commands: a list of arguments passes it as it is.
    const QString imie = QStringLiteral("Staś; $(touch x) `id` 'a'");
    QTest::newRow("uruchom") << "BUruchom" << imie << QStringList{QStringLiteral("--profil=") + imie};
    QTest::newRow("pokaz-mi") << "BPokazMi" << imie << QStringList{QStringLiteral("--pokaz-mi"), QStringLiteral("--profil=") + imie};
    // A name that Qt would take for its option, were it an argument of its own.
    QTest::newRow("jak opcja Qt") << "BUruchom" << QStringLiteral("-reverse") << QStringList{QStringLiteral("--profil=-reverse")};
}

void TestProfilePracowni::uruchomienie()
{
    QFETCH(QString, przycisk);
    QFETCH(QString, imie);
    QFETCH(QStringList, argumenty);
    Dodaj(imie);
    QCOMPARE(m_dzieci->Wybrany(), imie);

    // Without a viewer beside the workshop: said, nothing started.
    QTemporaryDir pusty;
    m_dzieci->katalogProgramu = pusty.path();
    W<QPushButton>(przycisk.toLatin1().constData())->click();
    QVERIFY2(Komunikat().contains(QDir::toNativeSeparators(pusty.path())), qPrintable(Komunikat()));

    // The viewer's stand-in writes the arguments it was given, one a line, beside itself.
    QTemporaryDir katalog;
    const QString program = katalog.filePath(QStringLiteral("zobrilo"));
    QVERIFY(Zapisz(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\" && mv \"$0.tmp\" \"$0.argumenty\"\n"));
    QVERIFY(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const TWywolanie w = WywolanieZobrilo(katalog.path(), imie, przycisk == QLatin1String("BPokazMi"));
    QCOMPARE(w.program, program);
    QCOMPARE(w.argumenty, argumenty);

    m_dzieci->katalogProgramu = katalog.path();
    W<QPushButton>(przycisk.toLatin1().constData())->click();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(program + QStringLiteral(".argumenty")), 20000);
    QCOMPARE(QString::fromUtf8(Tresc(program + QStringLiteral(".argumenty"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             argumenty);
    QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("x"))));
}

// On an English desktop the children's window is English throughout: its controls, the tables'
// headings, and what the plot and the report paint. A Polish letter in any of them is a text the
// translation cannot reach. The children's names and their words stay as written: the words here
// have none.
void TestProfilePracowni::poAngielsku()
{
    QVERIFY(ZainstalujTlumaczenia(QStringLiteral("en")));
    const auto poPolsku = qScopeGuard([] { ZainstalujTlumaczenia(QStringLiteral("pl")); });
    // The window was made in Polish: it follows the change of language, which Qt posts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    DziennikOli();
    static const QRegularExpression polskie(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    QStringList zostaly;
    const auto sprawdz = [&](const QString &tekst) {
        if (tekst.contains(polskie))
            zostaly << tekst;
    };
    for (const QString &tekst : TekstyOkna(m_dzieci))
        sprawdz(tekst);
    QVERIFY(!m_dzieci->findChildren<QTableWidget *>().isEmpty());

    // The report, whole and empty: the plot with its legend or its "no sittings", the table
    // with the count of the rows that did not fit, or the word that none was shown.
    TRaportDziennika raport;
    raport.dziecko = QStringLiteral("Ola");
    raport.od = QDate(2026, 3, 2);
    raport.do_ = QDate(2026, 3, 3);
    raport.sesje = W<TWykresSesji>("Wykres")->Sesje();
    for (int i = 0; i < 200; ++i)
        raport.slowa << TWierszSlowa{QStringLiteral("kot%1").arg(i), 1, 0, 2.0, 0, 0, 0};
    for (const TRaportDziennika &r : {raport, TRaportDziennika{QStringLiteral("Ola"), raport.od, raport.do_, {}, {}}}) {
        TZebraneTeksty strona;
        QPainter p(&strona);
        RysujRaport(p, QRectF(0, 0, strona.width(), strona.height()), r);
        p.end();
        QVERIFY(strona.teksty.size() > 3);
        for (const QString &tekst : std::as_const(strona.teksty))
            sprawdz(QStringLiteral("report: ") + tekst);
    }
    // The sounds' page, and the sounds' plot without sittings; the sounds named have no Polish letter.
    TWierszGloski wiersz{QStringLiteral("sz"), TPozycja::Srodglos, {}, true};
    wiersz.wynik.Dodaj(TOcena::Prawidlowo);
    raport.gloski = {wiersz};
    TGloskiSesji wSesji;
    wSesji.poczatek = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    wSesji.gloski[int(GloskiCwiczone().indexOf(QStringLiteral("sz")))] = wiersz.wynik;
    for (const QList<TGloskiSesji> &sesje : {QList<TGloskiSesji>{wSesji}, QList<TGloskiSesji>{}}) {
        raport.gloskiWSesjach = sesje;
        TZebraneTeksty strona;
        QPainter p(&strona);
        RysujStroneGlosek(p, QRectF(0, 0, strona.width(), strona.height()), raport);
        p.end();
        QVERIFY(strona.teksty.size() > 3);
        for (const QString &tekst : std::as_const(strona.teksty))
            sprawdz(QStringLiteral("sounds: ") + tekst);
    }
    QVERIFY2(zostaly.isEmpty(), qPrintable(zostaly.join(QLatin1Char('\n'))));
}

namespace {

// A child's picture folder with categories: the folder's own words, a stem in two categories, a
// category within a category.
bool ZrobDrzewo(const QString &katalog)
{
    for (const char *plik : {"kot.jpg", "szafa.jpg", "Pojazdy/auto.jpg", "Zwierzęta/kot.jpg", "Zwierzęta/Domowe/szczur.jpg"}) {
        const QString sciezka = katalog + QLatin1Char('/') + QString::fromUtf8(plik);
        if (!QDir().mkpath(QFileInfo(sciezka).path()) || !Zapisz(sciezka, "jpg"))
            return false;
    }
    return true;
}

} // namespace

void TestProfilePracowni::zestawDziecka_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<QStringList>("zaznacz");   // items ticked in the kind's list
    QTest::addColumn<QStringList>("filtr");     // category, name part, sound, place (-1: any)
    QTest::addColumn<QStringList>("obrazki");   // the set's pictures that follow
    QTest::newRow("cały katalog") << int(TRodzajZestawu::CalyKatalog) << QStringList() << QStringList()
                                  << QStringList{"kot.jpg", "szafa.jpg", "Pojazdy/auto.jpg", "Zwierzęta/kot.jpg",
                                                 "Zwierzęta/Domowe/szczur.jpg"};
    QTest::newRow("kategorie") << int(TRodzajZestawu::Kategorie) << QStringList{"Zwierzęta"} << QStringList()
                               << QStringList{"Zwierzęta/kot.jpg", "Zwierzęta/Domowe/szczur.jpg"};
    QTest::newRow("dwie kategorie") << int(TRodzajZestawu::Kategorie) << QStringList{"Pojazdy", "Zwierzęta/Domowe"}
                                    << QStringList() << QStringList{"Pojazdy/auto.jpg", "Zwierzęta/Domowe/szczur.jpg"};
    QTest::newRow("słowa") << int(TRodzajZestawu::Slowa) << QStringList{"szafa", "Zwierzęta/kot"} << QStringList()
                           << QStringList{"szafa.jpg", "Zwierzęta/kot.jpg"};
    QTest::newRow("filtr głoski") << int(TRodzajZestawu::Filtr) << QStringList()
                                  << QStringList{"", "", "sz", QString::number(int(TPozycja::Naglos))}
                                  << QStringList{"szafa.jpg", "Zwierzęta/Domowe/szczur.jpg"};
    QTest::newRow("filtr kategorii i nazwy") << int(TRodzajZestawu::Filtr) << QStringList()
                                             << QStringList{"Zwierzęta", "KO", "", "-1"} << QStringList{"Zwierzęta/kot.jpg"};
}

// Each kind of set chosen through the window's own widgets is saved in the profile at once, is
// read back by the next window, and its count of words is shown.
void TestProfilePracowni::zestawDziecka()
{
    QFETCH(int, rodzaj);
    QFETCH(QStringList, zaznacz);
    QFETCH(QStringList, filtr);
    QFETCH(QStringList, obrazki);
    QTemporaryDir tmp;
    QVERIFY(ZrobDrzewo(tmp.path()));
    // A word gone from the folder stays in the set the adult made: the list shows what is there.
    TProfil profil = TProfil::Domyslny();
    profil.opcje.katalog = tmp.path();
    profil.zestaw.rodzaj = TRodzajZestawu::Slowa;
    profil.zestaw.slowa = {QStringLiteral("kot.jpg"), QStringLiteral("zniknal.jpg")};
    if (rodzaj == int(TRodzajZestawu::Slowa))
        profil.zestaw.slowa.removeFirst();
    QVERIFY(ZapiszProfil(QStringLiteral("Ania"), profil));
    m_dzieci->OdswiezListe();
    m_dzieci->Wybierz(QStringLiteral("Ania"));
    QCOMPARE(m_dzieci->LiczbaSlowZestawu(), rodzaj == int(TRodzajZestawu::Slowa) ? 0 : 1);

    auto *cbRodzaj = W<QComboBox>("CBRodzajZestawu");
    QCOMPARE(cbRodzaj->currentIndex(), int(TRodzajZestawu::Slowa));
    QCOMPARE(cbRodzaj->count(), 4);
    cbRodzaj->setCurrentIndex(rodzaj);
    QCOMPARE(W<QStackedWidget>("StronyZestawu")->currentIndex(), rodzaj);
    QListWidget *lista = rodzaj == int(TRodzajZestawu::Kategorie) ? W<QListWidget>("ListaKategoriiZestawu") : W<QListWidget>("ListaSlowZestawu");
    if (rodzaj == int(TRodzajZestawu::Kategorie))
        QCOMPARE(lista->count(), 3);
    if (rodzaj == int(TRodzajZestawu::Slowa)) {
        QCOMPARE(lista->count(), 5);
        QCOMPARE(lista->item(3)->text(), QStringLiteral("Zwierzęta/kot"));
    }
    for (const QString &z : zaznacz) {
        const QList<QListWidgetItem *> p = lista->findItems(z, Qt::MatchExactly);
        QCOMPARE(p.size(), 1);
        p.first()->setCheckState(Qt::Checked);
    }
    if (!filtr.isEmpty()) {
        auto *k = W<QComboBox>("CBFiltrKategorii");
        QCOMPARE(k->count(), 4);
        k->setCurrentIndex(k->findData(filtr.at(0)));
        W<QLineEdit>("EFiltrNazwy")->setFocus();
        QTest::keyClicks(W<QLineEdit>("EFiltrNazwy"), filtr.at(1));
        auto *g = W<QComboBox>("CBFiltrGloski");
        g->setCurrentIndex(g->findData(filtr.at(2)));
        auto *p = W<QComboBox>("CBFiltrPozycji");
        p->setCurrentIndex(p->findData(filtr.at(3).toInt()));
        QCOMPARE(p->currentText(), filtr.at(3) == QLatin1String("-1") ? QStringLiteral("wszystkie") : OpisPozycji(TPozycja::Naglos));
    }

    TProfil zapisany;
    QCOMPARE(CzytajProfil(QStringLiteral("Ania"), zapisany), TOdczytProfilu::Odczytany);
    QCOMPARE(int(zapisany.zestaw.rodzaj), rodzaj);
    QCOMPARE(ObrazkiZestawu(tmp.path(), zapisany.zestaw), obrazki);
    if (rodzaj == int(TRodzajZestawu::Kategorie))
        QCOMPARE(zapisany.zestaw.kategorie, zaznacz);
    if (rodzaj == int(TRodzajZestawu::Slowa))
        QCOMPARE(zapisany.zestaw.slowa, (QStringList{"szafa.jpg", "Zwierzęta/kot.jpg", "zniknal.jpg"}));
    else
        QCOMPARE(zapisany.zestaw.slowa, (QStringList{"kot.jpg", "zniknal.jpg"}));
    if (!filtr.isEmpty()) {
        QCOMPARE(zapisany.zestaw.filtrKategorii, filtr.at(0));
        QCOMPARE(zapisany.zestaw.filtrNazwy, filtr.at(1));
        QCOMPARE(zapisany.zestaw.filtrGlosek.gloska, filtr.at(2));
    }
    const int n = int(obrazki.size());
    QCOMPARE(m_dzieci->LiczbaSlowZestawu(), n);
    const QString liczba = W<QLabel>("LLiczbaSlowZestawu")->text();
    QVERIFY2(liczba.startsWith(QString::number(n) + QLatin1Char(' ')), qPrintable(liczba));
    QCOMPARE(liczba, TFDzieci::tr("%n słów", nullptr, n));

    // A window opened anew shows the set as saved.
    OtworzOkno();
    m_dzieci->Wybierz(QStringLiteral("Ania"));
    QCOMPARE(W<QComboBox>("CBRodzajZestawu")->currentIndex(), rodzaj);
    QCOMPARE(m_dzieci->Profil().zestaw, zapisany.zestaw);
    QCOMPARE(m_dzieci->LiczbaSlowZestawu(), n);
}

// A profile that names no set has the whole folder; a folder that is not there, no word.
void TestProfilePracowni::zestawBezKatalogu()
{
    QTemporaryDir tmp;
    QVERIFY(ZrobDrzewo(tmp.path()));
    TProfil profil = TProfil::Domyslny();
    profil.opcje.katalog = tmp.path();
    QVERIFY(ZapiszProfil(QStringLiteral("Ania"), profil));
    QVERIFY(!Tresc(PlikProfilu(QStringLiteral("Ania"))).contains("filtr-nazwa = x"));
    m_dzieci->OdswiezListe();
    m_dzieci->Wybierz(QStringLiteral("Ania"));
    QCOMPARE(W<QComboBox>("CBRodzajZestawu")->currentIndex(), int(TRodzajZestawu::CalyKatalog));
    QCOMPARE(m_dzieci->LiczbaSlowZestawu(), 5);
    QCOMPARE(W<QListWidget>("ListaKategoriiZestawu")->count(), 3);

    profil.opcje.katalog = tmp.filePath(QStringLiteral("nie-ma"));
    QVERIFY(ZapiszProfil(QStringLiteral("Bartek"), profil));
    m_dzieci->OdswiezListe();
    m_dzieci->Wybierz(QStringLiteral("Bartek"));
    QCOMPARE(m_dzieci->LiczbaSlowZestawu(), 0);
    QCOMPARE(W<QListWidget>("ListaKategoriiZestawu")->count(), 0);
    QCOMPARE(W<QListWidget>("ListaSlowZestawu")->count(), 0);
}

// The log's per-word table with each word's category, the set's words alone when asked, and the
// category at the end of the CSV's rows.
void TestProfilePracowni::dziennikZestawu()
{
    DziennikOli();
    QTemporaryDir tmp;
    QVERIFY(ZrobDrzewo(tmp.path()));
    QVERIFY(Zapisz(tmp.filePath(QStringLiteral("żaba.jpg")), "jpg"));
    QVERIFY(Zapisz(KatalogDziennika(QStringLiteral("Ola")) + QStringLiteral("/2026-03-04T10-00-00.000.tsv"),
                   Sesja({Wiersz(2 * 86400, "obrazek", QStringLiteral("Zwierzęta/kot.jpg"), "start"),
                          Wiersz(2 * 86400 + 5, "obrazek", QStringLiteral("kot.jpg"), "dalej"),
                          Wiersz(2 * 86400 + 7, "koniec")})));
    TProfil profil = TProfil::Domyslny();
    profil.opcje.katalog = tmp.path();
    profil.zestaw.rodzaj = TRodzajZestawu::Slowa;
    profil.zestaw.slowa = {QStringLiteral("żaba.jpg"), QStringLiteral("Zwierzęta/kot.jpg")};
    QVERIFY(ZapiszProfil(QStringLiteral("Ola"), profil));
    m_dzieci->OdswiezListe();
    W<QPushButton>("BCalyOkres")->click();

    const auto *slowa = W<QTableWidget>("TabelaSlowDziennika");
    QCOMPARE(slowa->columnCount(), 10);
    QCOMPARE(slowa->horizontalHeaderItem(9)->text(), QStringLiteral("Kategoria"));
    auto wiersze = [slowa] {
        QStringList w;
        for (int r = 0; r < slowa->rowCount(); ++r)
            w << slowa->item(r, 0)->text() + QLatin1Char('|') + slowa->item(r, 1)->text() + QLatin1Char('|')
                     + slowa->item(r, 9)->text();
        w.sort();
        return w;
    };
    QCOMPARE(wiersze(), (QStringList{Trudne + QStringLiteral("|1|"), QStringLiteral("kot|1|"), QStringLiteral("kot|1|Zwierzęta"),
                                     QStringLiteral("żaba|2|")}));
    auto *tylko = W<QCheckBox>("CBTylkoZestaw");
    tylko->setChecked(true);
    QCOMPARE(wiersze(), (QStringList{QStringLiteral("kot|1|Zwierzęta"), QStringLiteral("żaba|2|")}));
    QCOMPARE(m_dzieci->Tabela().size(), 2);
    // The export is what the window shows: the category at the end, the other columns in place.
    const QByteArray csv = TabelaSlowCsv(m_dzieci->Tabela());
    QVERIFY2(csv.contains(",Wybory,Stan,Sesje trafione,Kategoria\r\n"), csv.constData());
    QVERIFY2(csv.contains("\r\nkot,1,0,5.0,0,0,0,nowe,0,Zwierzęta\r\n"), csv.constData());
    QVERIFY2(csv.contains("\r\nżaba,2,1,91.0,1,0,2,w nauce,0,\r\n"), csv.constData());
    // The report's table has the column too.
    TRaportDziennika raport;
    raport.dziecko = QStringLiteral("Ola");
    raport.slowa = m_dzieci->Tabela();
    TZebraneTeksty strona;
    QPainter p(&strona);
    RysujRaport(p, QRectF(0, 0, strona.width(), strona.height()), raport);
    p.end();
    QVERIFY2(strona.teksty.contains(QStringLiteral("Kategoria")) && strona.teksty.contains(QStringLiteral("Zwierzęta")),
             qPrintable(strona.teksty.join(QLatin1Char('|'))));
    tylko->setChecked(false);
    QCOMPARE(slowa->rowCount(), 4);
}

QTEST_MAIN(TestProfilePracowni)
#include "tst_profile_pracowni.moc"
