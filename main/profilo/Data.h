#pragma once
// A moment in time as the profile stores it: seconds since 2001-01-01 00:00:00 UTC,
// with fraction. The caller always supplies the current moment; nothing in the
// economy reads the clock on its own.
#include <compare>

struct Data {
    /// Seconds between 1970-01-01 and 2001-01-01, both UTC.
    static constexpr double daUnixARiferimento = 978307200.0;

    double secondi = 0;  // since 2001-01-01 00:00:00 UTC

    static constexpr Data daUnix(double s) { return Data{s - daUnixARiferimento}; }
    constexpr double unix() const { return secondi + daUnixARiferimento; }
    /// The same moment moved by `s` seconds.
    constexpr Data piu(double s) const { return Data{secondi + s}; }
    /// Seconds from `prima` to this moment (negative when `prima` is later).
    constexpr double da(Data prima) const { return secondi - prima.secondi; }

    /// The system clock's current moment, for callers that have no moment of their own.
    static Data adesso();

    auto operator<=>(const Data&) const = default;
};
