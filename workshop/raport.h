#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// The pairing report of a picture folder: which words the viewer will show with their
// recording, which not, and why.

enum class TRodzajUwagi {
    BrakNagrania,
    BrakObrazka,
    WielkoscLiter,
    Unicode,
    Spacje,
    PodwojneRozszerzenie,
    InnyFormatObrazka,
    InnyFormatNagrania,
    UszkodzonyObrazek,
    UszkodzoneNagranie,
    CicheNagranie,
    NazwaNieUtf8,
};

// The token of a finding as the command line prints it ("brak-nagrania", ...), for scripts:
// never translated, never shown in the window.
QString Znacznik(TRodzajUwagi rodzaj);
// One sentence for the adult, translated: the report in the window.
QString OpisUwagi(TRodzajUwagi rodzaj);
// A few translated words for a table cell ("bez nagrania"), with no comma: a cell lists several.
QString NazwaUwagi(TRodzajUwagi rodzaj);

// A file of the folder by its name: the text, and the bytes as stored (they differ only for a
// name that is not valid UTF-8).
struct TPlikFolderu
{
    QString nazwa;
    QByteArray bajty;
    bool utf8 = true;
    bool Pusty() const { return bajty.isEmpty(); }
};

struct TUwaga
{
    TRodzajUwagi rodzaj;
    // The picture first, then the recording; a finding about one file names only that one.
    QList<TPlikFolderu> pliki;
    // The category folder the files are in, relative to the picture folder; empty for its own.
    QString kategoria{};
};

// One word of the folder: a picture and its recording, or the one of them that is there.
struct TSlowo
{
    QString slowo;            // the word, as the viewer writes it under its picture
    TPlikFolderu obrazek;     // a picture the viewer lists, or one in another format; may be empty
    TPlikFolderu nagranie;    // the recording, WAV or another format; may be empty
    bool obrazekWKatalogu = false; // the viewer lists the picture
    bool nagranieWav = false;      // the recording is a .wav (in any letter case)
    bool nagranieZwykle = true;    // the recording is a plain file (a pipe in its place is never opened)
    QList<TUwaga> uwagi;      // what its names alone show
    QString kategoria;        // its category ("Zwierzęta/Domowe"); empty for the folder's own words
};

// A word's key in a tree: its stem with its category before it ("Zwierzęta/kot"), the stem alone
// for the folder's own words; two words of one stem in two categories have two keys.
QString KluczSlowa(const TSlowo &slowo);
// A file of a word relative to the picture folder ("Zwierzęta/kot.jpg").
QString SciezkaWzgledna(const QString &kategoria, const QString &nazwa);
// The folder that holds a category's files.
QString FolderKategorii(const QString &katalog, const QString &kategoria);
// The folder's categories: its sub-folders at any depth, '/' between levels, hidden ones left
// out, each level in the catalogue order, a category before its sub-categories.
QStringList KategorieKatalogu(const QString &katalog);

// What the names of a folder show, without opening a file.
struct TBadanie
{
    QString katalog;
    bool czytelny = false;
    QString blad;          // why the folder cannot be read
    QList<TSlowo> slowa;   // in the viewer's catalogue order
};

TBadanie BadajNazwy(const QString &katalog);
// The same for the folder and each of its categories: pairs are looked for within one folder
// only, the folder's own words first, then each category's in KategorieKatalogu's order. A
// category that cannot be read adds nothing.
TBadanie BadajDrzewo(const QString &katalog);

// What opening a picture shows: a thumbnail decoded the viewer's way, or why there is none.
struct TStanObrazka
{
    enum Stan { Nieznany, Dobry, Uszkodzony, NieJpeg, InnyFormat };
    Stan stan = Nieznany;
    QImage miniatura;
    QSize rozmiar;    // the picture as it stands, orientation applied
    QString opis;     // for the table: "4000 × 3000", "uszkodzony", "to PNG, nie JPEG"
};

// What opening a recording shows: its length from the header, whether the player takes it,
// and whether anything can be heard in it.
struct TStanNagrania
{
    enum Stan { Nieznany, Dobre, Uszkodzone, Ciche, InnyFormat, NieDoOdczytania };
    Stan stan = Nieznany;
    qint64 milisekundy = -1;
    QString opis;
};

// Peak below this is a recording too quiet to be heard (dBFS).
constexpr double ProgCiszyDb = -30.0;
// The peak is looked for in this much of a recording: a word takes seconds, and an hour-long
// file is not decoded whole to say so.
constexpr int SekundySzczytu = 30;

// Both are safe to call from several threads at once.
TStanObrazka BadajObrazek(const QString &sciezka, QSize miniatura, bool wKatalogu);
TStanNagrania BadajNagranie(const QString &sciezka, bool wav, bool zwykly);

// The findings of one word: those of its names, then what the states of its files show (a
// state not known yet adds nothing). The folder's report is its words' findings in their order.
QList<TUwaga> Raport(const TSlowo &slowo, const TStanObrazka &obrazek, const TStanNagrania &nagranie);

// The whole check of the folder and its categories, files opened on all cores: what `--check` prints.
struct TWynikSprawdzenia
{
    bool czytelny = false;
    QString blad;
    QList<TUwaga> uwagi;
};
TWynikSprawdzenia SprawdzKatalog(const QString &katalog);

// The size of the thumbnails, in the table and in the check that decodes every picture.
inline QSize RozmiarMiniatury()
{
    return QSize(96, 72);
}
