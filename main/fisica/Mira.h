#pragma once
// The aim guide's prediction: straight lines from the cue ball to its first contact,
// no spin, no friction.
#include <optional>

#include "Mondo.h"

struct Previsione {
    V2 contatto;                 // the ghost ball's centre, or where the cushion is met
    std::optional<int> palla;    // the ball hit first
    V2 direzionePalla;           // where the hit ball goes
    V2 direzioneBianca;          // where the cue ball goes after contact
    std::optional<int> buca;     // the pocket the hit ball is headed into
    bool operator==(const Previsione&) const = default;
};

namespace Mira {
/// The prediction for a cue ball at `da` aimed at `direzione` radians.
Previsione prevedi(const Mondo& mondo, V2 da, double direzione);
}
