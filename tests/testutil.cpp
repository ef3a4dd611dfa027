/*
 * Gives the tests their fixtures: files written from scratch, temporary changes to process state,
 * an answerer for message boxes, and probes of memory, window texts and the sound server.
 * TZmienna, TBezPrzywilejow and TProgram each save the present state in the constructor and put it
 * back in the destructor, so objects that change the same state must end in reverse order.
 * TProgram writes its pictures and recordings with ZapiszJpeg and ZapiszWav before it makes the
 * windows, and Pokaz works only while those windows exist.
 */
#include "testutil.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtEndian>

#include <cmath>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "app/okna.h"
#include "catalogue/tfilelistbox.h"
#include "main_window/uoperacje.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

QByteArray Tresc(const QString &sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

bool Zapisz(const QString &sciezka, const QByteArray &tresc)
{
    QFile plik(sciezka);
    // A short write counts as failure too. Empty content passes as 0 == 0 and leaves an empty
    // file.
    return plik.open(QIODevice::WriteOnly | QIODevice::Truncate) && plik.write(tresc) == tresc.size();
}

// m_byla is kept beside the old value because qgetenv gives an empty array both for an unset
// variable and for one set to nothing. Only the pointer to the name is stored, so the name must
// outlive the object, as a literal does.
TZmienna::TZmienna(const char *nazwa, const QString &wartosc, bool ustaw)
    : m_nazwa(nazwa)
    , m_byla(qEnvironmentVariableIsSet(nazwa))
    , m_poprzednia(qgetenv(nazwa))
{
    if (ustaw)
        qputenv(nazwa, QFile::encodeName(wartosc));
    else
        qunsetenv(nazwa);
}

TZmienna::~TZmienna()
{
    if (m_byla)
        qputenv(m_nazwa, m_poprzednia);
    else
        qunsetenv(m_nazwa);
}

QString ZapiszJpeg(const QString &katalog, const QString &nazwa, QSize rozmiar, QColor kolor)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(kolor);
    const QString sciezka = katalog + QLatin1Char('/') + nazwa;
    obraz.save(sciezka, "JPEG");
    return sciezka;
}

QString ZapiszWav(const QString &katalog, const QString &nazwa, double czestotliwosc, int milisekundy,
                  int probkowanie)
{
    // Widened before multiplying: a minute at 44100 Hz makes 2,646,000,000, too much for an int.
    // The defaults give 44100 * 300 / 1000 = 13230 samples.
    const int probki = int(qint64(probkowanie) * milisekundy / 1000);
    QByteArray dane(probki * 2, Qt::Uninitialized);
    for (int i = 0; i < probki; ++i) {
        const qint16 v = qint16(std::lround(12000.0 * std::sin(2 * M_PI * czestotliwosc * i / probkowanie)));
        qToLittleEndian(v, dane.data() + 2 * i);
    }
    QByteArray naglowek;
    auto u32 = [&naglowek](quint32 v) { char b[4]; qToLittleEndian(v, b); naglowek.append(b, 4); };
    auto u16 = [&naglowek](quint16 v) { char b[2]; qToLittleEndian(v, b); naglowek.append(b, 2); };
    naglowek.append("RIFF");
    // The size counts what follows this field: 36 more header bytes and the samples. The default
    // tone has 26460 bytes of data, so 26496 is written.
    u32(36 + dane.size());
    naglowek.append("WAVEfmt ");
    u32(16);
    // The two ones are plain PCM and one channel. The byte rate, frame size and sample width below
    // follow from them and must change together.
    u16(1);
    u16(1);
    u32(probkowanie);
    u32(probkowanie * 2);
    u16(2);
    u16(16);
    naglowek.append("data");
    u32(dane.size());
    const QString sciezka = katalog + QLatin1Char('/') + nazwa;
    QFile plik(sciezka);
    if (plik.open(QIODevice::WriteOnly)) {
        plik.write(naglowek);
        plik.write(dane);
    }
    return sciezka;
}

TOdpowiadacz::TOdpowiadacz(int przycisk)
    : m_przycisk(przycisk)
{
    m_zegar.setInterval(10);
    QObject::connect(&m_zegar, &QTimer::timeout, this, [this] { Sprawdz(); });
    m_zegar.start();
}

void TOdpowiadacz::Sprawdz()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Read before the click, which may close the box and let its owner destroy it. Both lists grow
    // together, so one index means the same box in each.
    Teksty << box->text();
    Tytuly << box->windowTitle();
    QAbstractButton *przycisk = box->button(QMessageBox::StandardButton(m_przycisk));
    if (!przycisk)
        przycisk = box->buttons().value(0);
    przycisk->click();
}

TProgram::TProgram(const QStringList &obrazki, const QStringList &zNagraniem)
    : m_poprzedni(QDir::currentPath())
{
    QDir(m_tmp.path()).mkdir(QStringLiteral("Zasoby"));
    // A name with a '/' is a picture in a category, a sub-folder made for it.
    for (const QString &o : obrazki) {
        // For a plain "a.jpg" the path is ".", which already exists, so only names with a '/' make
        // a folder.
        QDir(Zasoby()).mkpath(QFileInfo(o).path());
        ZapiszJpeg(Zasoby(), o);
    }
    // The name is used as it stands, so it must be "a.wav"; "a.jpg" would overwrite the picture.
    // No folder is made here either.
    for (const QString &n : zNagraniem)
        ZapiszWav(Zasoby(), n);
    QDir::setCurrent(m_tmp.path());
    UtworzOkna();
}

