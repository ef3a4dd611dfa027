/*
 * Turns the command line into a TArgumenty by looking arguments up in one option table, which also
 * feeds the help text. CzytajArgumenty prints nothing: it returns either the settings it gathered
 * or, through Koniec, a result that asks for the program's end. ZakonczPoArgumentach writes that
 * result's texts, and ZastosujArgumenty passes the child lock on to the main window. main() reads
 * twice, first the whole command line before the application object exists, then what Qt left of
 * its own share.
 */
#include "app/argumenty.h"

#include <QCoreApplication>

#include <cstdio>

#include "app/okna.h"
#include "main_window/uoperacje.h"
#include "profil/nazwa_profilu.h"

namespace {

// The context of the command line's texts in the translations.
struct Argumenty
{
    Q_DECLARE_TR_FUNCTIONS(Argumenty)
};

void Pisz(FILE *strumien, const QByteArray &tekst)
{
    if (tekst.isEmpty())
        return;
    std::fwrite(tekst.constData(), 1, size_t(tekst.size()), strumien);
    std::fflush(strumien);
}

QByteArray Pomoc()
{
    QByteArray tekst = Argumenty::tr("Użycie: zobrilo [OPCJA]...\n"
                                     "Pokazuje dziecku obrazki z katalogu Zasoby (w bieżącym katalogu) i mówi ich słowa.\n\n").toUtf8();
    // The name column is 12 characters wide. "--version" (9) is padded to 12; "--profil NAZWA"
    // (14) stands alone on its line and its description starts after 14 spaces, the two of the
    // indent plus the 12 of the column.
    const auto wiersz = [&tekst](const QString &nazwa, const QString &opis) {
        // A name too long for its column has its description on the next line, where the
        // description's own continuation lines are.
        const QString kolumna = nazwa.size() < 12 ? nazwa.leftJustified(12) : nazwa + QLatin1Char('\n') + QString(14, QLatin1Char(' '));
        tekst += "  " + kolumna.toUtf8() + opis.toUtf8() + '\n';
    };
    for (const TOpcjaPrzegladarki &o : OpcjePrzegladarki())
        wiersz(o.wartosc.isEmpty() ? o.nazwa : o.nazwa + QLatin1Char(' ') + Argumenty::tr(o.wartosc.toUtf8().constData()),
               Argumenty::tr(o.opis.toUtf8().constData()));
    wiersz(QStringLiteral("-h, --help"), Argumenty::tr("wypisuje tę pomoc"));
    wiersz(QStringLiteral("--version"), Argumenty::tr("wypisuje wersję programu"));
    // The keys are those of TFOperacje::Klawisz.
    tekst += Argumenty::tr("\nKlawisze w oknie obrazków:\n"
                           "  →, spacja, Page Down    następny obrazek\n"
                           "  ←, Backspace, Page Up   poprzedni obrazek\n"
                           "  Enter, +                słowo jeszcze raz\n"
                           "  F11                     pełny ekran i powrót z niego (także Escape)\n").toUtf8();
    tekst += Argumenty::tr("\nOpcje Qt (np. -platform, -style) podaje się z jednym myślnikiem.\n"
                           "Kod wyjścia 2: nieznana opcja.\n").toUtf8();
    return tekst;
}

// Starts from a fresh TArgumenty, so options read before the one that ends the program are
// dropped.
TArgumenty Koniec(int kod, const QByteArray &wyjscie, const QByteArray &bledy)
{
    TArgumenty a;
    a.Zakoncz = true;
    a.KodWyjscia = kod;
    a.Wyjscie = wyjscie;
    a.Bledy = bledy;
    return a;
}

} // namespace

const QList<TOpcjaPrzegladarki> &OpcjePrzegladarki()
{
    // Built once, at the first call, which can come before main() installs a translation. The
    // texts are therefore only marked for translation here and go through tr() at each use.
    static const QList<TOpcjaPrzegladarki> opcje = {
        {QStringLiteral("--blokada"), {},
         QStringLiteral(QT_TRANSLATE_NOOP("Argumenty", "blokada dla dziecka: pełny ekran bez menu, działają tylko Dalej,\n"
                        "              Wstecz i „+”; wyjście: przytrzymać Escape przez 3 sekundy")),
         [](TArgumenty &a, const QString &) {
             a.BlokadaDziecka = true;
             return QString();
         }},
        {QStringLiteral("--profil"), QStringLiteral(QT_TRANSLATE_NOOP("Argumenty", "NAZWA")),
         QStringLiteral(QT_TRANSLATE_NOOP("Argumenty", "obrazki i ustawienia dziecka o tej nazwie; OK w ustawieniach je zapisuje,\n"
                        "              a przebieg zajęć trafia do dziennika")),
         [](TArgumenty &a, const QString &nazwa) {
             // The name is kept in the form NazwaProfiluNfc() returns, and that same form is the
             // one checked.
             a.Profil = NazwaProfiluNfc(nazwa);
             return BladNazwyProfilu(a.Profil);
         }},
        {QStringLiteral("--pokaz-mi"), {},
         QStringLiteral(QT_TRANSLATE_NOOP("Argumenty", "zabawa „Pokaż mi”: dziecko słyszy słowo i wskazuje jego obrazek")),
         [](TArgumenty &a, const QString &) {
             a.PokazMi = true;
             return QString();
         }},
        {QStringLiteral("--obrazki"), QStringLiteral("N"),
         QStringLiteral(QT_TRANSLATE_NOOP("Argumenty", "w zabawie „Pokaż mi”: ile obrazków w jednej rundzie (od 2 do 4)")),
         [](TArgumenty &a, const QString &wartosc) {
             bool liczba = false;
             const int n = wartosc.toInt(&liczba);
             // Accepted values are 2, 3 and 4, so 0 in ObrazkiPokazMi still means that the option
             // was not given.
             if (!liczba || n < 2 || n > 4)
                 return Argumenty::tr("liczba obrazków musi być od 2 do 4, a podano „%1”")
                     .arg(wartosc);
             a.ObrazkiPokazMi = n;
             return QString();
         }},
    };
    return opcje;
}

