// Faces the player has, the face shown and the choice of face.
#include <algorithm>

#include "Profilo.h"

bool Profilo::haVolto(std::string_view id) const {
    const Volto& v = Negozio::volto(id);
    // The lookup may return another face for an unknown id; that one must not count as owned.
    if (v.id != id) return false;
    switch (v.provenienza.caso) {
        case Volto::Provenienza::Caso::gratis: return true;
        case Volto::Provenienza::Caso::livello:
            // A face tied to a level can also be in the list, so a level too low still falls
            // through to the search.
            if (livelloGiocatore() >= v.provenienza.numero) return true;
            break;
        default: break;
    }
    return std::find(volti.begin(), volti.end(), id) != volti.end();
}

// A stored choice the player does not have is shown as "palla8", without changing the stored
// value.
const Volto& Profilo::volto() const { return Negozio::volto(haVolto(voltoScelto) ? voltoScelto : "palla8"); }

bool Profilo::scegliVolto(std::string_view id) {
    if (!haVolto(id)) return false;
    voltoScelto = std::string(id);
    return true;
}
