#pragma once
// Small helpers shared by the engine tests: hand-built balls, worlds, matches and shot
// outcomes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

#include "Computer.h"
#include "Mondo.h"
#include "Partita.h"
#include "Tavolo.h"

namespace aiuto {

using Costanti::R;

inline Palla palla(int n, V2 p, V2 v = {}, V2 w = {}, double wz = 0) {
    Palla b(n, p);
    b.v = v;
    b.w = w;
    b.wz = wz;
    return b;
}

/// A ball rolling without sliding at velocity v.
inline Palla rotola(int n, V2 p, V2 v) { return palla(n, p, v, {-v.y / R, v.x / R}); }

inline const Palla& di(const Mondo& m, int numero) { return m.palle.at(*m.indice(numero)); }
inline Palla& di(Mondo& m, int numero) { return m.palle.at(*m.indice(numero)); }

/// Where the hand-built matches put an object ball: a loose grid around the centre of
/// the table, clear of both spots and of each other.
inline V2 postoLibero(int n) { return {-0.30 + 0.08 * (n % 8), n < 8 ? -0.25 : 0.25}; }

/// A match at a given stage with the cue ball and the listed object balls on the table.
inline Partita partita(Specialita s, std::initializer_list<int> numeri, bool spaccata = false) {
    Partita p(1, s);
    std::vector<Palla> palle{Palla(0, {-0.70, 0.30})};
    for (int n : numeri) palle.emplace_back(n, postoLibero(n));
    p.mondo = Mondo(std::move(palle));
    p.spaccata = spaccata;
    p.soloZonaTesta = spaccata;
    p.pallaInMano = spaccata;
    return p;
}

/// What a shot did, as the rules see it.
struct Tiro {
    std::optional<int> prima;
    std::vector<Imbucata> imbucate;
    std::vector<int> sponde;  // balls that met a cushion
    bool spondaDopoContatto = false;
};

/// Marks the pocketed balls as the physics would and judges the shot.
inline Risultato gioca(Partita& p, const Tiro& t) {
    EsitoColpo e;
    e.primaToccata = t.prima;
    e.imbucate = t.imbucate;
    for (int n : t.sponde) e.segnaSponda(n);
    e.spondaDopoContatto = t.spondaDopoContatto;
    for (const Imbucata& i : t.imbucate) {
        if (auto k = p.mondo.indice(i.palla)) {
            Palla& b = p.mondo.palle[*k];
            b.inBuca = true;
            b.v = {};
            b.w = {};
            b.wz = 0;
            b.p = Tavolo::buche()[i.buca].centro;
        }
    }
    return p.valuta(e);
}

/// The direction and point of a straight shot that sends ball `T` into pocket `k`
/// from `distanza` behind it.
inline V2 biancaDietro(V2 T, int k, double distanza) {
    V2 u = (Tavolo::buche()[k].mira - T).norm();
    return T - u * (2 * R + distanza);
}

}  // namespace aiuto
