#include "catalogue/tfilelistbox.h"

#include <QCollator>
#include <QDirIterator>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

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
    QString wynik;
    wynik.reserve(s.size());
    for (QChar c : s) {
        if (!BezWagi(c))
            wynik.append(c);
    }
    return wynik;
}

} // namespace

TFileListBox::TFileListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

void TFileListBox::setDirectory(const QString &katalog)
{
    if (katalog == m_katalog)
        return;
    m_katalog = katalog;
    Rescan();
}

QString TFileListBox::Items(int i) const
{
    if (i < 0 || i >= Count())
        BladIndeksu(i);
    return m_nazwy.at(i);
}

int TFileListBox::ItemIndex() const
{
    const QListWidgetItem *biezacy = currentItem();
    return biezacy && biezacy->isSelected() ? currentRow() : -1;
}

void TFileListBox::setItemIndex(int p)
{
    if (p >= Count())
        BladIndeksu(p);
    if (p == ItemIndex())
        return;
    if (p < 0) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(p);
    scrollToItem(item(p));
}

bool TFileListBox::PasujeDoMaski(const QString &nazwa)
{
    return nazwa.toLower().endsWith(QLatin1String(".jpg"));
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

    std::sort(wpisy.begin(), wpisy.end(), [&kolator](const Wpis &a, const Wpis &b) {
        if (const int r = a.klucz.compare(b.klucz))
            return r < 0;
        // Ties keep one fixed order, so the same directory always lists the same way.
        if (const int r = kolator.compare(a.nazwa, b.nazwa))
            return r < 0;
        return a.nazwa < b.nazwa;
    });
    for (size_t i = 0; i < wpisy.size(); ++i)
        nazwy[int(i)] = wpisy[i].nazwa;
}

void TFileListBox::Rescan()
{
    clear();
    m_nazwy.clear();

    // No hidden files (dot names on Unix), no directories, no devices, sockets or broken links:
    // only plain files are pictures.
    QDirIterator it(m_katalog.isEmpty() ? QStringLiteral("/") : m_katalog, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString nazwa = it.fileName();
        if (PasujeDoMaski(nazwa))
            m_nazwy.append(nazwa);
    }
    Sortuj(m_nazwy);
    addItems(m_nazwy);
}

void TFileListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && viewport()->rect().contains(event->position().toPoint()))
        Q_EMIT OnClick();
}

void TFileListBox::keyPressEvent(QKeyEvent *event)
{
    const int przed = ItemIndex();
    QListWidget::keyPressEvent(event);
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
