#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class TFileListBox;

// One entry of the random order's history.
struct TWezel
{
    TWezel *Nastepny = nullptr;
    TWezel *Poprzedni = nullptr;
    QString Nazwa; // at most 255 bytes of UTF-8, see PrzytnijNazwe()
    qint32 Indeks = 0;
};

// The history of the random order: a chain that Back and Next walk, drawing a new picture at
// either end. It only grows while one directory is shown.
class TLista
{
public:
    TLista() = default;
    ~TLista();
    TLista(const TLista &) = delete;
    TLista &operator=(const TLista &) = delete;

    TWezel *Pierwszy = nullptr;
    TWezel *Biezacy = nullptr;
    TWezel *Ostatni = nullptr;

    // Each step returns the name of the picture that navigation is to show now.
    QString IdzNaprzod();
    QString IdzWstecz();
    void LosujBiezacy();
    // A pick from the picture list goes after the newest entry and becomes the current one.
    void DopiszNaKoncu(int indeks, const QString &nazwa);
    // Forgets every entry; their names and positions belong to a directory no longer shown.
    void Wyczysc();
};

// The history of the random order, one for the program (the main window makes it).
extern TLista *Lista;
// The catalogue that navigation walks, draws from and selects in: the main window's picture list,
// given at the window's creation.
extern TFileListBox *KatalogNawigacji;

// The name picked last by KolejnyIndeks or LosowyIndeks.
extern QString OstatniaNazwa;
// Direction of KolejnyIndeks: true forward, false backward.
extern bool KierunekNaprzod;

int KolejnyIndeks();
int LosowyIndeks();

// The draw that LosowyIndeks makes next, made ahead (the generator put back as it was) so that the
// picture can be decoded before the click; returns its name as a node keeps it, or an empty text
// for an empty catalogue. LosowyIndeks then takes this draw when the generator, OstatniaNazwa and
// the catalogue's names are all as they were; else it draws afresh. Either way the generator
// moves as if nothing had been drawn ahead.
QString LosujZgory();
// Forgets the draw made ahead (a list pick, another order, directory or options).
void OdrzucLosowanieZgory();

// The draw behind LosowyIndeks over n >= 1 positions whose names `nazwa` gives: uniform, drawn
// again while the name equals `unikana`, unless no name can differ from it (a single picture, or
// names longer than a node keeps that agree in what it keeps); then the draw at hand is taken, so
// it always ends. Returns the position and its name in *wylosowana.
int LosujPozycje(int n, const std::function<QString(int)> &nazwa, const QString &unikana,
                 QString *wylosowana);

// A history node keeps at most 255 bytes of a name, cut at a character boundary.
QString PrzytnijNazwe(const QString &nazwa);

// The program's random source: seeded once from the millisecond tick count, or by a test.
void Randomize();
void RandSeed(quint32 ziarno);
int Random(int n);
