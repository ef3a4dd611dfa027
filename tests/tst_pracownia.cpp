// The workshop's window on folders made at run time: the table against the report, the
// thumbnails and lengths, the report's fixes through the window, renaming and removing a word,
// the watch of the folder, and the play button heard through a PulseAudio null sink.

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <memory>

#include "folder_pracowni.h"
#include "sluchanie.h"
#include "sound/dzwiek_systemowy.h"
#include "platform/wyjscie_dzwieku.h"
#include "podstawa/jezyk.h"
#include "workshop/raport.h"
#include "workshop/tmodelslow.h"
#include "workshop/upracownia.h"
#include "workshop/wiersz_polecen.h"

namespace {

QStringList Wiersze(const QList<TUwaga> &uwagi)
{
    QStringList w;
    for (const TUwaga &u : uwagi) {
        QStringList pola{Znacznik(u.rodzaj)};
        for (const TPlikFolderu &p : u.pliki)
            pola << QString::fromLatin1(p.bajty.toPercentEncoding(" ._-"));
        w << pola.join(QLatin1Char('\t'));
    }
    return w;
}

QString Tekst(const TModelSlow *m, int wiersz, int kolumna)
{
    return m->data(m->index(wiersz, kolumna)).toString();
}

} // namespace

class TestPracownia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void tabelaJakRaport_data();
    void tabelaJakRaport();
    void miniaturyIDlugosci();
    void katalogNieczytelny();
    void raportSlowami_data();
    void raportSlowami();
    void otworzKatalog();
    void domyslnyKatalog();
    void poprawkaZOkna();
    void poprawkaAnulowana();
    void poprawWszystkie();
    void zmienSlowoIUsun();
    void obserwacjaKatalogu();
    void odtworzenie();

private:
    bool Czekaj();
    QTemporaryDir m_dom;
    std::unique_ptr<TFolderTestowy> m_tmp;
    std::unique_ptr<TFPracownia> m_okno;
    TNasluch m_nasluch;
};

void TestPracownia::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_dom.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dom.path() + QStringLiteral("/dane")));
    QDir().mkpath(m_dom.path() + QStringLiteral("/dane"));
}

void TestPracownia::init()
{
    m_tmp = std::make_unique<TFolderTestowy>();
    m_okno = std::make_unique<TFPracownia>();
    m_okno->show();
}

void TestPracownia::cleanup()
{
    m_okno.reset();
    m_tmp.reset();
    // A case that speaks English leaves the program's own language behind it.
    ZainstalujTlumaczenia(QStringLiteral("pl"));
}

bool TestPracownia::Czekaj()
{
    if (m_okno->Model()->Gotowe())
        return true;
    QSignalSpy gotowe(m_okno->Model(), &TModelSlow::WszystkoWczytane);
    return gotowe.wait(30000) || m_okno->Model()->Gotowe();
}

void TestPracownia::tabelaJakRaport_data()
{
    QTest::addColumn<QStringList>("pliki");
    QTest::newRow("pary") << QStringList{"kot.jpg=jpg", "kot.wav=wav", "Pies.JPG=jpg", "Pies.wav=wav"};
    QTest::newRow("chybienia") << QStringList{"Kot.jpg=jpg", "kot.wav=wav", "lis.png=png", "lis.wav=wav",
                                              "mysz.jpg=jpg", "mysz.mp3=smiec", "sowa.jpg.jpg=jpg", "b.wav=wav",
                                              "%BFaba.jpg=jpg", "%BFaba.wav=wav", "zly.jpg=smiec", "zly.wav=cichy",
                                              "fifo.jpg=jpg", "fifo.wav=fifo", "album.jpg=katalog"};
}

