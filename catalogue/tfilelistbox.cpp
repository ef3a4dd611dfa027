#include "catalogue/tfilelistbox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QStringListModel>

#include <algorithm>
#include <future>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/pliki.h"
#include "platform/watek.h"
#include "platform/wyliczanie.h"
#include "podstawa/nazwy_obrazkow.h"

namespace {

int g_liczbaListowan = 0;

struct TListowanieZgory
{
    QString katalog;
    bool zeZrodla = false; // listed through a source of names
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

// The listing begun ahead, if there is one and it is of `katalog`. Whatever it was, it is spent.
bool WezListowanieZgory(const QString &katalog, bool zeZrodla, QStringList &nazwy)
{
    TListowanieZgory &listowanie = ListowanieZgory();
    if (!listowanie.nazwy.valid())
        return false;
    QStringList gotowe = listowanie.nazwy.get();
    if (listowanie.katalog != katalog || listowanie.zeZrodla != zeZrodla)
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

void TFileListBox::UstawZrodloNazw(TZrodloNazw zrodlo)
{
    m_zrodlo = std::move(zrodlo);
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
    SortujNazwy(nazwy);
}

int TFileListBox::LiczbaListowan()
{
    return g_liczbaListowan;
}

void TFileListBox::ListujZgory(const QString &katalog, const TZrodloNazw &zrodlo)
{
    TListowanieZgory &listowanie = ListowanieZgory();
    if (listowanie.nazwy.valid() || katalog.isEmpty())
        return;
    listowanie.katalog = katalog;
    listowanie.zeZrodla = bool(zrodlo);
    try {
        listowanie.nazwy = std::async(std::launch::async, [katalog, zrodlo] {
            NazwijWatek("zobrilo-lista");
            if (zrodlo)
                return zrodlo(katalog);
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
    if (WezListowanieZgory(m_katalog, bool(m_zrodlo), m_nazwy)) {
        // Listed ahead, the way this catalogue lists.
    } else if (m_zrodlo) {
        // A tree is walked only where one was named: from the root it would be the whole disk.
        m_nazwy = m_katalog.isEmpty() ? QStringList() : m_zrodlo(m_katalog);
    } else {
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
