/*
 * Turns the process's command line into console text, one command run without a window, or the
 * workshop window on a folder. One table of commands feeds both the dispatch and the help text, so
 * an entry added there shows up in both. UruchomPracownie tries help and version first, then the
 * table, then turns down what it does not know; what is left opens the window. Branches that print
 * translated text create an application object and install the translations before they ask for a
 * single string. Results leave as bytes on stdout, errors as bytes on stderr, and the outcome as
 * the exit code.
 */
#include "workshop/wiersz_polecen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>

#include "podstawa/aplikacja.h"
#include "podstawa/jezyk.h"
#include "workshop/polecenia.h"
#include "workshop/polecenia_wymiany.h"
#include "workshop/polecenie_dziennik.h"
#include "workshop/raport.h"
#include "workshop/teksty.h"
#include "workshop/upracownia.h"

namespace {

void Pisz(FILE *strumien, const QByteArray &tekst)
{
    // Written by length and without re-encoding, so file names reach the output with the bytes
    // they were given in.
    std::fwrite(tekst.constData(), 1, size_t(tekst.size()), strumien);
}

// Goes over the command table twice: first for the short usage lines, then for the descriptions.
// The translations must be installed before the call, otherwise the help comes out in the Polish
// of the source.
QByteArray Pomoc()
{
    // The table's texts are translated here, where they are shown.
    const auto tlumacz = [](const QString &tekst) { return Pracownia::tr(tekst.toUtf8().constData()).toUtf8(); };
    QByteArray tekst = Pracownia::tr("Użycie: zobrilo-pracownia [KATALOG]\n").toUtf8();
    for (const TPolecenie &p : Polecenia())
        tekst += "       zobrilo-pracownia " + tlumacz(p.skladnia) + "\n";
    tekst += "       zobrilo-pracownia -h | --help | --version\n";
    tekst += Pracownia::tr("\nBez opcji otwiera okno pracowni na katalogu obrazków.\n").toUtf8();
    for (const TPolecenie &p : Polecenia())
        tekst += "\n" + tlumacz(p.skladnia) + "\n    " + tlumacz(p.opis) + "\n";
    tekst += Pracownia::tr("\n-h, --help\n    Wypisuje ten opis.\n"
                           "\n--version\n    Wypisuje wersję programu.\n").toUtf8();
    return tekst;
}

} // namespace

