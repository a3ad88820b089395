/*
 * Judges each finished shot of an eight-ball or nine-ball match and moves the match on. The two
 * judges read the world as the shot left it together with the list of pocketed balls, ask one
 * shared routine for the foul, settle the deciding ball, and otherwise hand over to the step that
 * passes the turn and gives ball in hand. The rest answers questions about the same state: which
 * balls may be aimed at, where the cue ball may stand, and where a pocketed ball returns.
 */
#include "Partita.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using Costanti::R;

namespace specialita {
std::string_view raw(Specialita s) { return s == Specialita::palla8 ? "palla8" : "palla9"; }
std::string_view nome(Specialita s) { return s == Specialita::palla8 ? "Palla 8" : "Palla 9"; }
int pallaFinale(Specialita s) { return s == Specialita::palla8 ? 8 : 9; }
std::optional<Specialita> da(std::string_view r) {
    if (r == "palla8") return Specialita::palla8;
    if (r == "palla9") return Specialita::palla9;
    return std::nullopt;
}
}  // namespace specialita

namespace gruppo {
std::string_view raw(Gruppo g) { return g == Gruppo::piene ? "piene" : "rigate"; }
std::string_view nome(Gruppo g) { return g == Gruppo::piene ? "Piene" : "Rigate"; }
// The cue ball and the black belong to neither group, so 0 and 8 give false for both.
bool contiene(Gruppo g, int n) { return g == Gruppo::piene ? (n >= 1 && n <= 7) : (n >= 9 && n <= 15); }
Gruppo altro(Gruppo g) { return g == Gruppo::piene ? Gruppo::rigate : Gruppo::piene; }
std::optional<Gruppo> da(std::string_view r) {
    if (r == "piene") return Gruppo::piene;
    if (r == "rigate") return Gruppo::rigate;
    return std::nullopt;
}
}  // namespace gruppo

namespace fallo {
namespace {
// Each text is both the message and the raw value that da matches exactly, so rewording one also
// changes which strings are recognised.
constexpr std::array<std::pair<Fallo, std::string_view>, 6> tabella{{
    {Fallo::biancaInBuca, "Bianca in buca"},
    {Fallo::nessunaToccata, "Nessuna palla toccata"},
    {Fallo::primaSbagliata, "Prima palla toccata sbagliata"},
    {Fallo::nessunaSponda, "Nessuna sponda dopo il contatto"},
    {Fallo::spaccataDebole, "Spaccata non valida"},
    {Fallo::tempoScaduto, "Tempo scaduto"},
}};
}
std::string_view raw(Fallo f) {
    for (auto& [c, t] : tabella)
        if (c == f) return t;
    return {};
}
std::optional<Fallo> da(std::string_view r) {
    for (auto& [c, t] : tabella)
        if (t == r) return c;
    return std::nullopt;
}
}  // namespace fallo

// Only the rack depends on the seed. The generator ends with the constructor, and everything else
// starts from the member defaults.
Partita::Partita(uint64_t seme, Specialita s) : specialita(s) {
    Generatore casuale(seme);
    mondo = s == Specialita::palla9 ? Mondo::rombo(casuale) : Mondo::rastrelliera(casuale);
}

namespace {
bool tra(const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }

// Keeps the order of `imbucate`, because the first valid ball in this list decides the groups in
// eight-ball.
std::vector<int> numeriImbucati(const EsitoColpo& e) {
    std::vector<int> v;
    v.reserve(e.imbucate.size());
    for (auto& i : e.imbucate) v.push_back(i.palla);
    return v;
}

// Leaves out the cue ball, since a break is measured by object balls alone.
int palleOggettoASponda(const EsitoColpo& e) {
    int n = 0;
    for (int k : e.palleSpondaSpaccata)
        if (k != 0) ++n;
    return n;
}

// The fouls both games call in the same order: the cue ball pocketed, nothing touched,
// the wrong ball first (`primaLecita` judges the first ball touched), and with nothing
// pocketed a weak break or no rail after the contact.
template <class Giudice>
std::optional<Fallo> falloDelColpo(const EsitoColpo& esito, const std::vector<int>& pots, bool rottura,
                                   Giudice primaLecita) {
    // The order decides which foul is reported when several apply: a cue ball pocketed without
    // touching anything counts as biancaInBuca.
    if (tra(pots, 0)) return Fallo::biancaInBuca;
    if (!esito.primaToccata) return Fallo::nessunaToccata;
    if (!primaLecita(*esito.primaToccata)) return Fallo::primaSbagliata;
    // Any pocketed ball lifts the rail requirement. With none, a break that sends three object
    // balls to a cushion is weak, while four are enough.
    if (pots.empty()) {
        if (rottura) {
            if (palleOggettoASponda(esito) < 4) return Fallo::spaccataDebole;
        } else if (!esito.spondaDopoContatto) {
            return Fallo::nessunaSponda;
        }
    }
    return std::nullopt;
}
}  // namespace

