#pragma once
// What the reward windows derive from the profile and the catalogue: how many coins a
// heap shows, the bulbs' pattern, the countdown to the next calendar day, the states of
// the prize road's stops, the trophies' cards, the daily prize's days and the contents a
// chest really holds. Plain functions; the views bind to them through `RicompenseQml`.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "Data.h"
#include "Premio.h"
#include "Profilo.h"
#include "Trofeo.h"

namespace ricompense {

/// Coins in the heap of a prize card: 2 below 200, 3 below 600, else 4.
int moneteCarta(int64_t n);
/// Coins in the heap of a prize label and of a wheel segment's label: 1 below 100, 2
/// below 300, 3 below 600, else 4.
int moneteEtichetta(int64_t n);
/// Coins in the heap of a prize figure: 2 below 600, 3 below 2000, else 4.
int moneteFigura(int64_t n);
/// Coins in the heap of the wheel's prize overlay: 2 below 100, 3 below 300, 4 below
/// 600, else 5.
int moneteVincita(int64_t n);
/// Diamonds drawn on a prize card: 1 for 0 or 1, 2 for 2, else 3.
int diamantiCarta(int64_t n);
/// Size of a coin amount on a wheel segment's label, as a fraction of the diameter.
double misuraEtichettaRuota(int64_t n);

/// Horizontal offset of coin `i` of a heap of `q` coins of side `d`, and its vertical
/// offset (odd coins sit higher).
double scostamentoMoneta(int i, int q, double d);
double altezzaMoneta(int i, double d);

/// The bulbs' step at `secondi` since 2001 (2.5 a second, 9 in party mode), and whether
/// bulb `i` is lit at step `f`.
int64_t passoLampadine(double secondi, bool festa);
bool lampadinaAccesa(int64_t f, int i, bool festa);

/// The time left from `ora` to the start of the next local calendar day, as
/// "%02d:%02d:%02d"; "00:00:00" when less than a second is left. A day of 23 or 25 hours
/// counts as it is.
QString attesa(Data ora);

/// A stop of the prize road.
enum class StatoTappa { ritirabile, ritirata, bloccata };
StatoTappa statoTappa(int64_t n, int64_t livello, const std::vector<int64_t>& ritirati);
/// A locked stop far above the player whose prize is not a cue shows a question mark.
bool tappaNascosta(int64_t n, int64_t livello, const Premio& premio);
/// The last stop the road shows: the road's last level, or the player's level above it
/// (levels above the road's end carry a prize too), within the economy's own limit.
int64_t ultimaTappa(int64_t livello);
/// The stop the road scrolls to the left edge when it comes on screen.
int64_t tappaIniziale(const Profilo& p);

/// One trophy's card.
struct SchedaTrofeo {
    int64_t grado = 0, ritirato = 0, valore = 0, soglia = 0;
    QString progresso;  // "120 / 250 palle imbucate" or "Completato: …"
    double barra = 0;
    int gradoBarra = 1;      // colours of the bar: the next grade's, gold once complete
    QString nomeGrado;       // "ARGENTO", or "—"
    std::optional<QString> premio;  // the next grade's prize while one waits
};
SchedaTrofeo schedaTrofeo(const Profilo& p, const Trofeo& t);
/// "%lld di %lld trofei vinti · ogni grado dà un premio: …".
QString riassuntoTrofei(const Profilo& p);

/// The coins of the seven days of the streak.
int64_t moneteGiorno(int giorno);

/// One row of the table of what a chest holds, as the draw really makes it.
struct RigaScrigno {
    QString etichetta, valore;
};
std::vector<RigaScrigno> contenutoScrigno(TipoScrigno t);

/// The title of the presented-prize window.
QString titoloPremio(const Premio& premio, bool montata);
/// "USALA SUBITO" is offered for a cue the player owns, the catalogue holds and is not
/// already the chosen one.
bool usalaSubito(const Premio& premio, const Profilo& p);

}  // namespace ricompense
