/*
 * Builds racks, strikes the cue ball and simulates the table in fixed steps of 0.001 seconds. A
 * rack is a shuffled deck laid on computed places, with the cue ball added in front. colpisci sets
 * the cue ball's velocity and spin and restarts the clock; avanza and simulaTutto then repeat
 * passo until the balls rest or time runs out. Each step moves the balls first, then resolves ball
 * contacts, then pockets and cushions, and adds what happened to the caller's EsitoColpo. A
 * pocketed ball stays in the list with inBuca set, and the step skips it.
 */
#include "Mondo.h"

#include <algorithm>
#include <cmath>

using Costanti::R;

// Keeps the list sorted and free of duplicates; the binary search in spondaToccata depends on that
// order.
void EsitoColpo::segnaSponda(int numero) {
    auto it = std::lower_bound(palleSpondaSpaccata.begin(), palleSpondaSpaccata.end(), numero);
    if (it == palleSpondaSpaccata.end() || *it != numero) palleSpondaSpaccata.insert(it, numero);
}

bool EsitoColpo::spondaToccata(int numero) const {
    return std::binary_search(palleSpondaSpaccata.begin(), palleSpondaSpaccata.end(), numero);
}

// Pocketed balls are found too, since only the number is compared.
std::optional<int> Mondo::indice(int n) const {
    for (size_t i = 0; i < palle.size(); ++i)
        if (palle[i].numero == n) return static_cast<int>(i);
    return std::nullopt;
}

// A table with no balls in play counts as at rest, which ends both simulation loops.
bool Mondo::tuttoFermo() const {
    for (const Palla& b : palle)
        if (!b.inBuca && !b.ferma()) return false;
    return true;
}

namespace {
constexpr double passoRastrelliera = 0.05735;  // 2R plus 0.0002 of gap

// Positions of the places of a rack whose rows hold the given numbers of balls,
// row by row, each row from the −y side to the +y side.
std::vector<V2> posti(std::initializer_list<int> righe) {
    const V2 piede = Tavolo::puntoPiede();
    std::vector<V2> p;
    int i = 0;
    for (int c : righe) {
        for (int j = 0; j < c; ++j) {
            // Rows are sin 60° of the spacing apart, so neighbours in adjacent rows are as far
            // apart as those within a row.
            double x = piede.x + i * passoRastrelliera * 0.8660254037844386;
            // Centres the row on the axis: three balls get y = −0.05735, 0 and 0.05735.
            double y = (j - (c - 1) / 2.0) * passoRastrelliera;
            p.push_back({x, y});
        }
        ++i;
    }
    return p;
}

// The cue ball goes in first, at index 0. numeri must hold at least as many entries as luoghi.
Mondo componi(const std::vector<V2>& luoghi, const std::vector<int>& numeri) {
    Mondo m;
    m.palle.reserve(luoghi.size() + 1);
    m.palle.emplace_back(0, Tavolo::puntoTesta());
    for (size_t k = 0; k < luoghi.size(); ++k) m.palle.emplace_back(numeri[k], luoghi[k]);
    return m;
}
}  // namespace

Mondo Mondo::rastrelliera(Generatore& casuale) {
    std::vector<int> mazzo{2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};
    mescola(mazzo, casuale);
    std::vector<int> numeri(15, 0);
    numeri[0] = 1;
    numeri[4] = 8;
    // Takes the first match in shuffled order and removes it, so no number is placed twice. A
    // match must exist, because the iterator is dereferenced unchecked; the deck holds six numbers
    // below 8 and seven above.
    auto prendi = [&](auto condizione) {
        auto it = std::find_if(mazzo.begin(), mazzo.end(), condizione);
        int n = *it;
        mazzo.erase(it);
        return n;
    };
    // Places 10 and 14 are the two ends of the last row, which thus get one ball from each group.
    // The remaining 11 numbers fill the other 11 places.
    numeri[10] = prendi([](int n) { return n < 8; });
    numeri[14] = prendi([](int n) { return n > 8; });
    size_t k = 0;
    for (int posto : {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13}) numeri[posto] = mazzo[k++];
    return componi(posti({1, 2, 3, 4, 5}), numeri);
}

