/*
 * Shows a picture folder and its categories as a table, one row per word, and opens the files
 * behind the rows on a thread pool. Wczytaj builds the rows from file names alone, then Badaj
 * queues a job for each file with no remembered state or a changed size or time. Workers pass
 * their results by queued calls to PrzyjmijObrazek and PrzyjmijNagranie, which store them and
 * repaint the row, so the hashes and counters are changed only in the model's thread. States are
 * remembered by path relative to the folder, which lets a reload skip unchanged files.
 * m_oczekujace counts the jobs still awaited; when it falls to zero the final report and
 * WszystkoWczytane go out.
 */
#include "workshop/tmodelslow.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

#include "platform/watek.h"
#include "podstawa/nazwy_obrazkow.h"
#include "workshop/eksport_dziennika.h"

TModelSlow::TModelSlow(QObject *rodzic)
    : QAbstractTableModel(rodzic)
{
    // Decoding is what takes the time: one worker per core, and the GUI thread stays free.
    m_pula.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
    // Spaces out RaportZmieniony while results pour in: Ubylo starts the timer, and listeners
    // rebuild their report about once per 100 ms rather than once per file.
    m_zegarRaportu.setSingleShot(true);
    m_zegarRaportu.setInterval(100);
    connect(&m_zegarRaportu, &QTimer::timeout, this, &TModelSlow::RaportZmieniony);
}

TModelSlow::~TModelSlow()
{
    // No worker may report to a model that is gone.
    m_pula.clear();
    // clear() drops only the jobs that have not started. Those already running hold a bare this,
    // so the destructor has to wait for them before the members go.
    m_pula.waitForDone();
}

// The size and modification time by which a remembered state is matched to its file. The name is
// relative to the picture folder and may carry a category; a file that is not there gives the
// default stamp.
TModelSlow::TZnacznikPliku TModelSlow::Znacznik(const QString &nazwa) const
{
    const QFileInfo info(QDir(m_badanie.katalog).filePath(nazwa));
    TZnacznikPliku z;
    if (info.exists()) {
        z.rozmiar = info.size();
        z.czas = info.lastModified();
    }
    return z;
}

bool TModelSlow::Wczytaj(const QString &katalog)
{
    // Jobs already running cannot be recalled. The new number marks their late results as
    // belonging to an earlier load, so that they do not lower this load's count.
    ++m_pokolenie;
    m_pula.clear();
    beginResetModel();
    m_badanie = BadajDrzewo(katalog);
    m_kategorie.clear();
    m_poprawkiGlosek.clear();
    if (m_badanie.czytelny)
        m_kategorie = KategorieKatalogu(katalog);
    // Each folder keeps its own corrections; here they go by the picture's relative name.
    for (const QString &kategoria : QStringList{QString()} + m_kategorie) {
        const auto poprawki = CzytajPoprawkiGlosek(FolderKategorii(katalog, kategoria));
        for (auto p = poprawki.cbegin(); p != poprawki.cend(); ++p)
            m_poprawkiGlosek.insert(SciezkaWzgledna(kategoria, p.key()), p.value());
    }
    // Row numbers are good for one load only, so both indexes are built anew. Names that are not
    // valid UTF-8 stay out: their text does not lead back to the file, no job is queued for them
    // and their state stays Nieznany.
    m_wierszObrazka.clear();
    m_wierszNagrania.clear();
    QSet<QString> obecneObrazki, obecneNagrania;
    for (int i = 0; i < m_badanie.slowa.size(); ++i) {
        const TSlowo &s = m_badanie.slowa.at(i);
        if (!s.obrazek.Pusty() && s.obrazek.utf8) {
            const QString nazwa = SciezkaWzgledna(s.kategoria, s.obrazek.nazwa);
            m_wierszObrazka.insert(nazwa, i);
            obecneObrazki.insert(nazwa);
        }
        if (!s.nagranie.Pusty() && s.nagranie.utf8) {
            const QString nazwa = SciezkaWzgledna(s.kategoria, s.nagranie.nazwa);
            m_wierszNagrania.insert(nazwa, i);
            obecneNagrania.insert(nazwa);
        }
    }
    // What is gone from the folder goes from memory too.
    m_obrazki.removeIf([&](decltype(m_obrazki)::iterator p) { return !obecneObrazki.contains(p.key()); });
    m_nagrania.removeIf([&](decltype(m_nagrania)::iterator p) { return !obecneNagrania.contains(p.key()); });
    endResetModel();

    // Jobs of the previous load no longer count. Results are delivered through the event loop, so
    // none can arrive in the middle of this loop: the count first reaches its full value and only
    // then starts to fall.
    m_oczekujace = 0;
    for (int i = 0; i < m_badanie.slowa.size(); ++i)
        Badaj(i, false);
    m_zegarRaportu.stop();
    Q_EMIT RaportZmieniony();
    // With no job queued (an empty or unreadable folder, or every state remembered) Ubylo will not
    // be called, so the end of loading has to be announced here, before Wczytaj returns.
    if (m_oczekujace == 0)
        Q_EMIT WszystkoWczytane();
    return m_badanie.czytelny;
}

