#pragma once
// The player profile as the account carries it: the one place that knows how a profile
// turns into the JSON object the server stores under "profilo", and back.
#include <nlohmann/json.hpp>

#include <optional>

/// The profile handed to and by the account. For now its JSON object itself; the
/// economy's record takes its place here.
using ProfiloAccount = nlohmann::json;

namespace FormaProfilo {
/// The profile's JSON object; none when it cannot be encoded.
std::optional<nlohmann::json> codifica(const ProfiloAccount& profilo);
/// A profile read from a reply's "profilo"; none when it does not read as one.
std::optional<ProfiloAccount> decodifica(const nlohmann::json& valore);
}  // namespace FormaProfilo
