#pragma once
// One thing the player can win: coins, a cue, a cloth, a chest, diamonds, a piece of a
// cue or a face.
#include <cstdint>
#include <string>

#include "Negozio.h"

struct Premio {
    enum class Tipo { monete, stecca, panno, scrigno, diamanti, pezzo, volto };

    Tipo tipo = Tipo::monete;
    int64_t quantita = 0;  // coins, diamonds or the cloth number
    std::string id;        // the cue of `stecca` and `pezzo`, the face of `volto`
    TipoScrigno tipoScrigno = TipoScrigno::legno;  // the chest of `scrigno`

    static Premio monete(int64_t n) { return {Tipo::monete, n, {}, TipoScrigno::legno}; }
    static Premio stecca(std::string id) { return {Tipo::stecca, 0, std::move(id), TipoScrigno::legno}; }
    static Premio panno(int64_t n) { return {Tipo::panno, n, {}, TipoScrigno::legno}; }
    static Premio scrigno(TipoScrigno t) { return {Tipo::scrigno, 0, {}, t}; }
    static Premio diamanti(int64_t n) { return {Tipo::diamanti, n, {}, TipoScrigno::legno}; }
    static Premio pezzo(std::string id) { return {Tipo::pezzo, 0, std::move(id), TipoScrigno::legno}; }
    static Premio volto(std::string id) { return {Tipo::volto, 0, std::move(id), TipoScrigno::legno}; }

    /// The prize in words, as the reward screens name it.
    std::string descrizione() const;

    /// Same case and equal values (fields a case does not use play no part).
    bool operator==(const Premio& o) const;
};
