#include "profil/tprofil.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QLoggingCategory>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <functional>

#include "platform/pliki.h"
#include "profil/nazwa_profilu.h"

namespace {

Q_LOGGING_CATEGORY(lcProfil, "zobrilo.profil", QtWarningMsg)

QString Tr(const char *tekst)
{
    return QCoreApplication::translate("Profil", tekst);
}

// One value as the file writes it: a backslash and the line breaks escaped, so that any folder's
// name survives and the file stays one value a line. A byte of a folder's name that is no UTF-8
// (kept as U+DC80..U+DCFF, platform/pliki.h) is written "\xHH", so that the file stays UTF-8 and
// the folder's bytes come back; a file written before never has "\x", its backslashes doubled.
QString Zakoduj(const QString &wartosc)
{
    QString wynik;
    for (const QChar c : wartosc) {
        if (BajtNiedekodowany(c.unicode()))
            wynik += QLatin1String("\\x") + QString::number(c.unicode() - 0xDC00, 16).toUpper();
        else if (c == QLatin1Char('\\'))
            wynik += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            wynik += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            wynik += QLatin1String("\\r");
        else
            wynik += c;
    }
    return wynik;
}

QString Odkoduj(const QString &wartosc)
{
    QString wynik;
    for (qsizetype i = 0; i < wartosc.size(); ++i) {
        const QChar c = wartosc.at(i);
        if (c != QLatin1Char('\\') || i + 1 == wartosc.size()) {
            wynik += c;
            continue;
        }
        const QChar n = wartosc.at(++i);
        if (n == QLatin1Char('x') && i + 2 < wartosc.size()) {
            bool liczba = false;
            const int bajt = QStringView(wartosc).mid(i + 1, 2).toInt(&liczba, 16);
            if (liczba && bajt >= 0x80) {
                wynik += QChar(char16_t(0xDC00 + bajt));
                i += 2;
                continue;
            }
        }
        wynik += n == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : n == QLatin1Char('r') ? QChar(QLatin1Char('\r')) : n;
    }
    return wynik;
}

const QList<QPair<QString, QColor>> &Kolory()
{
    static const QList<QPair<QString, QColor>> kolory = {
        {QStringLiteral("czarny"), QColor(0, 0, 0)},
        {QStringLiteral("czerwony"), QColor(255, 0, 0)},
        {QStringLiteral("zielony"), QColor(0, 128, 0)},
        {QStringLiteral("kasztanowy"), QColor(128, 0, 0)},
    };
    return kolory;
}

QString Tak(bool b)
{
    return b ? QStringLiteral("tak") : QStringLiteral("nie");
}

// Each key with how it is written and read; a read that fails leaves the default in place.
struct TKlucz
{
    QString sekcja;
    QString nazwa;
    std::function<QString(const TProfil &)> pisz;
    std::function<bool(TProfil &, const QString &)> czytaj;
};

// "tak" or "nie" into `cel`; anything else is refused and leaves it as it was.
bool UstawTak(bool &cel, const QString &w)
{
    if (w != QLatin1String("tak") && w != QLatin1String("nie"))
        return false;
    cel = w == QLatin1String("tak");
    return true;
}

std::function<bool(TProfil &, const QString &)> CzytajTak(bool TProfil::*pole)
{
    return [pole](TProfil &p, const QString &w) { return UstawTak(p.*pole, w); };
}

std::function<bool(TProfil &, const QString &)> CzytajTakOpcji(bool TWartosciOpcji::*pole)
{
    return [pole](TProfil &p, const QString &w) { return UstawTak(p.opcje.*pole, w); };
}

// Puts the reason where the caller asked for it and says the operation failed.
bool Blad(QString *blad, const QString &tekst)
{
    if (blad)
        *blad = tekst;
    return false;
}

std::function<bool(TProfil &, const QString &)> CzytajLiczbe(int TProfil::*pole, int od, int do_)
{
    return [=](TProfil &p, const QString &w) {
        bool ok = false;
        const int n = w.toInt(&ok);
        if (!ok || n < od || n > do_)
            return false;
        p.*pole = n;
        return true;
    };
}

const QMap<TRodzajZestawu, QString> &RodzajeZestawu()
{
    static const QMap<TRodzajZestawu, QString> rodzaje = {
        {TRodzajZestawu::CalyKatalog, QStringLiteral("caly")},
        {TRodzajZestawu::Kategorie, QStringLiteral("kategorie")},
        {TRodzajZestawu::Slowa, QStringLiteral("slowa")},
        {TRodzajZestawu::Filtr, QStringLiteral("filtr")},
    };
    return rodzaje;
}

// A list is one value with its items on lines of their own (written "\n"): no picture or folder
// name holds a line break, while commas and semicolons are common in them.
bool UstawListe(QStringList &cel, const QString &w)
{
    cel = w.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return true;
}

const QList<TKlucz> &Klucze()
{
    const QString o = QStringLiteral("opcje"), e = QStringLiteral("ekran"), g = QStringLiteral("pokaz-mi"),
                  pr = QStringLiteral("proby"), z = QStringLiteral("zestaw");
    static const QList<TKlucz> klucze = {
        {o, QStringLiteral("katalog"), [](const TProfil &p) { return p.opcje.katalog; },
         [](TProfil &p, const QString &w) {
             if (w.isEmpty())
                 return false;
             p.opcje.katalog = w;
             return true;
         }},
        {o, QStringLiteral("kolejnosc"),
         [](const TProfil &p) {
             return p.opcje.kolejnosc == TWartosciOpcji::Losowo ? QStringLiteral("losowo") : QStringLiteral("alfabetycznie");
         },
         [](TProfil &p, const QString &w) {
             if (w == QLatin1String("losowo"))
                 p.opcje.kolejnosc = TWartosciOpcji::Losowo;
             else if (w == QLatin1String("alfabetycznie"))
                 p.opcje.kolejnosc = TWartosciOpcji::Alfabetycznie;
             else
                 return false;
             return true;
         }},
        {o, QStringLiteral("glos"), [](const TProfil &p) { return Tak(p.opcje.glos); }, CzytajTakOpcji(&TWartosciOpcji::glos)},
        {o, QStringLiteral("nazwy"), [](const TProfil &p) { return Tak(p.opcje.nazwy); }, CzytajTakOpcji(&TWartosciOpcji::nazwy)},
        {o, QStringLiteral("wielokrotnie"), [](const TProfil &p) { return Tak(p.opcje.wielokrotnie); },
         CzytajTakOpcji(&TWartosciOpcji::wielokrotnie)},
        {o, QStringLiteral("lista"), [](const TProfil &p) { return Tak(p.opcje.lista); }, CzytajTakOpcji(&TWartosciOpcji::lista)},
        {o, QStringLiteral("kolor-slowa"),
         [](const TProfil &p) {
             for (const auto &k : Kolory())
                 if (k.second == p.opcje.kolorSlowa)
                     return k.first;
             return QStringLiteral("kasztanowy");
         },
         [](TProfil &p, const QString &w) {
             for (const auto &k : Kolory()) {
                 if (k.first == w) {
                     p.opcje.kolorSlowa = k.second;
                     return true;
                 }
             }
             return false;
         }},
        {o, QStringLiteral("wielkosc-slowa"), [](const TProfil &p) { return QString::number(p.opcje.wielkoscSlowa); },
         [](TProfil &p, const QString &w) {
             if (w != QLatin1String("22") && w != QLatin1String("32") && w != QLatin1String("38"))
                 return false;
             p.opcje.wielkoscSlowa = w.toInt();
             return true;
         }},
        {o, QStringLiteral("kroj-slowa"), [](const TProfil &p) { return p.opcje.krojSlowa; },
         [](TProfil &p, const QString &w) {
             if (w != QLatin1String("Times New Roman") && w != QLatin1String("Arial") && w != QLatin1String("Arial Black"))
                 return false;
             p.opcje.krojSlowa = w;
             return true;
         }},
        {e, QStringLiteral("pelny-ekran"), [](const TProfil &p) { return Tak(p.pelnyEkran); }, CzytajTak(&TProfil::pelnyEkran)},
        {e, QStringLiteral("blokada"), [](const TProfil &p) { return Tak(p.blokada); }, CzytajTak(&TProfil::blokada)},
        {e, QStringLiteral("dotkniecie-powtarza"), [](const TProfil &p) { return Tak(p.dotknieciePowtarza); },
         CzytajTak(&TProfil::dotknieciePowtarza)},
        {g, QStringLiteral("obrazki"), [](const TProfil &p) { return QString::number(p.obrazkiPokazMi); },
         CzytajLiczbe(&TProfil::obrazkiPokazMi, 2, 4)},
        {g, QStringLiteral("skanowanie"), [](const TProfil &p) { return Tak(p.skanowanie); }, CzytajTak(&TProfil::skanowanie)},
        {g, QStringLiteral("krok-skanowania-ms"), [](const TProfil &p) { return QString::number(p.krokSkanowaniaMs); },
         CzytajLiczbe(&TProfil::krokSkanowaniaMs, 500, 10000)},
        {g, QStringLiteral("podpowiedzi"),
         [](const TProfil &p) {
             return p.podpowiedzi == TPodpowiedzi::Sprobuj ? QStringLiteral("sprobuj") : QStringLiteral("bez-bledow");
         },
         [](TProfil &p, const QString &w) {
             if (w == QLatin1String("bez-bledow"))
                 p.podpowiedzi = TPodpowiedzi::BezBledow;
             else if (w == QLatin1String("sprobuj"))
                 p.podpowiedzi = TPodpowiedzi::Sprobuj;
             else
                 return false;
             return true;
         }},
        {pr, QStringLiteral("ocena"), [](const TProfil &p) { return Tak(p.ocenaProb); }, CzytajTak(&TProfil::ocenaProb)},
        {pr, QStringLiteral("nagrywanie"), [](const TProfil &p) { return Tak(p.nagrywanieProb); },
         CzytajTak(&TProfil::nagrywanieProb)},
        {z, QStringLiteral("rodzaj"), [](const TProfil &p) { return RodzajeZestawu().value(p.zestaw.rodzaj); },
         [](TProfil &p, const QString &w) {
             const auto r = RodzajeZestawu();
             for (auto i = r.cbegin(); i != r.cend(); ++i) {
                 if (i.value() == w) {
                     p.zestaw.rodzaj = i.key();
                     return true;
                 }
             }
             return false;
         }},
        {z, QStringLiteral("kategorie"), [](const TProfil &p) { return p.zestaw.kategorie.join(QLatin1Char('\n')); },
         [](TProfil &p, const QString &w) { return UstawListe(p.zestaw.kategorie, w); }},
        {z, QStringLiteral("slowa"), [](const TProfil &p) { return p.zestaw.slowa.join(QLatin1Char('\n')); },
         [](TProfil &p, const QString &w) { return UstawListe(p.zestaw.slowa, w); }},
        {z, QStringLiteral("filtr-kategoria"), [](const TProfil &p) { return p.zestaw.filtrKategorii; },
         [](TProfil &p, const QString &w) {
             p.zestaw.filtrKategorii = w;
             return true;
         }},
        {z, QStringLiteral("filtr-nazwa"), [](const TProfil &p) { return p.zestaw.filtrNazwy; },
         [](TProfil &p, const QString &w) {
             p.zestaw.filtrNazwy = w;
             return true;
         }},
        {z, QStringLiteral("filtr-gloska"), [](const TProfil &p) { return p.zestaw.filtrGlosek.gloska; },
         [](TProfil &p, const QString &w) {
             if (!w.isEmpty() && !GloskiCwiczone().contains(w))
                 return false;
             p.zestaw.filtrGlosek.gloska = w;
             return true;
         }},
        {z, QStringLiteral("filtr-pozycja"),
         [](const TProfil &p) {
             return p.zestaw.filtrGlosek.pozycja ? NazwaPozycji(*p.zestaw.filtrGlosek.pozycja) : QString();
         },
         [](TProfil &p, const QString &w) {
             if (w.isEmpty()) {
                 p.zestaw.filtrGlosek.pozycja.reset();
                 return true;
             }
             for (TPozycja poz : {TPozycja::Naglos, TPozycja::Srodglos, TPozycja::Wyglos}) {
                 if (NazwaPozycji(poz) == w) {
                     p.zestaw.filtrGlosek.pozycja = poz;
                     return true;
                 }
             }
             return false;
         }},
    };
    return klucze;
}

// A profile is a few hundred bytes; anything far larger is not one.
constexpr qint64 NajwiekszyProfil = 64 * 1024;

// Reads the file's settings into `profil`, a later line of a key over an earlier one, and says
// which it could not take. `naWiersz` hears of each line: its section, whether it is a setting
// (KEY = VALUE), the known key it sets (or null) and whether its value was taken.
QStringList Rozbierz(const QByteArray &dane, TProfil &profil,
                     const std::function<void(const QString &, bool, const TKlucz *, bool)> &naWiersz = {})
{
    QStringList zle;
    QString sekcja;
    const QList<QByteArray> wiersze = dane.split('\n');
    for (const QByteArray &bajty : wiersze) {
        QString wiersz = QString::fromUtf8(bajty);
        if (wiersz.endsWith(QLatin1Char('\r')))
            wiersz.chop(1);
        const QString przyciety = wiersz.trimmed();
        const auto Powiedz = [&](bool ustawienie, const TKlucz *klucz = nullptr, bool odczytany = false) {
            if (naWiersz)
                naWiersz(sekcja, ustawienie, klucz, odczytany);
        };
        if (przyciety.isEmpty() || przyciety.startsWith(QLatin1Char('#')) || przyciety.startsWith(QLatin1Char(';'))) {
            Powiedz(false);
            continue;
        }
        if (przyciety.startsWith(QLatin1Char('[')) && przyciety.endsWith(QLatin1Char(']'))) {
            sekcja = przyciety.mid(1, przyciety.size() - 2).trimmed();
            Powiedz(false);
            continue;
        }
        const qsizetype rowna = wiersz.indexOf(QLatin1Char('='));
        if (rowna < 0) {
            zle << przyciety.left(40);
            Powiedz(false);
            continue;
        }
        const QString klucz = wiersz.left(rowna).trimmed();
        // Leading blanks after "=" are the file's layout, not the value's; trailing ones are kept
        // (a folder's name may end in one).
        QString wartosc = wiersz.mid(rowna + 1);
        while (wartosc.startsWith(QLatin1Char(' ')))
            wartosc.remove(0, 1);
        const auto k = std::find_if(Klucze().begin(), Klucze().end(),
                                    [&](const TKlucz &t) { return t.sekcja == sekcja && t.nazwa == klucz; });
        if (k == Klucze().end()) {
            Powiedz(true); // a key of a later version: left alone
            continue;
        }
        const bool odczytany = k->czytaj(profil, Odkoduj(wartosc));
        if (!odczytany)
            zle << sekcja + QLatin1Char('/') + klucz;
        Powiedz(true, &*k, odczytany);
    }
    return zle;
}

} // namespace

