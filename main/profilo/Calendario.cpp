#include "Calendario.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

Data Data::adesso() {
    using namespace std::chrono;
    auto t = duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
    return daUnix(t);
}

namespace calendario {
namespace {

// Beyond this many seconds from 1970 the local calendar is not asked (the year would
// not fit its fields); the plain 86400-second count stands in.
constexpr double limite = 1e14;

/// Days from 1970-01-01 to a proleptic Gregorian date (month 1–12).
int64_t giorniDaCivile(int64_t a, int64_t m, int64_t g) {
    a -= m <= 2;
    const int64_t era = (a >= 0 ? a : a - 399) / 400;
    const int64_t ae = a - era * 400;
    const int64_t ga = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + g - 1;
    const int64_t ge = ae * 365 + ae / 4 - ae / 100 + ga;
    return era * 146097 + ge - 719468;
}

struct Locale {
    std::tm tm;
    double frazione;  // seconds after the whole second
};

std::optional<Locale> locale(Data d) {
    const double u = d.unix();
    if (!std::isfinite(u) || std::fabs(u) > limite) return std::nullopt;
    const double intero = std::floor(u);
    const std::time_t t = static_cast<std::time_t>(intero);
    tzset();  // follow a TZ that changed since the last call
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return std::nullopt;
    return Locale{tm, u - intero};
}

int64_t giorniLocali(const std::tm& tm) {
    return giorniDaCivile(static_cast<int64_t>(tm.tm_year) + 1900, tm.tm_mon + 1, tm.tm_mday);
}

int64_t periodiDa1970(Data d) {
    const double u = d.unix();
    if (std::isnan(u)) return 0;
    const double p = std::trunc(u / 86400.0);
    if (p >= 9.2e18) return INT64_MAX;
    if (p <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(p);
}

}  // namespace

bool stessoGiorno(Data a, Data b) {
    auto la = locale(a), lb = locale(b);
    if (la && lb) return giorniLocali(la->tm) == giorniLocali(lb->tm);
    if (la || lb) return false;  // one of them lies millions of years away
    return periodiDa1970(a) == periodiDa1970(b);
}

Data ieri(Data d) {
    auto l = locale(d);
    if (!l) return d.piu(-86400);
    const int64_t voluto = giorniLocali(l->tm) - 1;
    std::tm p = l->tm;
    p.tm_mday -= 1;
    p.tm_isdst = -1;
    std::time_t t = mktime(&p);
    std::tm verifica{};
    if (t == static_cast<std::time_t>(-1) || !localtime_r(&t, &verifica) || giorniLocali(verifica) != voluto) {
        // The same clock time is missing that day (a change of offset at midnight).
        std::tm mezzogiorno = l->tm;
        mezzogiorno.tm_mday -= 1;
        mezzogiorno.tm_hour = 12;
        mezzogiorno.tm_min = 0;
        mezzogiorno.tm_sec = 0;
        mezzogiorno.tm_isdst = -1;
        t = mktime(&mezzogiorno);
        return Data::daUnix(static_cast<double>(t));
    }
    return Data::daUnix(static_cast<double>(t) + l->frazione);
}

int64_t giorno(Data d) {
    if (auto l = locale(d)) return giorniLocali(l->tm) + 719163;  // 1970-01-01 is day 719163
    return periodiDa1970(d);
}

}  // namespace calendario