Mondo Mondo::rombo(Generatore& casuale) {
    std::vector<int> mazzo{2, 3, 4, 5, 6, 7, 8};
    mescola(mazzo, casuale);
    std::vector<int> numeri(9, 0);
    numeri[0] = 1;
    // Place 4 is the middle of the row of three, the centre of the diamond.
    numeri[4] = 9;
    size_t k = 0;
    for (int posto : {1, 2, 3, 5, 6, 7, 8}) numeri[posto] = mazzo[k++];
    return componi(posti({1, 2, 3, 2, 1}), numeri);
}

namespace {
// −1..1; a value that is not a number strikes without spin.
double tra1(double x) { return std::isnan(x) ? 0.0 : std::min(std::max(x, -1.0), 1.0); }
}  // namespace

void Mondo::colpisci(double direzione, double forza, double lato, double alto) {
    auto i = indice(0);
    if (!i) return;
    Palla& b = palle[*i];
    tempo = 0;
    // Strength 1 gives speed 9; the range runs from 0.45 to 10.35. A strength that is not a number
    // fails the comparison and gets the top speed.
    double vel = forza < 1.15 ? std::max(forza, 0.05) * 9 : 10.35;
    V2 d{std::cos(direzione), std::sin(direzione)};
    b.v = d * vel;
    if (registraRumori) rumori.push_back({TipoRumore::stecca, vel / 9, {0, 0}});
    double a = tra1(alto) / 2;
    // The spin axis is perpendicular to the shot. At alto 0.8, a is 0.4 and the factor 1, exactly
    // the spin of natural rolling; 0 starts the ball sliding.
    b.w = V2{-std::sin(direzione), std::cos(direzione)} * (a * 2.5 * vel / R);
    double l = tra1(lato);
    b.wz = l * 0.5 * (-2.5) * vel / R;
}

std::optional<int> Mondo::bucaRaggiunta(V2 p) {
    const auto& t = Tavolo::geometria();
    double ax = std::fabs(p.x), ay = std::fabs(p.y);
    // A centre still inside the cushion lines is in no pocket. Beyond a line but away from the
    // mouths the result is also empty, and the cushion pass pushes the ball back.
    if (!(ax > t.mx || ay > t.my)) return std::nullopt;
    if (ay > t.my && ax < 0.066) return p.y > 0 ? 1 : 4;
    if (ax > t.mx - 0.088 && ay > t.my - 0.088) {
        if (p.x <= 0) return p.y > 0 ? 0 : 3;
        return p.y > 0 ? 2 : 5;
    }
    return std::nullopt;
}

int Mondo::bucaPiuVicina(V2 p) {
    const auto& buche = Tavolo::buche();
    int migliore = 0;
    double d = (buche[0].centro - p).len2();
    for (int k = 1; k < 6; ++k) {
        double dk = (buche[k].centro - p).len2();
        if (dk < d) {
            d = dk;
            migliore = k;
        }
    }
    return migliore;
}

