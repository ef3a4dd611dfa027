#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

#include "catalogue/tfilelistbox.h"
#include "profil/tprofil.h"

class TDziennik;
class TNagrywanieWTle;

// The viewer started for a child (`zobrilo --profil NAZWA`): the profile is read before any
// window, its folder and options are in force from the first picture, the settings' OK saves
// them back, and the sitting is written to the child's log.
class TSesjaDziecka : public QObject
{
    Q_OBJECT

public:
    // Reads the profile the name means (OtworzProfilDziecka: the stored one equal to it but for
    // letter case and Unicode form), making it from the defaults when it does not exist yet,
    // before its folder is checked. Null when its folder is gone or holds no pictures, or its
    // word set holds none of them: the adult has been told which folder was looked in and where
    // to change it, a profile that was there is as it was, and the program ends with 1.
    static std::unique_ptr<TSesjaDziecka> Otworz(const QString &nazwa);
    ~TSesjaDziecka() override;

    const QString &Nazwa() const { return m_nazwa; }
    const TProfil &Profil() const { return m_profil; }
    // The catalogue's names for this child: the word set's pictures of whichever folder is bound.
    TZrodloNazw ZrodloNazw() const;

    // Joins the windows made by UtworzOkna(&Profil().opcje): the caption, the saving, the log,
    // full screen and the child lock as the profile keeps them. Before the main window is shown.
    void Polacz();

    // The sitting's log; null when it could not be begun (the viewing goes on without it).
    TDziennik *Dziennik() const { return m_dziennik.get(); }
    // The takes of the child's tries, with the profile's `[proby] nagrywanie`; else null.
    TNagrywanieWTle *Nagrania() const { return m_nagrania.get(); }

    // The longest take of a try: the child says one word.
    static constexpr int NajdluzszaProbaMs = 4000;

private:
    TSesjaDziecka(const QString &nazwa, const TProfil &profil);
    void Zapisz(const char *zdarzenie, const QString &obrazek = {}, const QString &wartosc = {});
    // A word still sounding when something else begins was cut short.
    void PrzerwijSlowo();
    void ZapiszProfilZOpcji();
    // The adult's score of the try of the picture on screen: written once the picture's word
    // has been heard to its end at least once (or when no word comes: the sound off, no
    // recording), else refused, as with no picture on screen.
    void Ocen(const QString &ocena);
    // The child's try recorded once per showing: after the word has been heard, or at once
    // when no word comes. Not without a log to tie it to.
    void NagrajProbe();
    void KoniecNagrania(const QString &nagranie, bool zapisano, const QString &komunikat);

    QString m_nazwa;
    TProfil m_profil;
    std::unique_ptr<TDziennik> m_dziennik;
    QString m_naEkranie; // the picture on screen, by its file name
    QString m_slowo;     // the picture whose word is sounding
    QString m_grane;     // the picture whose word, or the alert in its place, is sounding
    bool m_poSlowie = false; // the word of the picture on screen has been heard to its end
    std::unique_ptr<TNagrywanieWTle> m_nagrania;
    int m_pokaz = 0;             // the showings of the sitting so far
    bool m_nagranyPokaz = false; // the showing on screen has had its take
    QHash<QString, QString> m_obrazkiNagran; // a take under way: its file as logged, its picture
};
