#pragma once
// Lifetime trophies in three grades, and the prize road of player levels.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Premio.h"

struct Trofeo {
    std::string id;  // also what it counts
    std::string nome;
    std::string cosa;  // the words for the counter
    std::array<int64_t, 3> soglie{};

    static const std::vector<Trofeo>& tutti();
    /// "Bronzo", "Argento", "Oro" (grades 1 to 3).
    static const std::array<std::string, 3>& nomiGrado();
    /// The prize of each grade: 200 coins, 3 diamonds, a gold chest.
    static const std::array<Premio, 3>& premi();
};

namespace Strada {
inline constexpr int64_t ultimoLivello = 40;
/// The prize of road level `l` (levels below 2 have none; callers never ask for them).
Premio premio(int64_t l);
}  // namespace Strada
