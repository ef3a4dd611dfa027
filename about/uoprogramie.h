#pragma once

#include <QDialog>
#include <QPixmap>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TFOprogramie;
// The about window, made second of the three.
extern TFOprogramie *FOprogramie;

namespace Ui {
class TFOprogramie;
}

// The about window: what the program is, its terms, how to grow the picture base, and the link
// to the product page. Methods live in uoprogramie.cpp; the browser start in platform/przegladarka.
class TFOprogramie : public QDialog
{
    Q_OBJECT

public:
    explicit TFOprogramie(QWidget *parent = nullptr);
    ~TFOprogramie() override;

    QPushButton *Button1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *LWebLink1 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

    // The maker's logo; the main window makes every window's icon of it.
    QPixmap Logo() const { return m_logo; }

    // Where the window opens, asked at every showing; given by whoever joins the windows.
    std::function<QPoint(const QWidget *okno)> MiejsceOkna;

    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void Button1Click(QObject *Sender);
    // Opens the product page; serves the logo and the address alike. A browser that cannot be
    // started escapes as an error, for the application's report.
    void Image1Click(QObject *Sender);
    void Image1MouseEnter(QObject *Sender);
    void Image1MouseLeave(QObject *Sender);
    void LWebLink1MouseEnter(QObject *Sender);
    void LWebLink1MouseLeave(QObject *Sender);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QPixmap WczytajLogo();
    // What a screen reader says of the parts that have no text of their own, in the language
    // of the moment.
    void NazwijDlaCzytnika();
    // Sizes the link to its caption, once, at the first show.
    void DopasujOdnosnik();

    Ui::TFOprogramie *ui;
    QPixmap m_logo;
    bool m_odnosnikDopasowany = false;
};
