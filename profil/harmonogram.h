#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>

struct TSesja;

// Which words the "show me" game asks, and when: words come back after a growing number of
// sittings while the child keeps finding them, and soon again when it does not. Worked out from
// the child's log (every sitting of the game, whichever computer wrote it), so nothing else is
// stored. The rule, as the README gives it:
//
// - A sitting of the game is a log file with at least one finished round. In a sitting a word
//   is *found* when every finished round that asked it was right at the first pick, and *missed*
//   when any was not.
// - Found: the word's run grows by one and it is due again after 1, 2, 4, 8 … sittings (2 to the
//   power of the run less one). Missed: the run starts again and it is due at the next sitting.
// - State: new (never asked), learning (run below 3), known (run 3 or 4: found in three
//   sittings in a row), mastered (run 5 or more).
// - A sitting asks first the words that are due, longest overdue first, then at most
//   `noweNaRaz` new words in the set's order, then, should that be fewer than `minimum` words,
//   known and mastered words that are not due, soonest due first: known words come back now and
//   then. A word missed in the sitting comes back `powrotPo` rounds later. When the queue runs
//   out, every word the sitting has asked is asked again in a shuffled order, after at most
//   `noweNaRaz` more new words when the child found each of those words the last time.
class THarmonogram
{
public:
    enum class TStan { Nowe, WNauce, Znane, Opanowane };

    struct TSlowo
    {
        TStan stan = TStan::Nowe;
        int seria = 0;          // sittings in a row in which it was found, up to the last
        int termin = 0;         // the number of the sitting at which it is due (0: never asked)
        int sesjeTrafione = 0;  // sittings in which it was found
        QList<int> sesje;       // the sittings in which it was asked, by number
    };

    // `slowa`: the set's pictures as the log names them ("kot.jpg"), in the set's order.
    THarmonogram(const QStringList &slowa, quint32 ziarno, int noweNaRaz = 2);

    // Reads the sittings, oldest first. Words of the log outside the set are passed over; a
    // sitting with no finished round is no sitting of the game.
    void Wczytaj(const QList<TSesja> &sesje);

    // Sittings of the game read so far; the next one is number Sesje() + 1.
    int Sesje() const { return m_sesje; }
    TSlowo Slowo(const QString &obrazek) const { return m_slowa.value(obrazek); }

    // The state's name as `--dziennik` writes it: nowe, w-nauce, znane, opanowane.
    static QString NazwaStanu(TStan stan);

    // During the next sitting. The word to ask in the coming round (removed from the queue);
    // empty when the set has no word. `ostatnie` is never given twice in a row while another
    // word can be.
    QString Nastepne();
    // The round that asked `obrazek` ended: right at the first pick, or not.
    void Wynik(const QString &obrazek, bool odRazu);
    // The word leaves this sitting (its picture or recording broke).
    void Usun(const QString &obrazek);
    // The queue as it stands, next first, for tests and the log.
    const QStringList &Kolejka() const { return m_kolejka; }

    int powrotPo = 3;  // rounds after which a missed word is asked again in the sitting
    int minimum = 6;   // words a sitting asks before known words are brought in early

private:
    void Zaplanuj();
    QStringList Plan();
    QStringList NoweDoSesji() const;
    void Zaktualizuj(const QString &obrazek, int sesja, bool znalezione);

    QStringList m_kolejnosc;  // the set's order
    QHash<QString, TSlowo> m_slowa;
    int m_noweNaRaz;
    int m_sesje = 0;
    bool m_zaplanowane = false;
    QStringList m_kolejka;
    QStringList m_zadane;     // asked in this sitting, in the order first asked
    QStringList m_usuniete;
    QSet<QString> m_trafione; // asked in this sitting and found the last time
    QString m_ostatnie;
    QRandomGenerator m_los;
};

// Each word's state after the sittings given (oldest first), by its picture's name less the
// extension, as the per-word table names it: the schedule worked out over every word the game
// asked in them. A word the game never asked is not there: it is new. Pictures of one name under
// two extensions are one word; its state is the furthest of theirs.
QHash<QString, THarmonogram::TSlowo> StanySlow(const QList<TSesja> &sesje);

// How many words were known and how many mastered after each sitting of the game.
struct TStanyPoSesji
{
    QDateTime poczatek;
    int znane = 0;
    int opanowane = 0;
};
// One entry per sitting of the game among `sesje` (oldest first) begun from `od` on (a null date:
// all), the states worked out from all of `sesje`, those before `od` included.
QList<TStanyPoSesji> StanyPoSesjach(const QList<TSesja> &sesje, const QDate &od = {});
