// The views' tests run in one Qt application on the X server of scripts/test
// (xvfb-run); without one they skip. Listing the tests needs no application. Dates are
// read in the time zone of Rome, whatever the machine's. The Google sign-in page is the
// test's own address, which the test opens itself.
#include "BancoFinestra.h"
#include "Stile.h"

int main(int argc, char** argv) {
    return eseguiProve(argc, argv, ProgrammaProve()
                                       .fuso("Europe/Rome")
                                       .prima([] { qputenv("PV_GOOGLE_PAGINA", "brontaviaprova://google/accedi"); })
                                       .pronta(Stile::caricaCaratteri));
}
