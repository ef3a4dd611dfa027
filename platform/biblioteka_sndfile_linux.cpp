#include "platform/biblioteka_sndfile.h"

#include <QString>

#include "platform/biblioteka_linux.h"

const TBibliotekaSndfile *BibliotekaSndfile(QString *blad)
{
    static const TBiblioteka<TBibliotekaSndfile> biblioteka("libsndfile.so.1", [](TBibliotekaSndfile &t, auto &&wez) {
        return wez(t.sf_open, "sf_open") && wez(t.sf_close, "sf_close") && wez(t.sf_readf_float, "sf_readf_float")
               && wez(t.sf_strerror, "sf_strerror");
    });
    return biblioteka.Tablica(blad);
}