void Mondo::passo(EsitoColpo& esito) {
    tempo += 0.001;
    if (palle.empty()) return;
    const size_t n = palle.size();

    // Motion: slide, roll, spin decay, position.
    for (Palla& b : palle) {
        if (b.inBuca) continue;
        if (b.v.x == 0 && b.v.y == 0 && b.w.x == 0 && b.w.y == 0 && b.wz == 0) {
            // A ball at rest: the same bits the full update below would produce.
            b.v = {0, 0};
            b.w = {0, 0};
            b.wz = 0;
            // Adding zero turns a −0 coordinate into +0, as the full update does.
            b.p = b.p + V2{0, 0};
            continue;
        }
        // Velocity of the ball's lowest point over the cloth; it is zero when the ball rolls
        // without sliding.
        V2 u{b.v.x - R * b.w.y, b.v.y + R * b.w.x};
        double ul = u.len();
        // One sliding step cuts the slip by 0.001962 + R * 0.171653… = 0.006867, so sliding only
        // above this value cannot overshoot and reverse the slip.
        if (ul > 0.006867000000000001) {
            V2 uh = u / ul;
            b.v = b.v - uh * 0.001962;
            b.w = {b.w.x - 0.17165354330708663 * uh.y, b.w.y + 0.17165354330708663 * uh.x};
        } else {
            // Removes the remaining slip at once: 2/7 of it comes from the velocity, the same
            // share as in a sliding step, and the spin is then set to match rolling.
            if (u.len2() > 0) b.v = b.v - u * (2.0 / 7.0);
            double s = b.v.len();
            if (s > 0.00010791)
                b.v = b.v * (s - 0.00010791) / s;
            else
                b.v = {0, 0};
            b.w = {-b.v.y / R, b.v.x / R};
        }
        // Exact zeros are needed for the rest test at the top of the loop.
        if (b.v.len2() < 1e-8 && b.w.len2() < 0.01) {
            b.v = {0, 0};
            b.w = {0, 0};
        }
        if (std::fabs(b.wz) > 0.03862204724409448)
            b.wz -= b.wz > 0 ? 0.03862204724409448 : -0.03862204724409448;
        else
            b.wz = 0;
        b.p = b.p + b.v * 0.001;
    }

    // Ball against ball. The pair test reads a packed copy of the positions, kept in
    // step with every correction, so the common case of distant balls stays cheap.
    constexpr size_t maxPacchetto = 32;
    double px[maxPacchetto], py[maxPacchetto];
    const bool pacchetto = n <= maxPacchetto;
    if (pacchetto)
        for (size_t k = 0; k < n; ++k) {
            // Moves pocketed balls out of reach, so the distance test rejects them without reading
            // the ball.
            px[k] = palle[k].inBuca ? 1e9 : palle[k].p.x;
            py[k] = palle[k].p.y;
        }
    for (size_t i = 0; i < n; ++i) {
        Palla& a = palle[i];
        if (a.inBuca) continue;
        for (size_t j = i + 1; j < n; ++j) {
            if (pacchetto) {
                double dx = px[j] - px[i], dy = py[j] - py[i];
                if (!(dx * dx + dy * dy < 0.0032661225)) continue;
            }
            Palla& b = palle[j];
            if (b.inBuca) continue;
            V2 d = b.p - a.p;
            double d2 = d.len2();
            // The bound is the squared ball diameter, 0.05715². Coincident centres are skipped
            // because they give no direction to divide out.
            if (!(d2 > 1e-14 && d2 < 0.0032661225)) continue;
            double dl = std::sqrt(d2);
            V2 nn = d / dl;
            // Each ball takes half the overlap: centres 0.05695 apart move 0.0001 each.
            double c = (0.05715 - dl) / 2;
            a.p = a.p - nn * c;
            b.p = b.p + nn * c;
            if (pacchetto) {
                // Later pairs in this step must test the corrected positions.
                px[i] = a.p.x;
                py[i] = a.p.y;
                px[j] = b.p.x;
                py[j] = b.p.y;
            }
            double vn = (a.v - b.v).dot(nn);
            // Balls already separating are only moved apart; they get no impulse and no event.
            if (vn <= 0) continue;
            // Equal masses with restitution 0.94: a head-on hit at speed 1 leaves 0.03 to the
            // striker and gives 0.97 to the other.
            double J = vn * 1.94 * 0.5;
            a.v = a.v - nn * J;
            b.v = b.v + nn * J;
            V2 t{-nn.y, nn.x};
            // Sliding speed between the surfaces in contact. The spins add because the touching
            // sides face opposite ways; the friction is capped at 0.035 of the impulse and leaves
            // the spins unchanged.
            double sl = (a.v - b.v).dot(t) + R * (a.wz + b.wz);
            double jt = std::min(std::max(0.05 * sl, -0.035 * J), 0.035 * J);
            a.v = a.v - t * jt;
            b.v = b.v + t * jt;
            esito.eventi.push_back(Evento::urtoPalle(a.numero, b.numero));
            if (registraRumori) rumori.push_back({TipoRumore::palle, vn, (a.p + b.p) / 2});
            if (!esito.primaToccata && (a.numero == 0 || b.numero == 0))
                esito.primaToccata = a.numero == 0 ? b.numero : a.numero;
        }
    }

    // Pockets, cushions, jaws, off the table.
    const auto& tav = Tavolo::geometria();
    const double mx = tav.mx, my = tav.my;
    // A centre farther than R from every cushion line can meet no cushion, jaw or
    // mouth; the margin keeps rounding on the safe side.
    const double liberoX = mx - R - 1e-9, liberoY = my - R - 1e-9;
    for (Palla& b : palle) {
        if (b.inBuca) continue;
        if (std::fabs(b.p.x) < liberoX && std::fabs(b.p.y) < liberoY) continue;
        bool contatto = false;

        if (std::fabs(b.p.x) > mx || std::fabs(b.p.y) > my) {
            // Pockets come before cushions, so a ball that drops is neither pushed back nor given
            // a cushion event.
            if (auto k = bucaRaggiunta(b.p)) {
                b.v = {0, 0};
                b.w = {0, 0};
                b.wz = 0;
                b.inBuca = true;
                esito.eventi.push_back(Evento::buca(b.numero, *k));
                if (registraRumori) rumori.push_back({TipoRumore::buca, 0.5, {0, 0}});
                esito.imbucate.push_back({b.numero, *k});
                continue;
            }
        }

        for (const Tavolo::Sponda& s : tav.sponde) {
            V2 e = s.b - s.a;
            V2 r = b.p - s.a;
            double tau = r.dot(e) / e.dot(e);
            if (!(tau >= 0 && tau <= 1)) continue;
            double d = r.dot(s.n);
            // The distance is signed, so a ball past the line is brought back as well.
            if (!(d < R)) continue;
            b.p = b.p + s.n * (R - d);
            double vn = b.v.dot(s.n);
            if (!(vn < 0)) continue;
            if (registraRumori) rumori.push_back({TipoRumore::sponda, -vn, b.p});
            V2 t{-s.n.y, s.n.x};
            double q = -vn;
            // Side spin acts in full from impact speed 0.6 and in proportion below: at 0.3 it has
            // half the effect.
            double sp = b.wz * 0.01571625 * q / std::max(0.6, q);
            // Harder impacts lose more speed along the cushion, up to 18% from speed 2. At impact
            // speed 1 the ball keeps 91% along it and rebounds at 0.76.
            double ts = (1 - 0.18 * std::min(q / 2, 1.0)) * (b.v.dot(t) + sp);
            b.v = s.n * (0.76 * q) + t * ts;
            b.wz = b.wz * 0.55;
            b.w = b.w * 0.6;
            contatto = true;
        }

        for (const V2& q : tav.punte) {
            V2 r = b.p - q;
            double r2 = r.len2();
            if (!(r2 > 1e-14 && r2 < 0.000816530625)) continue;
            V2 m = r / r.len();
            b.p = q + m * R;
            double vn = b.v.dot(m);
            if (vn < 0) {
                // Reverses the normal speed and keeps 0.76 of it, as the cushions do.
                b.v = b.v - m * (1.76 * vn);
                contatto = true;
            }
        }

        // A ball this far out is listed as pocketed in the nearest pocket, but without a pocket
        // event.
        if (std::fabs(b.p.x) > mx + 0.2 || std::fabs(b.p.y) > my + 0.2) {
            esito.imbucate.push_back({b.numero, bucaPiuVicina(b.p)});
            b.inBuca = true;
        }

        // Gives one event per ball and step, however many cushions it touched. Ball contacts were
        // resolved earlier, so a cushion met in the same step as the first contact counts as after
        // it.
        if (contatto) {
            esito.eventi.push_back(Evento::sponda(b.numero));
            if (esito.primaToccata) esito.spondaDopoContatto = true;
            esito.segnaSponda(b.numero);
        }
    }
}

bool Mondo::avanza(double secondi, EsitoColpo& esito) {
    // Steps are whole, so the clock can pass the end by less than one step: 0.0165 seconds from
    // zero takes 17.
    const double fine = tempo + secondi;
    while (tempo < fine) {
        if (tuttoFermo()) return true;
        passo(esito);
    }
    return tuttoFermo();
}

EsitoColpo Mondo::simulaTutto(double massimo) {
    EsitoColpo esito;
    for (;;) {
        // The limit is compared with the clock that colpisci resets, not with time since this
        // call. Balls still moving at the limit are stopped where they are.
        if (tuttoFermo() || tempo >= massimo) {
            for (Palla& b : palle) {
                if (b.inBuca) continue;
                b.v = {0, 0};
                b.w = {0, 0};
                b.wz = 0;
            }
            break;
        }
        passo(esito);
    }
    esito.durata = tempo;
    return esito;
}
