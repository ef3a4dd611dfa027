/*
 * Writes ZIP archives with libzip, checks and reads ones that come from outside, and puts sets of
 * files into a folder so that they all appear or none does. TArchiwum::Otworz must succeed before
 * entries are read: it judges each entry up front and fills the list and the name index that the
 * reading methods rely on. Reading goes through CzytajWpis, which holds the data to the declared
 * size, except for a short look at an entry's start. TZapisWKatalogu works in the order Katalog,
 * Dodaj for each file, Zatwierdz; until then the data lies under temporary names, and destruction
 * without a commit takes it away. Failures are reported through BladWymiany.
 */
#include "workshop/archiwum.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <zip.h>

#include "platform/pliki.h"
#include "workshop/teksty.h"

namespace {

QString OpisBleduZip(zip_error_t *blad)
{
    return QString::fromUtf8(zip_error_strerror(blad));
}

QString OpisBleduZip(int kod)
{
    // The text belongs to the error object, so it is copied into a QString before zip_error_fini
    // frees it.
    zip_error_t blad;
    zip_error_init_with_code(&blad, kod);
    const QString tekst = OpisBleduZip(&blad);
    zip_error_fini(&blad);
    return tekst;
}

// Why the name may not be unpacked anywhere; empty when it may.
QString BladSciezki(const QString &nazwa)
{
    if (nazwa.isEmpty())
        return Pracownia::tr("pusta nazwa");
    if (nazwa.startsWith(QLatin1Char('/')))
        return Pracownia::tr("ścieżka bezwzględna");
    if (nazwa.contains(QLatin1Char('\\')))
        return Pracownia::tr("ukośnik wsteczny w nazwie");
    // Catches both "C:/x" and "C:x", which Windows would resolve against a drive and not against
    // the target folder.
    if (nazwa.size() >= 2 && nazwa.at(1) == QLatin1Char(':') && nazwa.at(0).isLetter())
        return Pracownia::tr("litera dysku");
    for (const QChar c : nazwa)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return Pracownia::tr("znak sterujący w nazwie");
    // Checked part by part, so ".." is refused only as a whole part: "a/../b" fails, while "a..b"
    // passes.
    const QStringList czesci = nazwa.split(QLatin1Char('/'));
    // "a/b/" splits into "a", "b" and "", and the empty part passes because it is the last; in
    // "a//b" the empty part has index 1 of 3 and is refused.
    for (qsizetype i = 0; i < czesci.size(); ++i) {
        const QString &czesc = czesci.at(i);
        if (czesc == QLatin1String(".."))
            return Pracownia::tr("„..” w ścieżce");
        // A folder's entry ends in '/': its last part is empty.
        if ((czesc.isEmpty() && i + 1 < czesci.size()) || czesc == QLatin1String("."))
            return Pracownia::tr("pusta część ścieżki");
    }
    return {};
}

// A device that only counts and hashes what is written to it.
class THaszujacy : public QIODevice
{
public:
    // Opened at once, since QIODevice refuses writes on a device that is not open.
    THaszujacy() { open(QIODevice::WriteOnly); }
    QByteArray Wynik() { return m_hasz.result(); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Takes the whole piece each time, so a write here never comes up short and Hasz can compare
    // the result with the length it passed.
    qint64 writeData(const char *dane, qint64 ile) override
    {
        m_hasz.addData(QByteArrayView(dane, ile));
        return ile;
    }

private:
    QCryptographicHash m_hasz{QCryptographicHash::Sha256};
};

} // namespace

// The result is false in every case, so a caller can set the reason and fail in a single return.
// `blad` may be null when nobody wants the text.
bool BladWymiany(QString *blad, const QString &tekst)
{
    if (blad)
        *blad = tekst;
    return false;
}

bool WygladaNaJpeg(const QByteArray &poczatek)
{
    // The bytes are cast because plain char may be signed: 0xFF would then read as -1 and never
    // match. The size is tested first, so a shorter beginning is simply not a JPEG.
    return poczatek.size() >= 3 && uchar(poczatek[0]) == 0xFF && uchar(poczatek[1]) == 0xD8 && uchar(poczatek[2]) == 0xFF;
}

bool WygladaNaWav(const QByteArray &poczatek)
{
    // Bytes 0-3 must be "RIFF" and 8-11 "WAVE"; the four between hold a length that differs from
    // file to file and are skipped.
    return poczatek.size() >= 12 && poczatek.startsWith("RIFF") && poczatek.mid(8, 4) == "WAVE";
}

// Builds the archive under a temporary name, flushes it to the disk, sets its permissions and only
// then renames it over `cel`, so a failure before the rename leaves an older archive there
// untouched. The entries must stay unchanged until the function returns, because libzip reads them
// at the close.
bool ZapiszArchiwum(const QString &cel, const QList<TWpisDoArchiwum> &wpisy, QString *blad)
{
    const auto niePowiodlo = [&](const QString &powod) {
        return BladWymiany(blad, Pracownia::tr("Nie można zapisać „%1”: %2").arg(QDir::toNativeSeparators(cel), powod));
    };
    if (wpisy.size() > NajwiecejWpisowArchiwum)
        return niePowiodlo(Pracownia::tr("więcej niż %1 plików").arg(NajwiecejWpisowArchiwum));
    // libzip writes a file of its own beside the name it is given and renames it there at its
    // close; that name is ours, beside the destination, and goes over it only once on the disk.
    const QFileInfo docelowy(cel);
    // In the same folder as the destination, and so on the same file system, where a rename need
    // not copy the data.
    auto rezerwacja = std::make_unique<QTemporaryFile>(docelowy.absolutePath() + QStringLiteral("/.") + docelowy.fileName()
                                                       + QStringLiteral(".XXXXXX"));
    if (!rezerwacja->open())
        return niePowiodlo(rezerwacja->errorString());
    // Ownership of the temporary file object ends here, so from now on the file has to be removed
    // by hand: every failing return below calls sprzatnij, directly or through porzuc.
    const QString tymczasowy = ZwolnijTymczasowy(std::move(rezerwacja));
    const auto sprzatnij = [&] { QFile::remove(tymczasowy); };

    int kod = 0;
    zip_t *zip = zip_open(BajtyNazwy(tymczasowy).constData(), ZIP_TRUNCATE, &kod);
    if (!zip) {
        sprzatnij();
        return niePowiodlo(OpisBleduZip(kod));
    }
    // For failures while the archive is open: the handle is discarded without writing, then the
    // temporary file goes. The reason must be a QString made beforehand, since libzip's own text
    // dies with the handle.
    const auto porzuc = [&](const QString &powod) {
        zip_discard(zip);
        sprzatnij();
        return niePowiodlo(powod);
    };
    qint64 razem = 0;
    for (const TWpisDoArchiwum &w : wpisy) {
        zip_source_t *zrodlo = nullptr;
        if (w.plik.isEmpty()) {
            // The last argument, 0, leaves the bytes in the caller's hands: libzip keeps only the
            // pointer, which holds because `wpisy` outlives the close.
            zrodlo = zip_source_buffer(zip, w.dane.constData(), zip_uint64_t(w.dane.size()), 0);
            razem += w.dane.size();
        } else {
            qint64 rozmiar = 0, zmiana = 0;
            if (!StanZwyklegoPliku(w.plik, &rozmiar, &zmiana))
                return porzuc(Pracownia::tr("„%1” nie jest zwykłym plikiem").arg(QDir::toNativeSeparators(w.plik)));
            razem += rozmiar;
            // Start 0 and length -1 mean the whole file. Its contents are read at zip_close, so
            // the sum above counts the size it has now.
            zrodlo = zip_source_file(zip, BajtyNazwy(w.plik).constData(), 0, -1);
        }
        // The same limit that Otworz applies, so an archive too big to be taken back is not
        // written. The shift turns bytes into GiB for the message: 2147483648 >> 30 is 2.
        if (razem > NajwiecejRozpakowanych)
            return porzuc(Pracownia::tr("więcej niż %1 GiB danych").arg(NajwiecejRozpakowanych >> 30));
        if (!zrodlo)
            return porzuc(QString::fromUtf8(zip_strerror(zip)));
        const QByteArray nazwa = w.nazwa.toUtf8();
        // On success the archive owns the source and frees it; only when the call fails must it be
        // freed here, and doing so after a success would free it twice.
        const zip_int64_t indeks = zip_file_add(zip, nazwa.constData(), zrodlo, ZIP_FL_ENC_UTF_8);
        if (indeks < 0) {
            zip_source_free(zrodlo);
            return porzuc(QString::fromUtf8(zip_strerror(zip)));
        }
        // Unpacked by hand on a POSIX system, the files get the modes they have here.
        const zip_uint32_t tryb = w.tylkoWlasciciel ? 0100600 : 0100644;
        // The Unix mode sits in the upper 16 bits of the external attributes, hence the shift;
        // Otworz shifts it back down to find the file type.
        if (zip_set_file_compression(zip, zip_uint64_t(indeks), w.kompresuj ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0
            || zip_file_set_external_attributes(zip, zip_uint64_t(indeks), 0, ZIP_OPSYS_UNIX, tryb << 16) != 0)
            return porzuc(QString::fromUtf8(zip_strerror(zip)));
    }
    // The close reads every file and writes the archive; a write that fails (a full disk) fails it.
    if (zip_close(zip) != 0)
        return porzuc(QString::fromUtf8(zip_strerror(zip)));

    // Reopened because libzip wrote the file through a handle of its own. The data must be on the
    // disk before the rename, or a power cut could leave the final name on an unfinished file.
    QFile gotowy(tymczasowy);
    QString powod;
    if (!gotowy.open(QIODevice::ReadWrite) || !UtrwalNaDysku(gotowy, &powod)) {
        // An empty reason means that the open itself failed, so the file's own error is used.
        if (powod.isEmpty())
            powod = gotowy.errorString();
        gotowy.close();
        sprzatnij();
        return niePowiodlo(powod);
    }
    gotowy.close();
    // libzip's own file is the umask's; the reservation's was the owner's alone. An archive of a
    // child's log stays the owner's alone.
    bool prywatne = false;
    // One private entry makes the whole archive private.
    for (const TWpisDoArchiwum &w : wpisy)
        prywatne = prywatne || w.tylkoWlasciciel;
    // Set before the rename, so the archive never stands under its final name with wider
    // permissions.
    QFile::setPermissions(tymczasowy, prywatne ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!ZamienNazwe(tymczasowy, cel, &powod)) {
        sprzatnij();
        return niePowiodlo(powod);
    }
    return true;
}

// Owns the libzip handle and the count of bytes unpacked since the archive was opened. The handle
// is discarded rather than closed, as nothing is ever written back to an archive that is read.
struct TArchiwum::Stan
{
    zip_t *zip = nullptr;
    qint64 rozpakowane = 0;
    ~Stan()
    {
        if (zip)
            zip_discard(zip);
    }
};

TArchiwum::TArchiwum()
    : m_stan(new Stan)
{
}

TArchiwum::~TArchiwum() = default;

// Accepts an archive whole or not at all: one bad entry refuses it. After a refusal the object
// holds no handle and no entries. Pointers from Wpis do not survive another call, since the list
// is rebuilt.
bool TArchiwum::Otworz(const QString &plik, QString *blad)
{
    // An archive opened before is let go first: one object may read several in turn.
    if (m_stan->zip) {
        zip_discard(m_stan->zip);
        m_stan->zip = nullptr;
    }
    // Discards the handle before the message is put together, so callers pass libzip's text
    // already copied into a QString.
    const auto odmowa = [&](const QString &powod) {
        if (m_stan->zip) {
            zip_discard(m_stan->zip);
            m_stan->zip = nullptr;
        }
        m_wpisy.clear();
        m_plikiPoNazwie.clear();
        return BladWymiany(blad, Pracownia::tr("Nie można przyjąć „%1”: %2").arg(QDir::toNativeSeparators(plik), powod));
    };
    QFile sprawdzany;
    QString powod;
    // A pipe or a device would never end: only a plain file is read.
    if (!OtworzZwyklyDoOdczytu(sprawdzany, plik, &powod))
        return odmowa(powod);
    sprawdzany.close();
    int kod = 0;
    // The consistency checks compare each entry's own header with the central directory's: a
    // file cut short or mended by hand is refused here, not half way through.
    m_stan->zip = zip_open(BajtyNazwy(plik).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &kod);
    if (!m_stan->zip) {
        if (kod == ZIP_ER_NOZIP || kod == ZIP_ER_INCONS || kod == ZIP_ER_EOF)
            return odmowa(Pracownia::tr("to nie jest archiwum ZIP albo jest ucięte lub uszkodzone (%1)").arg(OpisBleduZip(kod)));
        return odmowa(OpisBleduZip(kod));
    }
    const zip_int64_t ile = zip_get_num_entries(m_stan->zip, 0);
    if (ile < 0)
        return odmowa(QString::fromUtf8(zip_strerror(m_stan->zip)));
    if (ile > NajwiecejWpisowArchiwum)
        return odmowa(Pracownia::tr("archiwum ma %1 wpisów, więcej niż %2").arg(ile).arg(NajwiecejWpisowArchiwum));

    QHash<QString, QString> bezWielkosciLiter;
    qint64 razem = 0;
    m_wpisy.clear();
    m_plikiPoNazwie.clear();
    m_wpisy.reserve(ile);
    for (zip_int64_t i = 0; i < ile; ++i) {
        zip_stat_t stan;
        zip_stat_init(&stan);
        // libzip marks in `valid` the fields it could fill. Without both sizes the limits below
        // would be judged on meaningless numbers. ZIP_FL_ENC_RAW gives the name's bytes as stored;
        // otherwise libzip might convert them from another encoding and the UTF-8 check would
        // prove nothing.
        if (zip_stat_index(m_stan->zip, zip_uint64_t(i), ZIP_FL_ENC_RAW, &stan) != 0 || !(stan.valid & ZIP_STAT_NAME)
            || !(stan.valid & ZIP_STAT_SIZE) || !(stan.valid & ZIP_STAT_COMP_SIZE))
            return odmowa(QString::fromUtf8(zip_strerror(m_stan->zip)));
        const QByteArray surowa(stan.name);
        // Stateless makes a sequence cut off at the end of the name an error, instead of one kept
        // waiting for more bytes.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString nazwa = utf8(surowa);
        if (utf8.hasError())
            return odmowa(Pracownia::tr("nazwa wpisu „%1” nie jest zapisana w UTF-8").arg(QString::fromLatin1(surowa.toPercentEncoding("/"))));
        if (const QString zla = BladSciezki(nazwa); !zla.isEmpty())
            return odmowa(Pracownia::tr("wpis „%1”: %2").arg(nazwa, zla));
        // Attributes are read as a mode only when the entry says it was made on Unix. A mode of
        // 0120777 masked with 0170000 gives 0120000, a link; 0100644 gives 0100000, a plain file.
        zip_uint8_t system = 0;
        zip_uint32_t atrybuty = 0;
        if (zip_file_get_external_attributes(m_stan->zip, zip_uint64_t(i), 0, &system, &atrybuty) != 0)
            return odmowa(QString::fromUtf8(zip_strerror(m_stan->zip)));
        // The file type in the upper half, as POSIX's stat() gives it: 0120000 is a link.
        if (system == ZIP_OPSYS_UNIX && ((atrybuty >> 16) & 0170000) == 0120000)
            return odmowa(Pracownia::tr("wpis „%1” jest dowiązaniem symbolicznym").arg(nazwa));
        if ((stan.valid & ZIP_STAT_ENCRYPTION_METHOD) && stan.encryption_method != ZIP_EM_NONE)
            return odmowa(Pracownia::tr("wpis „%1” jest zaszyfrowany").arg(nazwa));
        // A declared size can be any 64-bit number. Cutting it to one byte above the limit keeps
        // the conversion to qint64 from turning negative and the sum from overflowing, and still
        // trips the check below.
        const qint64 rozmiar = qint64(qMin<zip_uint64_t>(stan.size, zip_uint64_t(NajwiecejRozpakowanych) + 1));
        razem += rozmiar;
        if (razem > NajwiecejRozpakowanych)
            return odmowa(Pracownia::tr("rozpakowane archiwum miałoby więcej niż %1 GiB").arg(NajwiecejRozpakowanych >> 30));
        // Small entries are let off, as a short run of equal bytes may pack very tightly.
        // Multiplying instead of dividing also covers a packed size of 0: any size that reaches
        // the threshold is then refused.
        if (rozmiar >= NajmniejszyBadanyWpis && zip_uint64_t(rozmiar) > stan.comp_size * zip_uint64_t(NajwiekszyStopienKompresji))
            return odmowa(Pracownia::tr("wpis „%1” rozpakowuje się do ponad %2 razy więcej danych (bomba ZIP)")
                              .arg(nazwa)
                              .arg(NajwiekszyStopienKompresji));
        TWpisArchiwum wpis;
        wpis.katalog = nazwa.endsWith(QLatin1Char('/'));
        // The slash is dropped before the key is made, so a folder "x/" and a file "x" clash as
        // well.
        wpis.nazwa = wpis.katalog ? nazwa.chopped(1) : nazwa;
        wpis.indeks = i;
        wpis.rozmiar = rozmiar;
        // On Windows and macOS such names are one file: the second would overwrite the first.
        const QString klucz = wpis.nazwa.normalized(QString::NormalizationForm_C).toCaseFolded();
        if (const auto jest = bezWielkosciLiter.constFind(klucz); jest != bezWielkosciLiter.cend())
            return odmowa(Pracownia::tr("wpisy „%1” i „%2” różnią się tylko wielkością liter").arg(jest.value(), wpis.nazwa));
        bezWielkosciLiter.insert(klucz, wpis.nazwa);
        // Only files are indexed, so Wpis never finds a folder. The size before the append is the
        // index the entry is about to get: 0 for the first.
        if (!wpis.katalog)
            m_plikiPoNazwie.insert(wpis.nazwa, m_wpisy.size());
        m_wpisy << wpis;
    }
    m_stan->rozpakowane = 0;
    return true;
}

// The name must match exactly, case included. The pointer leads into the entry list and is valid
// until the next Otworz; null means there is no such file.
const TWpisArchiwum *TArchiwum::Wpis(const QString &nazwa) const
{
    const auto i = m_plikiPoNazwie.constFind(nazwa);
    return i == m_plikiPoNazwie.cend() ? nullptr : &m_wpisy.at(i.value());
}

namespace {

// Reads an entry's data in pieces into `pisz`, at most `limit` bytes; more than the entry's size
// is an archive that lied about it.
bool CzytajWpis(zip_t *zip, const TWpisArchiwum &wpis, qint64 limit, const std::function<bool(const char *, qint64)> &pisz,
                QString *blad)
{
    zip_file_t *plik = zip_fopen_index(zip, zip_uint64_t(wpis.indeks), 0);
    if (!plik)
        return BladWymiany(blad, Pracownia::tr("wpis „%1”: %2").arg(wpis.nazwa, QString::fromUtf8(zip_strerror(zip))));
    char bufor[64 * 1024];
    qint64 razem = 0;
    bool dobrze = true;
    // Goes on until libzip reports the end with 0, even when the declared size has been reached:
    // extra data shows only then, and so does a checksum that does not match.
    for (;;) {
        const zip_int64_t n = zip_fread(plik, bufor, sizeof bufor);
        if (n < 0) {
            dobrze = BladWymiany(blad, Pracownia::tr("wpis „%1” jest uszkodzony: %2").arg(wpis.nazwa, QString::fromUtf8(zip_file_strerror(plik))));
            break;
        }
        if (n == 0)
            break;
        razem += n;
        // Both limits are tested before the piece is handed on, so `pisz` never receives a byte
        // beyond them.
        if (razem > wpis.rozmiar) {
            dobrze = BladWymiany(blad, Pracownia::tr("wpis „%1” ma więcej danych, niż podaje archiwum").arg(wpis.nazwa));
            break;
        }
        if (razem > limit) {
            dobrze = BladWymiany(blad, Pracownia::tr("wpis „%1” jest za duży").arg(wpis.nazwa));
            break;
        }
        if (!pisz(bufor, n)) {
            dobrze = false;
            break;
        }
    }
    zip_fclose(plik);
    // Less data than declared is an error too, so success means exactly `wpis.rozmiar` bytes were
    // delivered.
    if (dobrze && razem != wpis.rozmiar)
        return BladWymiany(blad, Pracownia::tr("wpis „%1” jest ucięty").arg(wpis.nazwa));
    return dobrze;
}

} // namespace

// For entries small enough to hold in memory. An entry declared above `limit` is refused before
// anything is decompressed. After a failure further on, `dane` may hold the part already read.
bool TArchiwum::Czytaj(const TWpisArchiwum &wpis, QByteArray *dane, qint64 limit, QString *blad)
{
    dane->clear();
    if (wpis.rozmiar > limit)
        return BladWymiany(blad, Pracownia::tr("wpis „%1” jest za duży").arg(wpis.nazwa));
    return CzytajWpis(m_stan->zip, wpis, limit, [dane](const char *d, qint64 n) {
        dane->append(d, n);
        return true;
    }, blad);
}

// Reads just enough to tell what kind of file it is, without the size and checksum checks of a
// full read. An entry shorter than `ile` gives a shorter array: asked for 12 bytes of a 5-byte
// entry, it returns 5, so callers must look at the size.
bool TArchiwum::Poczatek(const TWpisArchiwum &wpis, int ile, QByteArray *dane, QString *blad)
{
    dane->clear();
    zip_file_t *plik = zip_fopen_index(m_stan->zip, zip_uint64_t(wpis.indeks), 0);
    if (!plik)
        return BladWymiany(blad, Pracownia::tr("wpis „%1”: %2").arg(wpis.nazwa, QString::fromUtf8(zip_strerror(m_stan->zip))));
    dane->resize(ile);
    qint64 mam = 0;
    // One zip_fread may return less than was asked for, so it is repeated until the buffer is full
    // or nothing more comes.
    while (mam < ile) {
        const zip_int64_t n = zip_fread(plik, dane->data() + mam, zip_uint64_t(ile - mam));
        if (n <= 0)
            break;
        mam += n;
    }
    zip_fclose(plik);
    dane->resize(mam);
    return true;
}

// The count of unpacked bytes runs across calls and starts again only in Otworz, so unpacking one
// entry twice counts twice. On failure `cel` may already hold part of the data, which the caller
// has to throw away.
bool TArchiwum::Rozpakuj(const TWpisArchiwum &wpis, QIODevice &cel, QString *blad)
{
    return CzytajWpis(m_stan->zip, wpis, wpis.rozmiar, [&](const char *d, qint64 n) {
        // Counted as written, whatever the directory said: the limit holds for the data itself.
        m_stan->rozpakowane += n;
        if (m_stan->rozpakowane > NajwiecejRozpakowanych)
            return BladWymiany(blad, Pracownia::tr("rozpakowane archiwum ma więcej niż %1 GiB").arg(NajwiecejRozpakowanych >> 30));
        if (cel.write(d, n) != n)
            return BladWymiany(blad, cel.errorString());
        return true;
    }, blad);
}

// SHA-256 of the unpacked data, comparable with TZapisWKatalogu::HaszPliku. `hasz` is left as it
// was on failure.
bool TArchiwum::Hasz(const TWpisArchiwum &wpis, QByteArray *hasz, QString *blad)
{
    THaszujacy haszujacy;
    if (!CzytajWpis(m_stan->zip, wpis, wpis.rozmiar, [&](const char *d, qint64 n) { return haszujacy.write(d, n) == n; }, blad))
        return false;
    *hasz = haszujacy.Wynik();
    return true;
}

// The path is cleaned so that joining with "/" gives one spelling of each target, which Wolne
// compares as text.
TZapisWKatalogu::TZapisWKatalogu(const QString &katalog, QFileDevice::Permissions uprawnieniaPlikow,
                                 QFileDevice::Permissions uprawnieniaKatalogow)
    : m_katalog(QDir::cleanPath(katalog))
    , m_uprawnieniaPlikow(uprawnieniaPlikow)
    , m_uprawnieniaKatalogow(uprawnieniaKatalogow)
{
}

TZapisWKatalogu::~TZapisWKatalogu()
{
    if (!m_zatwierdzony)
        Wycofaj();
}

// Makes the target folder if it is missing, so it must come before Dodaj. The target itself may be
// a link to a folder, since isDir follows links; links below it are refused in UtworzKatalogi.
bool TZapisWKatalogu::Katalog(QString *blad)
{
    const QFileInfo info(m_katalog);
    if (info.isDir())
        return true;
    // exists() is false for a link whose target is gone, so isSymLink is asked as well, here and
    // below.
    if (info.exists() || info.isSymLink())
        return BladWymiany(blad, Pracownia::tr("„%1” nie jest katalogiem").arg(QDir::toNativeSeparators(m_katalog)));
    // The folders above that are missing are made and, on failure, taken away too.
    QStringList brakujace;
    // Climbs to the first thing that exists, putting each missing folder in front. With "/a"
    // present and "/a/b/c" wanted, the list is "/a/b", "/a/b/c", the order in which they can be
    // made. At the root the parent is the path itself, which ends the loop.
    for (QString k = m_katalog; !QFileInfo(k).exists() && !QFileInfo(k).isSymLink();) {
        brakujace.prepend(k);
        const QString wyzej = QFileInfo(k).absolutePath();
        if (wyzej == k)
            break;
        k = wyzej;
    }
    for (const QString &k : std::as_const(brakujace)) {
        // One level at a time, so that m_utworzone lists exactly the folders made here and Wycofaj
        // removes no others.
        const bool zrobiony = m_uprawnieniaKatalogow ? QDir().mkdir(k, m_uprawnieniaKatalogow) : QDir().mkdir(k);
        if (!zrobiony)
            return BladWymiany(blad, Pracownia::tr("nie można utworzyć katalogu „%1”").arg(QDir::toNativeSeparators(k)));
        m_utworzone << k;
    }
    return true;
}

// Walks down from the target folder: for "a/b" it checks or makes "a", then "a/b". Folders made
// before a failure stay listed for Wycofaj.
bool TZapisWKatalogu::UtworzKatalogi(const QString &wzgledny, QString *blad)
{
    QString sciezka = m_katalog;
    if (wzgledny.isEmpty())
        return true;
    for (const QString &czesc : wzgledny.split(QLatin1Char('/'))) {
        sciezka += QLatin1Char('/') + czesc;
        const QFileInfo info(sciezka);
        // A link on the way could lead anywhere: nothing is written through one.
        if (info.isSymLink())
            return BladWymiany(blad, Pracownia::tr("„%1” jest dowiązaniem symbolicznym").arg(QDir::toNativeSeparators(sciezka)));
        if (info.isDir())
            continue;
        if (info.exists())
            return BladWymiany(blad, Pracownia::tr("„%1” nie jest katalogiem").arg(QDir::toNativeSeparators(sciezka)));
        const bool zrobiony = m_uprawnieniaKatalogow ? QDir().mkdir(sciezka, m_uprawnieniaKatalogow) : QDir().mkdir(sciezka);
        if (!zrobiony)
            return BladWymiany(blad, Pracownia::tr("nie można utworzyć katalogu „%1”").arg(QDir::toNativeSeparators(sciezka)));
        m_utworzone << sciezka;
    }
    return true;
}

bool TZapisWKatalogu::Wolne(const QString &wzgledna) const
{
    const QString sciezka = m_katalog + QLatin1Char('/') + wzgledna;
    const QFileInfo info(sciezka);
    if (info.exists() || info.isSymLink())
        return false;
    // Files already added still lie under temporary names, so the disk alone would call their
    // targets free.
    for (const TPlik &p : m_pliki)
        if (p.docelowy == sciezka)
            return false;
    return true;
}

// An empty result means a link or a file that cannot be read. It cannot be taken for an empty
// file, whose SHA-256 still has 32 bytes.
QByteArray TZapisWKatalogu::HaszPliku(const QString &wzgledna) const
{
    const QString sciezka = m_katalog + QLatin1Char('/') + wzgledna;
    if (QFileInfo(sciezka).isSymLink())
        return {};
    QFile plik;
    if (!OtworzZwyklyDoOdczytu(plik, sciezka))
        return {};
    QCryptographicHash hasz(QCryptographicHash::Sha256);
    if (!hasz.addData(&plik))
        return {};
    return hasz.result();
}

// Writes one file under a temporary name beside its target; the target is not touched before
// Zatwierdz. `pisz` gets the open device and may leave its reason empty, in which case the
// device's error is reported. After a failed write the entry stays listed although its temporary
// file is gone, so the whole set has to be given up, not committed.
bool TZapisWKatalogu::Dodaj(const QString &wzgledna, const std::function<bool(QIODevice &, QString *)> &pisz, QString *blad,
                            bool zastap)
{
    const qsizetype ukosnik = wzgledna.lastIndexOf(QLatin1Char('/'));
    if (!UtworzKatalogi(ukosnik < 0 ? QString() : wzgledna.left(ukosnik), blad))
        return false;
    const QString docelowy = m_katalog + QLatin1Char('/') + wzgledna;
    const QFileInfo info(docelowy);
    auto plik = std::make_unique<QTemporaryFile>(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    const auto niePowiodlo = [&](const QString &powod) {
        return BladWymiany(blad, Pracownia::tr("Nie można zapisać „%1”: %2").arg(QDir::toNativeSeparators(docelowy), powod));
    };
    if (!plik->open())
        return niePowiodlo(plik->errorString());
    // Listed before the first byte, so that a failure takes it away with the rest.
    m_pliki << TPlik{plik->fileName(), docelowy, zastap, {}, false};
    QString powod;
    if (!pisz(*plik, &powod))
        return niePowiodlo(powod.isEmpty() ? plik->errorString() : powod);
    // Flushed now, so that the renames in Zatwierdz only ever publish data already on the disk.
    if (!UtrwalNaDysku(*plik, &powod))
        return niePowiodlo(powod);
    // Set on the temporary file, so the target appears with its final permissions. With none
    // given, the file keeps QTemporaryFile's, which are the owner's alone.
    if (m_uprawnieniaPlikow && !plik->setPermissions(m_uprawnieniaPlikow))
        return niePowiodlo(plik->errorString());
    // Past this point the file must outlive its object, since Zatwierdz renames it later.
    ZwolnijTymczasowy(std::move(plik));
    return true;
}

// Gives all the files their final names in two passes. A failed rename calls Wycofaj, which undoes
// those already made.
bool TZapisWKatalogu::Zatwierdz(QString *blad)
{
    const auto niePowiodlo = [&](const TPlik &p, const QString &powod) {
        Wycofaj();
        return BladWymiany(blad, Pracownia::tr("Nie można zapisać „%1”: %2").arg(QDir::toNativeSeparators(p.docelowy), powod));
    };
    // New files first: a file that came meanwhile refuses its rename before anything is replaced.
    for (bool zastepowane : {false, true}) {
        for (TPlik &p : m_pliki) {
            if (p.zastap != zastepowane)
                continue;
            // The old file is moved aside, not deleted, so that Wycofaj can put it back. It is
            // recorded only after the move succeeded; otherwise a rollback would look for a copy
            // that does not exist.
            if (p.zastap && (QFileInfo(p.docelowy).exists() || QFileInfo(p.docelowy).isSymLink())) {
                const QString odlozony = p.tymczasowy + QStringLiteral(".stary");
                if (!QFile::rename(p.docelowy, odlozony))
                    return niePowiodlo(p, QFile(p.docelowy).errorString());
                p.odlozony = odlozony;
            }
            // QFile::rename never replaces a file that is there: one that came meanwhile stays.
            if (!QFile::rename(p.tymczasowy, p.docelowy))
                return niePowiodlo(p, QFileInfo(p.docelowy).exists() ? Pracownia::tr("plik już istnieje") : QFile(p.tymczasowy).errorString());
            // Tells Wycofaj to remove the target instead of the temporary name, which is gone by
            // now.
            p.przeniesiony = true;
        }
    }
    // Old copies go only when every rename has succeeded, as they are the sole means of going
    // back.
    for (const TPlik &p : std::as_const(m_pliki))
        if (!p.odlozony.isEmpty())
            QFile::remove(p.odlozony);
    m_zatwierdzony = true;
    return true;
}

// Undoes whatever has been done so far, at any stage, and empties both lists, so a second call
// from the destructor finds nothing to do.
void TZapisWKatalogu::Wycofaj()
{
    for (const TPlik &p : std::as_const(m_pliki)) {
        // The new file must go first: QFile::rename does not replace an existing file, so the old
        // one could not return to its name.
        QFile::remove(p.przeniesiony ? p.docelowy : p.tymczasowy);
        if (!p.odlozony.isEmpty())
            QFile::rename(p.odlozony, p.docelowy);
    }
    m_pliki.clear();
    // In reverse order of making, since rmdir removes only empty folders: "a/b" has to go before
    // "a". A folder in which someone else has put a file meanwhile stays.
    for (qsizetype i = m_utworzone.size() - 1; i >= 0; --i)
        QDir().rmdir(m_utworzone.at(i));
    m_utworzone.clear();
}
