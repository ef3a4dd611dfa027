/*
 * Loads libsndfile's function table at the first call and opens recordings through it.
 */
#include "platform/biblioteka_sndfile.h"
#include "platform/pliki.h"

#include <QString>

#include "platform/biblioteka_linux.h"

const TBibliotekaSndfile *BibliotekaSndfile(QString *blad)
{
    static const TBiblioteka<TBibliotekaSndfile> biblioteka("libsndfile.so.1", [](TBibliotekaSndfile &t, auto &&wez) {
        // The chain stops at the first name not found, so the error names that function and the
        // later pointers stay null.
        return wez(t.sf_open, "sf_open") && wez(t.sf_close, "sf_close") && wez(t.sf_readf_float, "sf_readf_float")
               && wez(t.sf_strerror, "sf_strerror") && wez(t.sf_open_fd, "sf_open_fd")
               && wez(t.sf_command, "sf_command") && wez(t.sf_writef_float, "sf_writef_float");
    });
    return biblioteka.Tablica(blad);
}

// Needs a loaded table: sf_open is called through its pointer.
SNDFILE *OtworzSndfile(const TBibliotekaSndfile &biblioteka, const QString &sciezka, int tryb, SF_INFO *info)
{
    // By the name's bytes: a recording whose name is no UTF-8 opens as its picture does.
    return biblioteka.sf_open(BajtyNazwy(sciezka).constData(), tryb, info);
}