QString TModelSlow::FolderWiersza(int wiersz) const
{
    return FolderKategorii(m_badanie.katalog, m_badanie.slowa.at(wiersz).kategoria);
}

// Queues at most two jobs for a row, one for the picture and one for the recording, and adds each
// to m_oczekujace. The row must exist. With mimoPamieci the files are opened again even if their
// stamps have not changed.
void TModelSlow::Badaj(int wiersz, bool mimoPamieci)
{
    const TSlowo &s = m_badanie.slowa.at(wiersz);
    const QDir dir(m_badanie.katalog);
    const quint64 pokolenie = m_pokolenie;
    QPointer<TModelSlow> model(this);
    if (!s.obrazek.Pusty() && s.obrazek.utf8) {
        const QString nazwa = SciezkaWzgledna(s.kategoria, s.obrazek.nazwa);
        // The stamp is taken before the file is opened. If the file changes while it is being
        // read, the state is stored under the old stamp, and the next load sees the difference and
        // reads it again.
        const TZnacznikPliku z = Znacznik(nazwa);
        const auto it = m_obrazki.constFind(nazwa);
        if (mimoPamieci || it == m_obrazki.cend() || !(it->znacznik == z)) {
            // A forced check forgets the old state at once, so the cell shows "…" until the result
            // comes. When only the stamp differs, the old state stays visible until it is
            // replaced.
            if (mimoPamieci)
                m_obrazki.remove(nazwa);
            ++m_oczekujace;
            // The job gets copies of all it needs: s points into m_badanie, which Wczytaj may
            // replace while the worker is still decoding.
            const bool wKatalogu = s.obrazekWKatalogu;
            m_pula.start([this, model, pokolenie, nazwa, z, wKatalogu, sciezka = dir.filePath(nazwa)] {
                NazwijWatek("zobrilo-badanie");
                const TStanObrazka stan = BadajObrazek(sciezka, RozmiarMiniatury(), wKatalogu);
                // The worker changes no member itself. The queued call runs the lambda in the
                // model's thread, where no lock is needed, and Qt drops it if the model is
                // destroyed first.
                QMetaObject::invokeMethod(
                    model, [=] { PrzyjmijObrazek(pokolenie, nazwa, z, stan); }, Qt::QueuedConnection);
            });
        }
    }
    if (!s.nagranie.Pusty() && s.nagranie.utf8) {
        const QString nazwa = SciezkaWzgledna(s.kategoria, s.nagranie.nazwa);
        const TZnacznikPliku z = Znacznik(nazwa);
        const auto it = m_nagrania.constFind(nazwa);
        if (mimoPamieci || it == m_nagrania.cend() || !(it->znacznik == z)) {
            if (mimoPamieci)
                m_nagrania.remove(nazwa);
            ++m_oczekujace;
            const bool wav = s.nagranieWav, zwykle = s.nagranieZwykle;
            m_pula.start([this, model, pokolenie, nazwa, z, wav, zwykle, sciezka = dir.filePath(nazwa)] {
                NazwijWatek("zobrilo-badanie");
                const TStanNagrania stan = BadajNagranie(sciezka, wav, zwykle);
                QMetaObject::invokeMethod(
                    model, [=] { PrzyjmijNagranie(pokolenie, nazwa, z, stan); }, Qt::QueuedConnection);
            });
        }
    }
}

