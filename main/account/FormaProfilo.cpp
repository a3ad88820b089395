#include "FormaProfilo.h"

namespace FormaProfilo {

std::optional<nlohmann::json> codifica(const Profilo& profilo) {
    // Through the profile's own text, so the server keeps exactly the locally saved form.
    auto j = nlohmann::json::parse(profilo.testoJson(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

std::optional<Profilo> decodifica(const nlohmann::json& valore) {
    if (!valore.is_object()) return std::nullopt;
    return Profilo::daJson(valore);
}

}  // namespace FormaProfilo
