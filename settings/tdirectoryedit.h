#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A directory field: the path as text, typed or chosen, and a browse button beside it.
class TDirectoryEdit : public QWidget
{
    Q_OBJECT

public:
    explicit TDirectoryEdit(QWidget *parent = nullptr);

    QString text() const;
    // Setting the text it already holds notifies nothing.
    void setText(const QString &tekst);

    QLineEdit *Pole() const { return m_pole; }
    QToolButton *Przycisk() const { return m_przycisk; }

Q_SIGNALS:
    // Once for every change of the text, whoever made it.
    void Change();

private:
    QLineEdit *m_pole;
    QToolButton *m_przycisk;
};
