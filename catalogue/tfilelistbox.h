#pragma once

#include <QListView>
#include <QStringList>

#include <functional>

#include "podstawa/nazwy_obrazkow.h"

// The picture catalogue: the JPG files of one directory in the order a user calls alphabetical,
// shown as a single-selection list. Its selection is the position of the picture on screen.
// The name mask is fixed, "*.jpg" in any letter case: it lives in the listing, PlikiJpg().
class QStringListModel;

// Where a catalogue's names come from, given its directory: by default the directory's own
// pictures in the catalogue order; for a child's word set, the set's pictures of the directory's
// tree, named relative to it ("Zwierzęta/kot.jpg"), in the order they are given.
using TZrodloNazw = std::function<QStringList(const QString &katalog)>;

class TFileListBox : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QString Directory READ Directory WRITE setDirectory)

public:
    explicit TFileListBox(QWidget *parent = nullptr);

    QString Directory() const { return m_katalog; }
    // Rescans only when the text differs, letter case included: another spelling of the same
    // directory rescans, the same text never does. A hidden catalogue lists the directory when
    // it is first read or shown: the main window's layout names "Zasoby" and the start binds
    // the absolute path straight after, so the start lists its folder once, not twice.
    void setDirectory(const QString &katalog);

    // The source of the names from now on (empty: the directory's own pictures); the directory
    // is listed again at the next read. With a source, an empty directory text lists nothing.
    void UstawZrodloNazw(TZrodloNazw zrodlo);

    int Count() const;
    // All the items, in order; a list that is still the same shares its data with this one.
    const QStringList &Nazwy() const
    {
        Wczytaj();
        return m_nazwy;
    }
    // Throws std::out_of_range outside 0 .. Count() - 1, as the list's index error.
    QString Items(int i) const;
    int ItemIndex() const;
    // Never raises OnClick; p < 0 clears the selection; p >= Count() throws std::out_of_range.
    void setItemIndex(int p);

    // The order of the catalogue (podstawa/nazwy_obrazkow.h); exposed for tests and the benchmark.
    static void Sortuj(QStringList &nazwy);
    // How many directory listings all catalogues of the process have made; for tests.
    static int LiczbaListowan();
    // Begins listing and sorting `katalog` on a thread of its own, while the windows are made.
    // The next listing of any catalogue takes it if it names the same text, and drops it
    // otherwise; either way it counts as that one listing. Ignored while one is waiting. With a
    // source of names it lists through it, for a catalogue given that source.
    static void ListujZgory(const QString &katalog, const TZrodloNazw &zrodlo = {});

Q_SIGNALS:
    // The user's pick: each click inside the list, and each key that moves the selection.
    void OnClick();

protected:
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Rescan();
    // Makes a listing that setDirectory left for later; every reader calls it first.
    void Wczytaj() const;

    QString m_katalog;
    TZrodloNazw m_zrodlo;
    bool m_doWczytania = false;
    QStringList m_nazwy;
    QStringListModel *m_model;
};
