#pragma once

#include <QStringList>

// `--dziennik NAZWA [--od RRRR-MM-DD] [--do RRRR-MM-DD]`: the child's per-word table over the
// sittings of that period, as TSV with a header naming its columns. Exit 0; 2 when there is no
// such profile or the call is wrong (a period whose --od is after its --do among them). A clock set
// back during a sitting, or a sitting's file read only up to its limit, is noted once on stderr.
int PolecenieDziennik(const QStringList &argumenty);
