#include "profil/tprofil.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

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

const QList<TKlucz> &Klucze()
{
    const QString o = QStringLiteral("opcje"), e = QStringLiteral("ekran"), g = QStringLiteral("pokaz-mi");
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
    };
    return klucze;
}

} // namespace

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
           && obrazkiPokazMi == inny.obrazkiPokazMi && skanowanie == inny.skanowanie
           && krokSkanowaniaMs == inny.krokSkanowaniaMs && podpowiedzi == inny.podpowiedzi;
}

TOdczytProfilu CzytajProfil(const QString &nazwa, TProfil &profil)
{
    profil = TProfil::Domyslny();
    QFile plik(PlikProfilu(nazwa));
    if (!plik.exists())
        return TOdczytProfilu::Brak;
    if (!plik.open(QIODevice::ReadOnly)) {
        qCWarning(lcProfil).noquote() << "Profil" << plik.fileName() << "nie daje się odczytać:" << plik.errorString()
                                      << "- ustawienia domyślne";
        return TOdczytProfilu::CzesciowoZle;
    }
    // A profile is a few hundred bytes; anything far larger is not one.
    const QByteArray dane = plik.read(64 * 1024);
    QStringList zle;
    QList<const TKlucz *> odczytane;
    QString sekcja;
    const QStringList wiersze = QString::fromUtf8(dane).split(QLatin1Char('\n'));
    for (QString wiersz : wiersze) {
        if (wiersz.endsWith(QLatin1Char('\r')))
            wiersz.chop(1);
        const QString przyciety = wiersz.trimmed();
        if (przyciety.isEmpty() || przyciety.startsWith(QLatin1Char('#')) || przyciety.startsWith(QLatin1Char(';')))
            continue;
        if (przyciety.startsWith(QLatin1Char('[')) && przyciety.endsWith(QLatin1Char(']'))) {
            sekcja = przyciety.mid(1, przyciety.size() - 2).trimmed();
            continue;
        }
        const qsizetype rowna = wiersz.indexOf(QLatin1Char('='));
        if (rowna < 0) {
            zle << przyciety.left(40);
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
        if (k == Klucze().end())
            continue; // a key of a later version: left alone
        if (!k->czytaj(profil, Odkoduj(wartosc)))
            zle << sekcja + QLatin1Char('/') + klucz;
    }
    if (!plik.atEnd())
        zle << Tr(QT_TRANSLATE_NOOP("Profil", "plik za duży"));
    if (zle.isEmpty())
        return TOdczytProfilu::Odczytany;
    qCWarning(lcProfil).noquote() << "Profil" << plik.fileName() << "- wartości domyślne zamiast:" << zle.join(QLatin1String(", "));
    return TOdczytProfilu::CzesciowoZle;
}

bool ZapiszProfil(const QString &nazwa, const TProfil &profil, QString *blad)
{
    if (const QString b = BladNazwyProfilu(nazwa); !b.isEmpty())
        return Blad(blad, b);
    if (!QDir().mkpath(KatalogProfili()))
        return Blad(blad, Tr(QT_TRANSLATE_NOOP("Profil", "Nie można utworzyć katalogu %1.")).arg(QDir::toNativeSeparators(KatalogProfili())));
    QString tekst = QStringLiteral("# Zobrilo: profil dziecka „%1”\n").arg(nazwa);
    QString sekcja;
    for (const TKlucz &k : Klucze()) {
        if (k.sekcja != sekcja) {
            sekcja = k.sekcja;
            tekst += QStringLiteral("\n[%1]\n").arg(sekcja);
        }
        tekst += k.nazwa + QStringLiteral(" = ") + Zakoduj(k.pisz(profil)) + QLatin1Char('\n');
    }
    QSaveFile plik(PlikProfilu(nazwa));
    if (!plik.open(QIODevice::WriteOnly) || plik.write(tekst.toUtf8()) < 0 || !plik.commit())
        return Blad(blad, Tr(QT_TRANSLATE_NOOP("Profil", "Nie można zapisać profilu %1: %2")).arg(QDir::toNativeSeparators(plik.fileName()), plik.errorString()));
    return true;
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