Risultato Partita::valuta(const EsitoColpo& esito) {
    if (finita) return Risultato::vince(*finita);
    return specialita == Specialita::palla9 ? valutaPalla9(esito) : valutaPalla8(esito);
}

Risultato Partita::valutaPalla8(const EsitoColpo& esito) {
    const int T = turno, O = 1 - T;
    colpi[T] += 1;
    const std::vector<int> pots = numeriImbucati(esito);
    const bool rottura = spaccata;

    // Tells whether the player was on the black before the shot. The world already shows the table
    // after it, so balls of the group pocketed just now must count as still present: sinking the 7
    // and the 8 together leaves no solids on the table, yet the 7 in `pots` keeps this false and
    // the shot loses.
    bool suLaNera = false;
    if (gruppi[T]) {
        suLaNera = true;
        for (const Palla& b : mondo.palle)
            if (!b.inBuca && gruppo::contiene(*gruppi[T], b.numero)) suLaNera = false;
        for (int k : pots)
            if (gruppo::contiene(*gruppi[T], k)) suLaNera = false;
    }

    // On an open table the black may be touched first only at the break. Once the group is cleared
    // it is the only legal first ball.
    const std::optional<Fallo> f = falloDelColpo(esito, pots, rottura, [&](int prima) {
        if (suLaNera) return prima == 8;
        if (gruppi[T]) return gruppo::contiene(*gruppi[T], prima);
        return rottura || prima != 8;
    });

    // `rottura` keeps the old value for the rest of this judgement. The head-zone limit must fall
    // before dopo runs, because its search for a cue ball position goes through posizioneValida.
    spaccata = false;
    soloZonaTesta = false;

    auto vittoria = [&] {
        finita = T;
        ultimoMessaggio = "Nera in buca: partita vinta!";
        return Risultato::vince(T);
    };
    auto sconfitta = [&] {
        finita = O;
        ultimoMessaggio = "Nera in buca troppo presto: partita persa";
        return Risultato::vince(O);
    };

    // The black at the break returns to the table and the turn goes on, unless the cue ball fell
    // too, which loses the match. At any later shot it ends the match one way or the other.
    if (tra(pots, 8)) {
        if (rottura) {
            if (tra(pots, 0)) return sconfitta();
            rimetti(8);
            ultimoMessaggio = "Nera in buca alla spaccata: torna sul tavolo";
            return dopo(f, true);
        }
        int bucaNera = 0;
        for (auto& i : esito.imbucate)
            if (i.palla == 8) {
                bucaNera = i.buca;
                break;
            }
        // Without a called pocket any pocket wins. With one, the black must have dropped there, so
        // this has to be read before dopo clears the call.
        if (suLaNera && !f && (!bucaChiamata || bucaNera == *bucaChiamata)) return vittoria();
        return sconfitta();
    }

    std::vector<int> valide;
    for (int k : pots)
        if (k != 0 && k != 8) valide.push_back(k);

    // Groups are assigned on the first clean shot after the break that pockets an object ball. The
    // first in the list decides: 11 then 3 gives the player the stripes, and the opponent the
    // solids.
    if (!f && !rottura && tavoloAperto() && !valide.empty()) {
        Gruppo g = valide.front() < 8 ? Gruppo::piene : Gruppo::rigate;
        gruppi[T] = g;
        gruppi[O] = gruppo::altro(g);
        std::string nome(gruppo::nome(g));
        // The cast matters because tolower is undefined for negative char values other than EOF.
        for (char& c : nome) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        ultimoMessaggio = "Hai le " + nome;
    }

    // While the table is open any object ball keeps the turn. With groups set, only one of the
    // player's own does: solids and a lone 12 pocketed means the turn passes.
    bool valida = false;
    if (!gruppi[T]) valida = !valide.empty();
    else
        for (int k : valide)
            if (gruppo::contiene(*gruppi[T], k)) valida = true;
    return dopo(f, valida);
}

