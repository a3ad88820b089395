// Drawings need a GUI application (fonts); no window is ever shown.
#include "BancoFinestra.h"

int main(int argc, char** argv) { return eseguiProve(argc, argv, ProgrammaProve().senzaFinestre()); }