QList<TWartoscProfilu> WartosciProfilu(const TProfil &profil)
{
    QList<TWartoscProfilu> wartosci;
    for (const TKlucz &k : Klucze())
        wartosci.append({k.sekcja, k.nazwa, k.pisz(profil)});
    return wartosci;
}

TUstawienieProfilu UstawWartoscProfilu(TProfil &profil, const QString &klucz, const QString &wartosc)
{
    for (const TKlucz &k : Klucze())
        if (k.nazwa == klucz)
            return k.czytaj(profil, wartosc) ? TUstawienieProfilu::Ustawione : TUstawienieProfilu::ZlaWartosc;
    return TUstawienieProfilu::NieznanyKlucz;
}

TProfil TProfil::Domyslny()
{
    TProfil p;
    // The folder the viewer starts on: Zasoby where the program was started.
    p.opcje.katalog = QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator() + QStringLiteral("Zasoby");
    return p;
}

bool TProfil::operator==(const TProfil &inny) const
{
    return opcje == inny.opcje && pelnyEkran == inny.pelnyEkran && blokada == inny.blokada
           && dotknieciePowtarza == inny.dotknieciePowtarza
           && obrazkiPokazMi == inny.obrazkiPokazMi && skanowanie == inny.skanowanie
           && krokSkanowaniaMs == inny.krokSkanowaniaMs && podpowiedzi == inny.podpowiedzi
           && ocenaProb == inny.ocenaProb && nagrywanieProb == inny.nagrywanieProb && zestaw == inny.zestaw;
}

