#pragma once

#include <sndfile.h>

class QString;

// libsndfile's functions as the program calls them: the viewer's player and the workshop read
// and write recordings through this one table. Where the system can load a library on
// demand (Linux), libsndfile and its codecs are loaded at the first sound file opened, so that
// a start that plays nothing never maps them; elsewhere the table holds the linked functions.
struct TBibliotekaSndfile
{
    decltype(&::sf_open) sf_open = nullptr;
    decltype(&::sf_close) sf_close = nullptr;
    decltype(&::sf_readf_float) sf_readf_float = nullptr;
    decltype(&::sf_strerror) sf_strerror = nullptr;
    // The workshop's conversion to WAV writes through these.
    decltype(&::sf_open_fd) sf_open_fd = nullptr;
    decltype(&::sf_command) sf_command = nullptr;
    decltype(&::sf_writef_float) sf_writef_float = nullptr;
};

// Opens a recording by its name as the system names files: its bytes on POSIX, UTF-16 on
// Windows, where a name turned into the ANSI code page loses every letter outside it.
SNDFILE *OtworzSndfile(const TBibliotekaSndfile &biblioteka, const QString &sciezka, int tryb, SF_INFO *info);

// Loaded once, from any thread. Null when the library cannot be loaded; `blad` then says why.
const TBibliotekaSndfile *BibliotekaSndfile(QString *blad = nullptr);
