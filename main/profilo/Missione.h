#pragma once
// The records kept inside the profile for the daily missions and the lifetime
// statistics.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class TipoMissione { palle, vittorie, partite, doppiette, serie, senzaFalli, spaccata, ruota, scrigno, treStelle };

namespace tipoMissione {
inline constexpr std::array<TipoMissione, 10> tutti{
    TipoMissione::palle,      TipoMissione::vittorie, TipoMissione::partite, TipoMissione::doppiette,
    TipoMissione::serie,      TipoMissione::senzaFalli, TipoMissione::spaccata, TipoMissione::ruota,
    TipoMissione::scrigno,    TipoMissione::treStelle};
/// The stored name, equal to the case's name.
std::string_view raw(TipoMissione t);
std::optional<TipoMissione> da(std::string_view raw);
}  // namespace tipoMissione

struct Missione {
    TipoMissione tipo = TipoMissione::palle;
    int64_t obiettivo = 0;
    int64_t fatto = 0;       // progress, 0 to obiettivo
    int64_t premio = 0;      // coins paid when claimed
    int64_t esperienza = 0;  // experience paid when claimed
    bool ritirata = false;

    Missione() = default;
    Missione(TipoMissione tipo, int64_t obiettivo, int64_t premio, int64_t esperienza)
        : tipo(tipo), obiettivo(obiettivo), premio(premio), esperienza(esperienza) {}

    /// The kind's stored name; a day never has two missions of one kind.
    std::string id() const { return std::string(tipoMissione::raw(tipo)); }
    bool completa() const { return fatto >= obiettivo; }
    /// fatto / max(obiettivo, 1), at most 1.
    double progresso() const;
    /// The text shown for the mission.
    std::string testo() const;

    bool operator==(const Missione&) const = default;
};

struct Statistiche {
    int64_t palle = 0;
    int64_t doppiette = 0;
    int64_t serieMassima = 0;
    int64_t spaccate = 0;
    int64_t partite = 0;
    int64_t moneteGuadagnate = 0;
    int64_t scrigniAperti = 0;
    int64_t ruote = 0;

    bool operator==(const Statistiche&) const = default;
};
