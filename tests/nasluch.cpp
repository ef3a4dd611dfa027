/*
 * Records sound by running parec as a child process and reading the raw mono floats it writes into
 * a pipe. Start spawns the child and a reading thread, on which Czytaj appends samples and one
 * arrival stamp per block, both under m_mutex. Probki, Ile, Czas and Indeks take the same mutex,
 * so they can be called while the recording grows; the last two turn sample numbers into clock
 * moments and back through Zero. The static functions measure a vector of samples passed to them
 * and leave the recording alone.
 */
#include "nasluch.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

TNasluch::~TNasluch()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    Stop();
}

bool TNasluch::Start(const QString &zrodlo)
{
    int rura[2];
    if (pipe(rura) != 0) {
        Blad = QStringLiteral("pipe: %1").arg(strerror(errno));
        return false;
    }
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_adddup2(&akcje, rura[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&akcje, rura[0]);
    const std::string szybkosc = std::to_string(Probkowanie);
    std::vector<std::string> argumenty = {"parec",          "--raw",    "--format=float32le",
                                          "--channels=1",   "--rate=" + szybkosc, "--latency-msec=10",
                                          "--device=" + zrodlo.toStdString()};
    std::vector<char *> argv;
    // argv holds pointers into these strings, so the list must neither grow nor go away before the
    // spawn; the same holds for srodowisko and envp.
    for (std::string &a : argumenty)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // A recording of a named source stays there: PipeWire's session manager would otherwise
    // link it anew to the default output's monitor when the default changes (PulseAudio keeps it
    // where it is once the default source is set).
    std::vector<std::string> srodowisko;
    for (char **e = environ; *e; ++e)
        if (strncmp(*e, "PULSE_PROP=", 11) != 0)
            srodowisko.emplace_back(*e);
    if (!zrodlo.startsWith(QLatin1Char('@')))
        srodowisko.emplace_back("PULSE_PROP=node.dont-move=true node.dont-reconnect=true");
    std::vector<char *> envp;
    for (std::string &e : srodowisko)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const int wynik = posix_spawnp(&m_pid, "parec", &akcje, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&akcje);
    // The child must hold the only write end: with this copy open, read() would never report the
    // end after parec dies, and Stop() would hang in join().
    close(rura[1]);
    if (wynik != 0) {
        close(rura[0]);
        // A failed spawn leaves the pid unspecified, and Stop() acts on a positive one.
        m_pid = -1;
        Blad = QStringLiteral("parec: %1").arg(strerror(wynik));
        return false;
    }
    // Set before the thread exists; set later, it could overwrite the false that Czytaj() stores
    // when parec quits at once.
    m_dziala = true;
    m_watek = std::thread([this, fd = rura[0]] {
        // Not under the test program's name, which the tests expect of the main thread alone.
        pthread_setname_np(pthread_self(), "nasluch");
        Czytaj(fd);
    });

    // The monitor of a running null sink delivers silence all the time; wait for its first blocks.
    QElapsedTimer czas;
    czas.start();
    // Waits for 50 ms of sound, 2400 samples, for at most 5 s, and less when the reader has
    // already ended.
    while (czas.elapsed() < 5000) {
        {
            std::lock_guard<std::mutex> blokada(m_mutex);
            if (m_probki.size() >= size_t(ProbkiZ(50)))
                return true;
        }
        if (!m_dziala)
            break;
        usleep(2000);
    }
    Blad = QStringLiteral("parec nie nagrywa (czy PULSE_SERVER wskazuje działający serwer?)");
    Stop();
    return false;
}

void TNasluch::Stop()
{
    // The guard matters: kill() with pid -1 would signal every process the user may signal. The
    // child is ended before the join, since its death closes the pipe and so lets the reader leave
    // its loop.
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    if (m_watek.joinable())
        m_watek.join();
}

void TNasluch::Czytaj(int fd)
{
    std::vector<char> bufor(4096);
    std::vector<char> reszta;
    for (;;) {
        const ssize_t n = read(fd, bufor.data(), bufor.size());
        // Stamped before the lock is taken, so that waiting for a caller of Probki() does not make
        // the block look late.
        const Zegar::time_point teraz = Zegar::now();
        if (n <= 0)
            break;
        reszta.insert(reszta.end(), bufor.begin(), bufor.begin() + n);
        // A read may end inside a float: 4095 bytes give 1023 samples, and the 3 bytes left wait
        // in reszta for the next read.
        const size_t cale = reszta.size() / sizeof(float);
        std::lock_guard<std::mutex> blokada(m_mutex);
        const size_t bylo = m_probki.size();
        m_probki.resize(bylo + cale);
        memcpy(m_probki.data() + bylo, reszta.data(), cale * sizeof(float));
        reszta.erase(reszta.begin(), reszta.begin() + long(cale * sizeof(float)));
        // The block's last sample was played at the latest now.
        const auto zero = teraz - std::chrono::nanoseconds(qint64(m_probki.size()) * 1000000000 / Probkowanie);
        m_bloki.push_back({teraz, zero, qint64(m_probki.size())});
    }
    close(fd);
    m_dziala = false;
}

std::vector<float> TNasluch::Probki(qint64 do_) const
{
    std::lock_guard<std::mutex> blokada(m_mutex);
    const size_t n = do_ < 0 ? m_probki.size() : std::min(m_probki.size(), size_t(do_));
    return std::vector<float>(m_probki.begin(), m_probki.begin() + long(n));
}

qint64 TNasluch::Ile() const
{
    std::lock_guard<std::mutex> blokada(m_mutex);
    return qint64(m_probki.size());
}

TNasluch::Zegar::time_point TNasluch::Zero(Zegar::time_point t) const
{
    // The caller already holds m_mutex, which is not recursive, so locking here would deadlock.
    if (m_bloki.empty())
        return {};
    // The blocks of the second up to `t` (the first blocks, for a moment before them).
    auto po = std::upper_bound(m_bloki.begin(), m_bloki.end(), t,
                               [](Zegar::time_point c, const Blok &b) { return c < b.przybycie; });
    if (po == m_bloki.begin())
        ++po;
    Zegar::time_point zero = std::prev(po)->zero;
    // Walks back from the last block that arrived by `t`, over the second before its arrival, and
    // keeps the earliest offset.
    for (auto b = std::prev(po); b->przybycie >= std::prev(po)->przybycie - std::chrono::seconds(1); --b) {
        zero = std::min(zero, b->zero);
        if (b == m_bloki.begin())
            break;
    }
    return zero;
}

TNasluch::Zegar::time_point TNasluch::Czas(qint64 n) const
{
    std::lock_guard<std::mutex> blokada(m_mutex);
    // The moment the block holding the sample arrived, or the last one.
    auto b = std::lower_bound(m_bloki.begin(), m_bloki.end(), n, [](const Blok &b, qint64 c) { return b.koniec < c; });
    const Zegar::time_point przybycie = m_bloki.empty() ? Zegar::time_point{}
        : b == m_bloki.end()                            ? m_bloki.back().przybycie
                                                        : b->przybycie;
    // A sample not yet recorded is timed by extrapolating from the last block's offset.
    return Zero(przybycie) + std::chrono::nanoseconds(n * 1000000000 / Probkowanie);
}

qint64 TNasluch::Indeks(Zegar::time_point t) const
{
    std::lock_guard<std::mutex> blokada(m_mutex);
    // A moment 250 ms after sample 0 gives 12000; one before it gives a negative index.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t - Zero(t)).count() * Probkowanie / 1000000000;
}

QVector<TNasluch::Odcinek> TNasluch::Odcinki(const std::vector<float> &p, qint64 od, double prog, double przerwaMs)
{
    const qint64 okno = ProbkiZ(2);
    const qint64 przerwa = ProbkiZ(przerwaMs);
    QVector<Odcinek> wynik;
    // Windows are 96 samples long, so stretch edges fall on multiples of that from the start, and
    // an incomplete last window is ignored.
    for (qint64 i = std::max<qint64>(od, 0); i + okno <= qint64(p.size()); i += okno) {
        double suma = 0;
        for (qint64 j = i; j < i + okno; ++j)
            suma += double(p[size_t(j)]) * p[size_t(j)];
        if (std::sqrt(suma / okno) < prog)
            continue;
        // With the default 15 ms, 720 samples, up to seven quiet windows (672) are bridged and
        // eight (768) begin a new stretch.
        if (!wynik.isEmpty() && i - wynik.last().do_ <= przerwa)
            wynik.last().do_ = i + okno;
        else
            wynik.append({i, i + okno});
    }
    return wynik;
}

double TNasluch::Czestotliwosc(const std::vector<float> &p, qint64 od, qint64 do_)
{
    // The edges of a stretch hold a few ms of quiet, where noise near zero would add crossings.
    od = std::max<qint64>(od, 0) + ProbkiZ(10);
    do_ = std::min<qint64>(do_, qint64(p.size())) - ProbkiZ(10);
    // Upward crossings, each counted after the signal has gone clearly negative, placed between
    // samples by interpolation.
    double pierwsze = -1, ostatnie = -1;
    qint64 przejscia = 0;
    bool ponizej = false;
    for (qint64 i = od + 1; i < do_; ++i) {
        const float a = p[size_t(i - 1)], b = p[size_t(i)];
        if (b < -0.005f)
            ponizej = true;
        if (ponizej && a < 0 && b >= 0) {
            ponizej = false;
            // For a = -0.1 and b = 0.3 the crossing lies a quarter of the way from sample i - 1 to
            // i.
            const double t = double(i - 1) + double(-a) / double(b - a);
            if (pierwsze < 0)
                pierwsze = t;
            else
                ++przejscia;
            ostatnie = t;
        }
    }
    if (przejscia == 0)
        return 0;
    // The first crossing only opens the count, so przejscia is the number of whole periods: 10
    // periods over 480 samples make 1000 Hz.
    return double(przejscia) * Probkowanie / (ostatnie - pierwsze);
}

double TNasluch::Amplituda(const std::vector<float> &p, double f, qint64 od, qint64 do_)
{
    od = std::max<qint64>(od, 0);
    do_ = std::min<qint64>(do_, qint64(p.size()));
    if (do_ <= od)
        return 0;
    const double w = 2 * M_PI * f / Probkowanie;
    double re = 0, im = 0;
    for (qint64 i = od; i < do_; ++i) {
        re += p[size_t(i)] * std::cos(w * double(i));
        im += p[size_t(i)] * std::sin(w * double(i));
    }
    // Taking the length of the cosine and sine sums together makes the result independent of the
    // tone's phase.
    return 2 * std::hypot(re, im) / double(do_ - od);
}
