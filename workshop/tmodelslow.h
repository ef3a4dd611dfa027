#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QThreadPool>
#include <QTimer>

#include "podstawa/gloski.h"
#include "profil/harmonogram.h"
#include "workshop/raport.h"

// The words of a picture folder and of its categories as a table: a row per word, the folder's
// own first, then each category's, each in the viewer's catalogue order; a stem in two
// categories is two rows. Files are named relative to the folder ("Zwierzęta/kot.jpg").
// The names are read at once; pictures and recordings are opened on worker threads, and each
// row's thumbnail and states come in as they are ready, so that the table answers at once also
// for a thousand large photos. A file already examined is not opened again while its size and
// time stamp stay the same.
class TModelSlow : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Kolumna { KMiniatura, KSlowo, KKategoria, KGloski, KObrazek, KNagranie, KOdtworz, KStan, KSesjeTrafione, KUwagi, LiczbaKolumn };

    explicit TModelSlow(QObject *rodzic = nullptr);
    ~TModelSlow() override;

    // Reads the folder's names anew and opens what has changed. False when it cannot be read.
    bool Wczytaj(const QString &katalog);
    // The same folder again, after changes made outside or by a fix.
    void Odswiez() { Wczytaj(m_badanie.katalog); }

    QString Katalog() const { return m_badanie.katalog; }
    const TBadanie &Badanie() const { return m_badanie; }
    const TSlowo &Slowo(int wiersz) const { return m_badanie.slowa.at(wiersz); }
    // The row of a word by its key (KluczSlowa: "kot", "Zwierzęta/kot"), -1 when there is none.
    int WierszSlowa(const QString &slowo) const;
    // The folder a row's files are in.
    QString FolderWiersza(int wiersz) const;
    // The folder's categories, as KategorieKatalogu lists them when the names were read.
    const QStringList &Kategorie() const { return m_kategorie; }
    // Opens the files of one row again, whatever the cache holds (after a new recording).
    void OdswiezWiersz(int wiersz);

    // What the last take of a word came to when it saved nothing ("Nic nie nagrano"), shown in
    // its row's recording cell until the next take; empty clears it.
    void UstawWynikNagrania(const QString &slowo, const QString &tekst);

    // A word's trained sounds: the adult's correction from the folder's file, else the ones its
    // word has by the rules. Poprawione: whether they are the adult's.
    QVector<TGloskaSlowa> Gloski(int wiersz) const;
    bool GloskiPoprawione(int wiersz) const;
    // The adult's sounds for a word, in the written form ("sz-naglos k-wyglos"), saved in the
    // folder's file at once; the same as the rules give takes the correction away. False with
    // the reason, and nothing written, for a text that names no sound or place, for a word
    // with no picture, or when the file cannot be written.
    bool UstawGloski(int wiersz, const QString &tekst, QString *blad);

    // The child whose words' states the columns "Stan" and "Sesje trafione" show, with the
    // states by word (StanySlow of the child's log); an empty name: no child, the columns empty.
    // A word of the folder the game never asked the child is new.
    void UstawDziecko(const QString &dziecko, const QHash<QString, THarmonogram::TSlowo> &stany);
    const QString &Dziecko() const { return m_dziecko; }

    TStanObrazka StanObrazka(int wiersz) const;
    TStanNagrania StanNagrania(int wiersz) const;
    // The folder's findings as far as its files have been opened.
    QList<TUwaga> Raport() const;
    // Whether every picture and recording has been opened.
    bool Gotowe() const { return m_oczekujace == 0; }

    int rowCount(const QModelIndex &rodzic = QModelIndex()) const override;
    int columnCount(const QModelIndex &rodzic = QModelIndex()) const override;
    QVariant data(const QModelIndex &indeks, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indeks) const override;
    // The column "Głoski" takes the written form: UstawGloski, and GloskiOdrzucone when it fails.
    bool setData(const QModelIndex &indeks, const QVariant &wartosc, int rola = Qt::EditRole) override;

Q_SIGNALS:
    // The findings may have changed: names read anew, or files opened. Sent at most every
    // tenth of a second while files come in.
    void RaportZmieniony();
    // Every picture and recording of the folder has been opened.
    void WszystkoWczytane();
    // An edit in the column "Głoski" was refused; `powod` is the sentence for the adult.
    void GloskiOdrzucone(const QString &powod);

private:
    struct TZnacznikPliku
    {
        qint64 rozmiar = -1;
        QDateTime czas;
        bool operator==(const TZnacznikPliku &o) const { return rozmiar == o.rozmiar && czas == o.czas; }
    };
    template<typename T>
    struct TWpisPamieci
    {
        TZnacznikPliku znacznik;
        T stan;
    };

    void Badaj(int wiersz, bool mimoPamieci);
    void PrzyjmijObrazek(quint64 pokolenie, const QString &nazwa, const TZnacznikPliku &z, const TStanObrazka &stan);
    void PrzyjmijNagranie(quint64 pokolenie, const QString &nazwa, const TZnacznikPliku &z, const TStanNagrania &stan);
    void Ubylo();
    TZnacznikPliku Znacznik(const QString &nazwa) const;

    TBadanie m_badanie;
    QHash<QString, int> m_wierszObrazka, m_wierszNagrania;
    QHash<QString, TWpisPamieci<TStanObrazka>> m_obrazki;
    QHash<QString, TWpisPamieci<TStanNagrania>> m_nagrania;
    QHash<QString, QString> m_wynikiNagran;
    QString m_dziecko;
    QHash<QString, THarmonogram::TSlowo> m_stanySlow;
    QHash<QString, QVector<TGloskaSlowa>> m_poprawkiGlosek; // by the picture's relative name
    QStringList m_kategorie;
    quint64 m_pokolenie = 0;
    int m_oczekujace = 0;
    QThreadPool m_pula;
    QTimer m_zegarRaportu;
};
