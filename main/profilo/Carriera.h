#pragma once
// The career: ten halls of five levels each, with their stakes, prizes, themes and
// opponents, and the computer's skill on each level.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Sala {
    std::string nome;
    int64_t posta = 0;   // coins paid before each match
    int64_t premio = 0;  // coins for a win
    int64_t tema = 0;    // table theme, also the cloth won on the hall's final level
    std::array<std::string, 5> avversari;
};

namespace Carriera {

inline constexpr int64_t livelliPerSala = 5;
inline constexpr int64_t numeroSale = 10;
inline constexpr int64_t totaleLivelli = livelliPerSala * numeroSale;

const std::vector<Sala>& sale();
/// The hall of career level `l`: index l / 5, at most the last hall (negative levels
/// count as 0).
const Sala& sala(int64_t l);
/// The opponent of career level `l`: that hall's opponent at l modulo 5.
const std::string& avversario(int64_t l);
/// The computer's skill on career level `l`, 0.04 to 1.
double bravura(int64_t l);

}  // namespace Carriera
