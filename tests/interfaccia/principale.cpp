// The kit's tests run in one Qt application; without an X server the window's tests run
// on the offscreen platform. Listing the tests needs no application.
#include "BancoFinestra.h"
#include "Stile.h"

int main(int argc, char** argv) { return eseguiProve(argc, argv, ProgrammaProve().pronta(Stile::caricaCaratteri)); }
