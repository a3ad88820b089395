/*
 * Puts a prize into Italian words for the player and compares two prizes; both switch on `tipo`,
 * which decides the fields that carry meaning.
 */
#include "Premio.h"

std::string Premio::descrizione() const {
    switch (tipo) {
        case Tipo::monete: return std::to_string(quantita) + " monete";
        case Tipo::diamanti: return quantita == 1 ? "1 diamante" : std::to_string(quantita) + " diamanti";
        case Tipo::stecca: return "Stecca «" + Negozio::stecca(id).nome + "»";
        case Tipo::pezzo: return "Pezzo della stecca «" + Negozio::stecca(id).nome + "»";
        // Cloths are numbered from 0 but shown from 1: `quantita` 0 reads "Panno n. 1".
        case Tipo::panno: return "Panno n. " + std::to_string(quantita + 1);
        case Tipo::scrigno: return std::string(tipoScrigno::nome(tipoScrigno));
        case Tipo::volto: return "Volto «" + Negozio::volto(id).nome + "»";
    }
    return {};
}

bool Premio::operator==(const Premio& o) const {
    if (tipo != o.tipo) return false;
    switch (tipo) {
        case Tipo::monete:
        case Tipo::panno:
        case Tipo::diamanti: return quantita == o.quantita;
        case Tipo::stecca:
        case Tipo::pezzo:
        case Tipo::volto: return id == o.id;
        case Tipo::scrigno: return tipoScrigno == o.tipoScrigno;
    }
    // Reached only when `tipo` holds a value outside the enumeration.
    return false;
}
