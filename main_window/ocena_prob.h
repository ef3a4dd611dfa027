#pragma once

#include <QLabel>
#include <QList>
#include <QTimer>
#include <QWidget>

class QPushButton;

// The adult's row of scores for the child's try, at the window's bottom right corner, apart from
// the child's picture and buttons: "1 ✓" prawidłowo, "2" deformacja, "3" substytucja, "4"
// elizja, "0" brak próby, the same as the keys. Its buttons take no focus, so that the child's
// keys keep theirs, in the child lock too. A score taken is confirmed by a quiet mark above the
// row that goes after CzasZnaku; nothing on the picture changes.
class TOcenaProb : public QWidget
{
    Q_OBJECT

public:
    static constexpr int CzasZnaku = 1500;

    explicit TOcenaProb(QWidget *okno);

    // The score of a key (Qt::Key_0 … Qt::Key_4) as the log writes it; empty for any other key.
    static QString OcenaKlawisza(int klawisz);
    // The score's name as a person reads it, in the language of the moment.
    static QString NazwaOceny(const QString &ocena);

    // The button of a score, as the log writes it (null for none).
    QPushButton *Przycisk(const QString &ocena) const;
    // The mark that confirms a score taken.
    QLabel *Znak() const { return m_znak; }
    QTimer *ZegarZnaku() { return &m_zegarZnaku; }
    // Shows the mark for the score just written.
    void Potwierdz(const QString &ocena);
    // Names the buttons again in the language of the moment.
    void Nazwij();

Q_SIGNALS:
    // A button was clicked: the score as the log writes it.
    void Wybrano(const QString &ocena);

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void changeEvent(QEvent *zdarzenie) override;

private:
    void Uloz();

    QList<QPushButton *> m_przyciski;
    QLabel *m_znak;
    QTimer m_zegarZnaku;
};