TProgram::~TProgram()
{
    // The windows go while their directory is still current. The directory must be left before
    // m_tmp removes it, which happens after this body; Windows refuses to remove a current
    // directory.
    ZniszczOkna();
    QDir::setCurrent(m_poprzedni);
}

void Pokaz(const QString &nazwa)
{
    TFileListBox *lista = FOperacje->FileListBox1;
    for (int i = 0; i < lista->Count(); ++i)
        if (lista->Items(i) == nazwa) {
            lista->setItemIndex(i);
            break;
        }
    // Called even when the list lacks the name; the selection then stays as it was.
    FOperacje->WyswietlajObrazek(nazwa);
}

#ifdef Q_OS_LINUX
// Version 3 of the interface takes two data blocks of 32 bits each, and pid 0 means the calling
// thread. `zmienione` is separate from m_dziala because a user who is not root has nothing to put
// back.
struct TBezPrzywilejow::Stan
{
    __user_cap_header_struct naglowek{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct przedtem[2] = {};
    bool zmienione = false;
};

TBezPrzywilejow::TBezPrzywilejow()
    : m_stan(std::make_unique<Stan>())
{
    if (geteuid() != 0) {
        m_dziala = true;
        return;
    }
    if (syscall(SYS_capget, &m_stan->naglowek, m_stan->przedtem) != 0)
        return;
    __user_cap_data_struct nowe[2] = {m_stan->przedtem[0], m_stan->przedtem[1]};
    // Both capabilities have numbers below 32, so they lie in the first block.
    nowe[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    m_stan->zmienione = m_dziala = syscall(SYS_capset, &m_stan->naglowek, nowe) == 0;
}

TBezPrzywilejow::~TBezPrzywilejow()
{
    // Acts on the calling thread, so the object must be destroyed on the thread that made it.
    if (m_stan->zmienione)
        syscall(SYS_capset, &m_stan->naglowek, m_stan->przedtem);
}
#else
// Defined though empty, because unique_ptr needs the complete type to destroy it. Dziala() stays
// false here.
struct TBezPrzywilejow::Stan
{
};

TBezPrzywilejow::TBezPrzywilejow() = default;
TBezPrzywilejow::~TBezPrzywilejow() = default;
#endif

long PamiecKb(const char *pole)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon keeps "Cpus_allowed" from matching "Cpus_allowed_list". From "VmHWM:   51200 kB"
    // the code below cuts the key, trims, and takes "51200".
    const QByteArray klucz = QByteArray(pole) + ':';
    const QList<QByteArray> linie = status.readAll().split('\n');
    for (const QByteArray &linia : linie) {
        if (linia.startsWith(klucz))
            return linia.mid(klucz.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

bool ZerujSzczyt()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1 && PamiecKb("VmHWM") > 0;
}

bool PodWine()
{
#ifdef Q_OS_WIN
    // Wine's ntdll names its version; Windows' has no such export.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

QStringList TekstyOkna(const QWidget *okno)
{
    QStringList teksty;
    const auto dodaj = [&](const QWidget *w, const QString &tekst) {
        if (tekst.isEmpty())
            return;
        const QString gdzie = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        teksty << gdzie + QStringLiteral(": ") + tekst;
    };
    // findChildren gives descendants only, so the window itself is put in first.
    QList<const QWidget *> widzety{okno};
    for (const QWidget *w : okno->findChildren<QWidget *>())
        widzety << w;
    dodaj(okno, okno->windowTitle());
    for (const QWidget *w : std::as_const(widzety)) {
        dodaj(w, w->toolTip());
        dodaj(w, w->accessibleName());
        dodaj(w, w->accessibleDescription());
        if (const auto *e = qobject_cast<const QLabel *>(w))
            dodaj(w, e->text());
        if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            dodaj(w, b->text());
        if (const auto *g = qobject_cast<const QGroupBox *>(w))
            dodaj(w, g->title());
        if (const auto *l = qobject_cast<const QLineEdit *>(w))
            dodaj(w, l->placeholderText());
        if (const auto *z = qobject_cast<const QTabWidget *>(w))
            for (int i = 0; i < z->count(); ++i)
                dodaj(w, z->tabText(i));
        if (const auto *t = qobject_cast<const QTableWidget *>(w))
            for (int k = 0; k < t->columnCount(); ++k)
                if (const QTableWidgetItem *naglowek = t->horizontalHeaderItem(k))
                    dodaj(w, naglowek->text());
        // An action added to several widgets is listed once for each.
        for (const QAction *a : w->actions())
            dodaj(w, a->text());
    }
    return teksty;
}

bool MonitorJakoMikrofon(bool zastepcze)
{
    const auto pactl = [](const QStringList &argumenty) {
        QProcess p;
        p.start(QStringLiteral("pactl"), argumenty);
        // waitForFinished is false both when pactl cannot start and when it takes over ten
        // seconds.
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    if (!zastepcze)
        return pactl({QStringLiteral("set-default-source"), QStringLiteral("zobrilo_test.monitor")});
    // The new source must exist before it can be made the default, so a failed load stops here.
    // Either way the server must already have the sink zobrilo_test.
    return pactl({QStringLiteral("load-module"), QStringLiteral("module-remap-source"), QStringLiteral("master=zobrilo_test.monitor"),
                  QStringLiteral("source_name=zobrilo_mikrofon")})
           && pactl({QStringLiteral("set-default-source"), QStringLiteral("zobrilo_mikrofon")});
}
