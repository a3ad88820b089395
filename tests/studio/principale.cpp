// Headless: no window is ever shown, and no studio can render.
#include "BancoFinestra.h"

int main(int argc, char** argv) { return eseguiProve(argc, argv, ProgrammaProve().senzaFinestre()); }
