#pragma once
// The computer opponent: its skill, its shot, the candidate pots it considers, and
// the choice of the shot by simulating candidates on copies of the match.
#include <optional>
#include <stop_token>
#include <vector>

#include "Generatore.h"
#include "Partita.h"

struct Colpo {
    double direzione = 0;  // radians, as V2::angolo measures
    double forza = 0;      // fraction of the top speed
    double lato = 0;       // side spin, −1..1
    double alto = 0;       // follow (+) or draw (−), −1..1
    std::optional<int> buca;
    std::optional<V2> posizioneBianca;
    bool operator==(const Colpo&) const = default;
};

struct Bravura {
    double erroreMira = 0;   // standard deviation of the aim error, degrees
    double erroreForza = 0;  // relative standard deviation of the strength
    int candidati = 0;
    bool cercaPosizione = false;
    bool difesa = false;

    Bravura() = default;
    /// The skill of a level from 0 to 1 (clamped; not a number counts as 1).
    explicit Bravura(double livello);
};

namespace Computer {

struct Candidato {
    Colpo colpo;
    double punteggio = 0;
};

/// Direct pots by the ghost-ball method, targets outer and pockets inner.
std::vector<Candidato> candidati(const Partita& partita);
/// The straight path from `da` to `a` is free of the balls not in `ignora`.
bool libero(const std::vector<Palla>& palle, V2 da, V2 a, std::initializer_list<int> ignora);
/// The score of a shot played out in full on a copy of the match.
double valuta(Partita partita, const Colpo& colpo, bool cercaPosizione);

/// The shot the computer plays; advances `casuale`.
Colpo scegli(Partita partita, const Bravura& bravura, Generatore& casuale);
/// As above, but stops promptly once `stop` is requested: then it returns nothing and
/// leaves `casuale` as it was.
std::optional<Colpo> scegli(Partita partita, const Bravura& bravura, Generatore& casuale, std::stop_token stop);

V2 scegliPosizione(const Partita& partita, Generatore& casuale);
std::optional<Candidato> ricerca(const Partita& partita);
Colpo difesa(const Partita& partita);
Colpo colpoDiSalvezza(const Partita& partita);

}  // namespace Computer
