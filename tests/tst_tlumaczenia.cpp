// The program's languages: our texts all translated and the translations up to date with the
// sources; Polish, exactly as it has always been, under the C locale; Qt's own texts in the
// program's language; a missing or broken translation leaves the texts untranslated.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "about/uoprogramie.h"
#include "app/argumenty.h"
#include "main_window/uoperacje.h"
#include "podstawa/aplikacja.h"
#include "podstawa/jezyk.h"
#include "settings/uparametry.h"
#include "testutil.h"
#include "workshop/upracownia.h"
#include "workshop/wiersz_polecen.h"

namespace {

// One message element of a .ts file. A message without a translation element leaves tlumaczenia
// empty, so readers take value(0), which then gives an empty string instead of going out of range.
struct TWpis
{
    QString kontekst;
    QString zrodlo;
    QStringList tlumaczenia; // the translation (numerus forms joined)
    QString typ;             // "unfinished", "obsolete", "vanished"... or empty
};

// Reads the messages of a .ts file in file order. A file that cannot be opened gives an empty
// list, just like a file without messages, so a caller that loops over the result must check its
// size first. Broken XML ends the loop early, and what was read up to there is returned.
QList<TWpis> CzytajTs(const QString &plik)
{
    QList<TWpis> wpisy;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return wpisy;
    QXmlStreamReader xml(&f);
    // A context's name stands before its messages, so the last name read belongs to every message
    // that follows until the next one.
    QString kontekst;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            kontekst = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            TWpis w;
            w.kontekst = kontekst;
            // Runs to the end tag of this message. The atEnd() check is needed for a file cut off
            // inside a message: the end tag would never come and the loop would not stop.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    w.zrodlo = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // The numerus forms come joined here; FormyLiczbowe() reads them one by one.
                    w.typ = xml.attributes().value(QLatin1String("type")).toString();
                    // Without IncludeChildElements a numerusform child would be an XML error and
                    // end the whole reading. With it the forms run together: "%n word" and "%n
                    // words" become "%n word%n words". The type is taken before this call, since
                    // reading the text moves the reader past the start tag and its attributes.
                    w.tlumaczenia << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                }
            }
            wpisy << w;
        }
    }
    return wpisy;
}

// The numerus forms one by one (readElementText joins them).
QStringList FormyLiczbowe(const QString &plik, const QString &zrodlo)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&f);
    QStringList formy;
    // True from a matching source to the end of its message, which relies on the source standing
    // before the translation. Contexts are not looked at: if two contexts hold the same source,
    // the forms of both are returned, one after the other.
    bool ten = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            ten = xml.readElementText() == zrodlo;
        else if (ten && xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            formy << xml.readElementText();
        else if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            ten = false;
    }
    return formy;
}

// The places for values in a text, as a set: "%1 of %2" gives {%1, %2}. Order and repetition do
// not count, so a translation may move a place or use it twice and still compare equal to its
// source.
QSet<QString> Znaczniki(const QString &tekst)
{
    QSet<QString> z;
    static const QRegularExpression wzor(QStringLiteral("%(\\d+|n)"));
    for (auto it = wzor.globalMatch(tekst); it.hasNext();)
        z.insert(it.next().captured(0));
    return z;
}

// Identifies each message by context and source alone; the translation and its type play no part.
// The separator, a control character, keeps the two halves apart, so that "ab" with "c" and "a"
// with "bc" do not give the same key.
QSet<QString> Klucze(const QList<TWpis> &wpisy)
{
    QSet<QString> k;
    for (const TWpis &w : wpisy)
        k.insert(w.kontekst + QLatin1Char('\x1f') + w.zrodlo);
    return k;
}

// ZOBRILO_ZRODLA is a string literal given at compile time and joined to the rest of the path:
// "en" gives translations/zobrilo_en.ts under that folder.
QString ZrodloTs(const char *jezyk)
{
    return QStringLiteral(ZOBRILO_ZRODLA "/translations/zobrilo_%1.ts").arg(QLatin1String(jezyk));
}

