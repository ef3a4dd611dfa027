#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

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

    void IdzNaprzod();
    void IdzWstecz();
    void LosujBiezacy();
    void PokazBiezacy();
    // A pick from the picture list goes after the newest entry and becomes the current one.
    void DopiszNaKoncu(int indeks, const QString &nazwa);
    // Forgets every entry; their names and positions belong to a directory no longer shown.
    void Wyczysc();
};

// The name picked last by KolejnyIndeks or LosowyIndeks.
extern QString OstatniaNazwa;
// Direction of KolejnyIndeks: true forward, false backward.
extern bool KierunekNaprzod;

int KolejnyIndeks();
int LosowyIndeks();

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
