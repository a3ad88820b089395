#pragma once
// Local calendar days of the user's time zone (the TZ environment variable, else the
// system's zone), as the daily features count them.
#include <cstdint>

#include "Data.h"

namespace calendario {

/// True when both moments fall on the same local calendar date.
bool stessoGiorno(Data a, Data b);

/// The moment one calendar day before `d`, at the same local clock time (calendar
/// arithmetic, not 86400 s); when that clock time does not exist on the day before,
/// noon of that day.
Data ieri(Data d);

/// Ordinal of the local calendar day, 1 for 1 January of year 1 (proleptic Gregorian);
/// grows by one at each local midnight. For moments the local calendar cannot convert
/// (beyond some millions of years, or not finite) the whole 86400-second periods since
/// 1970-01-01 00:00 UTC, rounded toward zero.
int64_t giorno(Data d);

}  // namespace calendario
