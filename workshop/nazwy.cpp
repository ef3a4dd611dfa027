/*
 * Holds the rules for words that serve as file names. One part says whether a word may be used and
 * why not; another sorts files by extension; a third reduces a stem to the key by which files are
 * matched; the last reads a name from bytes of unknown encoding by trying three code pages. The
 * functions keep no state apart from constant tables, so they can be called in any order.
 */
#include "workshop/nazwy.h"

#include <QSet>
#include <QStringList>

#include "workshop/teksty.h"

namespace {

// The upper halves of the three code pages (bytes 0x80 to 0xFF); 0 marks a byte with no character.
// clang-format off
constexpr char16_t Cp1250[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
constexpr char16_t Iso88592[128] = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087,
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
constexpr char16_t Cp852[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7,
    0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE, 0x0179, 0x00C4, 0x0106,
    0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A,
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D, 0x017E,
    0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A,
    0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE,
    0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161,
    0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4,
    0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,
};
// clang-format on

bool ZnakNazwy(QChar c)
{
    // Symbols are not punctuation in Unicode: a plus sign fails here, as do control characters and
    // box-drawing signs. That strictness is what lets a wrong code page be noticed.
    return c.isLetterOrNumber() || c == QLatin1Char(' ') || c.isPunct();
}

// Reads the whole name by one table or not at all: a single byte without a character, or with one
// unlikely in a name, gives an empty string.
QString Odczytaj(const QByteArray &bajty, const char16_t *tablica)
{
    QString wynik;
    wynik.reserve(bajty.size());
    for (const char b : bajty) {
        // char may be signed; without the cast, bytes from 0x80 up would be negative and index
        // outside the table.
        const uchar u = uchar(b);
        const QChar c = u < 0x80 ? QChar(u) : QChar(tablica[u - 0x80]);
        if (c.isNull() || !ZnakNazwy(c))
            return QString();
        wynik += c;
    }
    return wynik;
}

bool Blank(QChar c)
{
    // isSpace() covers tabs and the no-break space too, so the check of a word and the trimming
    // agree on what a blank is.
    return c.isSpace();
}

} // namespace

// Stops at the first rule broken and puts its reason in *powod, if given; for an allowed word
// *powod is left alone.
bool SlowoDozwolone(const QString &slowo, QString *powod)
{
    auto nie = [powod](const QString &dlaczego) {
        if (powod)
            *powod = dlaczego;
        return false;
    };
    // Comes first, because front() and back() below need at least one character.
    if (slowo.isEmpty())
        return nie(Pracownia::tr("Słowo nie może być puste."));
    static const QString zakazane = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : slowo) {
        if (zakazane.contains(c))
            return nie(Pracownia::tr("Słowo nie może zawierać znaku %1 (niedozwolone są / \\ : * ? \" < > |).").arg(c));
        // Format characters, such as a zero-width joiner, are invisible: two names could look the
        // same and differ.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return nie(Pracownia::tr("Słowo nie może zawierać znaków sterujących."));
    }
    if (Blank(slowo.front()) || Blank(slowo.back()))
        return nie(Pracownia::tr("Słowo nie może zaczynać się ani kończyć odstępem."));
    // A leading dot hides a file on Unix, and Windows drops a trailing one.
    if (slowo.front() == QLatin1Char('.') || slowo.back() == QLatin1Char('.'))
        return nie(Pracownia::tr("Słowo nie może zaczynać się ani kończyć kropką."));
    // In any case of letters, since some file systems do not tell them apart.
    if (slowo.compare(QLatin1String("kopia_ansii"), Qt::CaseInsensitive) == 0)
        return nie(Pracownia::tr("Nazwa „kopia_ansii” należy do przeglądarki."));
    return true;
}

QString Rozszerzenie(const QString &nazwa)
{
    // Only the last dot counts: "kot.a.JPG" gives "jpg". A name without a dot, or ending in one,
    // gives an empty string.
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    return kropka < 0 ? QString() : nazwa.mid(kropka + 1).toLower();
}

bool InnyFormatObrazka(const QString &nazwa)
{
    // Without "jpg", for which the answer is therefore false.
    static const QSet<QString> formaty = {
        QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("gif"),
        QStringLiteral("bmp"), QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("tif"),
        QStringLiteral("tiff")};
    return formaty.contains(Rozszerzenie(nazwa));
}

bool InnyFormatNagrania(const QString &nazwa)
{
    // Without "wav", for which the answer is therefore false.
    static const QSet<QString> formaty = {
        QStringLiteral("mp3"), QStringLiteral("ogg"), QStringLiteral("oga"), QStringLiteral("opus"),
        QStringLiteral("flac"), QStringLiteral("m4a"), QStringLiteral("aac"), QStringLiteral("wma")};
    return formaty.contains(Rozszerzenie(nazwa));
}

bool NagranieDoPrzeksztalcenia(const QString &nazwa)
{
    // What Debian's libsndfile 1.2 decodes; AAC and WMA are patented codecs it leaves out.
    static const QSet<QString> formaty = {QStringLiteral("mp3"), QStringLiteral("ogg"), QStringLiteral("oga"),
                                          QStringLiteral("opus"), QStringLiteral("flac")};
    return formaty.contains(Rozszerzenie(nazwa));
}

QString BezDodatkowychRozszerzen(const QString &rdzen)
{
    static const QStringList rozszerzenia = {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".wav")};
    QString s = rdzen;
    // Repeats until a pass removes nothing, as endings can be stacked in any order: "kot.jpg.WAV"
    // loses .WAV in the first pass, .jpg in the second, and the third ends the loop.
    for (bool dalej = true; dalej;) {
        dalej = false;
        for (const QString &r : rozszerzenia) {
            // Strictly longer, so a name that is nothing but ".jpg" stays and the result is not
            // emptied.
            if (s.size() > r.size() && s.endsWith(r, Qt::CaseInsensitive)) {
                s.chop(r.size());
                dalej = true;
            }
        }
    }
    return s;
}

QString BezSkrajnychSpacji(const QString &s)
{
    qsizetype a = 0, b = s.size();
    // The a < b test stops the scan in a string of blanks only, which gives an empty result.
    while (a < b && Blank(s.at(a)))
        ++a;
    while (b > a && Blank(s.at(b - 1)))
        --b;
    return s.mid(a, b - a);
}

QString KluczDopasowania(const QString &rdzen)
{
    // Extensions go first, so that the blank in "Kot .jpg" becomes the last character and is
    // trimmed, giving "kot". Form C makes a letter with a separate accent equal to the single
    // character.
    return BezSkrajnychSpacji(BezDodatkowychRozszerzen(rdzen)).normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString RdzenNagrania(const QString &nazwa)
{
    // Cuts four characters unseen, so the caller passes a name ending in a dot and three letters:
    // "kot.wav" gives "kot".
    return nazwa.left(nazwa.size() - 4);
}

QString NazwaZKodowania(const QByteArray &bajty)
{
    // The order matters: bytes often read well by more than one table, and the first that fits the
    // whole name wins. An empty result means that none did, or that there were no bytes.
    for (const char16_t *tablica : {Cp1250, Iso88592, Cp852}) {
        const QString s = Odczytaj(bajty, tablica);
        if (!s.isEmpty())
            return s;
    }
    return QString();
}