TOdczytProfilu CzytajProfil(const QString &nazwa, TProfil &profil)
{
    profil = TProfil::Domyslny();
    const QString sciezka = PlikProfilu(nazwa);
    if (!QFileInfo::exists(sciezka) && !QFileInfo(sciezka).isSymLink())
        return TOdczytProfilu::Brak;
    QFile plik;
    QString powod;
    // Not a plain file (a pipe would keep the program waiting for a writer): not a profile.
    if (!OtworzZwyklyDoOdczytu(plik, sciezka, &powod)) {
        qCWarning(lcProfil).noquote() << "Profil" << sciezka << "nie daje się odczytać:" << powod << "- ustawienia domyślne";
        return TOdczytProfilu::CzesciowoZle;
    }
    const QByteArray dane = plik.read(NajwiekszyProfil);
    QStringList zle = Rozbierz(dane, profil);
    if (!plik.atEnd())
        zle << Tr(QT_TRANSLATE_NOOP("Profil", "plik za duży"));
    if (zle.isEmpty())
        return TOdczytProfilu::Odczytany;
    qCWarning(lcProfil).noquote() << "Profil" << sciezka << "- wartości domyślne zamiast:" << zle.join(QLatin1String(", "));
    return TOdczytProfilu::CzesciowoZle;
}

