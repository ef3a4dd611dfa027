#pragma once

#include <QString>
#include <QtGlobal>

#include <dlfcn.h>

#include <type_traits>

// A shared library loaded by its SONAME when first needed, with a table of its functions. Made
// once (a function's static), so the load is thread-safe; never unloaded, because the table and
// the library's own threads live to the end of the program. A library that is missing or lacks a
// function is told once in the log and leaves the table empty: the caller takes its "no output"
// or "cannot decode" road, as when the sound server or the decoder fails.
template <typename T>
class TBiblioteka
{
public:
    // `wypelnij(tablica, wez)` calls wez(pole, "name") for every function, in an && chain.
    template <typename F>
    TBiblioteka(const char *soname, F wypelnij)
    {
        void *uchwyt = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (!uchwyt) {
            m_blad = QString::fromLocal8Bit(dlerror());
        } else {
            auto wez = [this, uchwyt, soname](auto &pole, const char *nazwa) {
                pole = reinterpret_cast<std::remove_reference_t<decltype(pole)>>(dlsym(uchwyt, nazwa));
                if (!pole)
                    m_blad = QStringLiteral("%1: brak funkcji %2").arg(QString::fromLatin1(soname), QString::fromLatin1(nazwa));
                return pole != nullptr;
            };
            m_zaladowana = wypelnij(m_tablica, wez);
        }
        if (!m_zaladowana)
            qWarning("Dźwięk: nie da się wczytać biblioteki %s: %s", soname, qUtf8Printable(m_blad));
    }

    const T *Tablica(QString *blad) const
    {
        if (m_zaladowana)
            return &m_tablica;
        if (blad)
            *blad = m_blad;
        return nullptr;
    }

private:
    T m_tablica;
    bool m_zaladowana = false;
    QString m_blad;
};
