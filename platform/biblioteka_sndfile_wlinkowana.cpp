#include "platform/biblioteka_sndfile.h"

#include <QString>

// Systems without an on-demand load: libsndfile is linked, the table names its functions.
const TBibliotekaSndfile *BibliotekaSndfile(QString *)
{
    static const TBibliotekaSndfile tablica{&::sf_open,     &::sf_close,   &::sf_readf_float, &::sf_strerror,
                                            &::sf_open_fd,  &::sf_command, &::sf_writef_float};
    return &tablica;
}
