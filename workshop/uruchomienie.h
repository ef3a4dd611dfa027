#pragma once

#include <QString>
#include <QStringList>

// Starting the viewer for a child from the workshop: the program beside the workshop's own, with
// the child's profile, as a list of arguments that no shell ever reads (a child's name is text,
// never a command).
struct TWywolanie
{
    QString katalog; // where it was looked for
    QString program; // empty when there is no viewer in that folder
    QStringList argumenty;
};

// `zobrilo --profil=NAZWA`, or `zobrilo --pokaz-mi --profil=NAZWA` for the game, found in
// `katalogProgramu` (the workshop's own folder: the two programs are installed side by side).
// The viewer reads full screen and the child lock from the profile itself.
TWywolanie WywolanieZobrilo(const QString &katalogProgramu, const QString &profil, bool pokazMi);

// Starts it apart from the workshop, which may close while the child watches; false with the
// reason in `blad`.
bool Uruchom(const TWywolanie &wywolanie, QString *blad);