// The order of the entries is the order in the help. QT_TRANSLATE_NOOP only marks a text for the
// translation files and leaves it as it is; Pomoc() looks the translation up later. That is why
// the table can be built before any translator is installed.
const QList<TPolecenie> &Polecenia()
{
    // Built at the first call and kept until the process ends, so the reference handed out stays
    // valid.
    static const QList<TPolecenie> polecenia = {
        {QStringLiteral("--check"), QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "--check KATALOG")),
         QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "Sprawdza, czy obrazki i nagrania są w parach. Wypisuje jedną uwagę w wierszu: "
                        "RODZAJ<TAB>plik[<TAB>plik]. Kod wyjścia 0: brak uwag, 1: są uwagi, 2: katalogu nie da się odczytać.")),
         PolecenieSprawdz},
        {QStringLiteral("--add"), QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "--add ZDJĘCIE --word SŁOWO KATALOG")),
         QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "Dodaje zdjęcie jako SŁOWO.jpg: obrócone według EXIF, zmniejszone do 2048 pikseli, bez metadanych. "
                        "Kod wyjścia 0: dodane, 1: słowo albo zdjęcie odrzucone, 2: złe wywołanie albo brak katalogu.")),
         PolecenieDodaj},
        {QStringLiteral("--record"), QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "--record --word SŁOWO KATALOG")),
         QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "Nagrywa SŁOWO.wav z domyślnego wejścia do 1,5 s ciszy po słowie (najwyżej 10 s), przycina i wyrównuje głośność. "
                        "Kod wyjścia 0: zapisane, 1: nic nie nagrano albo brak mikrofonu, 2: złe wywołanie albo brak katalogu.")),
         PolecenieNagraj},
        {QStringLiteral("--dziennik"), QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "--dziennik NAZWA [--od RRRR-MM-DD] [--do RRRR-MM-DD] [--gloski]")),
         QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "Wypisuje tabelę słów z dziennika dziecka NAZWA (TSV): ile razy każde słowo pokazano i powtórzono, "
                        "ile sekund było na ekranie, ile pytań „Pokaż mi”, ile od razu dobrze i ile wyborów, "
                        "stan słowa (nowe, w-nauce, znane, opanowane) i w ilu sesjach dziecko za każdym razem od razu je wskazało. "
                        "Z --gloski wypisuje zamiast niej ocenione próby według głoski i pozycji w słowie: "
                        "gloska, pozycja, proby, prawidlowo, deformacja, substytucja, elizja, procent. "
                        "Kod wyjścia 0: wypisane, 2: nie ma takiego profilu albo złe wywołanie.")),
         PolecenieDziennik},
        {QStringLiteral("--eksportuj-zestaw"), QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "--eksportuj-zestaw PROFIL PLIK")),
         QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "Zapisuje zestaw słów dziecka PROFIL w jednym pliku PLIK (.zobrilo, archiwum ZIP): obrazki i nagrania "
                        "w swoich kategoriach, poprawki głosek tych słów i opis z opcjami profilu. "
                        "Kod wyjścia 0: zapisane, 1: nie dało się zapisać, 2: nie ma takiego profilu albo złe wywołanie.")),
         PolecenieEksportujZestaw},
        {QStringLiteral("--importuj-zestaw"), QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "--importuj-zestaw PLIK KATALOG [--profil NAZWA]")),
         QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "Dodaje zestaw z pliku PLIK do katalogu KATALOG; z --profil tworzy też profil dziecka NAZWA z opcjami zestawu. "
                        "Plik, który już jest, zostaje: taki sam jest pomijany, inny też (wypisany w raporcie). "
                        "Kod wyjścia 0: dodane, 1: plik odrzucony albo nie dało się zapisać (katalog jest jak był), 2: złe wywołanie.")),
         PolecenieImportujZestaw},
        {QStringLiteral("--eksportuj-dziennik"), QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "--eksportuj-dziennik PROFIL PLIK [--z-nagraniami]")),
         QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "Zapisuje sesje z dziennika dziecka PROFIL w jednym pliku PLIK (archiwum ZIP); "
                        "z --z-nagraniami także nagrania prób dziecka. "
                        "Kod wyjścia 0: zapisane, 1: nie dało się zapisać, 2: nie ma takiego profilu albo złe wywołanie.")),
         PolecenieEksportujDziennik},
        {QStringLiteral("--importuj-dziennik"), QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "--importuj-dziennik PLIK PROFIL")),
         QStringLiteral(QT_TRANSLATE_NOOP("Pracownia", "Dołącza sesje z pliku PLIK do dziennika dziecka PROFIL: taka sama sesja jest pomijana, "
                        "inna o tej samej nazwie trafia obok pod następną nazwą; sesje, które już są, nie zmieniają się. "
                        "Kod wyjścia 0: dołączone, 1: plik odrzucony albo nie dało się zapisać (dziennik jest jak był), 2: nie ma takiego profilu albo złe wywołanie.")),
         PolecenieImportujDziennik},
    };
    return polecenia;
}

// The folder in the current directory is tested and wins when it exists. The per-user path is
// returned untested, so the caller must cope with a folder that is not there.
QString DomyslnyKatalog()
{
    const QString tutaj = QDir::current().filePath(QStringLiteral("Zasoby"));
    if (QFileInfo(tutaj).isDir())
        return tutaj;
    // The XDG rules ignore a relative XDG_DATA_HOME, as the launcher does.
    QString dane = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset variable reads as empty, which is not an absolute path either, so both cases take
    // the default under the home directory.
    if (!QDir::isAbsolutePath(dane))
        dane = QDir::homePath() + QStringLiteral("/.local/share");
    return dane + QStringLiteral("/zobrilo/Zasoby");
}

