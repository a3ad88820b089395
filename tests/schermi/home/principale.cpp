// The home's window tests open the real window on the X server that scripts/test starts
// (xvfb-run); without one they skip. Listing the tests needs no application.
#include "BancoFinestra.h"
#include "PollivoApp.h"

int main(int argc, char** argv) { return eseguiProve(argc, argv, ProgrammaProve().pronta(PollivoApp::preparaGrafica)); }
