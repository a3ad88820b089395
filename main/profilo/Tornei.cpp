// Signing up for a tournament, recording the player's matches and closing it.
#include "Numeri.h"
#include "Profilo.h"

// One tournament at a time. The fee is taken only after the level and the balance have passed.
bool Profilo::iscrivi(const TipoTorneo& tipo, Specialita specialita, Generatore& casuale) {
    if (torneo) return false;
    if (livelloGiocatore() < tipo.livello || monete < tipo.quota) return false;
    monete -= tipo.quota;
    torneo = Torneo(tipo, specialita, nome, casuale);
    return true;
}

int64_t Profilo::partitaTorneo(bool vinta, Generatore& casuale) {
    if (!torneo) return 0;
    torneo->registra(vinta, casuale);
    int64_t x = 0;
    if (vinta) {
        numeri::aggiungi(vinte, 1);
        // `registra` has already added this round, so `turno()` is 1 after the first win: the
        // three wins are worth 40, 60 and 80. A loss is worth a flat 10.
        x = 40 + 20 * (torneo->turno() - 1);
    } else {
        numeri::aggiungi(perse, 1);
        x = 10;
    }
    numeri::aggiungi(esperienza, x);
    return x;
}

Profilo::Chiusura Profilo::chiudiTorneo() {
    if (!torneo || !torneo->finito()) return {};
    // A copy, because the result is still read after the profile's tournament has been cleared.
    const Torneo t = *torneo;
    torneo.reset();
    const TipoTorneo& tipo = t.definizione();
    if (t.vinto()) {
        numeri::aggiungi(torneiVinti, 1);
        guadagna(tipo.premio);
        return {tipo.premio, tipo.scrigno};
    }
    if (t.secondo()) {
        guadagna(tipo.secondo);
        return {tipo.secondo, std::nullopt};
    }
    return {};
}