// Qt's Cancel as a message box names it.
QString Anuluj()
{
    // The box is never shown. Its button takes its text when the box is built, so each call tells
    // the language installed at that moment.
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"), QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

// The label beside the folder list in Qt's file dialog. It is found by the object name Qt gives
// it; if there is none, the text returned says so and the caller's comparison fails with it,
// instead of a null pointer being followed.
QString SzukajW()
{
    QFileDialog dialog(nullptr, QString(), QDir::tempPath());
    // Only Qt's own dialog is made of widgets that can be searched for the label; a dialog of the
    // platform has no such child.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *etykieta = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    return etykieta ? etykieta->text() : QStringLiteral("(no lookInLabel)");
}

// The first entry of a line edit's context menu, without its shortcut: the text may be "&Undo"
// followed by a tab and the keys, and section() keeps what stands before the tab. An empty menu
// gives an empty string.
QString PierwszaZMenu()
{
    QLineEdit pole;
    // The caller owns the menu. It is declared after the line edit, so it is destroyed before it.
    std::unique_ptr<QMenu> menu(pole.createStandardContextMenu());
    return menu->actions().value(0) ? menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0) : QString();
}

} // namespace

// The installed translations belong to the whole process, so a test that changes the language
// would change it for the next one; cleanup() prevents that. Functions ending in _data supply the
// rows for the test of the same name.
class TestTlumaczenia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and each data row, also after a failed one, and goes back to
    // the language that the environment chooses.
    void cleanup() { ZainstalujTlumaczenia(WybierzJezyk()); }

    void angielskiKompletny()
    {
        const QList<TWpis> wpisy = CzytajTs(ZrodloTs("en"));
        // An unreadable file gives an empty list, with which the loop below would check nothing
        // and pass.
        QVERIFY(wpisy.size() > 100);
        for (const TWpis &w : wpisy) {
            const QString gdzie = w.kontekst + QStringLiteral(": ") + w.zrodlo;
            // A finished message carries no type at all, so whatever type is set, be it
            // unfinished, vanished or obsolete, fails here.
            QVERIFY2(w.typ.isEmpty(), qPrintable(w.typ + QStringLiteral(" – ") + gdzie));
            QVERIFY2(!w.tlumaczenia.value(0).trimmed().isEmpty(), qPrintable(gdzie));
            // A translation keeps the source's places for values, or a value goes missing.
            const QStringList formy = w.zrodlo.contains(QLatin1String("%n")) ? FormyLiczbowe(ZrodloTs("en"), w.zrodlo)
                                                                            : w.tlumaczenia;
            QVERIFY2(!formy.isEmpty(), qPrintable(gdzie));
            for (const QString &forma : formy) {
                QVERIFY2(!forma.isEmpty(), qPrintable(gdzie));
                QCOMPARE(Znaczniki(forma), Znaczniki(w.zrodlo));
            }
        }
    }

    // lupdate run again over the sources changes no text: every tr() of the code is in the
    // files, and nothing is left there that the code no longer says.
    void plikiAktualne()
    {
        // The script works on copies, so the test leaves the translations in the source folder as
        // they are, whatever its outcome.
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        for (const char *jezyk : {"pl", "en"})
            QVERIFY(QFile::copy(ZrodloTs(jezyk), tmp.filePath(QStringLiteral("zobrilo_%1.ts").arg(QLatin1String(jezyk)))));
        QProcess p;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("LUPDATE"), QStringLiteral(LUPDATE));
        p.setProcessEnvironment(srodowisko);
        p.start(QStringLiteral("sh"), {QStringLiteral(ZOBRILO_ZRODLA "/tools/tlumaczenia.sh"), tmp.path()});
        // False when the script could not be started as well as when it takes longer than two
        // minutes. The exit status is checked next to the exit code because the code means nothing
        // after a crash.
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAllStandardError().constData());
        for (const char *jezyk : {"pl", "en"}) {
            const QList<TWpis> nowe = CzytajTs(tmp.filePath(QStringLiteral("zobrilo_%1.ts").arg(QLatin1String(jezyk))));
            // The files before and after are compared by key in both directions. A text reworded
            // in the code therefore shows up twice: its new wording as new, its old one as gone. A
            // changed translation alone makes no difference.
            const QSet<QString> stare = Klucze(CzytajTs(ZrodloTs(jezyk)));
            const QSet<QString> teraz = Klucze(nowe);
            QStringList roznica;
            for (const QString &k : teraz - stare)
                roznica << QStringLiteral("new in the code: ") + k;
            for (const QString &k : stare - teraz)
                roznica << QStringLiteral("gone from the code: ") + k;
            QVERIFY2(roznica.isEmpty(), qPrintable(QStringLiteral("%1: run tools/tlumaczenia.sh\n").arg(QLatin1String(jezyk))
                                                   + roznica.join(QLatin1Char('\n'))));
        }
    }

    // The list is in the user's order of preference and the first language that the program has
    // wins; with none of them the answer is Polish. Region, letter case and the choice of "-" or
    // "_" do not matter: "EN-us" gives "en", "pl_PL" gives "pl".
    void wyborJezyka_data()
    {
        QTest::addColumn<QStringList>("jezyki");
        QTest::addColumn<QString>("wybrany");
        QTest::newRow("angielski") << QStringList{"en-US", "en"} << "en";
        QTest::newRow("polski") << QStringList{"pl-PL", "pl"} << "pl";
        QTest::newRow("polski przed angielskim") << QStringList{"pl_PL", "en_GB"} << "pl";
        // German is passed over and "en-GB" comes before "pl", so the answer is "en": Polish gets
        // no preference over another language of the program that the user put first.
        QTest::newRow("pierwszy z naszych") << QStringList{"de-DE", "de", "en-GB", "pl"} << "en";
        QTest::newRow("żaden z naszych") << QStringList{"fr-FR", "fr"} << "pl";
        QTest::newRow("C") << QStringList{"C"} << "pl";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "pl";
        QTest::newRow("pusto") << QStringList{} << "pl";
        QTest::newRow("wielkie litery") << QStringList{"EN-us"} << "en";
    }

    void wyborJezyka()
    {
        QFETCH(QStringList, jezyki);
        QFETCH(QString, wybrany);
        QCOMPARE(WybierzJezyk(jezyki), wybrany);
    }

    // The test runs under the C locale (tests/CMakeLists.txt): the program is Polish, its texts
    // exactly those it always had, Qt's own in Polish beside them.
    void polskiWC()
    {
        // The condition for all that follows: under another locale the texts below could be in
        // another language, and this line says so first.
        QCOMPARE(WybierzJezyk(), QStringLiteral("pl"));
        TProgram program;
        QCOMPARE(FOperacje->Parametry->text(), QStringLiteral("Ustawienia"));
        QCOMPARE(FOperacje->OProgramie->text(), QStringLiteral("o programie"));
        QCOMPARE(FOperacje->windowTitle(), QStringLiteral("Zobrilo - liczba obrazków w katalogu  Zasoby : 3"));
        QCOMPARE(FOperacje->BDalej->accessibleName(), QStringLiteral("Następny obrazek"));
        QCOMPARE(FParametry->windowTitle(), QStringLiteral("Zobrilo - ustawienia programu"));
        QCOMPARE(FParametry->BDomyslne->text(), QStringLiteral("Wartości domyśne"));
        QCOMPARE(FOprogramie->windowTitle(), QStringLiteral("O Programie ..."));
        QCOMPARE(FOprogramie->Button1->text(), QStringLiteral("Zamknij"));
        QCOMPARE(TekstBrakuObrazkow(), QStringLiteral("Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !"));
        TFPracownia pracownia;
        QCOMPARE(pracownia.windowTitle(), QStringLiteral("Zobrilo - pracownia"));
        QCOMPARE(pracownia.findChild<QPushButton *>(QStringLiteral("BOtworzKatalog"))->text(), QStringLiteral("Otwórz katalog…"));
        const TArgumenty pomoc = CzytajArgumenty({QStringLiteral("zobrilo"), QStringLiteral("--help")});
        // Only the beginning and the end of the help are fixed here, so an option added between
        // them does not touch this test. The texts are compared as UTF-8 bytes, line breaks and
        // the spaces of the columns included.
        QVERIFY(pomoc.Wyjscie.startsWith("Użycie: zobrilo [OPCJA]...\n"
                                         "Pokazuje dziecku obrazki z katalogu Zasoby (w bieżącym katalogu) i mówi ich słowa.\n\n"
                                         "  --blokada   blokada dla dziecka: pełny ekran bez menu, działają tylko Dalej,\n"
                                         "              Wstecz i „+”; wyjście: przytrzymać Escape przez 3 sekundy\n"
                                         "  --profil NAZWA\n              obrazki i ustawienia dziecka o tej nazwie;"));
        QVERIFY(pomoc.Wyjscie.endsWith("  -h, --help  wypisuje tę pomoc\n"
                                       "  --version   wypisuje wersję programu\n"
                                       "\nKlawisze w oknie obrazków:\n"
                                       "  →, spacja, Page Down    następny obrazek\n"
                                       "  ←, Backspace, Page Up   poprzedni obrazek\n"
                                       "  Enter, +                słowo jeszcze raz\n"
                                       "  F11                     pełny ekran i powrót z niego (także Escape)\n"
                                       "\nOpcje Qt (np. -platform, -style) podaje się z jednym myślnikiem.\n"
                                       "Kod wyjścia 2: nieznana opcja.\n"));
        // A refused option is reported through Bledy, while the help comes through Wyjscie.
        QCOMPARE(CzytajArgumenty({QStringLiteral("zobrilo"), QStringLiteral("--xyz")}).Bledy,
                 QByteArray("zobrilo: nieznana opcja „--xyz”\nWięcej: zobrilo --help\n"));
        QCOMPARE(Anuluj(), QStringLiteral("Anuluj"));
    }

    // The workshop's counts take the form of the word that goes with their number.
    void liczby_data()
    {
        // Polish has three forms: one for 1, one for numbers ending in 2 to 4 except 12 to 14, and
        // one for the rest. So 22 takes "słowa" like 2, but 12 takes "słów" like 5 and 0.
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("pl 1") << "pl" << 1 << "1 słowo";
        QTest::newRow("pl 2") << "pl" << 2 << "2 słowa";
        QTest::newRow("pl 5") << "pl" << 5 << "5 słów";
        QTest::newRow("pl 12") << "pl" << 12 << "12 słów";
        QTest::newRow("pl 22") << "pl" << 22 << "22 słowa";
        QTest::newRow("pl 0") << "pl" << 0 << "0 słów";
        QTest::newRow("en 1") << "en" << 1 << "1 word";
        QTest::newRow("en 5") << "en" << 5 << "5 words";
    }

    void liczby()
    {
        QFETCH(QString, jezyk);
        QFETCH(int, n);
        QFETCH(QString, tekst);
        QVERIFY(ZainstalujTlumaczenia(jezyk));
        // Context and source must match the .ts file exactly. When no translation is found, Qt
        // puts the number into the source itself, which would give "1 słów"; this is why Polish
        // needs a translation file for its counts even though the sources are Polish.
        QCOMPARE(QCoreApplication::translate("TFPracownia", "%n słów", nullptr, n), tekst);
    }

    // Qt's own dialogs speak the program's language, and so do our windows, even those made
    // before the language changed.
    void dialogiQt_data()
    {
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<QString>("anuluj");
        QTest::addColumn<QString>("szukajW");
        QTest::addColumn<QString>("cofnij");
        QTest::addColumn<QString>("ustawienia");
        QTest::newRow("pl") << "pl" << "Anuluj" << "Szukaj w:" << "&Cofnij" << "Zobrilo - ustawienia programu";
        QTest::newRow("en") << "en" << "Cancel" << "Look in:" << "&Undo" << "Zobrilo - settings";
    }

    void dialogiQt()
    {
        QFETCH(QString, jezyk);
        QFETCH(QString, anuluj);
        QFETCH(QString, szukajW);
        QFETCH(QString, cofnij);
        QFETCH(QString, ustawienia);
        // The windows are made before the language is installed, so their texts can only be right
        // if they are renewed on the change.
        TProgram program;
        QVERIFY(ZainstalujTlumaczenia(jezyk));
        // These three helpers build new widgets on each call, so their texts are right at once,
        // without waiting for events.
        QCOMPARE(Anuluj(), anuluj);
        QCOMPARE(SzukajW(), szukajW);
        QCOMPARE(PierwszaZMenu(), cofnij);
        // Qt posts the change of language to the windows.
        QTRY_COMPARE(FParametry->windowTitle(), ustawienia);
    }

    // On an English desktop no window of either program keeps a Polish text: a Polish letter in
    // what a person reads is a text that the translation cannot reach (the pictures' names here
    // have none).
    void oknaPoAngielsku()
    {
        TProgram program;
        QVERIFY(ZainstalujTlumaczenia(QStringLiteral("en")));
        // The viewer's windows were made in Polish: they follow the change, which Qt posts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Made after the change, unlike the viewer's windows: here the texts are checked as first
        // set, there as renewed.
        TFPracownia pracownia;
        static const QRegularExpression polskie(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
        QStringList zostaly;
        // The casts give the four different classes one common type, without which the list could
        // not be deduced.
        for (const QWidget *okno : {static_cast<const QWidget *>(FOperacje), static_cast<const QWidget *>(FParametry),
                                    static_cast<const QWidget *>(FOprogramie), static_cast<const QWidget *>(&pracownia)}) {
            const QStringList teksty = TekstyOkna(okno);
            // Guards against a search that finds next to nothing, since a window with no texts
            // would pass as fully translated.
            QVERIFY(teksty.size() > 3);
            for (const QString &tekst : teksty)
                if (tekst.contains(polskie))
                    zostaly << QString::fromLatin1(okno->metaObject()->className()) + QStringLiteral(" ") + tekst;
        }
        QVERIFY2(zostaly.isEmpty(), qPrintable(zostaly.join(QLatin1Char('\n'))));

        // Once shown, the viewer's caption is the program's name, which a change of language
        // leaves as it is: only the caption with the folder's count is said again.
        FOperacje->show();
        QTRY_COMPARE(FOperacje->windowTitle(), QStringLiteral("Zobrilo"));
        QVERIFY(ZainstalujTlumaczenia(QStringLiteral("pl")));
        // The event must be delivered before the comparison. The caption already has the expected
        // value, so waiting with QTRY_COMPARE would succeed at once, before the windows had heard
        // of the change.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(FOperacje->windowTitle(), QStringLiteral("Zobrilo"));
    }

    // A translation that is missing or is no translation file: the texts stay as written, one
    // warning says so, and the program's windows are made as always.
    void brakTlumaczen()
    {
        // Both kinds of failure at once: nasze stays empty, so our file is missing, and qt gets a
        // qtbase_en.qm that is not a translation.
        QTemporaryDir nasze, qt;
        QVERIFY(nasze.isValid() && qt.isValid());
        QFile zepsuty(qt.filePath(QStringLiteral("qtbase_en.qm")));
        QVERIFY(zepsuty.open(QIODevice::WriteOnly));
        zepsuty.write("to nie jest plik tłumaczeń");
        zepsuty.close();

        // A message handler is a plain function pointer, so the lambda cannot capture a local
        // list; a static one needs no capture. It keeps its contents between runs, hence the
        // clear().
        static QStringList ostrzezenia;
        ostrzezenia.clear();
        // The handler is set for the whole process. It collects the messages of one category and
        // drops the others for as long as it is installed; the category may be null and is tested
        // first.
        const QtMessageHandler poprzedni = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &kontekst, const QString &tekst) {
            if (kontekst.category && QByteArray(kontekst.category) == "zobrilo.jezyk")
                ostrzezenia << tekst;
        });
        const bool wczytane = ZainstalujTlumaczenia(QStringLiteral("en"), nasze.path(), {qt.path()});
        // Put back before the first check, because a failing QVERIFY leaves the function at once
        // and would leave this handler installed.
        qInstallMessageHandler(poprzedni);
        QVERIFY(!wczytane);
        // Two files failed, yet one warning is expected, naming both.
        QCOMPARE(ostrzezenia.size(), 1);
        QVERIFY2(ostrzezenia.first().contains(QLatin1String("zobrilo_en.qm")) && ostrzezenia.first().contains(QLatin1String("qtbase_en.qm")),
                 qPrintable(ostrzezenia.first()));

        TProgram program;
        // Untranslated means as written in each source: Polish for our windows, English for Qt's
        // texts below.
        QCOMPARE(FParametry->windowTitle(), QStringLiteral("Zobrilo - ustawienia programu"));
        QCOMPARE(Anuluj(), QStringLiteral("Cancel"));
        QCOMPARE(PierwszaZMenu(), QStringLiteral("&Undo"));
    }

    // Qt's translation is taken from the first folder that holds it, the folder beside the
    // executable among them: where the Windows zip and installer carry it, since a Qt carried
    // beside the program looks for it elsewhere.
    void tlumaczeniaQtObokProgramu()
    {
        QVERIFY(KatalogiTlumaczenQt().contains(QCoreApplication::applicationDirPath() + QStringLiteral("/translations")));
        QTemporaryDir pusty, obok;
        QVERIFY(pusty.isValid() && obok.isValid());
        QString zrodlo;
        // The search does not stop at the first hit, so the last folder with the file is used; it
        // only serves as the origin of the copy.
        for (const QString &katalog : KatalogiTlumaczenQt())
            if (QFileInfo::exists(katalog + QStringLiteral("/qtbase_pl.qm")))
                zrodlo = katalog + QStringLiteral("/qtbase_pl.qm");
        QVERIFY2(!zrodlo.isEmpty(), "Qt's Polish translation is not installed (qt6-translations-l10n)");
        QVERIFY(QFile::copy(zrodlo, obok.filePath(QStringLiteral("qtbase_pl.qm"))));
        TProgram program;
        // The empty folder stands first, so the call succeeds only if the search goes on to the
        // second one.
        QVERIFY(ZainstalujTlumaczenia(QStringLiteral("pl"), KatalogNaszychTlumaczen(), {pusty.path(), obok.path()}));
        QCOMPARE(Anuluj(), QStringLiteral("Anuluj"));
    }

    // The whole way from the user's environment to the text, in both programs, through the
    // help that is answered before any window.
    void jezykProgramow_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("poczatek");
        const QString przegladarka = QStringLiteral(ZOBRILO);
        const QString pracownia = QStringLiteral(PRACOWNIA);
        QTest::newRow("przeglądarka en") << przegladarka << "en" << QByteArray("Usage: zobrilo [OPTION]...\n");
        // LANGUAGE holds a list separated by colons: German is not available, so en_GB decides. In
        // the rows with an empty LANGUAGE the locale set by LC_ALL is what remains, and the
        // program falls back to Polish.
        QTest::newRow("przeglądarka de:en") << przegladarka << "de:en_GB" << QByteArray("Usage: zobrilo [OPTION]...\n");
        QTest::newRow("przeglądarka pl") << przegladarka << "pl" << QByteArray("Użycie: zobrilo [OPCJA]...\n");
        QTest::newRow("przeglądarka C") << przegladarka << "" << QByteArray("Użycie: zobrilo [OPCJA]...\n");
        QTest::newRow("przeglądarka fr") << przegladarka << "fr" << QByteArray("Użycie: zobrilo [OPCJA]...\n");
        QTest::newRow("pracownia en") << pracownia << "en" << QByteArray("Usage: zobrilo-pracownia [FOLDER]\n");
        QTest::newRow("pracownia pl") << pracownia << "pl_PL" << QByteArray("Użycie: zobrilo-pracownia [KATALOG]\n");
        QTest::newRow("pracownia C") << pracownia << "" << QByteArray("Użycie: zobrilo-pracownia [KATALOG]\n");
    }

    void jezykProgramow()
    {
        QFETCH(QString, program);
        QFETCH(QString, language);
        QFETCH(QByteArray, poczatek);
        QProcess p;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        // Overrides whatever locale the tests are started with, so that LANGUAGE alone makes the
        // difference between the rows, while the output stays UTF-8.
        srodowisko.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        srodowisko.insert(QStringLiteral("LANGUAGE"), language);
        p.setProcessEnvironment(srodowisko);
        p.start(program, {QStringLiteral("--help")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QByteArray wyjscie = p.readAllStandardOutput();
        QVERIFY2(wyjscie.startsWith(poczatek), wyjscie.constData());
        // A warning about a translation that failed to load would appear here, even where the help
        // itself looks right.
        QCOMPARE(p.readAllStandardError(), QByteArray());
    }

    // Every option of both programs' tables (with the options their syntax names) and the
    // viewer's keys are in its --help, in each language, and in its manual page.
    void pomocIStronyMan_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("strona");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("opcje");
        QTest::addColumn<QStringList>("klawisze");
        static const QRegularExpression opcja(QStringLiteral("--[a-z-]+"));
        // Starts from the three options listed by hand and adds each "--" word found in the given
        // texts: "--profil NAZWA" gives --profil. An option named in several texts is kept once.
        // The pattern is static, so the lambda can use it without capturing it.
        auto opcjeZ = [](const QStringList &teksty) {
            QStringList opcje{QStringLiteral("--help"), QStringLiteral("-h"), QStringLiteral("--version")};
            for (const QString &t : teksty)
                for (auto it = opcja.globalMatch(t); it.hasNext();)
                    opcje << it.next().captured();
            opcje.removeDuplicates();
            return opcje;
        };
        QStringList przegladarki, pracowni;
        // The expected options come from the programs' own tables, so a new option left out of the
        // help or the manual page makes the test fail without a change here.
        for (const TOpcjaPrzegladarki &o : OpcjePrzegladarki())
            przegladarki << o.nazwa;
        for (const TPolecenie &p : Polecenia())
            pracowni << p.opcja << p.skladnia;
        // The keys named alike in both languages; the viewer's rows add the names that differ. The
        // workshop's rows have an empty list, so the loop over keys does nothing for them.
        const QStringList wspolne{QStringLiteral("Page Down"), QStringLiteral("Page Up"), QStringLiteral("Backspace"),
                                  QStringLiteral("Enter"), QStringLiteral("+"), QStringLiteral("F11"), QStringLiteral("Escape")};
        const QString zobrilo = QStringLiteral(ZOBRILO), pracownia = QStringLiteral(PRACOWNIA);
        QTest::newRow("zobrilo pl") << zobrilo << "zobrilo" << "pl" << opcjeZ(przegladarki)
                                    << wspolne + QStringList{QStringLiteral("→"), QStringLiteral("spacja"), QStringLiteral("←")};
        QTest::newRow("zobrilo en") << zobrilo << "zobrilo" << "en" << opcjeZ(przegladarki)
                                    << wspolne + QStringList{QStringLiteral("Right"), QStringLiteral("Space"), QStringLiteral("Left"),
                                                             QStringLiteral("Return")};
        QTest::newRow("zobrilo-pracownia pl") << pracownia << "zobrilo-pracownia" << "pl" << opcjeZ(pracowni) << QStringList();
        QTest::newRow("zobrilo-pracownia en") << pracownia << "zobrilo-pracownia" << "en" << opcjeZ(pracowni) << QStringList();
    }

    void pomocIStronyMan()
    {
        QFETCH(QString, program);
        QFETCH(QString, strona);
        QFETCH(QString, language);
        QFETCH(QStringList, opcje);
        QFETCH(QStringList, klawisze);
        // Shows that the program's table was really read: without it only the three options added
        // by hand would be checked, and the test would pass on almost nothing.
        QVERIFY(opcje.contains(QStringLiteral("--check")) || opcje.contains(QStringLiteral("--profil")));
        QProcess p;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        srodowisko.insert(QStringLiteral("LANGUAGE"), language);
        p.setProcessEnvironment(srodowisko);
        p.start(program, {QStringLiteral("--help")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QString pomoc = QString::fromUtf8(p.readAllStandardOutput());

        QFile plik(QStringLiteral(ZOBRILO_ZRODLA "/resources/man/%1.1.in").arg(strona));
        QVERIFY(plik.open(QIODevice::ReadOnly));
        // The page's source as it reads: groff's escaped dashes plain, its font changes gone.
        QString man = QString::fromUtf8(plik.readAll()).replace(QLatin1String("\\-"), QLatin1String("-"));
        // With the dashes already plain, "\fB--profil\fR" becomes "--profil".
        man.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
        // Takes the macro name off the start of each line, so ".B --help" becomes "--help".
        // MultilineOption lets ^ match at every line and not just at the start of the page.
        man.replace(QRegularExpression(QStringLiteral("^\\.[A-Z]+ ?"), QRegularExpression::MultilineOption), QString());
        man.remove(QLatin1Char('"'));

        // An option is there as a word of its own: "--do" is not found in "--dodaj".
        QStringList brak;
        for (const QString &o : opcje) {
            // The characters on both sides may be neither a dash nor a small letter, so "-h" is
            // not found inside "--help" either. Line starts and ends count as borders.
            const QRegularExpression slowo(QStringLiteral("(^|[^-a-z])%1($|[^-a-z])").arg(QRegularExpression::escape(o)),
                                           QRegularExpression::MultilineOption);
            if (!pomoc.contains(slowo))
                brak << QStringLiteral("--help: ") + o;
            // The page's file name has no language in it, so the same page would be read for the
            // Polish rows too; it is held against the English ones only.
            if (language == QLatin1String("en") && !man.contains(slowo))
                brak << QStringLiteral("man: ") + o;
        }
        for (const QString &k : klawisze) {
            // Keys are looked for as plain text, since names such as "+" or "→" are not words with
            // borders.
            if (!pomoc.contains(k))
                brak << QStringLiteral("--help: ") + k;
            if (language == QLatin1String("en") && !man.contains(k))
                brak << QStringLiteral("man: ") + k;
        }
        // Everything missing is gathered first and reported together, with the help text that was
        // searched.
        QVERIFY2(brak.isEmpty(), qPrintable(brak.join(QLatin1Char('\n')) + QStringLiteral("\n--- help:\n") + pomoc));
    }
};

// Translations are installed by the program's own application object.
int main(int argc, char *argv[])
{
    // Stands in for QTEST_MAIN, which would create Qt's own application class. The object must
    // exist before the tests, as they build widgets and install translations.
    TAplikacja aplikacja(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestTlumaczenia test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tlumaczenia.moc"