// Findings go to stdout and complaints to stderr, so a script can read the findings line by line
// without sorting out errors.
int PolecenieSprawdz(const QStringList &argumenty)
{
    if (argumenty.size() != 1) {
        Pisz(stderr, "zobrilo-pracownia: " + Pracownia::tr("--check wymaga jednego argumentu: KATALOG\n").toUtf8());
        return 2;
    }
    // The image decoder's own complaints about the broken files being checked are what the
    // findings say already.
    static QtMessageHandler poprzedni = nullptr;
    // The lambda captures nothing, because Qt takes a plain function pointer here; the previous
    // handler therefore lives in a static variable. Comparing the first 14 characters, the length
    // of "qt.gui.imageio", also silences its subcategories. Other messages are passed on. The
    // handler stays in place after the return, which suits a process that does one command and
    // exits.
    poprzedni = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext &kontekst, const QString &tekst) {
        if (kontekst.category && qstrncmp(kontekst.category, "qt.gui.imageio", 14) == 0)
            return;
        if (poprzedni)
            poprzedni(typ, kontekst, tekst);
    });
    const TWynikSprawdzenia wynik = SprawdzKatalog(argumenty.first());
    if (!wynik.czytelny) {
        // The name is put in after the text has become bytes, so it appears in the file system's
        // encoding and not converted to UTF-8.
        Pisz(stderr, "zobrilo-pracownia: " + Pracownia::tr("nie da się odczytać katalogu %1: ").toUtf8().replace("%1", QFile::encodeName(argumenty.first()))
                         + wynik.blad.toUtf8() + "\n");
        return 2;
    }
    for (const TUwaga &u : wynik.uwagi) {
        // A finding about two files in category "dom" becomes marker, tab, "dom/a.jpg", tab,
        // "dom/a.wav". Without a category the bare file names follow the tabs.
        QByteArray wiersz = Znacznik(u.rodzaj).toUtf8();
        // A category's files with their category before them, as the viewer's log names them.
        const QByteArray kategoria = u.kategoria.isEmpty() ? QByteArray() : u.kategoria.toUtf8() + '/';
        for (const TPlikFolderu &p : u.pliki)
            wiersz += '\t' + kategoria + p.bajty;
        Pisz(stdout, wiersz + '\n');
    }
    std::fflush(stdout);
    return wynik.uwagi.isEmpty() ? 0 : 1;
}

// The order of the tests matters: each branch returns, and the window is reached only with no
// argument or with a single one that does not begin with "--" and is no known option.
int UruchomPracownie(int argc, char **argv)
{
    if (argc >= 2) {
        // There is no application object yet to ask for the arguments, so the first one is decoded
        // by hand.
        const QString opcja = QString::fromLocal8Bit(argv[1]);
        if (opcja == QLatin1String("--help") || opcja == QLatin1String("-h")) {
            QCoreApplication konsola(argc, argv);
            ZainstalujTlumaczenia(WybierzJezyk());
            Pisz(stdout, Pomoc());
            return 0;
        }
        // This text is not translated, so no application object is needed.
        if (opcja == QLatin1String("--version")) {
            Pisz(stdout, "zobrilo-pracownia " ZOBRILO_WERSJA_PRACOWNI "\n");
            return 0;
        }
        // The option must match exactly: "--check=Zasoby" finds no entry and ends as an unknown
        // call.
        for (const TPolecenie &p : Polecenia()) {
            if (p.opcja != opcja)
                continue;
            QCoreApplication aplikacja(argc, argv);
            ZainstalujTlumaczenia(WybierzJezyk());
            // Drops the program's name and the option: "zobrilo-pracownia --check Zasoby" hands
            // the command a list with just "Zasoby".
            QStringList argumenty = QCoreApplication::arguments().mid(2);
            return p.wykonaj(argumenty);
        }
        // A folder whose name begins with "--" has to be given as "./--name" to get past this
        // test. Two or more arguments without a known option are turned down too, since the window
        // takes one folder.
        if (opcja.startsWith(QLatin1String("--")) || argc > 2) {
            QCoreApplication konsola(argc, argv);
            ZainstalujTlumaczenia(WybierzJezyk());
            Pisz(stderr, "zobrilo-pracownia: " + Pracownia::tr("nieznane wywołanie\n\n").toUtf8() + Pomoc());
            return 2;
        }
    }
    TAplikacja aplikacja(argc, argv);
    aplikacja.setDesktopFileName(QStringLiteral("pl.zobrilo.Pracownia"));
    const QString katalog = argc >= 2 ? QCoreApplication::arguments().at(1) : DomyslnyKatalog();
    // Declared after the application object, because widgets need one to exist; being destroyed in
    // reverse order, the window also goes before it.
    TFPracownia okno;
    okno.OtworzKatalog(katalog);
    okno.show();
    return aplikacja.exec();
}