void TModelSlow::OdswiezWiersz(int wiersz)
{
    if (wiersz < 0 || wiersz >= m_badanie.slowa.size())
        return;
    // Must be read before Badaj raises the count. If nothing was awaited and Badaj queued nothing
    // (both names missing or not UTF-8), no result will come to announce the end, so it is done
    // here. If Badaj queued two jobs, the count goes 0, 2, 1, 0 and Ubylo announces it.
    const bool bylyGotowe = m_oczekujace == 0;
    Badaj(wiersz, true);
    Q_EMIT dataChanged(index(wiersz, 0), index(wiersz, LiczbaKolumn - 1));
    if (bylyGotowe && m_oczekujace == 0)
        Q_EMIT WszystkoWczytane();
}

void TModelSlow::PrzyjmijObrazek(quint64 pokolenie, const QString &nazwa, const TZnacznikPliku &z, const TStanObrazka &stan)
{
    m_obrazki.insert(nazwa, {z, stan});
    // The row is looked up by name, not carried by the job, because a reload may have moved the
    // word or removed it; -1 then means there is nothing to repaint. The whole row is repainted,
    // since the thumbnail, the file cell and the findings all depend on this state.
    const int wiersz = m_wierszObrazka.value(nazwa, -1);
    if (wiersz >= 0)
        Q_EMIT dataChanged(index(wiersz, 0), index(wiersz, LiczbaKolumn - 1));
    // Only jobs of the current load are in the count. If a reload has queued 5 jobs and a result
    // from the load before arrives, the count must stay at 5, or the end would be announced one
    // file too early.
    if (pokolenie == m_pokolenie)
        Ubylo();
}

void TModelSlow::PrzyjmijNagranie(quint64 pokolenie, const QString &nazwa, const TZnacznikPliku &z, const TStanNagrania &stan)
{
    m_nagrania.insert(nazwa, {z, stan});
    const int wiersz = m_wierszNagrania.value(nazwa, -1);
    if (wiersz >= 0)
        Q_EMIT dataChanged(index(wiersz, 0), index(wiersz, LiczbaKolumn - 1));
    if (pokolenie == m_pokolenie)
        Ubylo();
}

// Takes one finished job off the count and decides how soon the report is announced: at once after
// the last one, otherwise when the timer runs out.
void TModelSlow::Ubylo()
{
    if (m_oczekujace > 0)
        --m_oczekujace;
    if (m_oczekujace == 0) {
        // A timer left running would announce the same report a second time after the end.
        m_zegarRaportu.stop();
        Q_EMIT RaportZmieniony();
        Q_EMIT WszystkoWczytane();
    } else if (!m_zegarRaportu.isActive()) {
        // A running timer is left alone. Restarting it with each result would push the signal back
        // again and again, and a steady stream of results would hold it off until the end.
        m_zegarRaportu.start();
    }
}

// Expects a key as KluczSlowa makes it, category included: "kot" finds only the folder's own word,
// not the one in "Zwierzęta". Gives -1 when no row has the key.
int TModelSlow::WierszSlowa(const QString &slowo) const
{
    for (int i = 0; i < m_badanie.slowa.size(); ++i)
        if (KluczSlowa(m_badanie.slowa.at(i)) == slowo)
            return i;
    return -1;
}

// A correction made by hand comes before the sounds computed from the spelling. Corrections go by
// the picture's name, so a word without a picture always gets the computed ones.
QVector<TGloskaSlowa> TModelSlow::Gloski(int wiersz) const
{
    const TSlowo &s = m_badanie.slowa.at(wiersz);
    const auto it = s.obrazek.Pusty() ? m_poprawkiGlosek.cend()
                                      : m_poprawkiGlosek.constFind(SciezkaWzgledna(s.kategoria, s.obrazek.nazwa));
    return it != m_poprawkiGlosek.cend() ? *it : GloskiSlowa(s.slowo);
}

bool TModelSlow::GloskiPoprawione(int wiersz) const
{
    const TSlowo &s = m_badanie.slowa.at(wiersz);
    return !s.obrazek.Pusty() && m_poprawkiGlosek.contains(SciezkaWzgledna(s.kategoria, s.obrazek.nazwa));
}

