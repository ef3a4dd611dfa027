// The workshop window's recording and photo bar, with the real widgets: a word recorded from
// the test server's monitor while espeak-ng's word plays into its sink, the keys, "Cofnij",
// photos added through the dialogs' stand-ins and dropped on the window.
#include <QSignalSpy>
#include <QTest>

#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include "testutil.h"
#include "workshop/panel_nagran.h"
#include "workshop/tmodelslow.h"
#include "workshop/upracownia.h"

class TestPanelNagran : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QString m_slowo; // espeak-ng's word with silence around it

    bool Uruchom(const QString &program, const QStringList &argumenty)
    {
        QProcess p;
        p.start(program, argumenty);
        return p.waitForFinished(30000) && p.exitCode() == 0;
    }

    // Selects the report's line about the file and presses "Popraw".
    static bool Popraw(TFPracownia &okno, const QString &plik)
    {
        auto *lista = okno.findChild<QListWidget *>(QStringLiteral("ListaUwag"));
        for (int i = 0; i < lista->count(); ++i) {
            if (lista->item(i)->text().contains(plik)) {
                lista->setCurrentRow(i);
                okno.findChild<QPushButton *>(QStringLiteral("BPopraw"))->click();
                return true;
            }
        }
        return false;
    }

    static QByteArray Zawartosc(const QString &sciezka)
    {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    struct TOkno
    {
        QTemporaryDir baza;
        TFPracownia okno;
        TPanelNagran *panel = nullptr;
        explicit TOkno(const QStringList &obrazki, const QStringList &nagrania = {})
        {
            for (const QString &o : obrazki)
                ZapiszJpeg(baza.path(), o);
            for (const QString &n : nagrania)
                ZapiszWav(baza.path(), n);
            okno.OtworzKatalog(baza.path());
            okno.show();
            panel = okno.findChild<TPanelNagran *>();
        }
    };

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER"), "run through ctest");
        QVERIFY(QDir(m_tmp.path()).mkpath(QStringLiteral("dane")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_tmp.filePath(QStringLiteral("dane"))));
        const QString surowe = m_tmp.filePath(QStringLiteral("espeak.wav"));
        m_slowo = m_tmp.filePath(QStringLiteral("slowo.wav"));
        QVERIFY(Uruchom(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("pl"), QStringLiteral("-w"), surowe,
                                                      QStringLiteral("samochód")}));
        QVERIFY(Uruchom(QStringLiteral("sox"), {surowe, QStringLiteral("-r"), QStringLiteral("44100"), m_slowo,
                                                QStringLiteral("gain"), QStringLiteral("-n"), QStringLiteral("-6"),
                                                QStringLiteral("pad"), QStringLiteral("0.5"), QStringLiteral("2")}));
        QVERIFY(MonitorJakoMikrofon(WEJSCIE_QT));
    }

    // "Nagraj" on a row records its word; the meter moves; the row gets its recording; "Cofnij"
    // takes it back.
    void nagraj()
    {
        TOkno o({QStringLiteral("samochód.jpg")});
        QVERIFY(o.panel);
        QTRY_COMPARE(o.okno.Model()->rowCount(), 1);
        o.okno.WybierzWiersz(0);
        auto *nagraj = o.okno.findChild<QPushButton *>(QStringLiteral("BNagraj"));
        QVERIFY(nagraj);
        QCOMPARE(nagraj->accessibleName(), QStringLiteral("Nagraj"));
        auto *poziom = o.okno.findChild<QProgressBar *>(QStringLiteral("PoziomNagrania"));
        int najwyzej = 0;
        connect(poziom, &QProgressBar::valueChanged, this, [&najwyzej](int v) { najwyzej = std::max(najwyzej, v); });
        QSignalSpy koniec(o.panel, &TPanelNagran::Zakonczone);
        nagraj->click();
        QVERIFY2(o.panel->Nagrywa(), qPrintable(o.panel->Stan()));
        QCOMPARE(nagraj->text(), QStringLiteral("Zatrzymaj"));
        QCOMPARE(nagraj->accessibleName(), QStringLiteral("Nagraj"));
        QProcess odtwarzacz;
        odtwarzacz.start(QStringLiteral("paplay"), {m_slowo});
        QVERIFY(koniec.wait(15000));
        odtwarzacz.waitForFinished(10000);
        QCOMPARE(o.panel->Stan(), QStringLiteral("Nagrano „samochód”."));
        QCOMPARE(nagraj->text(), QStringLiteral("Nagraj"));
        QVERIFY2(najwyzej > 30, qPrintable(QString::number(najwyzej)));
        const QString wav = QDir(o.baza.path()).filePath(QStringLiteral("samochód.wav"));
        QVERIFY(QFileInfo(wav).size() > 44 + 2 * 4410);
        QTRY_VERIFY(!o.okno.Model()->Slowo(0).nagranie.Pusty());

        auto *cofnij = o.okno.findChild<QPushButton *>(QStringLiteral("BCofnij"));
        QVERIFY(cofnij->isEnabled());
        cofnij->click();
        QVERIFY(!QFile::exists(wav));
        QVERIFY(!cofnij->isEnabled());
    }

    // R starts a take and Space stops it; nothing said gives "Nic nie nagrano" and no file.
    void klawisze()
    {
        TOkno o({QStringLiteral("kot.jpg")});
        QTRY_COMPARE(o.okno.Model()->rowCount(), 1);
        o.okno.WybierzWiersz(0);
        o.okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.okno));
        QSignalSpy koniec(o.panel, &TPanelNagran::Zakonczone);
        QTest::keyClick(&o.okno, Qt::Key_R);
        QVERIFY2(o.panel->Nagrywa(), qPrintable(o.panel->Stan()));
        QTest::qWait(700);
        // Space goes where the keyboard is: the button, which now reads "Zatrzymaj".
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // The take ends within the key press; and only once (no new take started).
        QTRY_COMPARE(koniec.count(), 1);
        QVERIFY(!o.panel->Nagrywa());
        QCOMPARE(o.panel->Stan(), QStringLiteral("Nic nie nagrano"));
        QVERIFY(!QFile::exists(QDir(o.baza.path()).filePath(QStringLiteral("kot.wav"))));
        // The row says so.
        const QModelIndex komorka = o.okno.Model()->index(0, TModelSlow::KNagranie);
        QVERIFY(komorka.data().toString().contains(QStringLiteral("Nic nie nagrano")));
    }

    // "Popraw" on a picture without a recording records that word, whatever row was selected:
    // the row is selected for it, the bar names it and says it replaces nothing, and the good
    // recording of the row selected before stays as it was.
    void poprawNagrywaSlowoUwagi()
    {
        TOkno o({QStringLiteral("auto.jpg"), QStringLiteral("pies.jpg")}, {QStringLiteral("auto.wav")});
        QTRY_COMPARE(o.okno.Model()->rowCount(), 2);
        QTRY_COMPARE(o.okno.Uwagi().size(), 1);
        const QString autoWav = QDir(o.baza.path()).filePath(QStringLiteral("auto.wav"));
        const QByteArray autoPrzedtem = Zawartosc(autoWav);
        o.okno.WybierzWiersz(o.okno.Model()->WierszSlowa(QStringLiteral("auto")));
        // The bar names the selected word and says that a take would replace its recording.
        QCOMPARE(o.panel->SlowoDoNagrania(), QStringLiteral("Słowo „auto” – ma nagranie, nowe je zastąpi"));
        // Nothing there looks like a field: no text box, and the level only during a take.
        auto *poziom = o.okno.findChild<QProgressBar *>(QStringLiteral("PoziomNagrania"));
        QVERIFY(!poziom->isVisible());
        QVERIFY(o.panel->findChildren<QLineEdit *>().isEmpty());
        auto *slowo = o.okno.findChild<QLabel *>(QStringLiteral("LSlowoNagrania"));
        QVERIFY(slowo->isVisible());
        QVERIFY(slowo->font().bold());

        QSignalSpy koniec(o.panel, &TPanelNagran::Zakonczone);
        QVERIFY(Popraw(o.okno, QStringLiteral("pies.jpg")));
        QVERIFY2(o.panel->Nagrywa(), qPrintable(o.panel->Stan()));
        QCOMPARE(o.okno.BiezaceSlowo(), QStringLiteral("pies"));
        QCOMPARE(o.panel->Stan(), QStringLiteral("Nagrywanie „pies”…"));
        QCOMPARE(o.panel->SlowoDoNagrania(), QStringLiteral("Nagrywam „pies”"));
        QTRY_VERIFY(poziom->isVisible()); // the bar lays itself out after the event
        // The selection moved during a take does not change the word being recorded.
        o.okno.WybierzWiersz(o.okno.Model()->WierszSlowa(QStringLiteral("auto")));
        QCOMPARE(o.panel->SlowoDoNagrania(), QStringLiteral("Nagrywam „pies”"));
        QProcess odtwarzacz;
        odtwarzacz.start(QStringLiteral("paplay"), {m_slowo});
        QVERIFY(koniec.wait(15000));
        odtwarzacz.waitForFinished(10000);
        QCOMPARE(o.panel->Stan(), QStringLiteral("Nagrano „pies”."));
        QVERIFY(QFileInfo(QDir(o.baza.path()).filePath(QStringLiteral("pies.wav"))).size() > 44 + 2 * 4410);
        QCOMPARE(Zawartosc(autoWav), autoPrzedtem);
        QTRY_VERIFY(!poziom->isVisible());
        QTRY_COMPARE(o.okno.Uwagi().size(), 0);

        // A take over an existing recording says so while it runs.
        o.okno.WybierzWiersz(o.okno.Model()->WierszSlowa(QStringLiteral("auto")));
        o.okno.findChild<QPushButton *>(QStringLiteral("BNagraj"))->click();
        QVERIFY2(o.panel->Nagrywa(), qPrintable(o.panel->Stan()));
        QCOMPARE(o.panel->SlowoDoNagrania(), QStringLiteral("Nagrywam „auto” – zastąpi dotychczasowe nagranie"));
        o.okno.findChild<QPushButton *>(QStringLiteral("BNagraj"))->click();
        QTRY_VERIFY(!o.panel->Nagrywa());
        QCOMPARE(Zawartosc(autoWav), autoPrzedtem); // nothing said: nothing replaced
    }

    // "Popraw" on a recording without a picture opens the photo import for that word.
    void poprawDodajeZdjecieSlowa()
    {
        TOkno o({QStringLiteral("kot.jpg")}, {QStringLiteral("kot.wav"), QStringLiteral("drzewo.wav")});
        QTRY_COMPARE(o.okno.Model()->rowCount(), 2);
        QTRY_COMPARE(o.okno.Uwagi().size(), 1);
        o.okno.WybierzWiersz(o.okno.Model()->WierszSlowa(QStringLiteral("kot")));
        const QString zdjecie = ZapiszJpeg(m_tmp.path(), QStringLiteral("IMG_0001.jpg"), QSize(64, 48), Qt::darkGreen);
        o.panel->WyborZdjec = [&] { return QStringList{zdjecie}; };
        QStringList proponowane;
        o.panel->PytanieOSlowo = [&](const QString &, const QString &p, QString *slowo) {
            proponowane << p;
            *slowo = p;
            return true;
        };
        o.panel->PytanieONagranie = [](const QString &) { return false; };
        QVERIFY(Popraw(o.okno, QStringLiteral("drzewo.wav")));
        QCOMPARE(proponowane, QStringList{QStringLiteral("drzewo")});
        QVERIFY(QFile::exists(QDir(o.baza.path()).filePath(QStringLiteral("drzewo.jpg"))));
        QTRY_COMPARE(o.okno.Uwagi().size(), 0);
        QCOMPARE(o.okno.BiezaceSlowo(), QStringLiteral("drzewo"));
    }

    // "Popraw" on a category's recording without a picture puts the photo beside it, in the
    // category's folder, under the word alone.
    void zdjecieWKategorii()
    {
        TOkno o({QStringLiteral("kot.jpg")}, {QStringLiteral("kot.wav")});
        const QDir baza(o.baza.path());
        QVERIFY(baza.mkpath(QStringLiteral("Zwierzęta")));
        ZapiszWav(baza.filePath(QStringLiteral("Zwierzęta")), QStringLiteral("drzewo.wav"));
        o.okno.OtworzKatalog(o.baza.path());
        QTRY_COMPARE(o.okno.Uwagi().size(), 1);
        const QString zdjecie = ZapiszJpeg(m_tmp.path(), QStringLiteral("IMG_0002.jpg"), QSize(64, 48), Qt::darkGreen);
        o.panel->WyborZdjec = [&] { return QStringList{zdjecie}; };
        QStringList proponowane;
        o.panel->PytanieOSlowo = [&](const QString &, const QString &p, QString *slowo) {
            proponowane << p;
            *slowo = p;
            return true;
        };
        o.panel->PytanieONagranie = [](const QString &) { return false; };
        QVERIFY(Popraw(o.okno, QStringLiteral("Zwierzęta/drzewo.wav")));
        QCOMPARE(proponowane, QStringList{QStringLiteral("drzewo")});
        QVERIFY(QFile::exists(baza.filePath(QStringLiteral("Zwierzęta/drzewo.jpg"))));
        QVERIFY(!QFile::exists(baza.filePath(QStringLiteral("drzewo.jpg"))));
        QTRY_COMPARE(o.okno.Uwagi().size(), 0);
        QCOMPARE(o.okno.BiezaceSlowo(), QStringLiteral("Zwierzęta/drzewo"));
    }

    // No input: the message, nothing recorded.
    void bezMikrofonu()
    {
        NIE_DLA_WEJSCIA_QT("Qt's sound keeps the one server it met first for the life of the process: a server that is not there is never asked");
        TOkno o({QStringLiteral("kot.jpg")});
        QTRY_COMPARE(o.okno.Model()->rowCount(), 1);
        o.okno.WybierzWiersz(0);
        const QByteArray serwer = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_tmp.filePath(QStringLiteral("nikt-nie-slucha"))));
        o.okno.findChild<QPushButton *>(QStringLiteral("BNagraj"))->click();
        qputenv("PULSE_SERVER", serwer);
        QVERIFY(!o.panel->Nagrywa());
        QCOMPARE(o.panel->Stan(), QStringLiteral("Nie znaleziono mikrofonu."));
        QVERIFY(o.okno.Model()->index(0, TModelSlow::KNagranie).data().toString().contains(QStringLiteral("Nie znaleziono mikrofonu.")));
        QVERIFY(QDir(o.baza.path()).entryList({QStringLiteral("*.wav")}, QDir::Files).isEmpty());
    }

    // "Dodaj zdjęcia…": each photo asked for its word, prefilled from its name; a name in use
    // offers "Zastąp" or another word; one photo offers "Nagraj teraz".
    void dodajZdjecia()
    {
        TOkno o({QStringLiteral("kot.jpg")});
        QTRY_COMPARE(o.okno.Model()->rowCount(), 1);
        QImage png(300, 200, QImage::Format_RGB32);
        png.fill(Qt::yellow);
        const QString pies = m_tmp.filePath(QStringLiteral(" pies .png"));
        QVERIFY(png.save(pies, "PNG"));
        const QString kot = ZapiszJpeg(m_tmp.path(), QStringLiteral("kot.jpg"), QSize(64, 48), Qt::green);

        QStringList proponowane;
        QStringList odpowiedzi = {QString(), QStringLiteral("kot"), QStringLiteral("kot2")}; // empty: take the proposal
        o.panel->PytanieOSlowo = [&](const QString &, const QString &p, QString *slowo) {
            proponowane << p;
            const QString odp = odpowiedzi.isEmpty() ? p : odpowiedzi.takeFirst();
            *slowo = odp.isEmpty() ? p : odp;
            return true;
        };
        QStringList istniejace;
        o.panel->PytanieOIstniejace = [&](const QString &nazwa) {
            istniejace << nazwa;
            return TPanelNagran::InneSlowo;
        };
        int pytanONagranie = 0;
        o.panel->PytanieONagranie = [&](const QString &) {
            ++pytanONagranie;
            return false;
        };
        o.panel->WyborZdjec = [&] { return QStringList{pies, kot}; };
        o.okno.findChild<QPushButton *>(QStringLiteral("BDodajZdjecia"))->click();
        QCOMPARE(proponowane, (QStringList{QStringLiteral("pies"), QStringLiteral("kot"), QStringLiteral("kot")}));
        QCOMPARE(istniejace, QStringList{QStringLiteral("kot.jpg")});
        QCOMPARE(pytanONagranie, 0); // several photos: no take offered
        QVERIFY(QImageReader(QDir(o.baza.path()).filePath(QStringLiteral("pies.jpg"))).format() == "jpeg");
        QCOMPARE(QImage(QDir(o.baza.path()).filePath(QStringLiteral("kot2.jpg"))).size(), QSize(64, 48));
        QCOMPARE(QImage(QDir(o.baza.path()).filePath(QStringLiteral("kot.jpg"))).size(), QSize(40, 30));

        // One photo, "Zastąp": the old picture to the trash, and "Nagraj teraz" offered.
        o.panel->PytanieOIstniejace = [](const QString &) { return TPanelNagran::Zastap; };
        odpowiedzi = {QStringLiteral("kot")};
        const QDir kosz(m_tmp.filePath(QStringLiteral("dane/Trash/files")));
        const QStringList przedtem = kosz.entryList({QStringLiteral("kot*.jpg")}, QDir::Files);
        o.panel->DodajZdjecia({kot});
        QCOMPARE(QImage(QDir(o.baza.path()).filePath(QStringLiteral("kot.jpg"))).size(), QSize(64, 48));
        const QStringList potem = kosz.entryList({QStringLiteral("kot*.jpg")}, QDir::Files);
        QCOMPARE(potem.size(), przedtem.size() + 1);
        QCOMPARE(pytanONagranie, 1);
        QTRY_COMPARE(o.okno.Model()->rowCount(), 3);
    }

    // Files dropped on the window come in as photos.
    void upuszczenie()
    {
        TOkno o({});
        const QString zdjecie = ZapiszJpeg(m_tmp.path(), QStringLiteral("żaba.jpg"), QSize(64, 48));
        o.panel->PytanieOSlowo = [](const QString &, const QString &p, QString *slowo) {
            *slowo = p;
            return true;
        };
        o.panel->PytanieONagranie = [](const QString &) { return false; };
        QMimeData dane;
        dane.setUrls({QUrl::fromLocalFile(zdjecie)});
        QDragEnterEvent wejscie(QPoint(10, 10), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&o.okno, &wejscie);
        QVERIFY(wejscie.isAccepted());
        QDropEvent upuszczenie(QPointF(10, 10), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QSignalSpy koniec(o.panel, &TPanelNagran::Zakonczone);
        QApplication::sendEvent(&o.okno, &upuszczenie);
        QVERIFY(koniec.wait(5000));
        QVERIFY(QFile::exists(QDir(o.baza.path()).filePath(QStringLiteral("żaba.jpg"))));
    }
};

QTEST_MAIN(TestPanelNagran)
#include "tst_panel_nagran.moc"