// Reads from left to right and stops at the first argument that ends the program: "--help" before
// an unknown option gives the help and code 0, after it the error and code 2. A repeated option is
// set again, so its last value stays.
TArgumenty CzytajArgumenty(const QStringList &argumenty, bool przedQt, QList<int> *dlaQt)
{
    TArgumenty wynik;
    if (dlaQt)
        dlaQt->clear();
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        const QString &arg = argumenty.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return Koniec(0, Pomoc(), {});
        if (arg == QLatin1String("--version"))
            return Koniec(0, "zobrilo " ZOBRILO_WERSJA "\n", {});
        bool nasza = false;
        for (const TOpcjaPrzegladarki &o : OpcjePrzegladarki()) {
            // "--profil Ania" and "--profil=Ania" alike.
            QString wartosc;
            // For "--profil=Ania" the name has 8 characters, so the value starts at 9. "--profil="
            // passes an empty value for the setter to judge. An option without a value never
            // matches this form: "--blokada=1" ends as an unknown option.
            if (!o.wartosc.isEmpty() && arg.startsWith(o.nazwa + QLatin1Char('='))) {
                wartosc = arg.mid(o.nazwa.size() + 1);
            } else if (arg == o.nazwa && !o.wartosc.isEmpty()) {
                if (i + 1 >= argumenty.size())
                    return Koniec(2, {}, "zobrilo: " + Argumenty::tr("po „%1” brak %2\nWięcej: zobrilo --help\n").arg(arg, Argumenty::tr(o.wartosc.toUtf8().constData())).toUtf8());
                // The next argument is the value whatever it looks like: "--profil --help" hands
                // "--help" to the setter. Moving i keeps the loop from reading it again as an
                // option.
                wartosc = argumenty.at(++i);
            } else if (arg != o.nazwa) {
                continue;
            }
            if (const QString blad = o.ustaw(wynik, wartosc); !blad.isEmpty())
                return Koniec(2, {}, "zobrilo: " + o.nazwa.toUtf8() + ": " + blad.toUtf8() + '\n');
            nasza = true;
            break;
        }
        if (nasza)
            continue;
        // In "-style fusion" both words are passed over, each by its index, since main() builds
        // Qt's argv from the original pointers. A "--" argument that matched nothing is refused
        // even in this pass.
        if (przedQt && !arg.startsWith(QLatin1String("--"))) {
            if (dlaQt)
                dlaQt->append(int(i));
            continue;
        }
        const QString co = arg.startsWith(QLatin1Char('-')) ? Argumenty::tr("nieznana opcja „%1”\nWięcej: zobrilo --help\n")
                                                             : Argumenty::tr("nieoczekiwany argument „%1”\nWięcej: zobrilo --help\n");
        return Koniec(2, {}, "zobrilo: " + co.arg(arg).toUtf8());
    }
    return wynik;
}

QStringList ArgumentyProgramu(int argc, char **argv)
{
    // One entry for each argv element, in the same order, so that an index put in dlaQt also fits
    // argv.
    QStringList argumenty;
    for (int i = 0; i < argc; ++i)
        argumenty << QString::fromLocal8Bit(argv[i]);
    return argumenty;
}

int ZakonczPoArgumentach(const TArgumenty &argumenty)
{
    Pisz(stdout, argumenty.Wyjscie);
    Pisz(stderr, argumenty.Bledy);
    return argumenty.KodWyjscia;
}

void ZastosujArgumenty(const TArgumenty &argumenty)
{
    // FOperacje is used only when the lock was asked for, and must have been created by then.
    if (argumenty.BlokadaDziecka)
        FOperacje->WlaczBlokadeDziecka();
}
