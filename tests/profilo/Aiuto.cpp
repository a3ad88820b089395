#include "Aiuto.h"

#include <cstdlib>

namespace {
// Every test of this program sees local days of Europe/Rome, whatever the machine's zone.
const bool fusoImpostato = [] {
    setenv("TZ", "Europe/Rome", 1);
    tzset();
    return true;
}();
}  // namespace

namespace aiuto {

Data locale(int anno, int mese, int giorno, int ora, int minuto, int secondo) {
    (void)fusoImpostato;
    std::tm tm{};
    tm.tm_year = anno - 1900;
    tm.tm_mon = mese - 1;
    tm.tm_mday = giorno;
    tm.tm_hour = ora;
    tm.tm_min = minuto;
    tm.tm_sec = secondo;
    tm.tm_isdst = -1;
    tzset();
    return Data::daUnix(static_cast<double>(mktime(&tm)));
}

Fuso::Fuso(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
}

Fuso::~Fuso() {
    setenv("TZ", "Europe/Rome", 1);
    tzset();
}

}  // namespace aiuto
