/*
 * Writes a log as lines of tab-separated text without making the caller wait for the disk. The
 * constructor creates the folder and a new file, queues the header and starts one writer thread;
 * Zapisz builds a line and queues it, and the thread writes the lines in the order queued. The
 * queue and the two flags are shared under one mutex, while the file belongs to the thread once it
 * runs. The first failed write ends logging for that object, and the destructor waits until the
 * queue is empty. PoleDziennika and TekstPola escape and restore a field's text.
 */
#include "profil/dziennik.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/pliki.h"

namespace {

Q_LOGGING_CATEGORY(lcDziennik, "zobrilo.dziennik", QtWarningMsg)

constexpr QFileDevice::Permissions TylkoWlasciciel = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Makes the folder and those above it that are missing; the ones made here are the user's alone.
bool UtworzKatalog(const QString &katalog)
{
    if (QFileInfo(katalog).isDir())
        return true;
    const QString wyzej = QFileInfo(katalog).absolutePath();
    // Parents come first: with only /a present, /a/b/c makes /a/b and then itself. A root is its
    // own parent, which ends the recursion.
    if (wyzej != katalog && !UtworzKatalog(wyzej))
        return false;
    // mkdir also fails when another process has just made the folder, so its existence is what
    // decides.
    return QDir().mkdir(katalog, TylkoWlasciciel | QFileDevice::ExeOwner) || QFileInfo(katalog).isDir();
}

} // namespace

struct TDziennik::Stan
{
    QFile plik;
    QThread *watek = nullptr;
    std::mutex blokada;
    std::condition_variable sygnal;
    std::deque<QByteArray> kolejka;
    bool koniec = false;
    // True while lines are accepted; once a write fails it stays false.
    bool pisze = false;

    // The whole line. A write that stops part way (the disk filled up within the line) sets no
    // error; the next one fails with the system's reason, which is then in errorString().
    bool Dopisz(const QByteArray &wiersz)
    {
        qint64 zapisane = 0;
        while (zapisane < wiersz.size()) {
            const qint64 n = plik.write(wiersz.constData() + zapisane, wiersz.size() - zapisane);
            // Zero counts as failure too, since going on without progress would loop forever.
            if (n <= 0)
                return false;
            zapisane += n;
        }
        return true;
    }

    // Runs on the writer's thread.
    void Pisz()
    {
        std::unique_lock<std::mutex> zamek(blokada);
        for (;;) {
            // The condition is tested before sleeping, so a line queued before the thread got here
            // is not missed.
            sygnal.wait(zamek, [this] { return koniec || !kolejka.empty(); });
            // An empty queue here means koniec is set; lines still queued at closing are handled
            // first.
            if (kolejka.empty())
                return;
            QByteArray wiersz = std::move(kolejka.front());
            kolejka.pop_front();
            // After a failure the lines already queued are taken out and dropped, so the queue
            // still empties and the thread can end.
            if (!pisze)
                continue;
            // The lock is released for the slow disk work, so Zapisz and Pisze don't wait for it.
            zamek.unlock();
            QString blad;
            const bool zapisany = Dopisz(wiersz) && UtrwalNaDysku(plik, &blad);
            if (!zapisany && blad.isEmpty())
                blad = plik.errorString();
            zamek.lock();
            if (!zapisany) {
                pisze = false;
                qCWarning(lcDziennik).noquote() << "Dziennik" << plik.fileName() << "przestał się zapisywać:" << blad;
            }
        }
    }
};

