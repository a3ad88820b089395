// The view's headless tests: a GUI application without a screen (the scene draws its
// pictures with fonts), no window ever shown.
#include "BancoFinestra.h"

int main(int argc, char** argv) { return eseguiProve(argc, argv, ProgrammaProve().senzaFinestre()); }
