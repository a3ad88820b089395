#pragma once
// The numbers and texts the match screens derive from the match and the application
// state: the help line, the power readout, the spin from the pointer, the rail's order
// and spacing, the banners' times, the shot clock's and the time-attack bar's looks, the
// player cards' levels and the end-of-match panel's title, lines and buttons. Plain
// functions of plain values; the QML side (ContiPartitaQml.h) only hands them over.
#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "Conti.h"
#include "Corsa.h"
#include "Fase.h"
#include "Torneo.h"

namespace ContiPartita {

/// The match screen opens with its pause menu shown: `PV_VAI` (when set) is exactly
/// "menu-pausa".
bool pausaIniziale(const std::optional<QByteArray>& vai);

/// The help line of the player bar in a phase; `avversario` is the second player's name.
QString aiuto(Fase fase, const QString& avversario);

/// The power readout N of "N%": potenza × 100 rounded down, with the binary noise of
/// sums of 0.05 forgiven (sixteen steps of 0.05 read 80).
int percentuale(double potenza);
/// The readout's colour: 0 cream (up to 0.01), 1 gold (up to 0.8), 2 red (above 0.8),
/// with the same forgiveness as the readout.
int tonoPotenza(double potenza);
/// The whole power bar is lit in these phases, dimmed to 0.4 in the others.
bool potenzaAccesa(Fase fase);
/// The power bar's hover help shows only while the player aims, never while the balls
/// roll or the computer plays.
inline bool aiutoPotenza(Fase fase) { return fase == Fase::mira; }

/// Side and top spin from a pointer in the 114 × 114 disc's coordinates (origin top left,
/// y down): x is `lato`, y is `alto`, never longer than 1.
QPointF effettoDa(QPointF puntatore);
/// The disc takes a drag in these phases.
bool effettoModificabile(Fase fase);
/// A double click on the disc resets the spin, except while the computer aims or strikes.
bool effettoAzzerabile(Fase fase);

/// The rail's order after the potted list became `imbucate` (world order): the balls kept
/// in their order, the new ones after them in the world's order.
QList<int> ordineBinario(const QList<int>& ordine, const QList<int>& imbucate);
/// The rail's step between balls for a rail `altezza` tall holding `palle` balls.
double passoBinario(double altezza, int palle);

/// The pause menu's leave button: a career level or a tournament match is lost by leaving.
QString testoAbbandona(bool carriera, bool torneo);

/// How long the message banner stays up after its last announcement, milliseconds.
inline constexpr int durataMessaggio = 2600;
/// How long the flash stays up after its last announcement, milliseconds.
inline constexpr int durataFiammata = 1150;

/// The shot clock's colour: 0 green (above 0.5), 1 gold (above 0.2), 2 red.
int tonoAnello(double frazione);

/// Level shown on a player's card: player 0 the profile's (at least 1); player 1 nothing
/// (0) in a two-player match, else 40 × the computer's skill rounded, at least 1.
int livelloScheda(int indice, bool dueGiocatori, int livelloProfilo, double livelloComputer);

/// The time-attack clock's text, "m:ss".
QString tempoCorsa(int secondi);
/// The clock shows its critical look (red) at 10 s or less.
bool tempoCritico(int secondi);
/// The time-attack bar's six values: PUNTI, PALLE, PROSSIMO COLPO, OGNI PALLA, TAVOLI,
/// RECORD, for a state (a fresh one when none) and the stored record.
QStringList valoriCorsa(const std::optional<Corsa>& corsa, int64_t record);

// ---- movements ----

/// The kit's spring (Conti.h), which the match screens' movements ride.
using Conti::molla;
using Conti::durataMolla;

/// The standard ease-out curve (the cubic Bézier 0, 0, 0.58, 1) at the share `p` (0 to 1)
/// of its time.
double uscitaMorbida(double p);

/// How long changed digits roll to their new values, ms (on the ease-out curve).
inline constexpr int durataCifre = 400;
/// One place of a rolling number: the character it showed and the one it shows (either
/// empty where the text is shorter). The texts are aligned at their right ends, as the
/// digits of a number are.
struct Casella {
    QString prima;
    QString dopo;
    bool operator==(const Casella&) const = default;
};
QList<Casella> caselle(const QString& prima, const QString& dopo);
/// Where the two characters of a changed place stand at the share `p` of the roll, as
/// offsets down from their line in a line `altezza` tall: the old one goes up and out
/// (x), the new one comes up from below (y); both on the ease-out curve.
QPointF rullo(double p, double altezza);

// ---- the end-of-match panel ----

/// What the panel is made from.
struct Fine {
    bool vinta = false;
    bool dueGiocatori = false;
    bool corsa = false;
    /// The match belongs to a tournament, and the player's tournament as it stands.
    bool torneo = false;
    std::optional<Torneo> statoTorneo;
    std::optional<int64_t> livelloCarriera;
    std::optional<Corsa> statoCorsa;
    int64_t recordCorsa = 0;
    QStringList nomi{QStringLiteral("Tu"), QStringLiteral("Computer")};
    std::optional<int> vincitore;
    QString ultimoMessaggio;
    QString messaggio;
    bool scrigno = false;
};

/// The panel's title.
QString titoloFine(const Fine& f);
/// The line under a match's title (the message, reworded after a defeat).
QString messaggioFine(const Fine& f);
/// Time attack with a state: "Tempo scaduto · N palle in buca · M tavoli svuotati".
std::optional<QString> rigaCorsa(const Fine& f);
/// Time attack with a state and a record of at least 1: the record line.
std::optional<QString> rigaRecord(const Fine& f);
/// The tournament line, in a tournament.
std::optional<QString> rigaTorneo(const Fine& f);
/// The prizes waiting in the menu, from 1.
std::optional<QString> rigaPremi(int64_t daRitirare);

/// One of the panel's buttons, left to right.
struct Bottone {
    enum class Tipo { scrigno, tabellone, ancora, successivo, menu };
    Tipo tipo;
    QString testo;
    /// Gold look (else the dark one); "Livello successivo" is green.
    bool oro = true;
};
/// The buttons of the panel.
std::vector<Bottone> bottoniFine(const Fine& f);
/// The name of a button type as the views know it.
QString nomeBottone(Bottone::Tipo t);

/// Seconds after the panel is shown when star `i` (from 0) lights.
inline double ritardoStella(int i) { return 0.9 + 0.45 * i; }
/// Seconds after the panel is shown when the level sound plays.
inline double ritardoLivello(int stelle) { return 1.0 + 0.45 * stelle; }

}  // namespace ContiPartita
