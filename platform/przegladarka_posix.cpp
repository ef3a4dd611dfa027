#include "platform/przegladarka.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

TPrzegladarka ZnajdzPrzegladarke()
{
    TPrzegladarka przegladarka;
#if defined(Q_OS_MACOS)
    przegladarka.Sciezka = QStandardPaths::findExecutable(QStringLiteral("open"));
#else
    przegladarka.Sciezka = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
#endif
    przegladarka.Parametry = QStringLiteral("%s");
    return przegladarka;
}

int UruchomOdlaczony(const QString &program, const QStringList &argumenty)
{
    // Everything the children need is made before the fork: between fork and exec only calls
    // that allocate nothing are safe in a process with threads.
    const QByteArray sciezka = QFile::encodeName(program);
    std::vector<QByteArray> slowa{sciezka};
    for (const QString &a : argumenty)
        slowa.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &s : slowa)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    // The failed exec's errno comes back through the pipe; a successful one closes it empty.
    int rura[2];
    if (::pipe2(rura, O_CLOEXEC) != 0)
        return errno;
    const pid_t posrednik = ::fork();
    if (posrednik == 0) {
        // The browser is the grandchild: its parent ends at once, so nobody has to wait for it.
        const pid_t wnuk = ::fork();
        if (wnuk == 0) {
            ::execv(sciezka.constData(), argv.data());
            const int numer = errno;
            [[maybe_unused]] const ssize_t n = ::write(rura[1], &numer, sizeof numer);
            ::_exit(127);
        }
        if (wnuk < 0) {
            const int numer = errno;
            [[maybe_unused]] const ssize_t n = ::write(rura[1], &numer, sizeof numer);
        }
        ::_exit(0);
    }
    const int bladForka = posrednik < 0 ? errno : 0;
    ::close(rura[1]);
    int numer = bladForka;
    if (posrednik > 0) {
        ssize_t n;
        do
            n = ::read(rura[0], &numer, sizeof numer);
        while (n < 0 && errno == EINTR);
        if (n != ssize_t(sizeof numer))
            numer = 0;
        while (::waitpid(posrednik, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    ::close(rura[0]);
    return numer;
}
