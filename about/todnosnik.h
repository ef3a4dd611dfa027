#pragma once

#include <QLabel>

// A link drawn as a label: it takes the focus with Tab, shows that it has it, and Return, Enter
// or Space activate it as a click does.
class TOdnosnik : public QLabel
{
    Q_OBJECT

public:
    explicit TOdnosnik(QWidget *parent = nullptr);

Q_SIGNALS:
    // The keyboard's or a screen reader's press; the mouse's click is the window's to watch.
    void Aktywowany();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
