// The self-test's tests need an application object for timers and the network and no
// sound card; without an X server they run off screen, and the window cases skip.
#include "BancoFinestra.h"

int main(int argc, char** argv) { return eseguiProve(argc, argv); }
