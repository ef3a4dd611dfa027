#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

// A directory field: the path as text, typed or chosen, and a browse button beside it.
class TDirectoryEdit : public QWidget
{
    Q_OBJECT

public:
    // Asks the user for a directory, starting in `poczatek` (empty: wherever the chooser likes);
    // returns the chosen path, or the empty text when the user cancelled.
    using TWyborKatalogu = std::function<QString(QWidget *rodzic, const QString &poczatek)>;

    explicit TDirectoryEdit(QWidget *parent = nullptr);

    QString text() const;
    // Setting the text it already holds notifies nothing.
    void setText(const QString &tekst);

    QLineEdit *Pole() const { return m_pole; }
    QToolButton *Przycisk() const { return m_przycisk; }

    // The browse button's work: the chooser, then the chosen path into the field.
    void Przegladaj();

    // The platform's own directory chooser, which the browse button uses unless told otherwise.
    static QString WyborSystemowy(QWidget *rodzic, const QString &poczatek);
    // The chooser the browse button asks. Only a test replaces it, where the platform's chooser
    // cannot be driven.
    TWyborKatalogu WyborKatalogu = &TDirectoryEdit::WyborSystemowy;

Q_SIGNALS:
    // Once for every change of the text, whoever made it.
    void Change();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The button's name and tip, in the language of the moment.
    void NazwijPrzycisk();

    QLineEdit *m_pole;
    QToolButton *m_przycisk;
};
