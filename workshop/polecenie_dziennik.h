#pragma once

#include <QStringList>

// `--dziennik NAZWA [--od RRRR-MM-DD] [--do RRRR-MM-DD] [--gloski]`: the child's per-word table
// over the sittings of that period, or with --gloski the per-sound table of the scored tries
// (profil/postep_glosek.h), as TSV with a header naming its columns. Exit 0; 2 when there is no
// such profile or the call is wrong (a period whose --od is after its --do among them). A clock set
// back during a sitting, or a sitting's file read only up to its limit, is noted once on stderr.
int PolecenieDziennik(const QStringList &argumenty);
