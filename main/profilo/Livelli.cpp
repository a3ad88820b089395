// Player level from experience, career openness, stakes and the reward of a career match.
#include <algorithm>
#include <cmath>
#include <limits>

#include "Numeri.h"
#include "Profilo.h"

namespace {

using I128 = __int128;

// The curve in 128 bits: exact for every level a 64-bit experience can reach.
I128 curva(int64_t livello) {
    if (livello <= 1) return 0;
    const I128 k = static_cast<I128>(livello) - 1;
    // Level 2 needs 60 + 12 = 72 experience in total, level 3 needs 120 + 48 = 168.
    return 60 * k + 12 * k * k;
}

// Levels beyond this need more experience than 64 bits hold (12 k² alone exceeds it).
constexpr int64_t livelloMassimo = 900'000'000;

}  // namespace

int64_t Profilo::esperienzaPerLivello(int64_t livello) {
    // Must come before the curve: for the largest 64-bit levels 12 k² would overflow even 128
    // bits.
    if (livello > livelloMassimo) return std::numeric_limits<int64_t>::max();
    const I128 e = curva(livello);
    return e > std::numeric_limits<int64_t>::max() ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(e);
}

int64_t Profilo::livelloGiocatore() const {
    const int64_t e = std::max<int64_t>(esperienza, 0);
    // Solves 12 k² + 60 k = e for k: 168 gives (108 - 60) / 24 = 2, hence level 3. Rounding in the
    // double can miss the exact level, so the integer loops below settle it.
    const double stima = (std::sqrt(48.0 * static_cast<double>(e) + 3600.0) - 60.0) / 24.0;
    int64_t l = static_cast<int64_t>(stima) + 1;
    while (curva(l + 1) <= e) ++l;
    while (l > 1 && e < curva(l)) --l;
    return l;
}

double Profilo::progressoLivello() const {
    const int64_t l = livelloGiocatore();
    const I128 base = curva(l);
    // The span from this level to the next: level 1 spans 72, so 36 experience is half way.
    const I128 passo = std::max<I128>(1, curva(l + 1) - base);
    return static_cast<double>(static_cast<I128>(esperienza) - base) / static_cast<double>(passo);
}

int64_t Profilo::livelloSbloccato() const {
    const int64_t ultimo = Carriera::totaleLivelli - 1;
    // The first level without stars is the one to play next; when none is left, the last level is
    // returned.
    for (size_t i = 0; i < stelle.size(); ++i)
        if (stelle[i] == 0) return std::min(static_cast<int64_t>(i), ultimo);
    return ultimo;
}

int64_t Profilo::stelleTotali() const {
    int64_t somma = 0;
    for (int64_t s : stelle) numeri::aggiungi(somma, s);
    return somma;
}

void Profilo::guadagna(int64_t n) {
    numeri::aggiungi(monete, n);
    // A negative amount lowers the balance but leaves the lifetime total of earnings alone.
    if (n > 0) numeri::aggiungi(statistiche.moneteGuadagnate, n);
}

bool Profilo::pagaPosta(int64_t livello) {
    const int64_t s = Carriera::sala(livello).posta;
    // A refused stake takes nothing, so the caller must check the result before starting the
    // match.
    if (monete < s) return false;
    monete -= s;
    return true;
}

Profilo::Resoconto Profilo::fineCarriera(int64_t l, bool vinta, int64_t falli, int64_t colpi) {
    // Only a level that exists can be settled; anything else is reported as a loss
    // that earned nothing and leaves the profile as it was.
    if (l < 0 || l >= Carriera::totaleLivelli) return Resoconto{};

    const int64_t h = std::min(l / Carriera::livelliPerSala, static_cast<int64_t>(Carriera::sale().size()) - 1);
    const Sala& sala = Carriera::sale()[static_cast<size_t>(h)];
    // Both are read before anything changes, because they derive from the experience and stars
    // updated below; the comparisons at the end need the old values.
    const int64_t livelloPrima = livelloGiocatore();
    const int64_t sbloccatoPrima = livelloSbloccato();
    const bool finale = l % Carriera::livelliPerSala == 4;

    Resoconto r;
    r.vinta = vinta;
    int64_t base = 0, x = 0, serie = 0;
    if (vinta) {
        numeri::aggiungi(vinte, 1);
        numeri::aggiungi(vittorieDiFila, 1);
        serie = vittorieDiFila;
        // One star for the win, one for no fouls and one for fewer than 15 shots.
        int64_t st = 1;
        if (falli == 0) ++st;
        if (colpi < 15) ++st;
        // A replay with fewer stars never lowers the stored result.
        if (static_cast<size_t>(l) < stelle.size()) stelle[static_cast<size_t>(l)] = std::max(stelle[static_cast<size_t>(l)], st);
        base = sala.premio;
        // The final level pays half as much again: 60 + 30 = 90 in the first hall.
        if (finale) base += sala.premio / 2;
        x = 6 * l + 40 + 10 * st;
        // The condition groups as (finale || l >= 30), so a final level gives gold in any hall.
        r.scrigno = finale || l >= 30 ? TipoScrigno::oro
                    : (l >= 10 || st == 3) ? TipoScrigno::argento
                                           : TipoScrigno::legno;
        r.stelle = st;
        // A streak read from storage below 1 earns no bonus (and takes none away).
        r.bonusSerie = base * std::clamp<int64_t>(serie - 1, 0, 5) * 10 / 100;
        r.bonusStecca = base * stecca().bonusMonete / 100;
        if (finale) {
            // The hall's cue is added and reported only when not yet owned, so repeat wins leave
            // no duplicates.
            if (const Stecca* s = Negozio::steccaDellaSala(h);
                s && std::find(stecche.begin(), stecche.end(), s->id) == stecche.end()) {
                stecche.push_back(s->id);
                r.steccaVinta = s->id;
            }
        }
    } else {
        numeri::aggiungi(perse, 1);
        vittorieDiFila = 0;
        // A loss still earns experience, more on higher levels.
        x = l + 10;
    }

    // Both bonuses are shares of the base, so they add without compounding: a base of 150 on the
    // third win in a row gains 150 * 2 * 10 / 100 = 30.
    const int64_t totale = base + r.bonusSerie + r.bonusStecca;
    numeri::aggiungi(monete, totale);
    if (totale > 0) numeri::aggiungi(statistiche.moneteGuadagnate, totale);
    numeri::aggiungi(esperienza, x);

    if (vinta) {
        // The first win on level 4 moves the unlocked level from 4 to 5, that is from hall 0 to
        // hall 1.
        r.nuovaSala = sbloccatoPrima / Carriera::livelliPerSala < livelloSbloccato() / Carriera::livelliPerSala;
        if (l - Carriera::livelliPerSala * h == 4 && std::find(panni.begin(), panni.end(), sala.tema) == panni.end())
            panni.push_back(sala.tema);
    }
    r.livelloSalito = livelloGiocatore() > livelloPrima;
    // The base alone; the bonuses are reported in their own fields.
    r.monete = base;
    r.esperienza = x;
    r.fila = vinta ? serie : 0;
    return r;
}