namespace {

// Writes into the profile's file the values of `profil` that `piszKlucz` names, and those the file
// lacks or cannot give; every other line stays as it is, byte for byte.
bool ZapiszWybrane(const QString &nazwa, const TProfil &profil, const std::function<bool(const TKlucz &)> &piszKlucz,
                   QString *blad, TProfil *zapisany)
{
    if (const QString b = BladNazwyProfilu(nazwa); !b.isEmpty())
        return Blad(blad, b);
    const QString katalog = KatalogProfili();
    if (!UtworzKatalogWlasciciela(katalog))
        return Blad(blad, Tr(QT_TRANSLATE_NOOP("Profil", "Nie można utworzyć katalogu %1.")).arg(QDir::toNativeSeparators(katalog)));
    // A folder made by an earlier version was open to others: the children's names are in it.
    constexpr QFileDevice::Permissions TylkoWlasciciel = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    constexpr QFileDevice::Permissions Inni = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                              | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if ((QFile::permissions(katalog) & Inni) && !QFile::setPermissions(katalog, TylkoWlasciciel | QFileDevice::ExeOwner))
        qCWarning(lcProfil).noquote() << "Katalog" << katalog << "zostaje dostępny dla innych";

    const QString sciezka = PlikProfilu(nazwa);
    const auto nieZapisano = [&](const QString &powod) {
        return Blad(blad, Tr(QT_TRANSLATE_NOOP("Profil", "Nie można zapisać profilu %1: %2")).arg(QDir::toNativeSeparators(sciezka), powod));
    };
    // The viewer and the workshop may save one child's profile at the same moment: each reads
    // the file and writes it back whole, one after the other. A lock that cannot be made at all
    // (a full disk) is no reason to stop: the write says what is wrong, or goes through.
    QLockFile zamek(sciezka + QStringLiteral(".lock"));
    if (!zamek.tryLock(5000) && zamek.error() == QLockFile::LockFailedError)
        return nieZapisano(Tr(QT_TRANSLATE_NOOP("Profil", "zapisuje go właśnie inny program")));

    // The file as it is now, which another program may have changed since this one read it.
    QByteArray dane;
    if (QFileInfo::exists(sciezka) || QFileInfo(sciezka).isSymLink()) {
        QFile plik;
        QString powod;
        if (!OtworzZwyklyDoOdczytu(plik, sciezka, &powod))
            return nieZapisano(powod);
        dane = plik.read(NajwiekszyProfil);
        // What is in the file beyond it would be lost: it is left for a person to look at.
        if (!plik.atEnd())
            return nieZapisano(Tr(QT_TRANSLATE_NOOP("Profil", "plik za duży")));
    } else {
        dane = QStringLiteral("# Zobrilo: profil dziecka „%1”\n").arg(nazwa).toUtf8();
    }

    QList<QByteArray> wiersze = dane.split('\n');
    const bool konczySieWierszem = dane.isEmpty() || dane.endsWith('\n');
    if (konczySieWierszem)
        wiersze.removeLast();
    // Lines added end as the file's do.
    const QByteArray koniecWiersza = dane.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");

    // Each line's key; where each section's last setting lies; which keys the file gives well.
    QList<const TKlucz *> kluczWiersza;
    QHash<QString, qsizetype> koniecSekcji;
    QSet<const TKlucz *> obecne, nieczytelne;
    {
        TProfil brudnopis;
        qsizetype i = 0;
        Rozbierz(dane, brudnopis, [&](const QString &sekcja, bool ustawienie, const TKlucz *klucz, bool odczytany) {
            kluczWiersza << klucz;
            if (ustawienie || !koniecSekcji.contains(sekcja))
                koniecSekcji[sekcja] = i;
            if (klucz)
                (odczytany ? obecne : nieczytelne).insert(klucz);
            ++i;
        });
        // The empty line after the last '\n' is no line of the file.
        kluczWiersza.resize(wiersze.size());
    }

    QHash<qsizetype, QList<QByteArray>> dopisane; // after a line: the section's missing settings
    QList<QByteArray> noweSekcje;
    QString sekcja;
    QList<QByteArray> brakujace;
    const auto DopiszBrakujace = [&] {
        if (brakujace.isEmpty())
            return;
        if (const auto k = koniecSekcji.constFind(sekcja); k != koniecSekcji.cend() && !sekcja.isEmpty()) {
            dopisane[*k] << brakujace;
        } else {
            noweSekcje << QByteArray() << QStringLiteral("[%1]").arg(sekcja).toUtf8();
            noweSekcje << brakujace;
        }
        brakujace.clear();
    };
    for (const TKlucz &k : Klucze()) {
        if (k.sekcja != sekcja) {
            DopiszBrakujace();
            sekcja = k.sekcja;
        }
        const bool pisz = piszKlucz(k) || !obecne.contains(&k) || nieczytelne.contains(&k);
        if (!pisz)
            continue;
        const QByteArray wartosc = Zakoduj(k.pisz(profil)).toUtf8();
        if (!obecne.contains(&k) && !nieczytelne.contains(&k)) {
            brakujace << k.nazwa.toUtf8() + " = " + wartosc;
            continue;
        }
        // Every line of the key gets the value, so that no later one overrides it.
        for (qsizetype i = 0; i < wiersze.size(); ++i) {
            if (kluczWiersza.at(i) != &k)
                continue;
            QByteArray &w = wiersze[i];
            const bool cr = w.endsWith('\r');
            w = w.left(w.indexOf('=') + 1) + ' ' + wartosc + (cr ? "\r" : "");
        }
    }
    DopiszBrakujace();

    QByteArray tresc;
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        tresc += wiersze.at(i);
        if (i + 1 < wiersze.size() || konczySieWierszem || dopisane.contains(i) || !noweSekcje.isEmpty())
            tresc += '\n'; // a line's own '\r', if any, is part of it
        for (const QByteArray &d : dopisane.value(i))
            tresc += d + koniecWiersza;
    }
    for (const QByteArray &d : std::as_const(noweSekcje))
        tresc += d + koniecWiersza;