Risultato Partita::valutaPalla9(const EsitoColpo& esito) {
    const int T = turno;
    colpi[T] += 1;
    const std::vector<int> pots = numeriImbucati(esito);
    const bool rottura = spaccata;

    // Rebuilds the lowest ball as it stood before the shot by adding the pocketed ones to those
    // left. If the 1 was struck first and fell, the table now starts at 2, but this still gives 1
    // and the contact is legal.
    std::optional<int> bassa;
    auto considera = [&](int n) {
        if (n >= 1 && n <= 15 && (!bassa || n < *bassa)) bassa = n;
    };
    for (const Palla& b : mondo.palle)
        if (!b.inBuca) considera(b.numero);
    for (int k : pots) considera(k);

    const std::optional<Fallo> f =
        falloDelColpo(esito, pots, rottura, [&](int prima) { return !bassa || prima == *bassa; });

    spaccata = false;
    soloZonaTesta = false;

    // The 9 wins on any clean shot, the break included, even when a lower ball was struck first to
    // send it in. After a foul it goes back before dopo runs, so that the cue ball search treats
    // it as an obstacle.
    if (tra(pots, 9)) {
        if (!f) {
            finita = T;
            ultimoMessaggio = "La 9 in buca: partita vinta!";
            return Risultato::vince(T);
        }
        rimetti(9);
    }
    bool valida = false;
    for (int k : pots)
        if (k != 0) valida = true;
    return dopo(f, valida);
}

// Closes a shot that did not end the match. A clean shot removes ball in hand and keeps the turn
// only if a valid ball fell; a foul always passes it.
Risultato Partita::dopo(std::optional<Fallo> f, bool imbucateValide) {
    // A call holds for one shot only.
    bucaChiamata.reset();
    if (!f) {
        pallaInMano = false;
        if (imbucateValide) return Risultato::continua();
        turno = 1 - turno;
        return Risultato::cambio();
    }
    // The foul is charged before the turn flips, otherwise it would count against the opponent.
    falli[turno] += 1;
    turno = 1 - turno;
    pallaInMano = true;
    if (auto i = mondo.indice(0); i && mondo.palle[*i].inBuca) {
        // Back on the head spot, or the nearest free place when a ball stands there.
        V2 punto = posizioneValidaVicina(Tavolo::puntoTesta());
        mondo.palle[*i].inBuca = false;
        mondo.palle[*i].p = punto;
    }
    // Replaces whatever message the judge set earlier, so a foul is what the players read.
    ultimoMessaggio = std::string(fallo::raw(*f));
    return Risultato::diFallo(*f);
}

// No shot was played, so the shot count, the balls and the break flags stay as they are: if time
// runs out before the break, the other player still has to break from the head zone.
Risultato Partita::tempoScaduto() {
    if (finita) return Risultato::vince(*finita);
    bucaChiamata.reset();
    falli[turno] += 1;
    turno = 1 - turno;
    pallaInMano = true;
    ultimoMessaggio = "Tempo scaduto";
    return Risultato::diFallo(Fallo::tempoScaduto);
}

namespace {
// Points around `centro` in growing rings of 5 mm, each ring walked from angle 0
// counter-clockwise: the first point that `ok` accepts, else `centro`.
template <typename Ok>
V2 cercaAttorno(V2 centro, Ok ok) {
    if (ok(centro)) return centro;
    const double passo = 0.005;
    // 2.5 half-lengths are 1.25 L, more than the table's diagonal of about 1.118 L, so the rings
    // reach every part of the table from any point on it.
    const double raggioMax = Tavolo::mx() * 2.5;
    for (int anello = 1; anello * passo <= raggioMax; ++anello) {
        double r = anello * passo;
        // Keeps neighbours about 5 mm apart along the ring: ring 10 has a radius of 0.05 and gets
        // 63 points, while ring 1 would get 7 and is raised to 8.
        int punti = std::max(8, static_cast<int>(std::ceil(6.283185307179586 * r / passo)));
        for (int k = 0; k < punti; ++k) {
            V2 q = centro + V2::dir(6.283185307179586 * k / punti) * r;
            if (ok(q)) return q;
        }
    }
    return centro;
}
}  // namespace

V2 Partita::posizioneValidaVicina(V2 p) const {
    return cercaAttorno(p, [this](V2 q) { return posizioneValida(q); });
}

