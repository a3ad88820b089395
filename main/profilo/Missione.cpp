/*
 * Ties each mission kind to its stored name and turns a mission's numbers into a progress fraction
 * and an Italian sentence. The names sit in a table indexed by the enum value, and the reverse
 * lookup searches that table and uses the position found to read the kind from tutti.
 */
#include "Missione.h"

#include <algorithm>

namespace tipoMissione {
namespace {
// Must keep the order of TipoMissione and of tutti: raw indexes here by enum value, da maps the
// index back.
constexpr std::array<std::string_view, 10> nomi{"palle",      "vittorie", "partite", "doppiette", "serie",
                                                "senzaFalli", "spaccata", "ruota",   "scrigno",   "treStelle"};
}
std::string_view raw(TipoMissione t) { return nomi[static_cast<size_t>(t)]; }
// An unknown name gives nullopt; the match is exact, including case.
std::optional<TipoMissione> da(std::string_view r) {
    for (size_t i = 0; i < nomi.size(); ++i)
        if (nomi[i] == r) return tutti[i];
    return std::nullopt;
}
}  // namespace tipoMissione

double Missione::progresso() const {
    // The floor of 1 on the divisor avoids dividing by zero, so a goal of 0 with nothing done
    // gives 0. With 3 done of 12 the result is 0.25.
    return std::min(static_cast<double>(fatto) / static_cast<double>(std::max<int64_t>(obiettivo, 1)), 1.0);
}

std::string Missione::testo() const {
    const std::string n = std::to_string(obiettivo);
    const bool uno = obiettivo == 1;
    switch (tipo) {
        case TipoMissione::palle: return "Imbuca " + n + " palle";
        case TipoMissione::vittorie: return uno ? "Vinci una partita" : "Vinci " + n + " partite";
        case TipoMissione::partite: return "Gioca " + n + " partite";
        case TipoMissione::doppiette: return uno ? "Imbuca 2 palle con un colpo solo" : "Fai " + n + " doppiette";
        case TipoMissione::serie: return "Imbuca per " + n + " colpi di fila";
        case TipoMissione::senzaFalli: return "Vinci una partita senza falli";
        case TipoMissione::spaccata: return "Imbuca una palla alla spaccata";
        case TipoMissione::ruota: return "Gira la ruota della fortuna";
        case TipoMissione::scrigno: return uno ? "Apri uno scrigno" : "Apri " + n + " scrigni";
        case TipoMissione::treStelle: return "Vinci un livello con 3 stelle";
    }
    return {};
}