    QString powod;
    if (!ZapiszSprawdzajac(sciezka, tresc, &powod, TylkoWlasciciel))
        return nieZapisano(powod);
    if (zapisany) {
        *zapisany = TProfil::Domyslny();
        Rozbierz(tresc, *zapisany);
    }
    return true;
}

} // namespace

bool ZapiszProfil(const QString &nazwa, const TProfil &profil, QString *blad)
{
    return ZapiszWybrane(nazwa, profil, [](const TKlucz &) { return true; }, blad, nullptr);
}

bool ZapiszZmianyProfilu(const QString &nazwa, const TProfil &poprzedni, const TProfil &zmieniony, QString *blad,
                         TProfil *zapisany)
{
    return ZapiszWybrane(
        nazwa, zmieniony, [&](const TKlucz &k) { return k.pisz(poprzedni) != k.pisz(zmieniony); }, blad, zapisany);
}

QStringList NazwyProfili()
{
    QStringList nazwy;
    const QFileInfoList pliki = QDir(KatalogProfili()).entryInfoList({QStringLiteral("*.ini")}, QDir::Files);
    for (const QFileInfo &f : pliki) {
        const QString nazwa = f.completeBaseName();
        if (BladNazwyProfilu(nazwa).isEmpty())
            nazwy << nazwa;
    }
    QCollator porzadek;
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(nazwy.begin(), nazwy.end(), [&](const QString &a, const QString &b) { return porzadek.compare(a, b) < 0; });
    return nazwy;
}