TDziennik::TDziennik(const QString &katalog) : m_stan(std::make_unique<Stan>())
{
    if (!UtworzKatalog(katalog)) {
        qCWarning(lcDziennik).noquote() << "Nie da się utworzyć katalogu dziennika" << katalog;
        return;
    }
    // Colons are no part of a name on Windows; a second sitting begun in the same millisecond
    // gets a number, never the first one's file. Unbuffered: each line goes to the system as it
    // is handed over, and a failed write keeps the system's reason (a buffer's flush loses it).
    const QString poczatek = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss.zzz"));
    QString blad;
    for (int numer = 1; numer <= 100 && !m_stan->plik.isOpen(); ++numer) {
        const QString nazwa = numer == 1 ? poczatek : poczatek + QLatin1Char('-') + QString::number(numer);
        m_stan->plik.setFileName(katalog + QLatin1Char('/') + nazwa + QStringLiteral(".tsv"));
        if (m_stan->plik.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, TylkoWlasciciel))
            break;
        blad = m_stan->plik.errorString();
        // If no file of that name exists, the name was not the obstacle and another number would
        // not help.
        if (!m_stan->plik.exists())
            break;
    }
    if (!m_stan->plik.isOpen()) {
        qCWarning(lcDziennik).noquote() << "Nie da się utworzyć pliku dziennika w" << katalog << ":" << blad;
        // Clearing the name makes Plik() return an empty string when there is no log.
        m_stan->plik.setFileName(QString());
        return;
    }
    m_stan->pisze = true;
    // No lock is needed, as the thread has not started; queued now, the header precedes every
    // event.
    m_stan->kolejka.push_back(QByteArray(NaglowekDziennika) + '\n');
    // The thread holds a plain pointer to the state, so it must finish before m_stan is freed; the
    // destructor sees to that.
    m_stan->watek = QThread::create([stan = m_stan.get()] { stan->Pisz(); });
    m_stan->watek->setObjectName(QStringLiteral("zobrilo-dziennik"));
    m_stan->watek->start(QThread::LowPriority);
}

TDziennik::~TDziennik()
{
    if (!m_stan->watek)
        return;
    {
        std::lock_guard<std::mutex> zamek(m_stan->blokada);
        m_stan->koniec = true;
    }
    m_stan->sygnal.notify_one();
    m_stan->watek->wait();
    delete m_stan->watek;
}

bool TDziennik::Pisze() const
{
    std::lock_guard<std::mutex> zamek(m_stan->blokada);
    return m_stan->pisze;
}

QString TDziennik::Plik() const
{
    return m_stan->plik.fileName();
}

void TDziennik::Zapisz(const QString &zdarzenie, const QString &obrazek, const QString &wartosc)
{
    // Without a thread nothing would ever empty the queue.
    if (!m_stan->watek)
        return;
    // The time is that of the call, not of the write. zdarzenie goes in unescaped, so it must hold
    // no tab or line break.
    QByteArray wiersz = (CzasDziennika(QDateTime::currentDateTime()) + QLatin1Char('\t') + zdarzenie + QLatin1Char('\t')
                         + PoleDziennika(obrazek) + QLatin1Char('\t') + PoleDziennika(wartosc) + QLatin1Char('\n'))
                            .toUtf8();
    {
        std::lock_guard<std::mutex> zamek(m_stan->blokada);
        if (!m_stan->pisze)
            return;
        m_stan->kolejka.push_back(std::move(wiersz));
    }
    m_stan->sygnal.notify_one();
}

QString CzasDziennika(const QDateTime &czas)
{
    const int przesuniecie = czas.offsetFromUtc();
    // The sign is written separately, so the division works on the absolute value: -12600 s gives
    // 210 minutes, written "-03:30".
    const int minuty = qAbs(przesuniecie) / 60;
    return czas.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + (przesuniecie < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        + QStringLiteral("%1:%2").arg(minuty / 60, 2, 10, QLatin1Char('0')).arg(minuty % 60, 2, 10, QLatin1Char('0'));
}

QString PoleDziennika(const QString &tekst)
{
    // A name whose bytes are no UTF-8 is written as it is shown.
    QString pole = NazwaDoPokazania(tekst);
    if (!pole.contains(QLatin1Char('\\')) && !pole.contains(QLatin1Char('\t')) && !pole.contains(QLatin1Char('\n'))
        && !pole.contains(QLatin1Char('\r')))
        return pole;
    // The backslash goes first; later, it would double the backslashes that the other replacements
    // add.
    pole.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    pole.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    pole.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    pole.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return pole;
}

QString TekstPola(const QString &pole)
{
    if (!pole.contains(QLatin1Char('\\')))
        return pole;
    QString tekst;
    tekst.reserve(pole.size());
    // One pass from left to right keeps pairs together: two backslashes and a "t" give one
    // backslash and a "t", not a tab.
    for (int i = 0; i < pole.size(); ++i) {
        const QChar c = pole.at(i);
        // A lone backslash at the end has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 == pole.size()) {
            tekst += c;
            continue;
        }
        const QChar nastepny = pole.at(++i);
        // Any other character after a backslash stands for itself, which is also how a doubled
        // backslash becomes one.
        tekst += nastepny == QLatin1Char('t') ? QChar(u'\t')
            : nastepny == QLatin1Char('n')    ? QChar(u'\n')
            : nastepny == QLatin1Char('r')    ? QChar(u'\r')
                                              : nastepny;
    }
    return tekst;
}
