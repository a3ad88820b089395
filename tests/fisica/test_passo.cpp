// The 1 ms physics step and its drivers: sliding and rolling, spin decay, ball
// collisions with throw, cushions, jaws, pockets, the order of the records, avanza
// and simulaTutto, and the pocket queries.
#include <gtest/gtest.h>

#include <cmath>

#include "aiuto.h"

namespace {

using aiuto::palla;
using aiuto::rotola;
using Costanti::R;

// The same ball alone in the middle of the table after one step: its velocity and
// spins once the motion phase has run, with nothing else acting on it.
Palla soloMoto(Palla b) {
    b.p = {0, 0};
    Mondo m({b});
    EsitoColpo e;
    m.passo(e);
    return m.palle[0];
}

TEST(Passo, primoPassoDiUnaPallaColpitaA9) {
    Mondo m({Palla(0, {-0.5, 0})});
    m.colpisci(0, 1, 0, 0);
    EsitoColpo e;
    m.passo(e);
    const Palla& b = m.palle[0];
    EXPECT_EQ(m.tempo, 0.001);
    EXPECT_EQ(b.v, (V2{9 - 0.001962, 0}));
    EXPECT_EQ(b.w, (V2{0, 0.17165354330708663}));
    EXPECT_EQ(b.p, (V2{-0.5 + (9 - 0.001962) * 0.001, 0}));
    EXPECT_EQ(e, EsitoColpo());
}

TEST(Passo, scivolaPoiRotola) {
    Mondo m({Palla(0, {-0.6, 0})});
    m.colpisci(0, 0.1, 0, 0);  // 0.9 m/s, no spin
    EsitoColpo e;
    int scivolate = 0;
    for (;;) {
        Palla prima = m.palle[0];
        double u = prima.v.x - R * prima.w.y;
        m.passo(e);
        const Palla& b = m.palle[0];
        if (u > 0.006867000000000001) {
            ++scivolate;
            EXPECT_EQ(b.v.x, prima.v.x - 0.001962);
            EXPECT_EQ(b.w.y, prima.w.y + 0.17165354330708663);
            continue;
        }
        // The remaining slide is removed at once and the ball rolls.
        EXPECT_NEAR(b.v.x, R * b.w.y, 1e-15);
        EXPECT_EQ(b.w, (V2{-b.v.y / R, b.v.x / R}));
        EXPECT_NEAR(b.v.x, 0.9 * 5 / 7, 1e-3);
        break;
    }
    EXPECT_EQ(scivolate, 131);
    for (int i = 0; i < 50; ++i) {
        double prima = m.palle[0].v.x;
        m.passo(e);
        EXPECT_NEAR(prima - m.palle[0].v.x, 0.00010791, 1e-15);
    }
    EXPECT_EQ(m.palle[0].v.y, 0);
}

TEST(Passo, rotolamentoLentissimoSiFerma) {
    for (double vel : {0.0001, 0.00010791, 0.00015}) {
        Mondo m({rotola(3, {0.1, 0.1}, {vel, 0})});
        EsitoColpo e;
        m.passo(e);
        EXPECT_EQ(m.palle[0].v, (V2{0, 0})) << vel;
        EXPECT_EQ(m.palle[0].w, (V2{0, 0})) << vel;
        EXPECT_EQ(m.palle[0].p, (V2{0.1, 0.1})) << vel;
        EXPECT_TRUE(m.palle[0].ferma());
    }
    // A slow ball with a little backspin: the slide leaves 0.000038 m/s and 0.028 rad/s,
    // which the rest snap clears.
    Mondo scivola({palla(3, {0.1, 0.1}, {0.002, 0}, {0, -0.2})});
    EsitoColpo f;
    scivola.passo(f);
    EXPECT_EQ(scivola.palle[0].v, (V2{0, 0}));
    EXPECT_EQ(scivola.palle[0].w, (V2{0, 0}));
    EXPECT_EQ(scivola.palle[0].p, (V2{0.1, 0.1}));
    // Just above the snap the ball keeps rolling.
    Mondo m({rotola(3, {0.1, 0.1}, {0.00025, 0})});
    EsitoColpo e;
    m.passo(e);
    EXPECT_GT(m.palle[0].v.x, 0);
}

TEST(Passo, decadimentoDelloSpinLaterale) {
    struct Caso {
        double wz, dopo;
    };
    const Caso casi[] = {
        {0.03, 0},
        {0.03862204724409448, 0},
        {-0.03, 0},
        {1.0, 1.0 - 0.03862204724409448},
        {-1.0, -1.0 + 0.03862204724409448},
    };
    for (const auto& c : casi) {
        Mondo m({palla(4, {0.2, -0.1}, {}, {}, c.wz)});
        EsitoColpo e;
        m.passo(e);
        EXPECT_EQ(m.palle[0].wz, c.dopo) << c.wz;
    }
}

TEST(Passo, duePalleSovrappostePerFermeSiSeparanoSenzaRegistrare) {
    Mondo m({Palla(0, {0, 0}), Palla(1, {0.05, 0})});
    m.registraRumori = true;
    EsitoColpo e;
    m.passo(e);
    const double c = (0.05715 - 0.05) / 2;
    EXPECT_EQ(m.palle[0].p, (V2{-c, 0}));
    EXPECT_EQ(m.palle[1].p, (V2{0.05 + c, 0}));
    EXPECT_NEAR(c, 0.003575, 1e-15);
    EXPECT_NEAR(m.palle[1].p.x - m.palle[0].p.x, 0.05715, 1e-15);
    EXPECT_TRUE(e.eventi.empty());
    EXPECT_FALSE(e.primaToccata);
    EXPECT_TRUE(m.rumori.empty());
}

TEST(Passo, centriCoincidentiNonSiToccano) {
    Mondo m({Palla(2, {0.1, 0.1}), Palla(3, {0.1, 0.1})});
    EsitoColpo e;
    m.passo(e);
    EXPECT_EQ(m.palle[0].p, m.palle[1].p);
    EXPECT_TRUE(e.eventi.empty());
}

TEST(Passo, urtoFrontale) {
    // Closing at about 1 m/s: the striker keeps 3 %, the other ball takes 97 %.
    for (bool biancaPrima : {true, false}) {
        Palla bianca = rotola(0, {0, 0}, {1, 0});
        Palla cinque(5, {0.0571, 0});
        Mondo m(biancaPrima ? std::vector<Palla>{bianca, cinque} : std::vector<Palla>{cinque, bianca});
        m.registraRumori = true;
        EsitoColpo e;
        m.passo(e);
        const double vn = soloMoto(bianca).v.x;
        const double J = vn * 1.94 * 0.5;
        const Palla& b = aiuto::di(m, 0);
        const Palla& o = aiuto::di(m, 5);
        if (biancaPrima) {
            EXPECT_EQ(b.v, (V2{vn - J, 0}));
            EXPECT_EQ(o.v, (V2{J, 0}));
        }
        EXPECT_NEAR(b.v.x, 0.03, 1e-3);
        EXPECT_NEAR(o.v.x, 0.97, 1e-3);
        EXPECT_NEAR(o.p.x - b.p.x, 0.05715, 1e-15);
        ASSERT_EQ(e.eventi.size(), 1u);
        EXPECT_EQ(e.eventi[0], biancaPrima ? Evento::urtoPalle(0, 5) : Evento::urtoPalle(5, 0));
        EXPECT_EQ(e.primaToccata, 5);
        ASSERT_EQ(m.rumori.size(), 1u);
        EXPECT_EQ(m.rumori[0].tipo, TipoRumore::palle);
        EXPECT_NEAR(m.rumori[0].forza, 1, 2e-4);
        EXPECT_EQ(m.rumori[0].punto, (b.p + o.p) / 2);
    }
}

TEST(Passo, gettoDelloSpinLimitato) {
    // A cut: the object ball leaves off the line of centres by the throw, at most
    // 0.035 of the normal impulse; strong side spin reaches that bound.
    struct Getto {
        double laterale, J;
    };
    auto urta = [](double wz) {
        Palla bianca = palla(0, {0, 0}, {1, 0}, {}, wz);
        Mondo m({bianca, Palla(3, {0.05, 0.02})});
        m.registraRumori = true;
        EsitoColpo e;
        m.passo(e);
        const Palla& b = m.palle[0];
        const Palla& o = m.palle[1];
        // Spins are not changed by the collision.
        Palla libera = soloMoto(bianca);
        EXPECT_EQ(b.wz, libera.wz);
        EXPECT_EQ(b.w, libera.w);
        EXPECT_EQ(o.wz, 0);
        V2 n = (o.p - b.p).norm();
        V2 t{-n.y, n.x};
        return Getto{o.v.dot(t), m.rumori.at(0).forza * 1.94 * 0.5};
    };
    Getto forte = urta(300), contro = urta(-300), senza = urta(0);
    EXPECT_NEAR(forte.laterale, 0.035 * forte.J, 1e-12);
    EXPECT_NEAR(contro.laterale, -0.035 * contro.J, 1e-12);
    EXPECT_LT(std::fabs(senza.laterale), 0.035 * senza.J);
    EXPECT_GT(std::fabs(senza.laterale), 0.001);
}

TEST(Passo, primaToccataSoloDallaBiancaChiudendo) {
    EsitoColpo e;
    // Two object balls meet: no first contact.
    Mondo m({Palla(0, {-0.5, -0.3}), rotola(3, {0, 0}, {1, 0}), Palla(4, {0.0571, 0})});
    m.passo(e);
    EXPECT_EQ(e.eventi.size(), 1u);
    EXPECT_FALSE(e.primaToccata);
    // The cue ball overlapping a ball but moving away from it: nothing recorded.
    m = Mondo({rotola(0, {0.3, -0.3}, {-1, 0}), Palla(9, {0.3571, -0.3})});
    m.passo(e);
    EXPECT_EQ(e.eventi.size(), 1u);
    EXPECT_FALSE(e.primaToccata);
    // The cue ball closing on the 6, listed after it: the 6 is the first contact.
    m = Mondo({Palla(6, {0.0571, 0}), rotola(0, {0, 0}, {1, 0})});
    m.passo(e);
    EXPECT_EQ(e.primaToccata, 6);
    // A later contact never replaces it.
    m = Mondo({rotola(0, {0, 0}, {1, 0}), Palla(2, {0.0571, 0})});
    m.passo(e);
    EXPECT_EQ(e.primaToccata, 6);
    EXPECT_EQ(e.eventi.back(), Evento::urtoPalle(0, 2));
}

TEST(Passo, spondaCorta) {
    // Cushion 5 (the foot cushion, normal −x) at about 1 m/s into it.
    const double mx = Tavolo::mx();
    for (double wz : {0.0, 10.0, -10.0}) {
        Palla b = rotola(4, {mx - R + 0.0004, 0.1}, {1, 0.5});
        b.wz = wz;
        Mondo m({b});
        m.registraRumori = true;
        EsitoColpo e;
        e.primaToccata = 1;
        m.passo(e);
        const Palla libera = soloMoto(b);
        const double q = libera.v.x;
        const double sp = libera.wz * 0.01571625 * q / std::max(0.6, q);
        const Palla& d = m.palle[0];
        EXPECT_NEAR(d.p.x, mx - R, 1e-15);
        EXPECT_EQ(d.v.x, -(0.76 * q)) << wz;
        EXPECT_NEAR(d.v.y, (1 - 0.18 * (q / 2)) * (libera.v.y - sp), 1e-15) << wz;
        EXPECT_NEAR(d.v.x, -0.76, 1e-3);
        EXPECT_EQ(d.wz, libera.wz * 0.55);
        EXPECT_EQ(d.w, libera.w * 0.6);
        if (wz == 0) {
            EXPECT_NEAR(d.v.y, 0.5 * 0.91, 1e-4);
        } else if (wz > 0) {
            EXPECT_LT(d.v.y, 0.45);  // side spin bends the rebound
        } else {
            EXPECT_GT(d.v.y, 0.46);
        }
        ASSERT_EQ(m.rumori.size(), 1u);
        EXPECT_EQ(m.rumori[0], (Rumore{TipoRumore::sponda, q, d.p}));
        EXPECT_EQ(e.eventi, std::vector<Evento>{Evento::sponda(4)});
        EXPECT_TRUE(e.spondaDopoContatto);
        EXPECT_TRUE(e.spondaToccata(4));
    }
}

TEST(Passo, spondaSpintaDipendeDallaVelocita) {
    // Below 0.6 m/s the spin push shrinks in proportion; above 2 m/s the loss along
    // the cushion stays at 18 %.
    const double mx = Tavolo::mx();
    for (double vel : {0.3, 1.0, 3.0}) {
        Palla b = palla(4, {mx - R + 0.0004, 0.1}, {vel, 0}, {0, vel / R}, 20);
        Mondo m({b});
        EsitoColpo e;
        m.passo(e);
        const Palla libera = soloMoto(b);
        const double q = libera.v.x;
        const double sp = libera.wz * 0.01571625 * (vel < 0.6 ? q / 0.6 : 1.0);
        const double perdita = vel > 2 ? 0.82 : 1 - 0.09 * q;
        EXPECT_NEAR(m.palle[0].v.y, -perdita * (libera.v.y * -1 + sp), 1e-12) << vel;
    }
}

TEST(Passo, spondaSpingeFuoriAncheAllontanandosi) {
    const double my = Tavolo::my();
    Mondo m({rotola(7, {0.3, my - R + 0.003}, {0, -0.5})});
    m.registraRumori = true;
    EsitoColpo e;
    m.passo(e);
    EXPECT_NEAR(m.palle[0].p.y, my - R, 1e-15);
    EXPECT_LT(m.palle[0].v.y, 0);
    EXPECT_TRUE(e.eventi.empty());
    EXPECT_TRUE(m.rumori.empty());
    EXPECT_FALSE(e.spondaToccata(7));
}

TEST(Passo, bucaCentraleELaPunta) {
    const double my = Tavolo::my();
    // Crossing the long cushion line at x = 0.05: pocket 1.
    Mondo m({rotola(6, {0.05, my - 0.0005}, {0, 1})});
    m.registraRumori = true;
    EsitoColpo e;
    m.passo(e);
    const Palla& b = m.palle[0];
    EXPECT_TRUE(b.inBuca);
    EXPECT_EQ(b.v, (V2{0, 0}));
    EXPECT_EQ(b.w, (V2{0, 0}));
    EXPECT_EQ(b.wz, 0);
    EXPECT_EQ(b.p, (soloMoto(rotola(6, {0, 0}, {0, 1})).p + V2{0.05, my - 0.0005}));
    EXPECT_EQ(e.eventi, std::vector<Evento>{Evento::buca(6, 1)});
    EXPECT_EQ(e.imbucate, (std::vector<Imbucata>{{6, 1}}));
    EXPECT_EQ(m.rumori, (std::vector<Rumore>{Rumore{TipoRumore::buca, 0.5, {0, 0}}}));
    EXPECT_FALSE(e.spondaToccata(6));

    // At x = 0.07 the cushion segment holds the ball: it never crosses the line.
    Mondo n({rotola(6, {0.07, my - R - 0.001}, {0, 1})});
    EsitoColpo f;
    for (int i = 0; i < 200; ++i) {
        n.passo(f);
        EXPECT_LE(n.palle[0].p.y, my - R + 1e-12);
    }
    EXPECT_FALSE(n.palle[0].inBuca);
    EXPECT_TRUE(f.imbucate.empty());
    EXPECT_EQ(f.eventi, std::vector<Evento>{Evento::sponda(6)});
    EXPECT_LT(n.palle[0].v.y, 0);
}

TEST(Passo, bucheNegliAngoliEAlCentro) {
    const double mx = Tavolo::mx(), my = Tavolo::my();
    struct Caso {
        V2 p, v;
        int buca;
    };
    const Caso casi[] = {
        {{mx - 0.05, my - 0.0005}, {0, 1}, 2},   {{mx - 0.0005, my - 0.05}, {1, 0}, 2},
        {{-mx + 0.05, -my + 0.0005}, {0, -1}, 3}, {{-mx + 0.0005, my - 0.08}, {-1, 0}, 0},
        {{mx - 0.0005, -my + 0.03}, {1, 0}, 5},  {{-0.03, -my + 0.0005}, {0, -1}, 4},
    };
    for (const auto& c : casi) {
        Mondo m({rotola(11, c.p, c.v)});
        EsitoColpo e;
        m.passo(e);
        EXPECT_TRUE(m.palle[0].inBuca) << c.buca;
        EXPECT_EQ(e.imbucate, (std::vector<Imbucata>{{11, c.buca}}));
        EXPECT_EQ(e.eventi, std::vector<Evento>{Evento::buca(11, c.buca)});
    }
}

TEST(Passo, puntaDellaBocca) {
    // The jaw at the end of cushion 1, next to corner pocket 2.
    const V2 q = Tavolo::punte()[3];
    ASSERT_EQ(q, Tavolo::sponde()[1].b);
    const V2 v{-0.5, 0.5};
    Mondo m({rotola(12, q + V2{0.02, -0.02}, v)});
    m.registraRumori = true;
    EsitoColpo e;
    m.passo(e);
    const Palla& b = m.palle[0];
    const V2 libera = soloMoto(rotola(12, {}, v)).v;
    V2 r = b.p - q;
    EXPECT_NEAR(r.len(), R, 1e-15);
    V2 mm = r.norm();
    EXPECT_NEAR(b.v.dot(mm), -0.76 * libera.dot(mm), 1e-12);
    EXPECT_NEAR(b.v.dot(mm.perp()), libera.dot(mm.perp()), 1e-12);
    EXPECT_FALSE(b.inBuca);
    EXPECT_EQ(e.eventi, std::vector<Evento>{Evento::sponda(12)});
    EXPECT_TRUE(m.rumori.empty());  // a jaw makes no noise
    EXPECT_TRUE(e.spondaToccata(12));
}

TEST(Passo, ordineDeiRegistriInUnPasso) {
    // Collisions first, then ball by ball: the cushion of the 7, then the pot of the 5.
    const double mx = Tavolo::mx(), my = Tavolo::my();
    Mondo m({rotola(0, {0, 0}, {1, 0}), Palla(3, {0.0571, 0}), rotola(7, {mx - R + 0.0004, 0.1}, {1, 0}),
             rotola(5, {0.05, my - 0.0005}, {0, 1})});
    m.registraRumori = true;
    EsitoColpo e;
    m.passo(e);
    EXPECT_EQ(e.eventi, (std::vector<Evento>{Evento::urtoPalle(0, 3), Evento::sponda(7), Evento::buca(5, 1)}));
    ASSERT_EQ(m.rumori.size(), 3u);
    EXPECT_EQ(m.rumori[0].tipo, TipoRumore::palle);
    EXPECT_EQ(m.rumori[1].tipo, TipoRumore::sponda);
    EXPECT_EQ(m.rumori[2].tipo, TipoRumore::buca);
    EXPECT_TRUE(e.spondaDopoContatto);
    EXPECT_EQ(e.palleSpondaSpaccata, std::vector<int>{7});
}

TEST(Passo, oltreLaSpondaCortaTornaControLaSponda) {
    // A centre beyond the foot cushion line, clear of the corner mouths, meets cushion 5
    // first and is pushed back against it: it never gets far enough to leave the table.
    const double mx = Tavolo::mx();
    Mondo m({Palla(13, {mx + 0.25, 0})});
    EsitoColpo e;
    m.passo(e);
    EXPECT_FALSE(m.palle[0].inBuca);
    EXPECT_NEAR(m.palle[0].p.x, mx - R, 1e-12);
    EXPECT_TRUE(e.imbucate.empty());
    EXPECT_TRUE(e.eventi.empty());
}

TEST(Passo, mondoVuotoAvanzaSoloIlTempo) {
    Mondo m;
    EsitoColpo e;
    m.passo(e);
    EXPECT_EQ(m.tempo, 0.001);
    EXPECT_EQ(e, EsitoColpo());
}

TEST(Avanza, aRiposoNonFaPassi) {
    Mondo m({Palla(0, {0, 0}), Palla(1, {0.3, 0})});
    m.tempo = 1.5;
    EsitoColpo e;
    EXPECT_TRUE(m.avanza(1.0 / 30, e));
    EXPECT_EQ(m.tempo, 1.5);
}

TEST(Avanza, unFotogrammaDiPassi) {
    Mondo m({rotola(0, {0, 0}, {0.5, 0})});
    EsitoColpo e;
    EXPECT_FALSE(m.avanza(1.0 / 30, e));
    EXPECT_GE(m.tempo, 1.0 / 30);
    EXPECT_NEAR(m.tempo, 0.034, 1e-12);  // 34 steps
    // A ball that stops within the frame ends it early.
    Mondo lenta({rotola(0, {0, 0}, {0.0005, 0})});
    EXPECT_TRUE(lenta.avanza(1.0 / 30, e));
    EXPECT_LT(lenta.tempo, 0.01);
    EXPECT_TRUE(lenta.tuttoFermo());
}

TEST(SimulaTutto, siFermaAlLimite) {
    // Side spin of 2000 rad/s keeps a ball from resting for about 52 s.
    Mondo m({palla(0, {0.1, 0.1}, {}, {}, 2000)});
    EsitoColpo e = m.simulaTutto();
    EXPECT_GE(m.tempo, 30);
    EXPECT_LT(m.tempo, 30.002);
    EXPECT_EQ(e.durata, m.tempo);
    EXPECT_EQ(m.palle[0].wz, 0);
    EXPECT_TRUE(m.tuttoFermo());

    Mondo breve({rotola(0, {0, 0}, {1, 0.2}), palla(3, {0.5, 0.2}, {1, 0})});
    breve.palle[1].inBuca = true;
    EsitoColpo f = breve.simulaTutto(0.05);
    EXPECT_GE(f.durata, 0.05);
    EXPECT_LT(f.durata, 0.052);
    EXPECT_EQ(breve.palle[0].v, (V2{0, 0}));
    EXPECT_EQ(breve.palle[0].w, (V2{0, 0}));
    EXPECT_FALSE(breve.palle[0].inBuca);
    EXPECT_EQ(breve.palle[1].v, (V2{1, 0}));  // a pocketed ball is left alone
}

TEST(SimulaTutto, giaFermo) {
    Mondo m({Palla(0, {0, 0})});
    m.tempo = 0.25;
    EsitoColpo e = m.simulaTutto();
    EXPECT_EQ(e.durata, 0.25);
    EXPECT_TRUE(e.eventi.empty());
}

TEST(SimulaTutto, spaccataCompletaERiproducibile) {
    Generatore g(5);
    Mondo m = Mondo::rastrelliera(g);
    m.colpisci((Tavolo::puntoPiede() - Tavolo::puntoTesta()).angolo(), 1, 0, 0);
    Mondo copia = m;
    EsitoColpo e = m.simulaTutto();
    EXPECT_TRUE(m.tuttoFermo());
    EXPECT_GT(e.durata, 1);
    EXPECT_LT(e.durata, 30);
    EXPECT_EQ(e.eventi.front(), Evento::urtoPalle(0, 1));
    EXPECT_EQ(e.primaToccata, 1);
    EXPECT_GE(e.palleSpondaSpaccata.size(), 4u);
    for (const Palla& b : m.palle) {
        if (b.inBuca) continue;
        EXPECT_LE(std::fabs(b.p.x), Tavolo::mx() - R + 1e-9);
        EXPECT_LE(std::fabs(b.p.y), Tavolo::my() - R + 1e-9);
    }
    // Same world, same result to the last bit, also when split into frames.
    Mondo aFotogrammi = copia;
    EsitoColpo f = copia.simulaTutto();
    EXPECT_EQ(copia, m);
    EXPECT_EQ(f, e);
    EsitoColpo g2;
    while (!aFotogrammi.avanza(1.0 / 60, g2)) {}
    EXPECT_EQ(g2.eventi, e.eventi);
    EXPECT_EQ(g2.imbucate, e.imbucate);
    for (size_t i = 0; i < m.palle.size(); ++i) EXPECT_EQ(aFotogrammi.palle[i].p, m.palle[i].p) << i;
}

TEST(Buche, bucaRaggiunta) {
    const double mx = Tavolo::mx(), my = Tavolo::my();
    struct Caso {
        V2 p;
        std::optional<int> buca;
    };
    const Caso casi[] = {
        {{0, 0}, std::nullopt},
        {{0.05, my + 1e-9}, 1},
        {{0.0659, my + 0.001}, 1},
        {{0.066, my + 0.001}, std::nullopt},
        {{0.07, my + 0.001}, std::nullopt},
        {{-0.05, -my - 0.001}, 4},
        {{mx + 0.001, my - 0.087}, 2},
        {{mx + 0.001, my - 0.089}, std::nullopt},
        {{-mx - 0.001, 0.45}, 0},
        {{-mx, my}, std::nullopt},
        {{-mx - 1e-9, -my}, 3},
        {{0, -my - 1e-9}, 4},
        {{mx + 0.01, -my + 0.01}, 5},
        {{0.5, my + 0.3}, std::nullopt},
    };
    for (const auto& c : casi) EXPECT_EQ(Mondo::bucaRaggiunta(c.p), c.buca) << c.p.x << "," << c.p.y;
}

TEST(Buche, bucaPiuVicina) {
    const double mx = Tavolo::mx();
    EXPECT_EQ(Mondo::bucaPiuVicina({0, 0}), 1);  // 1 and 4 tie: the lower index
    EXPECT_EQ(Mondo::bucaPiuVicina({-mx, 0}), 0);
    EXPECT_EQ(Mondo::bucaPiuVicina({0.5, -0.3}), 5);
    EXPECT_EQ(Mondo::bucaPiuVicina({0.05, -0.4}), 4);
    EXPECT_EQ(Mondo::bucaPiuVicina({-0.9, -0.45}), 3);
    EXPECT_EQ(Mondo::bucaPiuVicina({2, 2}), 2);
}

}  // namespace
