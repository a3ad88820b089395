// scambia NUOVA DEST: exchanges the staging copy with the install folder for the relaunch
// script. Exit status 0 when the new build stands at DEST.
#include "Scambio.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: scambia NUOVA DEST\n");
        return 2;
    }
    const int e = scambiaCartelle(argv[1], argv[2], rinomina2Sistema);
    if (e != 0) {
        std::fprintf(stderr, "scambia: %s\n", std::strerror(e));
        return 1;
    }
    return 0;
}
