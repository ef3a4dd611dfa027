/*
 * Hands the command line to UruchomPracownie and exits with its result.
 */
#include "workshop/wiersz_polecen.h"

int main(int argc, char *argv[])
{
    return UruchomPracownie(argc, argv);
}
