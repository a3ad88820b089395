// The player's progress in the timed event of the current period.
#include <algorithm>

#include "EventoSpeciale.h"
#include "Numeri.h"
#include "Profilo.h"

void Profilo::aggiornaEvento(Data ora) {
    const int64_t p = EventoSpeciale::attivo(ora).periodo;
    // Progress belongs to a single period: any other number, earlier or later, wipes the points
    // and the claimed goals.
    if (p == eventoPeriodo) return;
    eventoPeriodo = p;
    eventoPunti = 0;
    eventoRitirati.clear();
}

void Profilo::segnaEvento(bool vittoria, std::optional<int64_t> punteggio, std::optional<int64_t> periodo, Data ora) {
    aggiornaEvento(ora);
    // A result tagged with another period earns no event points; an untagged one counts for the
    // current period.
    const bool conta = !periodo || *periodo == eventoPeriodo;
    if (!punteggio) {
        if (vittoria && conta) numeri::aggiungi(eventoPunti, 1);
        return;
    }
    // The record rises even when the period does not match. Event points keep the best run, not
    // the sum: 300 then 250 leaves 300.
    recordCorsa = std::max(recordCorsa, *punteggio);
    if (conta) eventoPunti = std::max(eventoPunti, *punteggio);
}

std::vector<int64_t> Profilo::traguardiEventoPronti(Data ora) const {
    const auto attivo = EventoSpeciale::attivo(ora);
    // This const method cannot reset old progress, so points kept from another period make no goal
    // ready.
    if (attivo.periodo != eventoPeriodo) return {};
    std::vector<int64_t> pronti;
    for (size_t i = 0; i < attivo.evento.traguardi.size(); ++i) {
        const int64_t indice = static_cast<int64_t>(i);
        if (eventoPunti >= attivo.evento.traguardi[i].punti &&
            std::find(eventoRitirati.begin(), eventoRitirati.end(), indice) == eventoRitirati.end())
            pronti.push_back(indice);
    }
    return pronti;
}

std::optional<Premio> Profilo::ritiraEvento(int64_t indice, Data ora) {
    const auto pronti = traguardiEventoPronti(ora);
    // An index that is out of range, not reached or already claimed stops here, which also keeps
    // the subscript below in bounds.
    if (std::find(pronti.begin(), pronti.end(), indice) == pronti.end()) return std::nullopt;
    eventoRitirati.push_back(indice);
    const Premio premio = EventoSpeciale::attivo(ora).evento.traguardi[static_cast<size_t>(indice)].premio;
    incassa(premio);
    return premio;
}
