#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The ZIP archives the workshop exchanges with another computer (a word set, a child's log),
// written and read through libzip. An archive comes from anyone: before a byte of it is written,
// its whole central directory is checked against the limits below, and while it is unpacked what
// is really written is counted again, since a directory can lie about its sizes.

// More entries than this, or more bytes unpacked in all, refuse the archive.
inline constexpr qint64 NajwiecejWpisowArchiwum = 10000;
inline constexpr qint64 NajwiecejRozpakowanych = qint64(2) << 30; // 2 GiB
// An entry that unpacks to more than this many times its packed size is a ZIP bomb. Tiny entries
// are let through: a short text of one repeated character packs well without harm.
inline constexpr qint64 NajwiekszyStopienKompresji = 100;
inline constexpr qint64 NajmniejszyBadanyWpis = 64 * 1024;

// *blad = tekst, when asked for; false.
bool BladWymiany(QString *blad, const QString &tekst);

// One entry of an archive to write: a file of the disk or the data given.
struct TWpisDoArchiwum
{
    QString nazwa;        // in the archive: UTF-8, '/' between levels
    QString plik;         // the file to take; empty: `dane`
    QByteArray dane;
    bool kompresuj = false; // texts are packed; pictures and recordings are stored as they are, they do not shrink
    bool tylkoWlasciciel = false; // unpacked by other programs as the owner's alone (0600): a child's record
};

// Writes the archive `cel`: beside it first, put on the disk and renamed over `cel` only when
// all of it is there, so that a full disk or a file gone missing meanwhile leaves `cel` as it
// was and no stray file behind. False with *blad on failure.
bool ZapiszArchiwum(const QString &cel, const QList<TWpisDoArchiwum> &wpisy, QString *blad);

// An entry of an archive being read, after the checks.
struct TWpisArchiwum
{
    QString nazwa;      // as in the archive, '/' between levels, no "." or ".." part
    qint64 indeks = -1;
    qint64 rozmiar = 0; // unpacked, as the central directory says
    bool katalog = false;
};

// By the first bytes of a picture or of a recording: a "JPEG" that is text is no picture.
bool WygladaNaJpeg(const QByteArray &poczatek);
bool WygladaNaWav(const QByteArray &poczatek);

class TArchiwum
{
public:
    TArchiwum();
    ~TArchiwum();
    TArchiwum(const TArchiwum &) = delete;
    TArchiwum &operator=(const TArchiwum &) = delete;

    // Opens the archive and checks every entry of its central directory: a name with "..", an
    // absolute path, a drive letter or a backslash, a name that is not UTF-8, two names equal but
    // for letter case, a symbolic link, an encrypted entry, more than NajwiecejWpisowArchiwum
    // entries or NajwiecejRozpakowanych bytes, a packing over NajwiekszyStopienKompresji. Any one
    // of them refuses the whole archive with *blad naming it; a damaged or truncated file too.
    bool Otworz(const QString &plik, QString *blad);
    const QList<TWpisArchiwum> &Wpisy() const { return m_wpisy; }
    // The entry of that name; nullptr when there is none.
    const TWpisArchiwum *Wpis(const QString &nazwa) const;

    // Reads an entry whole, when it is no larger than `limit` bytes.
    bool Czytaj(const TWpisArchiwum &wpis, QByteArray *dane, qint64 limit, QString *blad);
    // The first `ile` bytes of an entry (fewer when it is shorter).
    bool Poczatek(const TWpisArchiwum &wpis, int ile, QByteArray *dane, QString *blad);
    // Unpacks an entry into `cel`, counting what is written against the entry's own size and the
    // archive's limit; the data's checksum is checked at the end.
    bool Rozpakuj(const TWpisArchiwum &wpis, QIODevice &cel, QString *blad);
    // The SHA-256 of an entry's data, to compare it with a file already there.
    bool Hasz(const TWpisArchiwum &wpis, QByteArray *hasz, QString *blad);

private:
    struct Stan;
    std::unique_ptr<Stan> m_stan;
    QList<TWpisArchiwum> m_wpisy;
    QHash<QString, qsizetype> m_plikiPoNazwie; // the files' places in m_wpisy
};

// Files put into a folder all or nothing. Each file is written beside its final name and put on
// the disk; only when every one is there are they renamed into place, never over a file that is
// there. Anything that fails, before or during the renames, takes away what was written and the
// folders made, so that the folder is as it was. Nothing is written outside the folder: a folder
// or a file on the way that is a symbolic link refuses the write.
class TZapisWKatalogu
{
public:
    // Files get `uprawnieniaPlikow`, folders made here `uprawnieniaKatalogow` (0700 for a
    // child's log); empty: the system's default for new files.
    TZapisWKatalogu(const QString &katalog, QFileDevice::Permissions uprawnieniaPlikow,
                    QFileDevice::Permissions uprawnieniaKatalogow = {});
    ~TZapisWKatalogu(); // not committed: taken back
    TZapisWKatalogu(const TZapisWKatalogu &) = delete;
    TZapisWKatalogu &operator=(const TZapisWKatalogu &) = delete;

    // The folder, made when missing (with the folders above it inside the target).
    bool Katalog(QString *blad);
    // Whether the relative path is free in the folder: no file there, none waiting in this write.
    bool Wolne(const QString &wzgledna) const;
    // The SHA-256 of the plain file at the relative path; empty when there is none there (a
    // link or anything else is no such file).
    QByteArray HaszPliku(const QString &wzgledna) const;
    // Writes the file `wzgledna` (its folders made) beside its place, through `pisz`. With
    // `zastap` it replaces the file there at the commit, kept aside until all is in place.
    bool Dodaj(const QString &wzgledna, const std::function<bool(QIODevice &, QString *)> &pisz, QString *blad,
               bool zastap = false);
    // Renames every file into place. False with *blad, and everything taken back, on failure.
    bool Zatwierdz(QString *blad);
    // Takes back everything written and made.
    void Wycofaj();

private:
    bool UtworzKatalogi(const QString &wzgledny, QString *blad);
    struct TPlik
    {
        QString tymczasowy;
        QString docelowy;
        bool zastap = false;
        QString odlozony;  // the replaced file, until the commit ends
        bool przeniesiony = false;
    };
    QString m_katalog;
    QFileDevice::Permissions m_uprawnieniaPlikow;
    QFileDevice::Permissions m_uprawnieniaKatalogow;
    QList<TPlik> m_pliki;
    QStringList m_utworzone; // folders made, the deepest last
    bool m_zatwierdzony = false;
};
