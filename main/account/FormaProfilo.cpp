#include "FormaProfilo.h"

namespace FormaProfilo {

std::optional<nlohmann::json> codifica(const ProfiloAccount& profilo) {
    if (!profilo.is_object()) return std::nullopt;
    return profilo;
}

std::optional<ProfiloAccount> decodifica(const nlohmann::json& valore) {
    if (!valore.is_object()) return std::nullopt;
    return valore;
}

}  // namespace FormaProfilo
