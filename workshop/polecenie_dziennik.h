#pragma once

#include <QStringList>

// `--dziennik NAZWA [--od RRRR-MM-DD] [--do RRRR-MM-DD]`: the child's per-word table over the
// sittings of that period, as TSV with a header naming its columns. Exit 0; 2 when there is no
// such profile or the call is wrong.
int PolecenieDziennik(const QStringList &argumenty);
