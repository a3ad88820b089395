// The computer's skill and shot, its candidate pots (ghost ball, middle-pocket angle,
// cut limit, free paths, strength and score), and the scoring of a shot by simulation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "aiuto.h"

namespace {

using aiuto::biancaDietro;
using Costanti::R;

/// A match in play (after the break, no ball in hand) on a hand-built table.
Partita tavolo(Specialita s, std::vector<Palla> palle) {
    Partita p(1, s);
    p.mondo = Mondo(std::move(palle));
    p.spaccata = false;
    p.soloZonaTesta = false;
    p.pallaInMano = false;
    return p;
}

std::vector<Computer::Candidato> perBuca(const std::vector<Computer::Candidato>& lista, int buca) {
    std::vector<Computer::Candidato> v;
    for (auto& c : lista)
        if (c.colpo.buca == buca) v.push_back(c);
    return v;
}

TEST(Bravura, valoriPerLivello) {
    struct Caso {
        double livello;
        int candidati;
        bool posizione, difesa;
        double mira, forza;
    };
    const Caso casi[] = {
        {0, 4, false, false, 1.66, 0.14},          {0.25, 9, false, false, 1.1296, 0.11},
        {0.3, 10, false, false, 1.0311, 0.104},    {0.5, 14, true, false, 0.6663, 0.08},
        {0.75, 19, true, true, 0.2897, 0.05},      {1, 24, true, true, 0.06, 0.02},
        {-3, 4, false, false, 1.66, 0.14},         {7, 24, true, true, 0.06, 0.02},
        {std::nan(""), 24, true, true, 0.06, 0.02}, {0.999, 23, true, true, 0.0601, 0.02012},
        {0.30000001, 10, true, false, 1.0311, 0.104}, {0.50000001, 14, true, true, 0.6663, 0.08},
    };
    for (const auto& c : casi) {
        Bravura b(c.livello);
        EXPECT_EQ(b.candidati, c.candidati) << c.livello;
        EXPECT_EQ(b.cercaPosizione, c.posizione) << c.livello;
        EXPECT_EQ(b.difesa, c.difesa) << c.livello;
        EXPECT_NEAR(b.erroreMira, c.mira, 1e-4) << c.livello;
        EXPECT_NEAR(b.erroreForza, c.forza, 1e-4) << c.livello;
    }
    EXPECT_EQ(Bravura(1).erroreMira, 0.06);
    EXPECT_EQ(Bravura(0).erroreMira, 1.6 + 0.06);
}

TEST(Colpo, uguaglianza) {
    Colpo a{0.5, 0.4, 0, -0.1, 2, std::nullopt};
    Colpo b = a;
    EXPECT_EQ(a, b);
    b.buca.reset();
    EXPECT_NE(a, b);
    Colpo c = a;
    c.posizioneBianca = V2{0, 0};
    EXPECT_NE(a, c);
    EXPECT_EQ(Colpo{}.posizioneBianca, std::nullopt);
    c = a;
    c.alto = -0.2;
    EXPECT_NE(a, c);
}

TEST(Candidati, nessunaBiancaONessunBersaglio) {
    Partita senzaBianca = tavolo(Specialita::palla8, {Palla(3, {0, 0})});
    EXPECT_TRUE(Computer::candidati(senzaBianca).empty());
    Palla nove(9, {0.3, 0.1});
    nove.inBuca = true;
    Partita vuota = tavolo(Specialita::palla9, {Palla(0, {0, 0}), nove});
    EXPECT_TRUE(Computer::candidati(vuota).empty());
}

TEST(Candidati, tiroDrittoNumeri) {
    // The object ball 0.5 from pocket 2's aim point, the cue ball 0.3 behind the ghost.
    const V2 P = Tavolo::buche()[2].mira;
    const V2 u{0.6, 0.8};
    const V2 T = P - u * 0.5;
    const V2 K = T - u * (2 * R + 0.3);
    Partita p = tavolo(Specialita::palla9, {Palla(0, K), Palla(1, T)});
    auto lista = perBuca(Computer::candidati(p), 2);
    ASSERT_EQ(lista.size(), 1u);
    const Colpo& c = lista[0].colpo;
    const double vo = 1.6 * std::sqrt(2 * 0.011 * 9.81 * 0.5) + 0.5;
    const double vc = std::sqrt(2 * 0.011 * 9.81 * 0.3) + vo;
    EXPECT_NEAR(c.forza, vc / 9 + 0.05, 1e-9);
    EXPECT_NEAR(c.forza, 0.19222, 1e-5);
    EXPECT_NEAR(lista[0].punteggio, 1 / (1.3 * 0.5 + 0.3 + 1), 1e-9);
    EXPECT_NEAR(c.direzione, std::atan2(0.8, 0.6), 1e-9);
    EXPECT_EQ(c.lato, 0);
    EXPECT_EQ(c.alto, 0);
    EXPECT_EQ(c.posizioneBianca, std::nullopt);
}

TEST(Candidati, ordineBersagliPoiBuche) {
    // Two targets far apart: the list is the first target's pockets, then the second's,
    // each in pocket order.
    const V2 K{0, 0};
    Partita entrambi = tavolo(Specialita::palla8, {Palla(0, K), Palla(6, {-0.5, 0.25}), Palla(8, {0.8, -0.4}),
                                                   Palla(12, {0.5, 0.25})});
    Partita sei = tavolo(Specialita::palla8, {Palla(0, K), Palla(6, {-0.5, 0.25}), Palla(8, {0.8, -0.4})});
    Partita dodici = tavolo(Specialita::palla8, {Palla(0, K), Palla(8, {0.8, -0.4}), Palla(12, {0.5, 0.25})});
    auto tutti = Computer::candidati(entrambi);
    auto a = Computer::candidati(sei), b = Computer::candidati(dodici);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    ASSERT_EQ(tutti.size(), a.size() + b.size());
    for (size_t i = 0; i < tutti.size(); ++i) {
        const auto& atteso = i < a.size() ? a[i] : b[i - a.size()];
        EXPECT_EQ(tutti[i].colpo, atteso.colpo) << i;
        EXPECT_EQ(tutti[i].punteggio, atteso.punteggio) << i;
    }
    for (size_t i = 1; i < a.size(); ++i) EXPECT_LT(*a[i - 1].colpo.buca, *a[i].colpo.buca);
}

// The unit vector from T to P exactly as the candidate generation computes it.
V2 versoBuca(V2 T, V2 P) { return (P - T) / (P - T).len(); }

TEST(Candidati, bucaCentraleDa035) {
    // Nudge the object ball by single ulps until the direction to pocket 1 has a y
    // component of exactly 0.35, and of the next number below.
    const V2 P = Tavolo::buche()[1].mira;
    const V2 base = P - V2{std::sqrt(1 - 0.35 * 0.35), 0.35} * 0.5;
    const double sotto = std::nextafter(0.35, 0.0);
    std::optional<V2> esatto, appenaSotto;
    for (int i = -64; i <= 64 && !(esatto && appenaSotto); ++i) {
        for (int j = -64; j <= 64; ++j) {
            V2 T = base;
            for (int k = 0; k < std::abs(i); ++k) T.x = std::nextafter(T.x, i > 0 ? 1.0 : -1.0);
            for (int k = 0; k < std::abs(j); ++k) T.y = std::nextafter(T.y, j > 0 ? 1.0 : -1.0);
            double uy = versoBuca(T, P).y;
            if (uy == 0.35 && !esatto) esatto = T;
            if (uy == sotto && !appenaSotto) appenaSotto = T;
        }
    }
    ASSERT_TRUE(esatto && appenaSotto);
    auto prova = [&](V2 T) {
        V2 u = versoBuca(T, P);
        Partita p = tavolo(Specialita::palla9, {Palla(0, T - u * 0.4), Palla(1, T)});
        return perBuca(Computer::candidati(p), 1).size();
    };
    EXPECT_EQ(prova(*esatto), 1u);
    EXPECT_EQ(prova(*appenaSotto), 0u);
    // Corner pockets are tried at any angle.
    const V2 T{0.5, 0.47};
    V2 u = versoBuca(T, Tavolo::buche()[2].mira);
    EXPECT_LT(std::fabs(u.y), 0.35);
    Partita p = tavolo(Specialita::palla9, {Palla(0, T - u * 0.3), Palla(1, T)});
    EXPECT_EQ(perBuca(Computer::candidati(p), 2).size(), 1u);
}

TEST(Candidati, taglioFinoA135Escluso) {
    // Nudge the cue ball until the cut angle is exactly 1.35 rad, and just below.
    const V2 T{0.4, 0.1};
    const V2 P = Tavolo::buche()[2].mira;
    const V2 u = versoBuca(T, P);
    const V2 G = T - u * (2 * R);
    auto taglio = [&](V2 K) {
        V2 B = G - K;
        double dcg = B.len();
        return std::acos(std::min(std::max(u.dot(B / dcg), -1.0), 1.0));
    };
    const V2 base = G - V2::dir(u.angolo() + 1.35) * 0.3;
    const double sotto = std::nextafter(1.35, 0.0);
    std::optional<V2> esatto, appenaSotto;
    for (int i = -64; i <= 64; ++i) {
        for (int j = -64; j <= 64; ++j) {
            V2 K = base;
            for (int k = 0; k < std::abs(i); ++k) K.x = std::nextafter(K.x, i > 0 ? 1.0 : -1.0);
            for (int k = 0; k < std::abs(j); ++k) K.y = std::nextafter(K.y, j > 0 ? 1.0 : -1.0);
            double t = taglio(K);
            if (t == 1.35 && !esatto) esatto = K;
            if (t == sotto && !appenaSotto) appenaSotto = K;
        }
    }
    ASSERT_TRUE(esatto && appenaSotto);
    auto prova = [&](V2 K) {
        return perBuca(Computer::candidati(tavolo(Specialita::palla9, {Palla(0, K), Palla(1, T)})), 2).size();
    };
    EXPECT_EQ(prova(*esatto), 0u);
    EXPECT_EQ(prova(*appenaSotto), 1u);
}

TEST(Candidati, fantasmaSullaBianca) {
    const V2 T{0.4, 0.1};
    const V2 u = versoBuca(T, Tavolo::buche()[2].mira);
    const V2 G = T - u * (2 * R);
    for (V2 K : {G, G - u * 0.00009}) {
        Partita p = tavolo(Specialita::palla9, {Palla(0, K), Palla(1, T)});
        EXPECT_TRUE(perBuca(Computer::candidati(p), 2).empty());
    }
    Partita p = tavolo(Specialita::palla9, {Palla(0, G - u * 0.0002), Palla(1, T)});
    EXPECT_EQ(perBuca(Computer::candidati(p), 2).size(), 1u);
}

TEST(Candidati, forzaDelTaglioSottile) {
    // Beyond cos θ = 0.25 the cut no longer raises the strength.
    const V2 T{0.4, 0.1};
    const V2 u = versoBuca(T, Tavolo::buche()[2].mira);
    const V2 G = T - u * (2 * R);
    auto forza = [&](double angolo, V2 TT, V2 GG, V2 uu) {
        V2 K = GG - V2::dir(uu.angolo() + angolo) * 0.3;
        auto l = perBuca(Computer::candidati(tavolo(Specialita::palla9, {Palla(0, K), Palla(1, TT)})), 2);
        EXPECT_EQ(l.size(), 1u);
        return l.empty() ? 0.0 : l[0].colpo.forza;
    };
    const double a = forza(1.33, T, G, u), b = forza(1.34, T, G, u), dritto = forza(0, T, G, u);
    EXPECT_NEAR(a, b, 1e-12);
    EXPECT_GT(a, dritto);
    const double vo = 1.6 * std::sqrt(2 * 0.011 * 9.81 * (Tavolo::buche()[2].mira - T).len()) + 0.5;
    EXPECT_NEAR(a, (std::sqrt(2 * 0.011 * 9.81 * 0.3) + vo / 0.25) / 9 + 0.05, 1e-9);
    // Far beyond the table a thin cut would need more than full strength: it stays 1.
    const V2 lontano = Tavolo::buche()[2].mira - u * 5;
    EXPECT_EQ(forza(1.34, lontano, lontano - u * (2 * R), u), 1.0);
}

TEST(Candidati, punteggioPreferisceIlTiroFacile) {
    const V2 P = Tavolo::buche()[2].mira;
    auto punteggio = [&](double dtp, double dcg, double angolo) {
        V2 T = P - V2{0.6, 0.8} * dtp;
        V2 u = versoBuca(T, P);
        V2 K = T - u * (2 * R) - V2::dir(u.angolo() + angolo) * dcg;
        auto l = perBuca(Computer::candidati(tavolo(Specialita::palla9, {Palla(0, K), Palla(1, T)})), 2);
        EXPECT_EQ(l.size(), 1u);
        return l.empty() ? 0.0 : l[0].punteggio;
    };
    EXPECT_GT(punteggio(0.3, 0.3, 0), punteggio(0.3, 0.3, 0.5));
    EXPECT_GT(punteggio(0.3, 0.3, 0), punteggio(0.6, 0.3, 0));
    // The object ball's run weighs 1.3 times the cue ball's.
    EXPECT_GT(punteggio(0.3, 0.6, 0), punteggio(0.6, 0.3, 0));
    EXPECT_NEAR(punteggio(0.3, 0.3, 0.5), std::cos(0.5) * std::cos(0.5) / (1.3 * 0.3 + 0.3 + 1), 1e-9);
}

TEST(Libero, soglia2R098) {
    const V2 S{-0.5, 0}, E{0.5, 0};
    const double soglia = 2 * R * 0.98;
    EXPECT_TRUE(Computer::libero({Palla(3, {0, soglia})}, S, E, {}));
    EXPECT_FALSE(Computer::libero({Palla(3, {0, std::nextafter(soglia, 0.0)})}, S, E, {}));
    EXPECT_FALSE(Computer::libero({Palla(3, {0.2, -0.05})}, S, E, {}));
    // Beyond the ends the distance is to the end point.
    EXPECT_FALSE(Computer::libero({Palla(3, {0.55, 0})}, S, E, {}));
    EXPECT_TRUE(Computer::libero({Palla(3, {0.5 + soglia + 1e-9, 0})}, S, E, {}));
    EXPECT_TRUE(Computer::libero({Palla(3, {-0.6, 0.01})}, S, E, {}));
    // Ignored numbers and pocketed balls never block.
    Palla inBuca(4, {0, 0});
    inBuca.inBuca = true;
    EXPECT_TRUE(Computer::libero({inBuca, Palla(0, {0.1, 0}), Palla(7, {-0.1, 0})}, S, E, {0, 7}));
    EXPECT_FALSE(Computer::libero({Palla(0, {0.1, 0})}, S, E, {7}));
    // A segment of no length: the distance to its point.
    EXPECT_FALSE(Computer::libero({Palla(3, S + V2{0.01, 0.02})}, S, S, {}));
    EXPECT_TRUE(Computer::libero({Palla(3, S + V2{0.1, 0})}, S, S, {}));
}

TEST(Libero, iPercorsiDeiCandidati) {
    const V2 T{0.4, 0.1};
    const V2 P = Tavolo::buche()[2].mira;
    const V2 u = versoBuca(T, P);
    const V2 G = T - u * (2 * R);
    const V2 K = G - u * 0.4;
    auto conOstacolo = [&](V2 q) {
        return perBuca(Computer::candidati(tavolo(Specialita::palla8, {Palla(0, K), Palla(1, T), Palla(8, q)})), 2).size();
    };
    EXPECT_EQ(conOstacolo({-0.9, -0.4}), 1u);
    EXPECT_EQ(conOstacolo(K + (G - K) * 0.5), 0u);  // on the cue ball's path
    EXPECT_EQ(conOstacolo(T + (P - T) * 0.5), 0u);  // on the object ball's path
    EXPECT_EQ(conOstacolo(K + (G - K) * 0.5 + u.perp() * (2 * R * 0.98 + 1e-9)), 1u);
}

// A clean pot: ball `n` at T sent into pocket k by a drawn shot from 0.3 behind.
Colpo potPulito(const Partita& p, int k) {
    auto l = perBuca(Computer::candidati(p), k);
    EXPECT_FALSE(l.empty());
    Colpo c = l.empty() ? Colpo{} : l[0].colpo;
    c.alto = -0.45;
    return c;
}

Risultato giocaCopia(Partita copia, const Colpo& c, EsitoColpo* esito = nullptr) {
    copia.bucaChiamata = c.buca;
    copia.mondo.colpisci(c.direzione, c.forza, c.lato, c.alto);
    EsitoColpo e = copia.mondo.simulaTutto(20);
    if (esito) *esito = e;
    return copia.valuta(e);
}

const V2 kT{0.6, 0.25};

TEST(ValutaColpo, vittoriaESconfitta) {
    // Nine-ball: the 9 alone, potted cleanly.
    Partita nove = tavolo(Specialita::palla9, {Palla(0, biancaDietro(kT, 2, 0.3)), Palla(9, kT)});
    Colpo c = potPulito(nove, 2);
    ASSERT_EQ(giocaCopia(nove, c), Risultato::vince(0));
    EXPECT_EQ(Computer::valuta(nove, c, false), 1000);
    EXPECT_EQ(Computer::valuta(nove, c, true), 1000);
    const Partita prima = nove;
    Computer::valuta(nove, c, true);
    EXPECT_EQ(nove, prima);

    // Eight-ball on the black: the called pocket decides.
    Partita otto = tavolo(Specialita::palla8, {Palla(0, biancaDietro(kT, 2, 0.3)), Palla(8, kT), Palla(12, {-0.6, -0.3})});
    otto.gruppi = {Gruppo::piene, Gruppo::rigate};
    otto.turno = 0;
    Colpo nera = potPulito(otto, 2);
    EXPECT_EQ(Computer::valuta(otto, nera, false), 1000);
    nera.buca = 5;
    EXPECT_EQ(Computer::valuta(otto, nera, false), -1000);
    nera.buca.reset();
    EXPECT_EQ(Computer::valuta(otto, nera, true), 1000);
    // The shot's pocket replaces whatever pocket the match had called.
    otto.bucaChiamata = 4;
    nera.buca = 2;
    EXPECT_EQ(Computer::valuta(otto, nera, false), 1000);
}

TEST(ValutaColpo, falloAncheConPalleInBuca) {
    // Solids to play, the stripe potted first: a foul despite the pot.
    Partita p = tavolo(Specialita::palla8, {Palla(0, biancaDietro(kT, 2, 0.3)), Palla(12, kT), Palla(3, {-0.6, -0.3}),
                                            Palla(8, {-0.2, -0.3})});
    p.gruppi = {Gruppo::piene, Gruppo::rigate};
    p.turno = 0;
    // Aim at the 12 as if it were a target.
    Partita libera = p;
    libera.gruppi = {Gruppo::rigate, Gruppo::piene};
    Colpo c = potPulito(libera, 2);
    EsitoColpo e;
    ASSERT_EQ(giocaCopia(p, c, &e), Risultato::diFallo(Fallo::primaSbagliata));
    ASSERT_FALSE(e.imbucate.empty());
    EXPECT_EQ(Computer::valuta(p, c, false), -50);
    EXPECT_EQ(Computer::valuta(p, c, true), -50);
}

TEST(ValutaColpo, cambioSenzaBuca) {
    // The object ball driven straight into the long cushion between the pockets.
    const V2 T{0.4, Tavolo::my() - R - 0.12};
    Partita p = tavolo(Specialita::palla9, {Palla(0, T - V2{0, 2 * R + 0.3}), Palla(1, T), Palla(9, {-0.5, -0.3})});
    Colpo c{std::numbers::pi / 2, 0.3, 0, 0, std::nullopt, std::nullopt};
    ASSERT_EQ(giocaCopia(p, c), Risultato::cambio());
    EXPECT_EQ(Computer::valuta(p, c, false), -1);
    EXPECT_EQ(Computer::valuta(p, c, true), -1);
}

TEST(ValutaColpo, continuaConESenzaPosizione) {
    // Nine-ball: the 1 potted, the 9 left in the open.
    Partita p = tavolo(Specialita::palla9, {Palla(0, biancaDietro(kT, 2, 0.3)), Palla(1, kT), Palla(9, {-0.3, -0.1})});
    Colpo c = potPulito(p, 2);
    ASSERT_EQ(giocaCopia(p, c), Risultato::continua());
    EXPECT_EQ(Computer::valuta(p, c, false), 10);

    Partita dopo = p;
    dopo.bucaChiamata = c.buca;
    dopo.mondo.colpisci(c.direzione, c.forza, c.lato, c.alto);
    dopo.valuta(dopo.mondo.simulaTutto(20));
    auto lista = Computer::candidati(dopo);
    ASSERT_GE(lista.size(), 2u);
    std::vector<double> punti;
    for (auto& k : lista) punti.push_back(k.punteggio);
    std::sort(punti.rbegin(), punti.rend());
    EXPECT_EQ(Computer::valuta(p, c, true), 40 * punti[0] + 10 * punti[1] + 10);
}

TEST(ValutaColpo, continuaConUnSoloCandidato) {
    // After the pot the 9, near corner 0, can only be cut into that corner: 40·s1 + 10.
    Partita p = tavolo(Specialita::palla9, {Palla(0, biancaDietro(kT, 2, 0.3)), Palla(1, kT), Palla(9, {-0.85, 0.35})});
    Colpo c = potPulito(p, 2);
    ASSERT_EQ(giocaCopia(p, c), Risultato::continua());
    Partita dopo = p;
    dopo.mondo.colpisci(c.direzione, c.forza, c.lato, c.alto);
    dopo.valuta(dopo.mondo.simulaTutto(20));
    auto lista = Computer::candidati(dopo);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(Computer::valuta(p, c, true), 40 * lista[0].punteggio + 10);
}

TEST(ValutaColpo, continuaSenzaCandidati) {
    // A ball frozen against the middle of the foot cushion cannot be cut into any
    // pocket from the left half of the table.
    const V2 bloccata{Tavolo::mx() - R, 0};
    const V2 T{-0.6, 0.25};
    // Nine-ball: no groups, so no candidate left scores 10.
    Partita nove = tavolo(Specialita::palla9, {Palla(0, biancaDietro(T, 0, 0.3)), Palla(1, T), Palla(9, bloccata)});
    Colpo c = potPulito(nove, 0);
    ASSERT_EQ(giocaCopia(nove, c), Risultato::continua());
    EXPECT_EQ(Computer::valuta(nove, c, true), 10);

    // Eight-ball, solids: another solid left without a pot scores 6.
    Partita piene = tavolo(Specialita::palla8, {Palla(0, biancaDietro(T, 0, 0.3)), Palla(1, T), Palla(2, bloccata),
                                                Palla(8, {0.3, -0.3}), Palla(10, {0.3, 0.3})});
    piene.gruppi = {Gruppo::piene, Gruppo::rigate};
    piene.turno = 0;
    c = potPulito(piene, 0);
    ASSERT_EQ(giocaCopia(piene, c), Risultato::continua());
    EXPECT_EQ(Computer::valuta(piene, c, true), 6);
    EXPECT_EQ(Computer::valuta(piene, c, false), 10);

    // The last solid potted with the 8 out of reach: the group is cleared, 10.
    Partita ultima = tavolo(Specialita::palla8, {Palla(0, biancaDietro(T, 0, 0.3)), Palla(1, T), Palla(8, bloccata),
                                                 Palla(10, {0.3, 0.3})});
    ultima.gruppi = {Gruppo::piene, Gruppo::rigate};
    ultima.turno = 0;
    c = potPulito(ultima, 0);
    ASSERT_EQ(giocaCopia(ultima, c), Risultato::continua());
    EXPECT_EQ(Computer::valuta(ultima, c, true), 10);
}

}  // namespace