// Checks the row and the picture, parses the text, writes the correction to the category's folder
// and only then changes memory. A failure at any step returns false with the table as it was. blad
// may be null.
bool TModelSlow::UstawGloski(int wiersz, const QString &tekst, QString *blad)
{
    auto nie = [blad](const QString &powod) {
        if (blad)
            *blad = powod;
        return false;
    };
    if (wiersz < 0 || wiersz >= m_badanie.slowa.size())
        return nie(tr("Tego słowa już nie ma w katalogu."));
    const TSlowo &s = m_badanie.slowa.at(wiersz);
    // The correction is kept under the picture's name: a word with none has nothing to keep it by.
    if (s.obrazek.Pusty() || !s.obrazek.utf8)
        return nie(tr("Głoski można poprawić tylko słowu z obrazkiem o nazwie w UTF-8."));
    QVector<TGloskaSlowa> gloski;
    QString zly;
    if (!CzytajGloski(tekst, &gloski, &zly))
        return nie(tr("Nie rozumiem „%1”. Zapisz głoski tak: „sz-naglos k-wyglos”; głoski: %2; miejsca: naglos, "
                      "srodglos, wyglos.")
                       .arg(zly, GloskiCwiczone().join(QLatin1Char(' '))));
    if (!UstawPoprawkeGlosek(FolderWiersza(wiersz), s.obrazek.nazwa, gloski, blad))
        return false;
    const QString wzgledna = SciezkaWzgledna(s.kategoria, s.obrazek.nazwa);
    // Sounds equal to the computed ones count as no correction in memory, so GloskiPoprawione
    // turns false and the tooltip again says that they come from the spelling.
    if (gloski == GloskiSlowa(RdzenNazwy(s.obrazek.nazwa)))
        m_poprawkiGlosek.remove(wzgledna);
    else
        m_poprawkiGlosek.insert(wzgledna, gloski);
    Q_EMIT dataChanged(index(wiersz, KGloski), index(wiersz, KGloski));
    return true;
}

Qt::ItemFlags TModelSlow::flags(const QModelIndex &indeks) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(indeks);
    if (indeks.isValid() && indeks.column() == KGloski && indeks.row() < m_badanie.slowa.size()) {
        const TSlowo &s = m_badanie.slowa.at(indeks.row());
        // The same condition as in UstawGloski, so that no editor opens on a word whose correction
        // would be refused.
        if (!s.obrazek.Pusty() && s.obrazek.utf8)
            f |= Qt::ItemIsEditable;
    }
    return f;
}

bool TModelSlow::setData(const QModelIndex &indeks, const QVariant &wartosc, int rola)
{
    if (!indeks.isValid() || indeks.column() != KGloski || rola != Qt::EditRole)
        return false;
    QString powod;
    if (UstawGloski(indeks.row(), wartosc.toString(), &powod))
        return true;
    // setData can return only a bool, so the reason for a refusal travels by signal. On success
    // UstawGloski has already emitted dataChanged.
    Q_EMIT GloskiOdrzucone(powod);
    return false;
}

TStanObrazka TModelSlow::StanObrazka(int wiersz) const
{
    const TSlowo &s = m_badanie.slowa.at(wiersz);
    // value() gives a default entry for a name with no result yet, so a file still awaited reads
    // as Nieznany, the same as a word without a picture.
    return s.obrazek.Pusty() ? TStanObrazka() : m_obrazki.value(SciezkaWzgledna(s.kategoria, s.obrazek.nazwa)).stan;
}

TStanNagrania TModelSlow::StanNagrania(int wiersz) const
{
    const TSlowo &s = m_badanie.slowa.at(wiersz);
    return s.nagranie.Pusty() ? TStanNagrania() : m_nagrania.value(SciezkaWzgledna(s.kategoria, s.nagranie.nazwa)).stan;
}

QList<TUwaga> TModelSlow::Raport() const
{
    QList<TUwaga> uwagi;
    // The :: is needed because this method hides the free function of the same name. States not
    // known yet add nothing, so a report taken during loading grows as results arrive.
    for (int i = 0; i < m_badanie.slowa.size(); ++i)
        uwagi += ::Raport(m_badanie.slowa.at(i), StanObrazka(i), StanNagrania(i));
    return uwagi;
}

