// sf_wchar_open, which libsndfile declares on Windows only when asked.
#ifdef _WIN32
#define ENABLE_SNDFILE_WINDOWS_PROTOTYPES 1
#include <windows.h>
#endif

#include "platform/biblioteka_sndfile.h"
#include "platform/pliki.h"

#include <QString>

// Systems without an on-demand load: libsndfile is linked, the table names its functions.
const TBibliotekaSndfile *BibliotekaSndfile(QString *)
{
    static const TBibliotekaSndfile tablica{&::sf_open,     &::sf_close,   &::sf_readf_float, &::sf_strerror,
                                            &::sf_open_fd,  &::sf_command, &::sf_writef_float};
    return &tablica;
}

SNDFILE *OtworzSndfile(const TBibliotekaSndfile &biblioteka, const QString &sciezka, int tryb, SF_INFO *info)
{
#ifdef _WIN32
    Q_UNUSED(biblioteka);
    return ::sf_wchar_open(reinterpret_cast<const wchar_t *>(sciezka.utf16()), tryb, info);
#else
    // By the name's bytes: a recording whose name is no UTF-8 opens as its picture does.
    return biblioteka.sf_open(BajtyNazwy(sciezka).constData(), tryb, info);
#endif
}