void TestPracownia::tabelaJakRaport()
{
    QFETCH(QStringList, pliki);
    QVERIFY(ZrobFolder(m_tmp->path(), pliki));
    m_okno->OtworzKatalog(m_tmp->path());
    QCOMPARE(m_okno->windowTitle(), QStringLiteral("Zobrilo - pracownia"));
    QVERIFY(Czekaj());
    QTRY_COMPARE(Wiersze(m_okno->Uwagi()), Wiersze(SprawdzKatalog(m_tmp->path()).uwagi));

    // A row per word, in the order of the words in the report; each row's findings in its column.
    const TBadanie b = BadajNazwy(m_tmp->path());
    const TModelSlow *m = m_okno->Model();
    QCOMPARE(m->rowCount(), b.slowa.size());
    int wUwagach = 0;
    for (int i = 0; i < m->rowCount(); ++i) {
        QCOMPARE(Tekst(m, i, TModelSlow::KSlowo), b.slowa.at(i).slowo);
        const QString uwagi = Tekst(m, i, TModelSlow::KUwagi);
        wUwagach += uwagi.isEmpty() ? 0 : int(uwagi.split(QStringLiteral(", ")).size());
    }
    QCOMPARE(wUwagach, m_okno->Uwagi().size());
    auto *lista = m_okno->findChild<QListWidget *>(QStringLiteral("ListaUwag"));
    QCOMPARE(lista->count(), m_okno->Uwagi().size());
    auto *opis = m_okno->findChild<QLabel *>(QStringLiteral("LRaport"));
    if (m_okno->Uwagi().isEmpty())
        QVERIFY2(opis->text().startsWith(QStringLiteral("Wszystko w porządku")), qPrintable(opis->text()));
}

