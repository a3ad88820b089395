/*
 * Chooses the computer player's shots by trying them on copies of the match. Geometry first lists
 * the pots that look possible, simulation then scores the best of them, and a wider search, a
 * defensive shot or a plain hit on the nearest ball steps in when none is good enough. Skill
 * decides how many pots are tried, whether the next position counts and how large the final error
 * in aim and strength is. The searches share one internal form with a stop check, which the public
 * functions wrap; a stopped search unwinds by exception.
 */
#include "Computer.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Costanti::R;

// Turns a level from 0 to 1 into the limits of the search; values outside are clamped and
// not-a-number counts as 1. Level 0.5 gives 14 candidates and position play but no defence, which
// needs more than 0.5. The aim error, in degrees, falls from 1.66 at level 0 to 0.06 at level 1,
// so even the best player is not perfect.
Bravura::Bravura(double livello) {
    double x = std::isnan(livello) ? 1.0 : std::min(std::max(livello, 0.0), 1.0);
    candidati = static_cast<int>(20 * x) + 4;
    cercaPosizione = x > 0.3;
    difesa = x > 0.5;
    erroreMira = 1.6 * std::pow(1 - x, 1.4) + 0.06;
    erroreForza = 0.12 * (1 - x) + 0.02;
}

namespace Computer {
namespace {

constexpr double pi = 3.141592653589793;

// Unwinds a search whose caller asked it to stop.
struct Annullata {};

// Carries the optional stop request through the searches. Without a token verifica does nothing,
// so the plain functions run to the end; the searches call it inside their loops to react quickly.
struct Controllo {
    const std::stop_token* stop = nullptr;
    void verifica() const {
        if (stop && stop->stop_requested()) throw Annullata{};
    }
};

bool contiene(std::initializer_list<int> l, int n) { return std::find(l.begin(), l.end(), n) != l.end(); }

// The caller decides what an empty list is worth: 0 when judging the opponent's chances, -1 when
// judging a place for the cue ball.
double migliorPunteggio(const std::vector<Candidato>& c, double senza) {
    if (c.empty()) return senza;
    double m = c.front().punteggio;
    for (auto& k : c) m = std::max(m, k.punteggio);
    return m;
}

// The copy struck with the shot's numbers, run for at most 20 s and judged.
Risultato gioca(Partita& copia, double direzione, double forza, double lato, double alto) {
    copia.mondo.colpisci(direzione, forza, lato, alto);
    EsitoColpo esito = copia.mondo.simulaTutto(20);
    return copia.valuta(esito);
}

// Brute-force search for a shot that pots something, with no pocket in mind. For each target ball
// it plays 49 directions at 3 strengths, up to 147 simulations, and keeps only those that win or
// continue the turn.
std::optional<Candidato> ricercaCon(const Partita& partita, const Controllo& c) {
    auto iBianca = partita.mondo.indice(0);
    if (!iBianca) return std::nullopt;
    const V2 K = partita.mondo.palle[*iBianca].p;
    const int tiratore = partita.turno;
    std::optional<Candidato> migliore;
    for (int n : partita.bersagliValidi(partita.turno)) {
        auto it = partita.mondo.indice(n);
        if (!it) continue;
        V2 D = partita.mondo.palle[*it].p - K;
        double d = D.len();
        if (!(d > 2 * R)) continue;
        // The arcsine is the widest angle at which the cue ball still touches the target; 97% of
        // it keeps even the outermost directions on the ball.
        double h = 0.97 * std::asin(std::min(2 * R / d, 1.0));
        for (int i = -24; i <= 24; ++i) {
            double direzione = D.angolo() + i * h / 24;
            for (double forza : {0.35, 0.6, 0.9}) {
                c.verifica();
                Partita copia = partita;
                copia.bucaChiamata.reset();
                Risultato r = gioca(copia, direzione, forza, 0, 0);
                double punti;
                if (r.tipo == Risultato::Tipo::vince && r.vincitore == tiratore) punti = 1000;
                else if (r.tipo == Risultato::Tipo::continua) punti = 10;
                else continue;
                // Strictly greater keeps the first shot found among equals, so a later one
                // replaces it only by winning the match.
                if (!migliore || punti > migliore->punteggio)
                    migliore = Candidato{Colpo{direzione, forza, 0, 0, std::nullopt, std::nullopt}, punti};
            }
        }
    }
    return migliore;
}

// Scores a defensive shot by its outcome. Fouls cost 40 to 60, and a shot that passes the turn is
// worth more the less it leaves to the next player.
double punteggioDifesa(Partita copia, double direzione, double forza, int tiratore) {
    Risultato r = gioca(copia, direzione, forza, 0, 0);
    switch (r.tipo) {
        case Risultato::Tipo::fallo:
            if (r.quale == Fallo::nessunaSponda) return -40;
            if (r.quale == Fallo::nessunaToccata) return -60;
            return -50;
        case Risultato::Tipo::vince:
            return r.vincitore == tiratore ? 1000 : -1000;
        case Risultato::Tipo::continua:
            return 20;
        case Risultato::Tipo::cambio:
            // candidati now lists the shots of whoever plays next in the copy. With none the shot
            // is worth 5; with a best one of 0.4 it is worth 5 - 24 = -19.
            return 5 - 60 * migliorPunteggio(candidati(copia), 0);
    }
    return 0;
}

Colpo difesaCon(const Partita& partita, const Controllo& c) {
    auto iBianca = partita.mondo.indice(0);
    if (!iBianca) return Colpo{0, 0.3, 0, 0, std::nullopt, std::nullopt};
    const auto bersagli = partita.bersagliValidi(partita.turno);
    if (bersagli.empty()) return colpoDiSalvezza(partita);
    const V2 K = partita.mondo.palle[*iBianca].p;
    const int tiratore = partita.turno;
    std::optional<Colpo> migliore;
    double valoreMigliore = -std::numeric_limits<double>::infinity();
    for (int n : bersagli) {
        auto it = partita.mondo.indice(n);
        if (!it) continue;
        V2 D = partita.mondo.palle[*it].p - K;
        double d = D.len();
        // Raising the distance to at least 2R keeps the ratio at 1 or below and avoids dividing by
        // zero when the balls touch.
        double h = std::asin(std::min(2 * R / std::max(d, 2 * R), 1.0));
        for (double k : {0.0, -0.35, 0.35, -0.7, 0.7}) {
            for (double forza : {0.18, 0.28, 0.4, 0.6, 0.85}) {
                double direzione = D.angolo() + k * h;
                double valore = std::numeric_limits<double>::infinity();
                // Each shot is played also 0.012 radians, about 0.7 degrees, to either side, and
                // only the worst result counts. Results of 5, -50 and 3 give -50, so a shot that
                // works only with perfect aim is not chosen.
                for (double delta : {0.0, -0.012, 0.012}) {
                    c.verifica();
                    valore = std::min(valore, punteggioDifesa(partita, direzione + delta, forza, tiratore));
                }
                if (!migliore || valore > valoreMigliore) {
                    migliore = Colpo{direzione, forza, 0, 0, std::nullopt, std::nullopt};
                    valoreMigliore = valore;
                }
            }
        }
    }
    if (!migliore) return colpoDiSalvezza(partita);
    return *migliore;
}

// Chooses where to put the cue ball. On the break it stays near the head spot; otherwise up to 60
// random points are tried and the one that leaves the best pot wins.
V2 scegliPosizioneCon(const Partita& partita, Generatore& casuale, const Controllo& c) {
    const auto& t = Tavolo::geometria();
    if (partita.spaccata) return t.puntoTesta + V2{0, casuale.intervallo(-0.15, 0.15)};
    std::optional<V2> migliore;
    double valoreMigliore = -std::numeric_limits<double>::infinity();
    const double xMax = partita.soloZonaTesta ? t.puntoTesta.x : t.mx - R;
    for (int tentativo = 0; tentativo < 60; ++tentativo) {
        double x = casuale.intervallo(R - t.mx, xMax);
        double y = casuale.intervallo(R - t.my, t.my - R);
        V2 p{x, y};
        if (!partita.posizioneValida(p)) continue;
        c.verifica();
        Partita copia = partita;
        copia.mettiBianca(p);
        // A place with no pot scores -1, below any real candidate, yet it can still be chosen when
        // nothing better turns up.
        double valore = migliorPunteggio(candidati(copia), -1);
        if (!migliore || valore > valoreMigliore) {
            migliore = p;
            valoreMigliore = valore;
        }
    }
    if (migliore) return *migliore;
    return partita.posizioneValidaVicina(t.puntoTesta);
}

// The whole decision: place the cue ball if it is in hand, break if it is the break, otherwise
// score the candidates, fall back if none is good, and add the player's error at the end. The
// match is taken by value, so placing the ball here does not touch the caller's.
Colpo scegliCon(Partita copia, const Bravura& bravura, Generatore& casuale, const Controllo& c) {
    std::optional<V2> posto;
    if (copia.pallaInMano) {
        posto = scegliPosizioneCon(copia, casuale, c);
        copia.mettiBianca(*posto);
    }

    // The break returns early, so it takes neither the search nor the error that depends on skill,
    // only a small random shift of the aim point.
    if (copia.spaccata) {
        auto i = copia.mondo.indice(0);
        V2 K = i ? copia.mondo.palle[*i].p : Tavolo::puntoTesta();
        double e = casuale.intervallo(-0.004, 0.004);
        V2 mira = Tavolo::puntoPiede() + V2{0, e};
        Colpo colpo{(mira - K).angolo(), 0, 0, -0.1, std::nullopt, posto};
        colpo.forza = 0.92 + 0.08 * casuale.uniforme();
        return colpo;
    }

    auto lista = candidati(copia);
    // A stable sort keeps equal scores in the order candidati produced them, so the same table
    // always leaves the same shots after the cut.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const Candidato& a, const Candidato& b) { return a.punteggio > b.punteggio; });
    const size_t quanti = static_cast<size_t>(std::max(bravura.candidati, 0));
    if (lista.size() > quanti) lista.resize(quanti);

    // Pairs of a strength factor and a vertical hit point, tried for each candidate to leave the
    // cue ball in a better place. At most 24 candidates with 6 variants make 144 simulations;
    // players without position play try only the plain shot.
    static const std::vector<std::pair<double, double>> variantiPosizione{
        {1, 0}, {0.8, 0}, {1.25, 0}, {1, 0.45}, {1, -0.45}, {0.85, -0.3}};
    static const std::vector<std::pair<double, double>> variantiSemplici{{1, 0}};
    const auto& varianti = bravura.cercaPosizione ? variantiPosizione : variantiSemplici;

    std::optional<Candidato> migliore;
    for (const Candidato& k : lista) {
        for (auto [fattore, alto] : varianti) {
            c.verifica();
            Colpo prova = k.colpo;
            prova.forza = std::min(fattore * prova.forza, 1.0);
            prova.alto = alto;
            double p = valuta(copia, prova, bravura.cercaPosizione);
            if (!migliore || p > migliore->punteggio) migliore = Candidato{prova, p};
        }
    }

    if (copia.specialita == Specialita::palla9 && (!migliore || !(migliore->punteggio > 0)))
        if (auto r = ricercaCon(copia, c)) migliore = r;

    Colpo colpo;
    // In valuta a foul, a lost match or a turn passed on scores below zero, so a positive score
    // means the shot keeps the turn or wins.
    if (!migliore || !(migliore->punteggio > 0))
        colpo = bravura.difesa ? difesaCon(copia, c) : colpoDiSalvezza(copia);
    else
        colpo = migliore->colpo;

    // The two random values are drawn in separate statements to fix their order, so the same
    // generator state gives the same shot.
    double g1 = casuale.gauss();
    colpo.direzione += bravura.erroreMira * g1 * pi / 180;
    double g2 = casuale.gauss();
    // The error is relative: a strength of 0.5 with an error of 0.08 and a draw of 1.5 becomes 0.5
    // x 1.12 = 0.56. The limits keep the result a playable stroke.
    colpo.forza = std::min(std::max((1 + bravura.erroreForza * g2) * colpo.forza, 0.08), 1.0);
    colpo.posizioneBianca = posto;
    return colpo;
}

}  // namespace

// Lists the direct pots by geometry alone, without simulating. For each target and pocket it finds
// where the cue ball must be at contact, drops cuts that are too thin and paths that are blocked,
// then estimates strength and score. Without a cue ball on the table the list is empty.
std::vector<Candidato> candidati(const Partita& partita) {
    std::vector<Candidato> lista;
    auto iBianca = partita.mondo.indice(0);
    if (!iBianca) return lista;
    const V2 K = partita.mondo.palle[*iBianca].p;
    const auto& palle = partita.mondo.palle;
    const auto& buche = Tavolo::buche();
    for (int n : partita.bersagliValidi(partita.turno)) {
        auto it = partita.mondo.indice(n);
        if (!it) continue;
        const V2 T = palle[*it].p;
        for (int j = 0; j < 6; ++j) {
            const V2 P = buche[j].mira;
            double dtp = (P - T).len();
            V2 u = (P - T) / dtp;
            // For a pocket without the angolo flag, the target's path must make at least about 20
            // degrees with the x axis; a flatter approach is dropped.
            if (!buche[j].angolo && !(std::fabs(u.y) >= 0.35)) continue;
            // Centre of the cue ball at contact: two radii behind the target, on the line from the
            // pocket.
            V2 G = T - u * (2 * R);
            V2 B = G - K;
            double dcg = B.len();
            if (!(dcg > 0.0001)) continue;
            // Rounding can push the cosine slightly past 1, where acos gives not-a-number, hence
            // the clamp.
            double theta = std::acos(std::min(std::max(u.dot(B / dcg), -1.0), 1.0));
            if (!(theta < 1.35)) continue;
            if (!libero(palle, K, G, {0, n}) || !libero(palle, T, P, {0, n})) continue;
            // Speed that rolling friction uses up over the distance to the pocket, raised by 60%
            // and a fixed 0.5 so the ball arrives with some pace left.
            double vo = 1.6 * std::sqrt(2 * Costanti::muRotola * Costanti::g * dtp) + 0.5;
            double ct = std::cos(theta);
            // In a cut the target receives only the cosine part of the speed, so the cue ball
            // needs more. The floor of 0.25 limits that increase to four times.
            double vc = std::sqrt(2 * Costanti::muRotola * Costanti::g * dcg) + vo / std::max(ct, 0.25);
            double forza = std::min(vc / Costanti::velMax + 0.05, 1.0);
            // Short and straight pots score highest. With both distances at 0.5, a straight shot
            // scores 1 / 2.15 = 0.47 and a 60-degree cut about 0.12.
            double punteggio = ct * ct / (1.3 * dtp + dcg + 1);
            lista.push_back({Colpo{B.angolo(), forza, 0, 0, j, std::nullopt}, punteggio});
        }
    }
    return lista;
}

// Checks that a ball can travel from S to E without touching another, by measuring each ball's
// distance from the nearest point of the segment. Pocketed balls and those in ignora do not count.
bool libero(const std::vector<Palla>& palle, V2 S, V2 E, std::initializer_list<int> ignora) {
    const V2 SE = E - S;
    // The floor avoids a division by zero when both ends coincide.
    const double L2 = std::max(SE.len2(), 1e-12);
    for (const Palla& b : palle) {
        if (b.inBuca || contiene(ignora, b.numero)) continue;
        double t = std::min(std::max(SE.dot(b.p - S) / L2, 0.0), 1.0);
        V2 Q = S + SE * t;
        // Two percent less than two radii, so a ball that would barely be grazed does not block
        // the path.
        if ((Q - b.p).len() < 2 * R * 0.98) return false;
    }
    return true;
}

// Plays the shot on its own copy and turns the outcome into a score. A shot that keeps the turn
// earns a flat 10, or, with position play, a score based on the two best pots it leaves: 0.5 and
// 0.3 give 20 + 3 + 10 = 33.
double valuta(Partita copia, const Colpo& colpo, bool cercaPosizione) {
    const int tiratore = copia.turno;
    copia.bucaChiamata = colpo.buca;
    Risultato r = gioca(copia, colpo.direzione, colpo.forza, colpo.lato, colpo.alto);
    switch (r.tipo) {
        case Risultato::Tipo::fallo:
            return -50;
        case Risultato::Tipo::vince:
            return r.vincitore == tiratore ? 1000 : -1000;
        case Risultato::Tipo::cambio:
            return -1;
        case Risultato::Tipo::continua:
            break;
    }
    if (!cercaPosizione) return 10;
    auto dopo = candidati(copia);
    if (!dopo.empty()) {
        double s1 = -std::numeric_limits<double>::infinity(), s2 = -std::numeric_limits<double>::infinity();
        for (auto& k : dopo) {
            if (k.punteggio > s1) {
                s2 = s1;
                s1 = k.punteggio;
            } else if (k.punteggio > s2) {
                s2 = k.punteggio;
            }
        }
        // With a single pot left s2 is still minus infinity and would ruin the sum, so it counts
        // as 0.
        if (dopo.size() < 2) s2 = 0;
        return 40 * s1 + 10 * s2 + 10;
    }
    return copia.palleDi(tiratore).empty() ? 10 : 6;
}

Colpo scegli(Partita partita, const Bravura& bravura, Generatore& casuale) {
    return scegliCon(std::move(partita), bravura, casuale, Controllo{});
}

std::optional<Colpo> scegli(Partita partita, const Bravura& bravura, Generatore& casuale, std::stop_token stop) {
    // The search draws from a copy of the generator, written back only when a shot is returned. A
    // cancelled search therefore leaves the caller's random sequence as it was.
    Generatore proprio = casuale;
    try {
        Colpo c = scegliCon(std::move(partita), bravura, proprio, Controllo{&stop});
        // Catches a stop that arrives after the last check inside the search, so its result is
        // dropped as well.
        if (stop.stop_requested()) return std::nullopt;
        casuale = proprio;
        return c;
    } catch (const Annullata&) {
        return std::nullopt;
    }
}

V2 scegliPosizione(const Partita& partita, Generatore& casuale) {
    return scegliPosizioneCon(partita, casuale, Controllo{});
}

std::optional<Candidato> ricerca(const Partita& partita) { return ricercaCon(partita, Controllo{}); }

Colpo difesa(const Partita& partita) { return difesaCon(partita, Controllo{}); }

// Last resort: a medium-strength shot at the centre of the nearest valid target, with no check for
// balls in between. If no target is on the table it aims at the foot spot.
Colpo colpoDiSalvezza(const Partita& partita) {
    auto iBianca = partita.mondo.indice(0);
    if (!iBianca) return Colpo{0, 0.3, 0, 0, std::nullopt, std::nullopt};
    const V2 K = partita.mondo.palle[*iBianca].p;
    std::optional<V2> mira;
    double dMin = 0;
    for (int n : partita.bersagliValidi(partita.turno)) {
        auto it = partita.mondo.indice(n);
        if (!it) continue;
        V2 T = partita.mondo.palle[*it].p;
        double d = (T - K).len();
        if (!mira || d < dMin) {
            mira = T;
            dMin = d;
        }
    }
    V2 punto = mira.value_or(Tavolo::puntoPiede());
    return Colpo{(punto - K).angolo(), 0.45, 0, 0, std::nullopt, std::nullopt};
}

}  // namespace Computer
