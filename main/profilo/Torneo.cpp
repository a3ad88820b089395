/*
 * Runs a knockout for eight in which the player is index 0 and the rest are simulated. The
 * constructor draws names and skills; `registra` then takes the player's result, decides the other
 * matches of the round and appends the winners to `turni`. That list is the whole state of the
 * bracket: the current round, the players in it, the next opponent and the final result are all
 * read from it. Winners stay in match order, so a player still in the tournament always stands
 * first.
 */
#include "Torneo.h"

#include <algorithm>

const std::vector<TipoTorneo>& TipoTorneo::tutti() {
    using T = TipoScrigno;
    static const std::vector<TipoTorneo> tipi{
        {"napoli", "Torneo di Napoli", 100, 600, 200, T::legno, {0.12, 0.4}, 1, 25, 0},
        {"firenze", "Coppa di Firenze", 500, 3000, 1000, T::argento, {0.3, 0.6}, 4, 20, 1},
        {"milano", "Trofeo di Milano", 2500, 15000, 5000, T::argento, {0.45, 0.78}, 8, 20, 2},
        {"venezia", "Coppa di Venezia", 10000, 60000, 20000, T::oro, {0.6, 0.9}, 12, 15, 3},
        {"roma", "Gran Premio di Roma", 50000, 300000, 100000, T::oro, {0.75, 1.0}, 16, 15, 4},
    };
    return tipi;
}

// The reference points into the static list and stays valid for the whole run.
const TipoTorneo& TipoTorneo::con(std::string_view id) {
    for (const auto& t : tutti())
        if (t.id == id) return t;
    return tutti().front();
}

const std::array<std::string, 3>& Torneo::nomiTurni() {
    static const std::array<std::string, 3> nomi{"Quarti di finale", "Semifinale", "Finale"};
    return nomi;
}

const std::array<std::string, 24>& Torneo::rosa() {
    static const std::array<std::string, 24> nomi{"Tonino", "Marinella", "Nando", "Lucia", "Peppe",  "Rosa",
                                                  "Gigi",   "Dario",     "Elvira", "Sandro", "Ornella", "Bruno",
                                                  "Carmela", "Ettore",   "Piera", "Vito",  "Ines",    "Remo",
                                                  "Tilde",  "Aldo",      "Nives", "Italo", "Mimma",   "Oreste"};
    return nomi;
}

