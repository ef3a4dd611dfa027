#pragma once

#include <QListView>
#include <QStringList>

// The picture catalogue: the JPG files of one directory in the order a user calls alphabetical,
// shown as a single-selection list. Its selection is the position of the picture on screen.
// The name mask is fixed, "*.jpg" in any letter case: it lives in the listing, PlikiJpg().
class QStringListModel;

class TFileListBox : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QString Directory READ Directory WRITE setDirectory)

public:
    explicit TFileListBox(QWidget *parent = nullptr);

    QString Directory() const { return m_katalog; }
    // Rescans only when the text differs, letter case included: another spelling of the same
    // directory rescans, the same text never does.
    void setDirectory(const QString &katalog);

    int Count() const { return int(m_nazwy.size()); }
    // Throws std::out_of_range outside 0 .. Count() - 1, as the list's index error.
    QString Items(int i) const;
    int ItemIndex() const;
    // Never raises OnClick; p < 0 clears the selection; p >= Count() throws std::out_of_range.
    void setItemIndex(int p);

    // The order of the catalogue; exposed for tests and the benchmark.
    static void Sortuj(QStringList &nazwy);

Q_SIGNALS:
    // The user's pick: each click inside the list, and each key that moves the selection.
    void OnClick();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Rescan();

    QString m_katalog;
    QStringList m_nazwy;
    QStringListModel *m_model;
};

// The word of a picture name: the name less its first ".jpg" in any letter case of j, p and g.
QString RdzenNazwy(const QString &nazwa);
