#pragma once

#include <QCoreApplication>

// The context, in the translations, of the workshop's texts that belong to no window: its
// report, fixes, checks of names and its command line.
struct Pracownia
{
    Q_DECLARE_TR_FUNCTIONS(Pracownia)
};
