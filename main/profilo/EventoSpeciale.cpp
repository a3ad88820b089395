/*
 * Defines the rotation of events and works out from a moment which one runs, when it ends and
 * which comes next. The moment becomes a period number, counted in two-day steps from a fixed
 * origin, and its remainder by the size of the rotation picks the event. A forced id can replace
 * that pick. The countdown text needs only two moments and does not consult the rotation.
 */
#include "EventoSpeciale.h"

#include <cmath>
#include <cstdio>

#include "Numeri.h"

namespace regola {
std::string_view raw(EventoSpeciale::Regola r) {
    switch (r) {
        case EventoSpeciale::Regola::senzaGuida: return "senzaGuida";
        case EventoSpeciale::Regola::lampo: return "lampo";
        case EventoSpeciale::Regola::notte9: return "notte9";
        case EventoSpeciale::Regola::corsa: return "corsa";
    }
    // Needed for a value outside the enum, since the switch has no default.
    return "corsa";
}
}  // namespace regola

const std::vector<EventoSpeciale>& EventoSpeciale::giro() {
    using R = EventoSpeciale::Regola;
    using T = TipoScrigno;
    // The order is the schedule: the entry at position i runs in periods whose remainder by 4 is
    // i. Reordering entries changes which event is running now.
    static const std::vector<EventoSpeciale> eventi{
        {"corsa",
         "Corsa contro il tempo",
         "Quante palle in 90 secondi?",
         "Sei da solo al tavolo: imbuca più palle che puoi prima che il tempo finisca. Ogni palla ridà qualche "
         "secondo, le palle di fila moltiplicano i punti, la bianca in buca costa 10 secondi.",
         R::corsa,
         {{{150, Premio::monete(150)}, {400, Premio::diamanti(3)}, {800, Premio::scrigno(T::argento)}}},
         0xD9541A},
        {"buio",
         "Colpo al buio",
         "Senza linea di mira",
         "Partite di palla 8 contro il computer senza la linea di mira: conta solo l'occhio. Ogni vittoria vale il "
         "doppio delle monete.",
         R::senzaGuida,
         {{{1, Premio::monete(200)}, {3, Premio::diamanti(4)}, {5, Premio::scrigno(T::argento)}}},
         0x1F6FB8},
        {"lampo",
         "Tiro lampo",
         "10 secondi per tirare",
         "Partite di palla 8 contro il computer con soli 10 secondi per ogni tiro. Ogni vittoria vale il doppio "
         "delle monete.",
         R::lampo,
         {{{1, Premio::monete(200)}, {3, Premio::diamanti(4)}, {5, Premio::scrigno(T::argento)}}},
         0xC22A2A},
        {"notte9",
         "Notte della 9",
         "Palla 9, premi doppi",
         "Partite di palla 9 contro il computer: chi imbuca la 9 vince. Ogni vittoria vale il doppio delle monete.",
         R::notte9,
         {{{1, Premio::monete(200)}, {3, Premio::diamanti(4)}, {5, Premio::scrigno(T::oro)}}},
         0xC79A12},
    };
    return eventi;
}

EventoSpeciale::Attivo EventoSpeciale::attivo(Data t) {
    const auto& g = giro();
    const int64_t n = static_cast<int64_t>(g.size());
    // A moment far outside any real clock still yields a period, never an overflow.
    const int64_t p = numeri::intero(std::floor((t.unix() - origine) / durata), numeri::limitePeriodi);
    // The remainder of a negative number is negative in C++, so moments before the origin need the
    // second step: period -1 gives -1, then 3, the last entry.
    int64_t e = ((p % n) + n) % n;
    // A forced id swaps the event and the one that follows it, but the period number and end stay
    // as scheduled. An id not in the rotation changes nothing.
    if (!forzato.empty()) {
        for (int64_t i = 0; i < n; ++i)
            if (g[static_cast<size_t>(i)].id == forzato) {
                e = i;
                break;
            }
    }
    // A period ends where the next begins: period 0 ends at 1767567600 + 172800 = 1767740400.
    return Attivo{g[static_cast<size_t>(e)], p, Data::daUnix(static_cast<double>(p + 1) * durata + origine),
                  g[static_cast<size_t>((e + 1) % n)]};
}

std::string EventoSpeciale::manca(Data fine, Data ora) {
    const int64_t m = numeri::intero(std::trunc(fine.da(ora) / 60), numeri::limitePeriodi);
    // An end already past or under a minute away still shows 1 min.
    const int64_t mm = std::max<int64_t>(m, 1);
    char testo[96];
    if (m < 60) {
        std::snprintf(testo, sizeof testo, "%lld min", static_cast<long long>(mm));
    } else if (m < 1440) {
        std::snprintf(testo, sizeof testo, "%lld h %02lld min", static_cast<long long>(mm / 60),
                      static_cast<long long>(mm % 60));
    } else {
        // Odd minutes are dropped: 1501 minutes shows "1 g 1 h".
        std::snprintf(testo, sizeof testo, "%lld g %lld h", static_cast<long long>(mm / 1440),
                      static_cast<long long>((mm % 1440) / 60));
    }
    return testo;
}
