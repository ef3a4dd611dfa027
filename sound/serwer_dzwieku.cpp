/*
 * Finds out whether a sound server can be reached by opening a connection to each likely address
 * and closing it at once, without sending anything. PULSE_SERVER, when set, decides alone;
 * otherwise the usual local sockets are tried, and last the client configuration is read for a
 * named server. The first success ends the search. All this is for Linux; elsewhere the answer is
 * fixed.
 */
#include "sound/serwer_dzwieku.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#if defined(Q_OS_LINUX)
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#if defined(Q_OS_LINUX)

namespace {

// A socket file alone proves nothing, as it may outlive its server; only an accepted connection
// counts. A path that would leave no room for the closing zero in sun_path is refused rather than
// cut, since a cut path would name another file.
bool GniazdoUnix(const QByteArray &sciezka)
{
    sockaddr_un adres{};
    if (sciezka.isEmpty() || size_t(sciezka.size()) >= sizeof adres.sun_path)
        return false;
    adres.sun_family = AF_UNIX;
    memcpy(adres.sun_path, sciezka.constData(), size_t(sciezka.size()));
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&adres), sizeof adres) == 0;
    close(s);
    return ok;
}

// A server on another machine may be slow to answer; a start must not wait long for it.
bool GniazdoTcp(const QByteArray &host, const QByteArray &port)
{
    addrinfo wskazowka{};
    wskazowka.ai_socktype = SOCK_STREAM;
    addrinfo *adresy = nullptr;
    if (getaddrinfo(host.constData(), port.constData(), &wskazowka, &adresy) != 0)
        return false;
    bool ok = false;
    for (addrinfo *a = adresy; a && !ok; a = a->ai_next) {
        // Non-blocking, so that connect() returns at once and the wait is bounded by the poll
        // below, 200 ms for each address the host name gives.
        const int s = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (s < 0)
            continue;
        if (::connect(s, a->ai_addr, a->ai_addrlen) == 0) {
            ok = true;
        } else if (errno == EINPROGRESS) {
            pollfd p{s, POLLOUT, 0};
            int blad = 0;
            socklen_t dl = sizeof blad;
            // A socket becomes writable when the connection fails as well as when it succeeds, so
            // poll() alone is not enough: SO_ERROR tells the two apart.
            ok = poll(&p, 1, 200) == 1 && getsockopt(s, SOL_SOCKET, SO_ERROR, &blad, &dl) == 0 && blad == 0;
        }
        close(s);
    }
    freeaddrinfo(adresy);
    return ok;
}

// One entry of PULSE_SERVER: "unix:PATH", "/PATH", "tcp:HOST[:PORT]", "HOST[:PORT]", optionally
// after "{machine id}".
bool Odpowiada(QByteArray adres)
{
    if (adres.startsWith('{')) {
        const int koniec = adres.indexOf('}');
        // A brace that is never closed leaves an empty address, which falls through to the last
        // line and counts as no answer.
        adres = koniec < 0 ? QByteArray() : adres.mid(koniec + 1);
    }
    if (adres.startsWith("unix:"))
        return GniazdoUnix(adres.mid(5));
    if (adres.startsWith('/'))
        return GniazdoUnix(adres);
    for (const char *przedrostek : {"tcp4:", "tcp6:", "tcp:"}) {
        if (adres.startsWith(przedrostek)) {
            adres = adres.mid(int(strlen(przedrostek)));
            break;
        }
    }
    QByteArray port = "4713";
    if (adres.startsWith('[')) { // [IPv6]:port
        const int koniec = adres.indexOf(']');
        // For "[::1]:4800" the bracket closes at index 4, so the port is taken from index 6 and
        // the address becomes "::1". Without a port after the bracket the default stays.
        if (koniec > 0 && adres.size() > koniec + 2 && adres.at(koniec + 1) == ':')
            port = adres.mid(koniec + 2);
        adres = adres.mid(1, koniec - 1);
    } else if (adres.count(':') == 1) {
        port = adres.mid(adres.indexOf(':') + 1);
        adres.truncate(adres.indexOf(':'));
    }
    return !adres.isEmpty() && GniazdoTcp(adres, port);
}

} // namespace

bool SerwerDzwiekuOsiagalny()
{
    const QByteArray serwer = qgetenv("PULSE_SERVER").trimmed();
    if (!serwer.isEmpty()) {
        // Entries are separated by spaces; doubled spaces give empty ones, which are skipped. When
        // none answers, the local sockets below are not tried.
        for (const QByteArray &adres : serwer.split(' '))
            if (!adres.isEmpty() && Odpowiada(adres))
                return true;
        return false;
    }
    // Where libpulse looks without PULSE_SERVER: the user's runtime directory, then the system
    // server. A server named only in client.conf or on the X display is not looked for here.
    QList<QByteArray> gniazda;
    const QByteArray pulse = qgetenv("PULSE_RUNTIME_PATH");
    if (!pulse.isEmpty())
        gniazda << pulse + "/native";
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty())
        gniazda << xdg + "/pulse/native";
    // Built from the user's number, so the usual socket is found even when XDG_RUNTIME_DIR is not
    // set. It may repeat the entry above, which costs only a second attempt.
    gniazda << "/run/user/" + QByteArray::number(getuid()) + "/pulse/native" << "/var/run/pulse/native";
    for (const QByteArray &g : std::as_const(gniazda))
        if (GniazdoUnix(g))
            return true;
    // A server named in client.conf is left to the audio library to find.
    const QByteArray konfiguracja = qgetenv("PULSE_CLIENTCONFIG");
    // PULSE_CLIENTCONFIG takes the place of the file in the home directory, while the one in /etc
    // is read in either case. A file that cannot be opened is passed over.
    for (const QString &plik : {konfiguracja.isEmpty() ? QDir::homePath() + QStringLiteral("/.config/pulse/client.conf")
                                                       : QFile::decodeName(konfiguracja),
                                QStringLiteral("/etc/pulse/client.conf")}) {
        QFile f(plik);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &linia : f.readAll().split('\n'))
            if (linia.trimmed().startsWith("default-server"))
                return true;
    }
    return false;
}

#else

bool SerwerDzwiekuOsiagalny()
{
    return true;
}

#endif