bool ZmienNazweProfilu(const QString &stara, const QString &podana, QString *blad)
{
    const QString nowa = NazwaProfiluNfc(podana);
    if (const QString b = BladNazwyProfilu(nowa); !b.isEmpty())
        return Blad(blad, b);
    if (!QFile::exists(PlikProfilu(stara)))
        return Blad(blad, Tr(QT_TRANSLATE_NOOP("Profil", "Nie ma profilu „%1”.")).arg(stara));
    // Renames in letter case or Unicode form only are the same file on Windows and macOS: allowed,
    // as the same profile. Another child's name in another case is that child's.
    const bool tenSam = TeSameImiona(stara, nowa);
    const QString inny = ImieProfilu(nowa);
    if (!tenSam && (QFile::exists(PlikProfilu(inny)) || QFileInfo::exists(KatalogDziennika(nowa))))
        return Blad(blad, Tr(QT_TRANSLATE_NOOP("Profil", "Profil „%1” już jest.")).arg(inny));
    const bool jestDziennik = QFileInfo::exists(KatalogDziennika(stara));
    if (jestDziennik && !QDir().rename(KatalogDziennika(stara), KatalogDziennika(nowa)))
        return Blad(blad, Tr(QT_TRANSLATE_NOOP("Profil", "Nie można przenieść dziennika profilu „%1”.")).arg(stara));
    if (!QFile::rename(PlikProfilu(stara), PlikProfilu(nowa))) {
        if (jestDziennik)
            QDir().rename(KatalogDziennika(nowa), KatalogDziennika(stara));
        return Blad(blad, Tr(QT_TRANSLATE_NOOP("Profil", "Nie można zmienić nazwy pliku profilu „%1”.")).arg(stara));
    }
    return true;
}

