// One GUI application for the whole run: drawings need fonts, renders a platform.
#include "BancoFinestra.h"

int main(int argc, char** argv) { return eseguiProve(argc, argv, ProgrammaProve().senzaFinestre()); }
