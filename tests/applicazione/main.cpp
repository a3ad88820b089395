// The application state's tests need an application object for timers and the network,
// no screen, no sound card and one time zone.
#include "BancoFinestra.h"

int main(int argc, char** argv) { return eseguiProve(argc, argv, ProgrammaProve().senzaFinestre().fuso("Europe/Rome")); }
