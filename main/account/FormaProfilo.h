#pragma once
// The player profile as the account carries it: the one place that knows how a profile
// turns into the JSON object the server stores under "profilo", and back.
#include "Profilo.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace FormaProfilo {
/// The profile's JSON object, as its own encoder writes it; none when it cannot be encoded.
std::optional<nlohmann::json> codifica(const Profilo& profilo);
/// A profile read from a reply's "profilo"; none when it does not read as one.
std::optional<Profilo> decodifica(const nlohmann::json& valore);
}  // namespace FormaProfilo
