#include "Aiuto.h"

#include <cmath>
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

Generatore conProssimo(uint64_t y) {
    // Undo s ^= s << 17, then s ^= s >> 7, then s ^= s << 13.
    uint64_t x = y;
    for (int k = 17; k < 64; k += 17) x = y ^ (x << 17);
    y = x;
    for (int k = 7; k < 64; k += 7) x = y ^ (x >> 7);
    y = x;
    for (int k = 13; k < 64; k += 13) x = y ^ (x << 13);
    Generatore g(1);
    g.s = x;
    return g;
}

Generatore conUniforme(double u) {
    const uint64_t m = static_cast<uint64_t>(std::ceil(u * 0x1.0p53));
    return conProssimo(m << 11);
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
