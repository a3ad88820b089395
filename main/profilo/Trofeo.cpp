/*
 * Holds the fixed data of the trophies and works out the prizes of the level road. A trophy here
 * is only an id, its wording and three thresholds; the counting and claiming are done by
 * `Profilo`, which matches the ids and uses the grade to pick from `premi`. The road has no table:
 * its prizes are computed from the level on request.
 */
#include "Trofeo.h"

const std::vector<Trofeo>& Trofeo::tutti() {
    // Thresholds go from low to high, because the number reached is taken as the grade.
    static const std::vector<Trofeo> trofei{
        {"palle", "Imbucatore", "palle imbucate", {50, 250, 1000}},
        {"vittorie", "Vincente", "partite vinte", {5, 25, 100}},
        {"stelle", "Cacciatore di stelle", "stelle in carriera", {30, 90, 150}},
        {"perfetti", "Perfezionista", "livelli con 3 stelle", {5, 20, 50}},
        {"sale", "Signore delle sale", "sale conquistate", {1, 5, 10}},
        {"stecche", "Collezionista", "stecche nella collezione", {3, 10, 20}},
        {"doppiette", "Due in un colpo", "doppiette", {3, 15, 50}},
        {"serie", "Mano calda", "colpi a segno di fila", {3, 5, 7}},
        {"spaccate", "Spaccatutto", "spaccate con palla in buca", {3, 15, 50}},
        {"monete", "Riccone", "monete guadagnate", {5000, 50000, 500000}},
        {"scrigni", "Cercatore di tesori", "scrigni aperti", {5, 25, 100}},
        {"ruote", "Baciato dalla fortuna", "giri di ruota", {3, 15, 50}},
    };
    return trofei;
}

const std::array<std::string, 3>& Trofeo::nomiGrado() {
    static const std::array<std::string, 3> nomi{"Bronzo", "Argento", "Oro"};
    return nomi;
}

const std::array<Premio, 3>& Trofeo::premi() {
    // Index 0 is the prize of grade 1.
    static const std::array<Premio, 3> p{Premio::monete(200), Premio::diamanti(3), Premio::scrigno(TipoScrigno::oro)};
    return p;
}

namespace Strada {

Premio premio(int64_t l) {
    // A cue assigned to this level takes precedence over the pattern below, even past
    // `ultimoLivello`.
    for (const auto& s : Negozio::stecche())
        if (s.provenienza == Provenienza::strada(l)) return Premio::stecca(s.id);
    if (l > ultimoLivello) return Premio::scrigno(TipoScrigno::oro);
    // The prizes repeat every five levels and grow with them. Where no cue is assigned, level 10
    // gives 5 diamonds, 11 a silver chest, 12 gives 1200 coins, 13 gives 1950 and 14 a silver
    // chest.
    switch (l % 5) {
        case 0: return Premio::diamanti(l <= 10 ? 5 : l <= 20 ? 8 : l <= 30 ? 12 : 20);
        case 1: return Premio::scrigno(l < 15 ? TipoScrigno::argento : TipoScrigno::oro);
        case 2: return Premio::monete(l * 100);
        case 3: return Premio::monete(l * 150);
        default:
            return Premio::scrigno(l < 10 ? TipoScrigno::legno : l < 25 ? TipoScrigno::argento : TipoScrigno::oro);
    }
}

}  // namespace Strada
