// Writes the game's own recordings (clicks, effects, jingles, music, ambience) into the
// "Suoni" resource folder given as the only argument.
#include <cstdio>

#include "Repertorio.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s CARTELLA\n", argv[0]);
        return 2;
    }
    if (!Repertorio::scrivi(argv[1])) {
        std::fprintf(stderr, "non riesco a scrivere i suoni in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