int TModelSlow::rowCount(const QModelIndex &rodzic) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return rodzic.isValid() ? 0 : int(m_badanie.slowa.size());
}

int TModelSlow::columnCount(const QModelIndex &rodzic) const
{
    return rodzic.isValid() ? 0 : LiczbaKolumn;
}

// The text is kept under the word's key, not its row, and Wczytaj leaves it alone, so it shows
// again after a reload. Empty text removes it. A key with no row is stored too; there is just
// nothing to repaint.
void TModelSlow::UstawWynikNagrania(const QString &slowo, const QString &tekst)
{
    if (tekst.isEmpty())
        m_wynikiNagran.remove(slowo);
    else
        m_wynikiNagran.insert(slowo, tekst);
    const int wiersz = WierszSlowa(slowo);
    if (wiersz >= 0)
        Q_EMIT dataChanged(index(wiersz, KNagranie), index(wiersz, KNagranie));
}

QVariant TModelSlow::data(const QModelIndex &indeks, int rola) const
{
    if (!indeks.isValid() || indeks.row() >= m_badanie.slowa.size())
        return QVariant();
    const int wiersz = indeks.row();
    const TSlowo &s = m_badanie.slowa.at(wiersz);
    switch (indeks.column()) {
    case KMiniatura:
        if (rola == Qt::DecorationRole) {
            // value() returns a copy of the entry; binding the reference to its member keeps that
            // copy alive to the end of the block.
            const QImage &m = m_obrazki.value(SciezkaWzgledna(s.kategoria, s.obrazek.nazwa)).stan.miniatura;
            return m.isNull() ? QVariant() : QVariant(m);
        }
        // Leaves a margin around the thumbnail: 96 × 72 becomes 104 × 76. The hint is the same
        // before the thumbnail is decoded, so it does not change as results arrive.
        if (rola == Qt::SizeHintRole)
            return RozmiarMiniatury() + QSize(8, 4);
        break;
    case KSlowo:
        if (rola == Qt::DisplayRole)
            return s.slowo;
        break;
    case KKategoria:
        if (rola == Qt::DisplayRole)
            return s.kategoria;
        break;
    case KGloski:
        if (rola == Qt::DisplayRole)
            return OpisGlosek(Gloski(wiersz));
        // The text an editor starts from; what the user makes of it returns through setData to
        // CzytajGloski. The display role has its own wording from OpisGlosek.
        if (rola == Qt::EditRole)
            return ZapiszGloski(Gloski(wiersz));
        if (rola == Qt::ToolTipRole) {
            if (GloskiPoprawione(wiersz))
                return tr("Głoski poprawione ręcznie (plik „%1” w katalogu obrazków).").arg(QString::fromLatin1(PlikPoprawekGlosek));
            return tr("Głoski wyliczone z pisowni słowa. Dwukrotne kliknięcie lub F2 pozwala je poprawić, np. "
                      "„sz-naglos k-wyglos”.");
        }
        break;
    case KObrazek:
        if (rola == Qt::DisplayRole) {
            if (s.obrazek.Pusty())
                return tr("brak");
            if (!s.obrazek.utf8)
                return s.obrazek.nazwa + tr("\nnazwa nie w UTF-8");
            const TStanObrazka stan = StanObrazka(wiersz);
            return s.obrazek.nazwa + QLatin1Char('\n')
                   + (stan.stan == TStanObrazka::Nieznany ? QStringLiteral("…") : stan.opis);
        }
        break;
    case KNagranie:
        // Tested before the ordinary text: a result set by UstawWynikNagrania takes the place of
        // the recording's state, even for a word with no recording, where it stands under "brak".
        if (rola == Qt::DisplayRole && m_wynikiNagran.contains(KluczSlowa(s))) {
            const QString tekst = s.nagranie.Pusty() ? tr("brak") : s.nagranie.nazwa;
            return tekst + QLatin1Char('\n') + m_wynikiNagran.value(KluczSlowa(s));
        }
        if (rola == Qt::DisplayRole) {
            if (s.nagranie.Pusty())
                return tr("brak");
            if (!s.nagranie.utf8)
                return s.nagranie.nazwa + tr("\nnazwa nie w UTF-8");
            const TStanNagrania stan = StanNagrania(wiersz);
            return s.nagranie.nazwa + QLatin1Char('\n')
                   + (stan.stan == TStanNagrania::Nieznany ? QStringLiteral("…") : stan.opis);
        }
        break;
    case KOdtworz:
        if (rola == Qt::DisplayRole && s.nagranieWav && s.nagranie.utf8) {
            const TStanNagrania::Stan stan = StanNagrania(wiersz).stan;
            // A recording too quiet to be heard can still be played, so it gets the sign too. One
            // not checked yet, or one that could not be read, gets none.
            if (stan == TStanNagrania::Dobre || stan == TStanNagrania::Ciche)
                return QStringLiteral("▶");
        }
        if (rola == Qt::ToolTipRole)
            return tr("Odtwórz nagranie");
        break;
    case KStan:
        // Without a chosen child the cell stays empty. With one, a word missing from m_stanySlow
        // is shown with the values of a default entry.
        if (rola == Qt::DisplayRole && !m_dziecko.isEmpty())
            return StanPoLudzku(m_stanySlow.value(KluczSlowa(s)).stan);
        break;
    case KSesjeTrafione:
        if (rola == Qt::DisplayRole && !m_dziecko.isEmpty())
            return m_stanySlow.value(KluczSlowa(s)).sesjeTrafione;
        if (rola == Qt::ToolTipRole && !m_dziecko.isEmpty())
            return tr("Sesje „Pokaż mi”, w których dziecko za każdym razem od razu wskazało ten obrazek.");
        break;
    case KUwagi:
        // The words of the findings in the cell, their sentences when the pointer rests on it;
        // the codes are for scripts (--check), never for the adult.
        if (rola == Qt::DisplayRole || rola == Qt::ToolTipRole) {
            QStringList teksty;
            // The findings are worked out at each call from the current states, so there is no
            // stored list to keep up to date; repainting the row is enough.
            for (const TUwaga &u : ::Raport(s, StanObrazka(wiersz), StanNagrania(wiersz)))
                teksty << (rola == Qt::DisplayRole ? NazwaUwagi(u.rodzaj) : OpisUwagi(u.rodzaj));
            return rola == Qt::DisplayRole ? teksty.join(QStringLiteral(", ")) : teksty.join(QLatin1Char('\n'));
        }
        break;
    default:
        break;
    }
    return QVariant();
}

