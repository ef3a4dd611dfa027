// The workshop's children: profiles added, renamed and removed through the window's own widgets
// (their files in temporary XDG folders, the trash among them), the options saved as they change
// and read back, the log view and its exports on sittings written at run time, and the start of
// the viewer: a script takes the viewer's place in a folder of the test's own (the window's
// katalogProgramu), so that the real detached start runs and the arguments it received are read.

#include <QAction>
#include <QCheckBox>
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
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "podstawa/jezyk.h"
#include "profil/dziennik.h"
#include "profil/nazwa_profilu.h"
#include "profil/tprofil.h"
#include "testutil.h"
#include "workshop/eksport_dziennika.h"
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
    void uruchomienie_data();
    void uruchomienie();
    void poAngielsku();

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
    QTest::newRow("skanowanie") << "CBSkanowanie" << "skanowanie = tak";
    QTest::newRow("obrazki") << "SBObrazki=4" << "obrazki = 4";
    QTest::newRow("krok") << "SBKrok=2500" << "krok-skanowania-ms = 2500";
    QTest::newRow("podpowiedzi") << "CBPodpowiedzi=1" << "podpowiedzi = sprobuj";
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
                        "Słowo,Pokazania,Powtórzenia,Sekundy na ekranie,Pytania „Pokaż mi”,Od razu dobrze,Wybory\r\n"
                        "\"ko,t \"\"mały\"\"\",1,0,4.0,1,1,1\r\n"
                        "żaba,2,1,91.0,1,0,2\r\n"));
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
    QVERIFY2(zostaly.isEmpty(), qPrintable(zostaly.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestProfilePracowni)
#include "tst_profile_pracowni.moc"
