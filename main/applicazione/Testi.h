#pragma once
// Numbers and prices in the texts the player reads. Grouping is always Italian,
// whatever locale the process runs in.
#include <QString>
#include <cstdint>

namespace Testi {

/// An integer with Italian thousands grouping: 1500 gives "1.500", 12000 "12.000".
QString numero(int64_t n);
/// A count and what it counts, grouped, in the singular for one: conta(1, "palla",
/// "palle") gives "1 palla", conta(3000, "punto", "punti") "3.000 punti".
QString conta(int64_t n, const QString& uno, const QString& molti);
/// A price in euro cents, "%d,%02d €" (the shop catalogue's own formatter).
QString euro(int64_t centesimi);

}  // namespace Testi
