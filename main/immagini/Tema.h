#pragma once
// The ten table themes: the look of cloth, wood and metal fittings. A theme's position
// in `Tema::tutti()` is its identity everywhere (chosen cloth, hall, tournament type,
// the table picture's name).
#include <array>
#include <string>
#include <vector>

/// Red, green, blue, each from 0 to 1.
using Terna = std::array<double, 3>;

struct Tema {
    std::string nome;  // the table scene tells themes apart by this name alone
    Terna panno;       // cloth, and the source of the carpet colour
    Terna legno;       // rails and cabinet
    Terna sfondo;      // carried with the theme; the table scene does not read it
    Terna metallo;     // pocket rivets
    bool azzurro = false;  // the classic blue cloth: tinted cloth, lacquered rails

    /// The ten themes, in their fixed order.
    static const std::vector<Tema>& tutti();
    /// Theme `indice` of the list, theme 0 for an index outside 0 to 9 (a damaged
    /// stored cloth, for example).
    static const Tema& numero(long long indice);

    bool operator==(const Tema&) const = default;
};