void TestPracownia::miniaturyIDlugosci()
{
    // A photo taken with the phone turned: stored lying, marked to be turned upright.
    QVERIFY(ZrobFolder(m_tmp->path(), {"kot.jpg=duzy", "kot.wav=wav", "zly.jpg=png", "lis.png=png", "obrocony.jpg=obrocony"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    const TModelSlow *m = m_okno->Model();
    auto obraz = [m](const QString &slowo) {
        return m->data(m->index(m->WierszSlowa(slowo), TModelSlow::KMiniatura), Qt::DecorationRole).value<QImage>();
    };
    const QSize miniatura = RozmiarMiniatury();
    const QImage kot = obraz(QStringLiteral("kot"));
    QCOMPARE(kot.size(), QSize(miniatura.width(), miniatura.width() * 480 / 640));
    const QImage obrocony = obraz(QStringLiteral("obrocony"));
    QVERIFY2(obrocony.height() > obrocony.width(), "the thumbnail stands upright");
    QVERIFY(obrocony.height() <= miniatura.height());
    QVERIFY(obraz(QStringLiteral("zly")).isNull());
    QVERIFY(!obraz(QStringLiteral("lis")).isNull());
    QVERIFY(Tekst(m, m->WierszSlowa(QStringLiteral("kot")), TModelSlow::KObrazek).contains(QStringLiteral("640 × 480")));
    QVERIFY(Tekst(m, m->WierszSlowa(QStringLiteral("zly")), TModelSlow::KObrazek).contains(QStringLiteral("PNG, nie JPEG")));
    QVERIFY(Tekst(m, m->WierszSlowa(QStringLiteral("lis")), TModelSlow::KObrazek).contains(QStringLiteral("nie pokaże")));
    // ZapiszWav writes 300 ms.
    QVERIFY2(Tekst(m, m->WierszSlowa(QStringLiteral("kot")), TModelSlow::KNagranie).contains(QStringLiteral("0,3 s")),
             qPrintable(Tekst(m, m->WierszSlowa(QStringLiteral("kot")), TModelSlow::KNagranie)));
    QCOMPARE(Tekst(m, m->WierszSlowa(QStringLiteral("kot")), TModelSlow::KOdtworz), QStringLiteral("▶"));
    QCOMPARE(Tekst(m, m->WierszSlowa(QStringLiteral("lis")), TModelSlow::KNagranie), QStringLiteral("brak"));
}

void TestPracownia::katalogNieczytelny()
{
    m_okno->OtworzKatalog(QDir(m_tmp->path()).filePath(QStringLiteral("nie-ma")));
    QCOMPARE(m_okno->Model()->rowCount(), 0);
    auto *opis = m_okno->findChild<QLabel *>(QStringLiteral("LRaport"));
    QVERIFY2(opis->text().startsWith(QStringLiteral("Nie da się odczytać katalogu")), qPrintable(opis->text()));
}

// The report in the window speaks to the adult: each finding's files, then its sentence, in the
// program's language; the codes that --check prints for scripts are nowhere on screen, and a
// recording's length is written the language's way.
void TestPracownia::raportSlowami_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::addColumn<QStringList>("linie");
    QTest::addColumn<QString>("dlugosc");
    QTest::addColumn<QString>("bezNagrania"); // the "Uwagi" cell of the word without a recording

    QTest::newRow("polski") << "pl"
                            << QStringList{"„drzewo.wav” – Nagranie bez obrazka: przeglądarka go nie użyje.",
                                           "„Kot.jpg” + „kot.wav” – Nazwy różnią się tylko wielkością liter.",
                                           "„pies.jpg” – Obrazek bez nagrania: pokaże się bez dźwięku.",
                                           "„zegar .jpg” + „zegar.wav” – Nazwy różnią się tylko odstępami na końcach."}
                            << "0,3 s" << "bez nagrania";
    QTest::newRow("angielski") << "en"
                               << QStringList{"\"drzewo.wav\" – A recording without a picture: the viewer will not use it.",
                                              "\"Kot.jpg\" + \"kot.wav\" – The names differ only in upper and lower case.",
                                              "\"pies.jpg\" – A picture without a recording: it will be shown without sound.",
                                              "\"zegar .jpg\" + \"zegar.wav\" – The names differ only in spaces at their ends."}
                               << "0.3 s" << "no recording";
}

void TestPracownia::raportSlowami()
{
    QFETCH(QString, jezyk);
    QFETCH(QStringList, linie);
    QFETCH(QString, dlugosc);
    QFETCH(QString, bezNagrania);
    // Qt's own translations may be missing here; ours are built in, and the texts below tell.
    ZainstalujTlumaczenia(jezyk);
    QVERIFY(ZrobFolder(m_tmp->path(), {"auto.jpg=jpg", "auto.wav=wav", "drzewo.wav=wav", "Kot.jpg=jpg", "kot.wav=wav",
                                       "pies.jpg=jpg", "zegar .jpg=jpg", "zegar.wav=wav"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    QTRY_COMPARE(m_okno->Uwagi().size(), 4);

    auto *lista = m_okno->findChild<QListWidget *>(QStringLiteral("ListaUwag"));
    QStringList widoczne;
    for (int i = 0; i < lista->count(); ++i)
        widoczne << lista->item(i)->text();
    widoczne.sort();
    linie.sort();
    QCOMPARE(widoczne, linie);

    // Everything the window writes about the folder: the report and every cell of the table.
    const TModelSlow *m = m_okno->Model();
    QStringList teksty = widoczne;
    teksty << m_okno->findChild<QLabel *>(QStringLiteral("LRaport"))->text();
    for (int i = 0; i < m->rowCount(); ++i)
        for (int k = 0; k < TModelSlow::LiczbaKolumn; ++k)
            for (int rola : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                teksty << m->data(m->index(i, k), rola).toString();
    for (int r = int(TRodzajUwagi::BrakNagrania); r <= int(TRodzajUwagi::NazwaNieUtf8); ++r) {
        const QString kod = Znacznik(TRodzajUwagi(r));
        for (const QString &t : std::as_const(teksty))
            QVERIFY2(!t.contains(kod), qPrintable(kod + QStringLiteral(" in: ") + t));
    }
    const int pies = m->WierszSlowa(QStringLiteral("pies"));
    QCOMPARE(Tekst(m, pies, TModelSlow::KUwagi), bezNagrania);
    const int auto_ = m->WierszSlowa(QStringLiteral("auto"));
    QVERIFY2(Tekst(m, auto_, TModelSlow::KNagranie).endsWith(QLatin1Char('\n') + dlugosc), qPrintable(Tekst(m, auto_, TModelSlow::KNagranie)));
}

void TestPracownia::otworzKatalog()
{
    QVERIFY(ZrobFolder(m_tmp->path(), {"inny=katalog"}));
    const QString inny = QDir(m_tmp->path()).filePath(QStringLiteral("inny"));
    QVERIFY(ZrobFolder(inny, {"kot.jpg=jpg"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QCOMPARE(m_okno->Model()->rowCount(), 0);
    QString pytany;
    m_okno->WyborKatalogu = [&](const QString &biezacy) {
        pytany = biezacy;
        return inny;
    };
    m_okno->findChild<QPushButton *>(QStringLiteral("BOtworzKatalog"))->click();
    QCOMPARE(pytany, m_tmp->path());
    QCOMPARE(m_okno->Katalog(), inny);
    QCOMPARE(m_okno->Model()->rowCount(), 1);
    // Giving up keeps the folder.
    m_okno->WyborKatalogu = [](const QString &) { return QString(); };
    m_okno->findChild<QPushButton *>(QStringLiteral("BOtworzKatalog"))->click();
    QCOMPARE(m_okno->Katalog(), inny);
}

void TestPracownia::domyslnyKatalog()
{
    // Zasoby under the current directory when there is one, else the launcher's per-user base.
    const QString poprzedni = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_tmp->path()));
    const QString dane = m_dom.path() + QStringLiteral("/dane");
    QCOMPARE(DomyslnyKatalog(), dane + QStringLiteral("/zobrilo/Zasoby"));
    qputenv("XDG_DATA_HOME", "wzgledny/katalog");
    QCOMPARE(DomyslnyKatalog(), m_dom.path() + QStringLiteral("/.local/share/zobrilo/Zasoby"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dane));
    QVERIFY(ZrobFolder(m_tmp->path(), {"Zasoby=katalog"}));
    QCOMPARE(QFileInfo(DomyslnyKatalog()).canonicalFilePath(),
             QFileInfo(QDir(m_tmp->path()).filePath(QStringLiteral("Zasoby"))).canonicalFilePath());
    QVERIFY(QDir::setCurrent(poprzedni));
}

void TestPracownia::poprawkaZOkna()
{
    QVERIFY(ZrobFolder(m_tmp->path(), {"Kot.jpg=jpg", "kot.wav=wav", "pies.jpg=jpg", "pies.wav=wav"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    QTRY_COMPARE(m_okno->Uwagi().size(), 1);
    auto *lista = m_okno->findChild<QListWidget *>(QStringLiteral("ListaUwag"));
    lista->setCurrentRow(0);
    {
        TOdpowiadacz ok;
        m_okno->findChild<QPushButton *>(QStringLiteral("BPopraw"))->click();
        QCOMPARE(ok.Teksty.size(), 1);
        QVERIFY2(ok.Teksty.first().contains(QStringLiteral("„kot.wav” → „Kot.wav”")), qPrintable(ok.Teksty.first()));
    }
    QVERIFY(QFileInfo::exists(QDir(m_tmp->path()).filePath(QStringLiteral("Kot.wav"))));
    QVERIFY(Czekaj());
    QTRY_COMPARE(m_okno->Uwagi().size(), 0);
}

void TestPracownia::poprawkaAnulowana()
{
    QVERIFY(ZrobFolder(m_tmp->path(), {"Kot.jpg=jpg", "kot.wav=wav"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    m_okno->findChild<QListWidget *>(QStringLiteral("ListaUwag"))->setCurrentRow(0);
    TOdpowiadacz anuluj(QMessageBox::Cancel);
    m_okno->findChild<QPushButton *>(QStringLiteral("BPopraw"))->click();
    QCOMPARE(anuluj.Teksty.size(), 1);
    QVERIFY(QFileInfo::exists(QDir(m_tmp->path()).filePath(QStringLiteral("kot.wav"))));
    QVERIFY(!QFileInfo::exists(QDir(m_tmp->path()).filePath(QStringLiteral("Kot.wav"))));
}

void TestPracownia::poprawWszystkie()
{
    // Every safe fix at once; the ones with nothing to offer, or that would overwrite, stay.
    QVERIFY(ZrobFolder(m_tmp->path(), {"Kot.jpg=jpg", "kot.wav=wav", "lis.jpeg=jpg", "lis.wav=wav", "sowa.jpg.jpg=jpg",
                                       "sowa.wav=wav", "mysz.png=png", "mysz.jpg=jpg", "mysz.wav=wav", "pies.jpg=jpg",
                                       "ryba.jpg=jpg", "ryba.m4a=smiec"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    {
        TOdpowiadacz ok;
        m_okno->findChild<QPushButton *>(QStringLiteral("BPoprawWszystkie"))->click();
        QCOMPARE(ok.Teksty.size(), 1);
    }
    QVERIFY(Czekaj());
    QTRY_COMPARE(Wiersze(m_okno->Uwagi()),
                 (QStringList{"inny-format-obrazka\tmysz.png", "brak-nagrania\tpies.jpg", "inny-format-nagrania\tryba.jpg\tryba.m4a"}));
    const QDir dir(m_tmp->path());
    for (const char *n : {"Kot.wav", "lis.jpg", "sowa.jpg", "mysz.png", "ryba.m4a"})
        QVERIFY2(dir.exists(QString::fromUtf8(n)), n);
}

void TestPracownia::zmienSlowoIUsun()
{
    QVERIFY(ZrobFolder(m_tmp->path(), {"kot.jpg=jpg", "kot.wav=wav", "pies.jpg=jpg", "pies.wav=wav"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    m_okno->WybierzWiersz(m_okno->Model()->WierszSlowa(QStringLiteral("kot")));
    m_okno->PytanieOSlowo = [](const QString &stare, QString *nowe) {
        *nowe = stare == QLatin1String("kot") ? QStringLiteral("kotek") : QString();
        return true;
    };
    m_okno->findChild<QPushButton *>(QStringLiteral("BZmienSlowo"))->click();
    const QDir dir(m_tmp->path());
    QVERIFY(dir.exists(QStringLiteral("kotek.jpg")) && dir.exists(QStringLiteral("kotek.wav")));
    QCOMPARE(m_okno->BiezaceSlowo(), QStringLiteral("kotek"));

    // A name that is not allowed: a message, nothing renamed.
    m_okno->PytanieOSlowo = [](const QString &, QString *nowe) {
        *nowe = QStringLiteral("ko/tek");
        return true;
    };
    {
        TOdpowiadacz ok;
        m_okno->findChild<QPushButton *>(QStringLiteral("BZmienSlowo"))->click();
        QCOMPARE(ok.Teksty.size(), 1);
    }
    QVERIFY(dir.exists(QStringLiteral("kotek.jpg")));

    m_okno->WybierzWiersz(m_okno->Model()->WierszSlowa(QStringLiteral("pies")));
    {
        TOdpowiadacz ok;
        m_okno->findChild<QPushButton *>(QStringLiteral("BUsun"))->click();
        QCOMPARE(ok.Teksty.size(), 1);
        QVERIFY(ok.Teksty.first().contains(QStringLiteral("pies")));
    }
    QVERIFY(!dir.exists(QStringLiteral("pies.jpg")) && !dir.exists(QStringLiteral("pies.wav")));
    const QDir kosz(m_dom.path() + QStringLiteral("/dane/Trash/files"));
    QVERIFY(kosz.exists(QStringLiteral("pies.jpg")) && kosz.exists(QStringLiteral("pies.wav")));
    QCOMPARE(m_okno->Model()->rowCount(), 1);
}

void TestPracownia::obserwacjaKatalogu()
{
    QVERIFY(ZrobFolder(m_tmp->path(), {"kot.jpg=jpg", "kot.wav=wav"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    const TModelSlow *m = m_okno->Model();
    const QDir dir(m_tmp->path());

    // Added outside: the new word shows, with what its file holds.
    QVERIFY(ZrobFolder(m_tmp->path(), {"pies.jpg=jpg"}));
    QTRY_VERIFY_WITH_TIMEOUT(m->WierszSlowa(QStringLiteral("pies")) >= 0, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(m_okno->Uwagi().size() == 1, 5000);
    // Renamed outside.
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("kot.wav")), dir.filePath(QStringLiteral("pies.wav"))));
    QTRY_VERIFY_WITH_TIMEOUT(Tekst(m, m->WierszSlowa(QStringLiteral("pies")), TModelSlow::KNagranie).startsWith(QStringLiteral("pies.wav")), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(Wiersze(m_okno->Uwagi()), QStringList{"brak-nagrania\tkot.jpg"}, 5000);
    // Removed outside.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("kot.jpg"))));
    QTRY_COMPARE_WITH_TIMEOUT(m->rowCount(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(m_okno->Uwagi().isEmpty(), 5000);
}

void TestPracownia::odtworzenie()
{
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        QSKIP("run through ctest: its fixture starts the PulseAudio server and sets PULSE_SERVER");
    QVERIFY2(m_nasluch.Start(), qPrintable(m_nasluch.Blad));
    ZapiszWav(m_tmp->path(), QStringLiteral("kot.wav"), 660, 300);
    QVERIFY(ZrobFolder(m_tmp->path(), {"kot.jpg=jpg"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    auto *tabela = m_okno->findChild<QTableView *>(QStringLiteral("TabelaSlow"));
    const QModelIndex przycisk = m_okno->Model()->index(0, TModelSlow::KOdtworz);
    SLUCHAJ(m_nasluch, u, [&] {
        QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, tabela->visualRect(przycisk).center());
    });
    QCOMPARE(u.odcinki.size(), 1);
    QVERIFY2(std::abs(u.Czestotliwosc() - 660) < 7, qPrintable(QString::number(u.Czestotliwosc())));
    TDzwiekSystemowy::Instancja().Wyjscie()->Zatrzymaj();
    m_nasluch.Stop();
}

QTEST_MAIN(TestPracownia)
#include "tst_pracownia.moc"