bool UsunProfil(const QString &nazwa, QString *blad)
{
    if (!QFile::exists(PlikProfilu(nazwa)))
        return Blad(blad, Tr(QT_TRANSLATE_NOOP("Profil", "Nie ma profilu „%1”.")).arg(nazwa));
    // The log first: a profile without its log is still whole, a log without its profile is lost.
    if (QFileInfo::exists(KatalogDziennika(nazwa)) && !QFile::moveToTrash(KatalogDziennika(nazwa)))
        return Blad(blad, Tr(QT_TRANSLATE_NOOP("Profil", "Kosz nie przyjął dziennika profilu „%1”; nic nie usunięto.")).arg(nazwa));
    if (!QFile::moveToTrash(PlikProfilu(nazwa)))
        return Blad(blad, Tr(QT_TRANSLATE_NOOP("Profil", "Kosz nie przyjął profilu „%1”.")).arg(nazwa));
    return true;
}

TOdczytProfilu OtworzProfilDziecka(QString &nazwa, TProfil &profil)
{
    nazwa = ImieProfilu(nazwa);
    const TOdczytProfilu odczyt = CzytajProfil(nazwa, profil);
    if (odczyt == TOdczytProfilu::Brak) {
        QString blad;
        if (!ZapiszProfil(nazwa, profil, &blad))
            qCWarning(lcProfil).noquote() << blad;
    }
    return odczyt;
}
