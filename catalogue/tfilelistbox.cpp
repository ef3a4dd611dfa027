#include "catalogue/tfilelistbox.h"

#include <QCollator>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QStringListModel>

#include <algorithm>
#include <future>
#include <numeric>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/pliki.h"
#include "platform/watek.h"
#include "platform/wyliczanie.h"

namespace {

int g_liczbaListowan = 0;

struct TListowanieZgory
{
    QString katalog;
    std::future<QStringList> nazwy;
};

// Only the main thread touches it. At exit the future waits for its thread.
TListowanieZgory &ListowanieZgory()
{
    static TListowanieZgory listowanie;
    return listowanie;
}

[[noreturn]] void BladIndeksu(int i)
{
    throw std::out_of_range(QStringLiteral("List index (%1) out of bounds").arg(i).toStdString());
}

bool BezWagi(QChar c)
{
    // Hyphens and apostrophes weigh almost nothing in the order users know from their file
    // manager: "co-op" sorts beside "coop", not before every other "co…".
    return c == QLatin1Char('-') || c == QLatin1Char('\'') || c == QChar(0x2019);
}

QString BezZnakowBezWagi(const QString &s)
{
    if (std::none_of(s.cbegin(), s.cend(), BezWagi))
        return s;
    QString wynik = s;
    wynik.removeIf(BezWagi);
    return wynik;
}

// The listing begun ahead, if there is one and it is of `katalog`. Whatever it was, it is spent.
bool WezListowanieZgory(const QString &katalog, QStringList &nazwy)
{
    TListowanieZgory &listowanie = ListowanieZgory();
    if (!listowanie.nazwy.valid())
        return false;
    QStringList gotowe = listowanie.nazwy.get();
    if (listowanie.katalog != katalog)
        return false;
    nazwy = std::move(gotowe);
    return true;
}

} // namespace

TFileListBox::TFileListBox(QWidget *parent)
    : QListView(parent)
    , m_model(new QStringListModel(this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Thousands of names of one height: the view need not measure each.
    setUniformItemSizes(true);
}

void TFileListBox::setDirectory(const QString &katalog)
{
    if (katalog == m_katalog)
        return;
    m_katalog = katalog;
    m_doWczytania = true;
    if (isVisible())
        Wczytaj();
}

void TFileListBox::Wczytaj() const
{
    // The listing is the catalogue's state, made late; to a reader it is as if made at once.
    if (m_doWczytania)
        const_cast<TFileListBox *>(this)->Rescan();
}

int TFileListBox::Count() const
{
    Wczytaj();
    return int(m_nazwy.size());
}

QString TFileListBox::Items(int i) const
{
    if (i < 0 || i >= Count())
        BladIndeksu(i);
    return m_nazwy.at(i);
}

int TFileListBox::ItemIndex() const
{
    Wczytaj();
    const QModelIndex biezacy = currentIndex();
    return biezacy.isValid() && selectionModel()->isSelected(biezacy) ? biezacy.row() : -1;
}

void TFileListBox::setItemIndex(int p)
{
    Wczytaj();
    if (p >= Count())
        BladIndeksu(p);
    if (p == ItemIndex())
        return;
    if (p < 0) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex indeks = m_model->index(p);
    selectionModel()->setCurrentIndex(indeks, QItemSelectionModel::ClearAndSelect);
    scrollTo(indeks);
}

void TFileListBox::Sortuj(QStringList &nazwy)
{
    QCollator kolator{QLocale()};
    kolator.setCaseSensitivity(Qt::CaseInsensitive);

    struct Wpis
    {
        QString nazwa;
        QCollatorSortKey klucz;
    };
    std::vector<Wpis> wpisy;
    wpisy.reserve(nazwy.size());
    for (const QString &n : std::as_const(nazwy))
        wpisy.push_back({n, kolator.sortKey(BezZnakowBezWagi(n))});

    // Positions are sorted rather than the entries, which are costly to move.
    std::vector<int> kolejnosc(wpisy.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    std::sort(kolejnosc.begin(), kolejnosc.end(), [&](int ia, int ib) {
        const Wpis &a = wpisy[ia];
        const Wpis &b = wpisy[ib];
        if (const int r = a.klucz.compare(b.klucz))
            return r < 0;
        // Ties keep one fixed order, so the same directory always lists the same way.
        if (const int r = kolator.compare(a.nazwa, b.nazwa))
            return r < 0;
        return a.nazwa < b.nazwa;
    });
    for (size_t i = 0; i < kolejnosc.size(); ++i)
        nazwy[int(i)] = wpisy[kolejnosc[i]].nazwa;
}

int TFileListBox::LiczbaListowan()
{
    return g_liczbaListowan;
}

void TFileListBox::ListujZgory(const QString &katalog)
{
    TListowanieZgory &listowanie = ListowanieZgory();
    if (listowanie.nazwy.valid() || katalog.isEmpty())
        return;
    listowanie.katalog = katalog;
    try {
        listowanie.nazwy = std::async(std::launch::async, [katalog] {
            NazwijWatek("zobrilo-lista");
            QStringList nazwy = PlikiJpg(katalog);
            Sortuj(nazwy);
            return nazwy;
        });
    } catch (const std::system_error &) {
        // No thread to be had: the binding lists the folder itself.
    }
}

void TFileListBox::Rescan()
{
    m_doWczytania = false;
    ++g_liczbaListowan;
    if (!WezListowanieZgory(m_katalog, m_nazwy)) {
        // An empty directory text lists the root, as a bare separator pattern does.
        m_nazwy = PlikiJpg(m_katalog.isEmpty() ? QStringLiteral("/") : m_katalog);
        Sortuj(m_nazwy);
    }
    // The list shows a name's undecodable bytes as replacement characters; the items keep them.
    QStringList pokazane = m_nazwy;
    for (QString &n : pokazane)
        n = NazwaDoPokazania(n);
    m_model->setStringList(pokazane);
}

void TFileListBox::showEvent(QShowEvent *event)
{
    Wczytaj();
    QListView::showEvent(event);
}

void TFileListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && viewport()->rect().contains(event->position().toPoint()))
        Q_EMIT OnClick();
}

void TFileListBox::keyPressEvent(QKeyEvent *event)
{
    Wczytaj();
    const int przed = ItemIndex();
    QListView::keyPressEvent(event);
    if (ItemIndex() != przed)
        Q_EMIT OnClick();
}

QString RdzenNazwy(const QString &nazwa)
{
    // Only the ASCII letters j, p and g are compared without case; positions stay those of the
    // name itself, so no case folding that changes lengths may be used here.
    auto jest = [](QChar c, char mala) { return c == QLatin1Char(mala) || c == QLatin1Char(char(mala - 32)); };
    for (int p = 0; p + 4 <= nazwa.size(); ++p) {
        if (nazwa[p] == QLatin1Char('.') && jest(nazwa[p + 1], 'j') && jest(nazwa[p + 2], 'p')
            && jest(nazwa[p + 3], 'g')) {
            QString wynik = nazwa;
            wynik.remove(p, 4);
            return wynik;
        }
    }
    return nazwa;
}