namespace {

// The opponents' names are plain ASCII, so lowercasing ASCII letters is enough to
// recognise the player's own name among them.
std::string minuscolo(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

size_t indice(Generatore& casuale, size_t n) { return static_cast<size_t>(casuale.intero(static_cast<int64_t>(n))); }

}  // namespace

Torneo::Torneo(const TipoTorneo& t, Specialita sp, const std::string& giocatore, Generatore& casuale)
    : tipo(t.id), specialita(sp) {
    const std::string io = minuscolo(giocatore);
    std::vector<std::string> candidati;
    for (const auto& n : rosa())
        if (minuscolo(n) != io) candidati.push_back(n);

    nomi.push_back(giocatore);
    // Each name is removed once drawn, so no opponent appears twice. At least 23 of the 24 remain
    // after the player's own name is left out, enough for seven draws.
    for (int k = 0; k < 7; ++k) {
        const size_t i = indice(casuale, candidati.size());
        nomi.push_back(candidati[i]);
        candidati.erase(candidati.begin() + static_cast<std::ptrdiff_t>(i));
    }

    const double a = t.bravura[0], b = t.bravura[1];
    // Seven skills evenly spaced from a to b, both included. For 0.12 and 0.4 the step is 0.28 /
    // 6, about 0.047.
    const double passo = (b - a) / 6;
    std::vector<double> scala;
    for (int j = 0; j <= 6; ++j) scala.push_back(a + j * passo);

    // The first opponent, index 1, gets one of the two weakest skills, so the opening match is
    // among the easiest.
    const size_t primo = indice(casuale, 2);
    const double t0 = scala[primo];
    scala.erase(scala.begin() + static_cast<std::ptrdiff_t>(primo));
    bravure = {0.0, t0};
    while (!scala.empty()) {
        // Picks between the two weakest skills left, so the field grows stronger towards the
        // higher indices with a little shuffling. The minimum covers the last one, when there is
        // no pair to choose from.
        const size_t i = indice(casuale, std::min<size_t>(2, scala.size()));
        bravure.push_back(scala[i]);
        scala.erase(scala.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::vector<int64_t> Torneo::partecipanti(int64_t k) const {
    if (k == 0) return {0, 1, 2, 3, 4, 5, 6, 7};
    // `turni[k - 1]` holds the winners of the round before, who are the players of round k.
    if (k >= 1 && k - 1 < turno()) return turni[static_cast<size_t>(k - 1)];
    return {};
}

std::optional<int64_t> Torneo::avversario() const {
    if (eliminato || finito()) return std::nullopt;
    const auto p = partecipanti(turno());
    // The player's match is always the first pair, so looking at `p[0]` is enough to know whether
    // the player is still in.
    if (p.size() >= 2 && p[0] == 0) return p[1];
    return std::nullopt;
}

std::optional<int64_t> Torneo::vincitore() const {
    if (!finito() || turni[2].empty()) return std::nullopt;
    return turni[2].front();
}

// An empty optional does not compare equal to 0, so a bracket without a winner is not a win.
bool Torneo::vinto() const { return finito() && vincitore() == 0; }

bool Torneo::secondo() const {
    if (!finito() || vinto()) return false;
    // The winners of the second round are the two finalists; the player is runner-up when among
    // them without having won.
    const auto& finalisti = turni[1];
    return std::find(finalisti.begin(), finalisti.end(), 0) != finalisti.end();
}

namespace {

double bravuraDi(const Torneo& t, int64_t i) {
    return i >= 0 && static_cast<size_t>(i) < t.bravure.size() ? t.bravure[static_cast<size_t>(i)] : 0.0;
}

// The chance grows with the square of the skill: 0.6 against 0.3 wins 0.36 / 0.45 = 80% of the
// time. The floor of 0.05 keeps the division away from 0 / 0 and leaves the weakest a chance.
int64_t decidi(const Torneo& t, int64_t x, int64_t y, Generatore& casuale) {
    const double sx = std::max(bravuraDi(t, x), 0.05), sy = std::max(bravuraDi(t, y), 0.05);
    const double wx = sx * sx, wy = sy * sy;
    const double u = casuale.uniforme();
    return u < wx / (wx + wy) ? x : y;
}

// Pairs the participants in order; a participant left without a partner plays no match.
std::vector<int64_t> giocaTurno(const Torneo& t, const std::vector<int64_t>& p, std::optional<bool> vintaGiocatore,
                                Generatore& casuale) {
    std::vector<int64_t> vincitori;
    for (size_t i = 0; i + 1 < p.size(); i += 2) {
        // Only the first pair can be the player's. Without a given result, as after an
        // elimination, that pair is drawn like the others.
        if (i == 0 && vintaGiocatore) {
            vincitori.push_back(*vintaGiocatore ? p[0] : p[1]);
        } else {
            vincitori.push_back(decidi(t, p[i], p[i + 1], casuale));
        }
    }
    return vincitori;
}

}  // namespace

void Torneo::registra(bool vinta, Generatore& casuale) {
    // A call with no match to record changes nothing, so a result cannot be counted twice once the
    // player is out or the bracket is complete.
    if (eliminato || finito()) return;
    const auto p = partecipanti(turno());
    if (p.size() < 2 || p[0] != 0) return;
    inCorso = false;
    turni.push_back(giocaTurno(*this, p, vinta, casuale));
    if (!vinta) {
        // Each pass of the loop below adds one round, so it ends at three. After a loss in the
        // first round it plays two more, and the tournament can be closed at once.
        eliminato = true;
        while (!finito()) turni.push_back(giocaTurno(*this, partecipanti(turno()), std::nullopt, casuale));
    }
}

bool Torneo::valido() const {
    if (nomi.size() != 8 || bravure.size() != 8) return false;
    // Round winners are used as indices into the eight players, hence the range 0–7.
    for (const auto& turno : turni)
        for (int64_t i : turno)
            if (i < 0 || i > 7) return false;
    return true;
}
