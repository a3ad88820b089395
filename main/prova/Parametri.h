#pragma once
// The self-test's parameters: every environment variable a scenario reads, taken once
// when the self-test starts, through the program's one strict reader of numbers. A value
// that cannot be read is simply absent here, and the scenario falls back to its default.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Prova {

/// Reads one environment variable: its text, absent when the variable is not set.
using Lettore = std::function<std::optional<std::string>(const char* nome)>;

/// The process environment.
Lettore ambiente();

struct Parametri {
    /// `PV_PROVA`: the scenario's name, as written.
    std::optional<std::string> prova;
    /// `PV_VAI`: a sub-choice, compared exactly.
    std::optional<std::string> vai;
    /// `PV_ESCI`: seconds before the running match is abandoned.
    std::optional<double> esci;
    /// `PV_DOVE`: where to go after abandoning.
    std::optional<std::string> dove;
    /// `PV_FINESTRA`: the window content's width and height in points.
    std::optional<std::pair<double, double>> finestra;
    /// `PV_EVENTO`: the special event that runs instead of the rotation's.
    std::optional<std::string> evento;
    /// `PV_AUTO`: the tournament match is played computer against computer.
    bool automatico = false;
    /// `PV_PUNTI`: the running event's points.
    std::optional<int64_t> punti;
    /// `PV_SEME`: the computer-against-computer match's seed.
    std::optional<uint64_t> seme;
    /// `PV_OGNI`: seconds between two replays of an effect.
    std::optional<double> ogni;
    /// `PV_EFFETTO`: the effect replayed.
    std::optional<std::string> effetto;
    /// `PV_CARTELLA`: the folder of the picture exports.
    std::optional<std::string> cartella;
    /// `PV_TEMA`: the chosen cloth, an index of the table themes.
    std::optional<int64_t> tema;
    /// `PV_LIVELLO`: how many career levels get two stars.
    std::optional<int64_t> livello;
    /// `PV_SPECIALITA` is exactly "9": the quick matches and tournaments are nine-ball.
    bool palla9 = false;
    /// `PV_PROMO`: the promotion code of the account scenario.
    std::optional<std::string> promo;

    /// Every parameter from `lettore`. `temi` is the number of table themes, the bound of
    /// `PV_TEMA`. Unreadable values are left absent: `PV_OGNI` at or below the shortest
    /// interval, a negative `PV_LIVELLO`, a `PV_TEMA` that names no theme and a
    /// `PV_FINESTRA` whose sides are not both above zero among them.
    static Parametri leggi(const Lettore& lettore, int temi);
};

/// The shortest interval between two replays that is accepted, in seconds: a faster
/// timer would leave the program no time for anything else.
inline constexpr double ogniMinimo = 0.05;

/// `PV_FINESTRA`'s text as width and height: split at every lower-case "x", empty pieces
/// and pieces that are no number dropped; exactly two numbers, both above zero, make the
/// size. Anything else gives none.
std::optional<std::pair<double, double>> leggiFinestra(std::string_view testo);

}  // namespace Prova
