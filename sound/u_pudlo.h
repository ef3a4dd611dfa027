#pragma once

#include <QString>

class TZegar;

// The sound player ("Pudło", the box, is its one program-wide instance): plays the recording of
// the word on screen, at once or when its delay timer ticks, always through a temporary copy of
// the recording. Methods live in u_pudlo.cpp.
class TOdtwarzacz
{
public:
    // The player arms and disarms `opoznienie`; its owner connects the tick to GrajTeraz().
    explicit TOdtwarzacz(TZegar *opoznienie);

    QString NazwaPliku;       // the recording to play; read when the copy is made
    bool Opoznienie = false;  // true: wait for the delay timer
    QString KopiaTymczasowa;  // the temporary copy that is handed to the system sound

    void Graj();
    void GrajTeraz();

    // The directory of the temporary copy: TEMP where it is set, else the system's.
    static QString KatalogTymczasowy();

private:
    TZegar *m_opoznienie;
};

// The player of the program (the main window makes it).
extern TOdtwarzacz *Pudlo;
