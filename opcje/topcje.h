#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// Every option of the viewer, all in one value: what a child's profile would keep.
struct TWartosciOpcji
{
    enum TKolejnosc { Losowo, Alfabetycznie };

    TKolejnosc kolejnosc = Losowo;     // the order of Next and Back
    bool glos = true;                  // each picture plays its recording and locks the buttons
    bool nazwy = false;                // the word under the picture
    bool wielokrotnie = true;          // the "+" button shown
    bool lista = false;                // the picture list and its count shown
    QColor kolorSlowa = QColor(128, 0, 0);
    int wielkoscSlowa = 32;            // in points
    QString krojSlowa = QStringLiteral("Arial");
    QString katalog;                   // the picture folder as the directory field holds it

    bool operator==(const TWartosciOpcji &inne) const;
    bool operator!=(const TWartosciOpcji &inne) const { return !(*this == inne); }
};

// The options while the program runs. The settings window shows and edits them; the main window
// and everything else read them here and follow their change signals. A setter given the value
// already held notifies nothing, as a check box does not; only the word's colour, size and face
// notify at every setting, since their buttons apply their value whenever they notify.
class TOpcje : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TWartosciOpcji::TKolejnosc kolejnosc READ Kolejnosc WRITE UstawKolejnosc NOTIFY ZmienionoKolejnosc)
    Q_PROPERTY(bool glos READ Glos WRITE UstawGlos NOTIFY ZmienionoGlos)
    Q_PROPERTY(bool nazwy READ Nazwy WRITE UstawNazwy NOTIFY ZmienionoNazwy)
    Q_PROPERTY(bool wielokrotnie READ Wielokrotnie WRITE UstawWielokrotnie NOTIFY ZmienionoWielokrotnie)
    Q_PROPERTY(bool lista READ Lista WRITE UstawListe NOTIFY ZmienionoListe)
    Q_PROPERTY(QColor kolorSlowa READ KolorSlowa WRITE UstawKolorSlowa NOTIFY ZmienionoKolorSlowa)
    Q_PROPERTY(int wielkoscSlowa READ WielkoscSlowa WRITE UstawWielkoscSlowa NOTIFY ZmienionoWielkoscSlowa)
    Q_PROPERTY(QString krojSlowa READ KrojSlowa WRITE UstawKrojSlowa NOTIFY ZmienionoKrojSlowa)
    Q_PROPERTY(QString katalog READ Katalog WRITE UstawKatalog NOTIFY ZmienionoKatalog)

public:
    explicit TOpcje(QObject *parent = nullptr);

    TWartosciOpcji::TKolejnosc Kolejnosc() const { return m_w.kolejnosc; }
    bool Losowo() const { return m_w.kolejnosc == TWartosciOpcji::Losowo; }
    bool Alfabetycznie() const { return m_w.kolejnosc == TWartosciOpcji::Alfabetycznie; }
    bool Glos() const { return m_w.glos; }
    bool Nazwy() const { return m_w.nazwy; }
    bool Wielokrotnie() const { return m_w.wielokrotnie; }
    bool Lista() const { return m_w.lista; }
    QColor KolorSlowa() const { return m_w.kolorSlowa; }
    int WielkoscSlowa() const { return m_w.wielkoscSlowa; }
    QString KrojSlowa() const { return m_w.krojSlowa; }
    QString Katalog() const { return m_w.katalog; }

    void UstawKolejnosc(TWartosciOpcji::TKolejnosc k);
    void UstawGlos(bool b);
    void UstawNazwy(bool b);
    void UstawWielokrotnie(bool b);
    void UstawListe(bool b);
    void UstawKolorSlowa(const QColor &kolor);
    void UstawWielkoscSlowa(int punkty);
    void UstawKrojSlowa(const QString &kroj);
    void UstawKatalog(const QString &katalog);

    // All options at once; each that changes notifies, in the order of TWartosciOpcji.
    TWartosciOpcji Wartosci() const { return m_w; }
    void UstawWartosci(const TWartosciOpcji &w);

Q_SIGNALS:
    void ZmienionoKolejnosc();
    void ZmienionoGlos();
    void ZmienionoNazwy();
    void ZmienionoWielokrotnie();
    void ZmienionoListe();
    void ZmienionoKolorSlowa();
    void ZmienionoWielkoscSlowa();
    void ZmienionoKrojSlowa();
    void ZmienionoKatalog();

private:
    TWartosciOpcji m_w;
};

// The program's options, made before the windows and destroyed after them (app/okna.cpp).
extern TOpcje *Opcje;
