#pragma once
// Numbers and prices in the texts the player reads. Grouping is always Italian,
// whatever locale the process runs in.
#include <QString>
#include <cstdint>

namespace Testi {

/// An integer with Italian thousands grouping: 1500 gives "1.500", 12000 "12.000".
QString numero(int64_t n);
/// A price in euro cents, "%d,%02d €" (the shop catalogue's own formatter).
QString euro(int64_t centesimi);

}  // namespace Testi