// Returns a pocketed ball to the table at rest, as near the foot spot along the long axis as the
// other balls allow.
void Partita::rimetti(int n) {
    auto idx = mondo.indice(n);
    if (!idx) return;
    // One ball diameter plus 1 mm, 0.05815 m between centres, so that the ball does not touch a
    // neighbour.
    const double limite = 2 * R + 0.001;
    const double bordoX = Tavolo::mx() - R, bordoY = Tavolo::my() - R;
    // Here the cue ball is an obstacle too, unlike in posizioneValida. The ball being returned is
    // skipped by its number.
    auto libero = [&](V2 q) {
        for (const Palla& b : mondo.palle)
            if (b.numero != n && !b.inBuca && (b.p - q).len() <= limite) return false;
        return true;
    };
    const V2 piede = Tavolo::puntoPiede();
    std::optional<V2> trovato;
    // Towards the foot cushion, then from the foot spot towards the head.
    for (double x = piede.x; x <= bordoX; x += 0.01)
        if (libero({x, piede.y})) {
            trovato = V2{x, piede.y};
            break;
        }
    if (!trovato)
        for (double x = piede.x; x >= -bordoX; x -= 0.01)
            if (libero({x, piede.y})) {
                trovato = V2{x, piede.y};
                break;
            }
    if (!trovato)
        trovato = cercaAttorno(piede, [&](V2 q) {
            return std::fabs(q.x) <= bordoX && std::fabs(q.y) <= bordoY && libero(q);
        });
    Palla& b = mondo.palle[*idx];
    b.p = *trovato;
    b.inBuca = false;
    b.v = {0, 0};
    b.w = {0, 0};
    b.wz = 0;
}

bool Partita::posizioneValida(V2 p) const {
    // Written as a negated acceptance so that a NaN coordinate, which fails every comparison, is
    // refused.
    if (!(std::fabs(p.x) <= Tavolo::mx() - R && std::fabs(p.y) <= Tavolo::my() - R)) return false;
    if (soloZonaTesta && p.x > Tavolo::puntoTesta().x) return false;
    const double limite = 2 * R + 0.001;
    // The cue ball is skipped because it is the one being placed.
    for (const Palla& b : mondo.palle)
        if (b.numero != 0 && !b.inBuca && (b.p - p).len() < limite) return false;
    return true;
}

// Takes `p` as given; posizioneValida is the separate test for it. Clearing speed and spin leaves
// the ball at rest, and `pallaInMano` stays set until a clean shot.
void Partita::mettiBianca(V2 p) {
    auto i = mondo.indice(0);
    if (!i) return;
    Palla& b = mondo.palle[*i];
    b.p = p;
    b.inBuca = false;
    b.v = {0, 0};
    b.w = {0, 0};
    b.wz = 0;
}

// Reads the table as it is now, which suits aiming. The nine-ball judge needs the state before the
// shot and works that out itself.
std::optional<int> Partita::pallaBassa() const {
    std::optional<int> m;
    for (const Palla& b : mondo.palle)
        if (!b.inBuca && b.numero >= 1 && b.numero <= 15 && (!m || b.numero < *m)) m = b.numero;
    return m;
}

std::vector<int> Partita::palleDi(int g) const {
    std::vector<int> v;
    if (g < 0 || g > 1 || !gruppi[g]) return v;
    for (const Palla& b : mondo.palle)
        if (!b.inBuca && gruppo::contiene(*gruppi[g], b.numero)) v.push_back(b.numero);
    return v;
}

// The group test comes first because palleDi is also empty on an open table, which would otherwise
// look like a cleared group.
bool Partita::suNera(int g) const {
    if (g < 0 || g > 1 || !gruppi[g]) return false;
    return palleDi(g).empty();
}

// Nine-ball has one target for both players, so `g` is ignored there. In eight-ball an open table
// offers everything but the cue ball and the black, and a cleared group leaves just the 8.
std::vector<int> Partita::bersagliValidi(int g) const {
    if (specialita == Specialita::palla9) {
        if (auto b = pallaBassa()) return {*b};
        return {};
    }
    if (g < 0 || g > 1 || !gruppi[g]) {
        std::vector<int> v;
        for (const Palla& b : mondo.palle)
            if (!b.inBuca && b.numero != 0 && b.numero != 8) v.push_back(b.numero);
        return v;
    }
    auto mie = palleDi(g);
    if (!mie.empty()) return mie;
    return {8};
}
