#pragma once

#include <sndfile.h>

class QString;

// libsndfile's functions as the program calls them. Where the system can load a library on
// demand (Linux), libsndfile and its codecs are loaded at the first sound file opened, so that
// a start that plays nothing never maps them; elsewhere the table holds the linked functions.
struct TBibliotekaSndfile
{
    decltype(&::sf_open) sf_open = nullptr;
    decltype(&::sf_close) sf_close = nullptr;
    decltype(&::sf_readf_float) sf_readf_float = nullptr;
    decltype(&::sf_strerror) sf_strerror = nullptr;
};

// Loaded once, from any thread. Null when the library cannot be loaded; `blad` then says why.
const TBibliotekaSndfile *BibliotekaSndfile(QString *blad = nullptr);