// Replaces the child and all its word states, which are looked up by KluczSlowa keys. Both members
// are set before the signals, because a view may read the new values back at once.
void TModelSlow::UstawDziecko(const QString &dziecko, const QHash<QString, THarmonogram::TSlowo> &stany)
{
    m_dziecko = dziecko;
    m_stanySlow = stany;
    Q_EMIT headerDataChanged(Qt::Horizontal, KStan, KSesjeTrafione);
    // An empty table has no last row, and rowCount() - 1 would make an invalid index. The range
    // runs from KStan to KSesjeTrafione, so those columns must keep that order.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, KStan), index(rowCount() - 1, KSesjeTrafione));
}

QVariant TModelSlow::headerData(int sekcja, Qt::Orientation orientacja, int rola) const
{
    // Row headers and the other roles are left to the base class, which numbers the rows from 1.
    if (orientacja != Qt::Horizontal || rola != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    switch (sekcja) {
    case KMiniatura: return tr("Obrazek");
    case KSlowo: return tr("Słowo");
    case KKategoria: return tr("Kategoria");
    case KGloski: return tr("Głoski");
    case KObrazek: return tr("Plik obrazka");
    case KNagranie: return tr("Nagranie");
    case KOdtworz: return QString();
    // The heading carries the child's name, which is why UstawDziecko has to announce a header
    // change as well as changed cells.
    case KStan: return m_dziecko.isEmpty() ? tr("Stan") : tr("Stan: %1").arg(m_dziecko);
    case KSesjeTrafione: return tr("Sesje trafione");
    case KUwagi: return tr("Uwagi");
    default: return QVariant();
    }
}

// The workshop's meta-objects are compiled with its own code, so that the viewer, which
// links none of it, does not pull the workshop in with the rest of the library's moc output.
#include "moc_tmodelslow.cpp"
