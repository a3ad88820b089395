// The computer's choice of a shot: the break, placing the cue ball, re-scoring the
// candidates, the nine-ball search, the safeties, the aim and strength errors with
// their draws, determinism, and a search that is cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <stop_token>
#include <thread>

#include "aiuto.h"

namespace {

using Costanti::R;

constexpr double pi = 3.141592653589793;

Partita tavolo(Specialita s, std::vector<Palla> palle) {
    Partita p(1, s);
    p.mondo = Mondo(std::move(palle));
    p.spaccata = false;
    p.soloZonaTesta = false;
    p.pallaInMano = false;
    return p;
}

/// A skill without errors, to compare the chosen shot exactly.
Bravura precisa(int candidati, bool posizione, bool difesa) {
    Bravura b;
    b.erroreMira = 0;
    b.erroreForza = 0;
    b.candidati = candidati;
    b.cercaPosizione = posizione;
    b.difesa = difesa;
    return b;
}

Generatore avanti(Generatore g, int passi) {
    for (int i = 0; i < passi; ++i) g.prossimo();
    return g;
}

/// Fifteen object balls scattered over the table from a seed, the cue ball in the middle.
Partita sparse(uint64_t seme, Specialita s) {
    Generatore g(seme);
    std::vector<Palla> palle{Palla(0, {0, 0})};
    const int ultima = s == Specialita::palla9 ? 9 : 15;
    for (int n = 1; n <= ultima; ++n) {
        for (;;) {
            V2 q{g.intervallo(-0.9, 0.9), g.intervallo(-0.42, 0.42)};
            bool libero = q.len() > 0.1;
            for (auto& b : palle) libero = libero && (b.p - q).len() > 0.07;
            if (libero) {
                palle.emplace_back(n, q);
                break;
            }
        }
    }
    return tavolo(s, palle);
}

TEST(Spaccata, posizioneMiraEForzaDalGeneratore) {
    for (Specialita s : specialita::tutte) {
        for (uint64_t seme : {1u, 2u, 77u}) {
            const Partita p(seme, s);
            Colpo primo;
            for (double livello : {0.0, 0.3, 1.0}) {
                Generatore g(1000 + seme);
                Generatore atteso = g;
                Colpo c = Computer::scegli(p, Bravura(livello), g);
                const double y = atteso.intervallo(-0.15, 0.15);
                const V2 K = Tavolo::puntoTesta() + V2{0, y};
                const double e = atteso.intervallo(-0.004, 0.004);
                const double forza = 0.92 + 0.08 * atteso.uniforme();
                EXPECT_EQ(c.posizioneBianca, K);
                EXPECT_LE(std::fabs(y), 0.15);
                EXPECT_EQ(c.direzione, (Tavolo::puntoPiede() + V2{0, e} - K).angolo());
                EXPECT_EQ(c.forza, forza);
                EXPECT_GE(c.forza, 0.92);
                EXPECT_LE(c.forza, 1.0);
                EXPECT_EQ(c.lato, 0);
                EXPECT_EQ(c.alto, -0.1);
                EXPECT_EQ(c.buca, std::nullopt);
                EXPECT_EQ(g, atteso);  // three draws, no errors
                // Every skill breaks alike.
                if (livello == 0.0) primo = c;
                EXPECT_EQ(c, primo);
            }
        }
    }
}

TEST(Spaccata, senzaPallaInMano) {
    Partita p(3, Specialita::palla8);
    p.pallaInMano = false;
    p.mettiBianca({-0.6, 0.1});
    Generatore g(8), atteso = g;
    Colpo c = Computer::scegli(p, Bravura(0.5), g);
    const double e = atteso.intervallo(-0.004, 0.004);
    EXPECT_EQ(c.posizioneBianca, std::nullopt);
    EXPECT_EQ(c.direzione, (Tavolo::puntoPiede() + V2{0, e} - V2{-0.6, 0.1}).angolo());
    EXPECT_EQ(c.forza, 0.92 + 0.08 * atteso.uniforme());
    EXPECT_EQ(g, atteso);
}

TEST(Spaccata, posizioneNonControllata) {
    // At the break the spot is not tested: a ball on the head spot does not move it.
    Partita p(3, Specialita::palla8);
    p.mondo.palle.emplace_back(5, Tavolo::puntoTesta());
    Generatore g(4), atteso = g;
    V2 q = Computer::scegliPosizione(p, g);
    const V2 postoAtteso = Tavolo::puntoTesta() + V2{0, atteso.intervallo(-0.15, 0.15)};
    EXPECT_EQ(q, postoAtteso);
    EXPECT_EQ(g, atteso);
}

// The placement written out from the rules: 60 draws of (x, y), each valid spot valued
// by its best candidate, the first best kept.
std::optional<V2> posizioneAttesa(const Partita& p, Generatore& g) {
    const double xMax = p.soloZonaTesta ? Tavolo::puntoTesta().x : Tavolo::mx() - R;
    std::optional<V2> migliore;
    double valore = 0;
    for (int i = 0; i < 60; ++i) {
        double x = g.intervallo(R - Tavolo::mx(), xMax);
        double y = g.intervallo(R - Tavolo::my(), Tavolo::my() - R);
        if (!p.posizioneValida({x, y})) continue;
        Partita q = p;
        q.mettiBianca({x, y});
        double v = -1;
        for (auto& c : Computer::candidati(q)) v = std::max(v, c.punteggio);
        if (!migliore || v > valore) {
            migliore = V2{x, y};
            valore = v;
        }
    }
    return migliore;
}

TEST(PallaInMano, sceltaDelPostoEPoiIlColpo) {
    for (bool zonaTesta : {false, true}) {
        Partita p = sparse(6, Specialita::palla8);
        p.pallaInMano = true;
        p.soloZonaTesta = zonaTesta;
        Generatore g(21), atteso = g;
        Colpo c = Computer::scegli(p, Bravura(0.0), g);
        std::optional<V2> posto = posizioneAttesa(p, atteso);
        ASSERT_TRUE(posto);
        EXPECT_EQ(c.posizioneBianca, posto);
        EXPECT_TRUE(p.posizioneValida(*c.posizioneBianca));
        if (zonaTesta) {
            EXPECT_LE(c.posizioneBianca->x, Tavolo::puntoTesta().x);
        }
        atteso.gauss();
        atteso.gauss();
        EXPECT_EQ(g, atteso);  // 120 draws for the spot, two normal values for the errors
        EXPECT_EQ(g, avanti(Generatore(21), 124));
    }
}

// A table covered with balls so that no random spot is free: only the tiny hollow at
// `buco`, ringed by eight balls 0.0585 away, can take the cue ball.
Partita tavoloPieno(V2 buco, bool pallaSullaTesta) {
    std::vector<Palla> palle{Palla(0, {0.5, 0.3})};
    palle.back().inBuca = true;
    for (double x = -0.96; x <= 0.97; x += 0.08)
        for (double y = -0.48; y <= 0.49; y += 0.08)
            if ((V2{x, y} - buco).len() > 2 * R + 0.001) palle.emplace_back(1, V2{x, y});
    for (int k = 0; k < 8; ++k) palle.emplace_back(2, buco + V2::dir(k * pi / 4) * 0.0585);
    if (pallaSullaTesta) palle.emplace_back(3, Tavolo::puntoTesta());
    Partita p = tavolo(Specialita::palla8, palle);
    p.pallaInMano = true;
    return p;
}

void soloIlBucoELibero(const Partita& p, V2 buco) {
    int liberi = 0;
    for (double x = -0.96; x <= 0.96; x += 0.005)
        for (double y = -0.465; y <= 0.465; y += 0.005)
            if (p.posizioneValida({x, y})) {
                ++liberi;
                EXPECT_LT((V2{x, y} - buco).len(), 0.001) << x << "," << y;
            }
    EXPECT_LE(liberi, 1);
    EXPECT_TRUE(p.posizioneValida(buco));
}

TEST(PallaInMano, nessunTentativoValidoVaSulPuntoDiTesta) {
    Partita p = tavoloPieno(Tavolo::puntoTesta(), false);
    soloIlBucoELibero(p, Tavolo::puntoTesta());
    Generatore g(5);
    EXPECT_EQ(Computer::scegliPosizione(p, g), Tavolo::puntoTesta());
    EXPECT_EQ(g, avanti(Generatore(5), 120));
}

TEST(PallaInMano, puntoDiTestaOccupatoVaAlPostoValidoPiuVicino) {
    const V2 buco = Tavolo::puntoTesta() + V2{0.1, 0};
    Partita p = tavoloPieno(buco, true);
    soloIlBucoELibero(p, buco);
    EXPECT_FALSE(p.posizioneValida(Tavolo::puntoTesta()));
    Generatore g(5);
    V2 q = Computer::scegliPosizione(p, g);
    EXPECT_TRUE(p.posizioneValida(q));
    EXPECT_LT((q - buco).len(), 0.001);
}

TEST(Scelta, ricalcoloDeiMiglioriCandidati) {
    // The choice written out with the public pieces: sort (stable), keep the first
    // `candidati`, try each variant, keep the first strictly best; then the errors.
    for (bool posizione : {false, true}) {
        for (int quanti : {1, 2, 4}) {
            Partita p = sparse(2, Specialita::palla8);
            auto lista = Computer::candidati(p);
            ASSERT_GE(lista.size(), 5u);
            std::stable_sort(lista.begin(), lista.end(),
                             [](auto& a, auto& b) { return a.punteggio > b.punteggio; });
            lista.resize(quanti);
            const std::vector<std::pair<double, double>> varianti =
                posizione ? std::vector<std::pair<double, double>>{{1, 0}, {0.8, 0}, {1.25, 0}, {1, 0.45}, {1, -0.45}, {0.85, -0.3}}
                          : std::vector<std::pair<double, double>>{{1, 0}};
            std::optional<Colpo> migliore;
            double punti = 0;
            for (auto& c : lista)
                for (auto [f, alto] : varianti) {
                    Colpo prova = c.colpo;
                    prova.forza = std::min(f * prova.forza, 1.0);
                    prova.alto = alto;
                    double v = Computer::valuta(p, prova, posizione);
                    if (!migliore || v > punti) {
                        migliore = prova;
                        punti = v;
                    }
                }
            ASSERT_GT(punti, 0) << "the table must offer a pot worth playing";
            Bravura b = precisa(quanti, posizione, false);
            b.erroreMira = 0.5;
            b.erroreForza = 0.1;
            Generatore g(3), atteso = g;
            Colpo c = Computer::scegli(p, b, g);
            const double g1 = atteso.gauss(), g2 = atteso.gauss();
            Colpo voluto = *migliore;
            voluto.direzione += 0.5 * g1 * pi / 180;
            voluto.forza = std::min(std::max((1 + 0.1 * g2) * voluto.forza, 0.08), 1.0);
            EXPECT_EQ(c, voluto) << posizione << " " << quanti;
            EXPECT_EQ(g, atteso);
        }
    }
}

TEST(Scelta, unTiroVincenteOvvio) {
    const V2 T{0.6, 0.25};
    Partita p = tavolo(Specialita::palla9, {Palla(0, aiuto::biancaDietro(T, 2, 0.3)), Palla(9, T)});
    Generatore g(17);
    Colpo c = Computer::scegli(p, Bravura(1.0), g);
    EXPECT_EQ(c.buca, 2);
    EXPECT_EQ(c.posizioneBianca, std::nullopt);
    Partita copia = p;
    copia.bucaChiamata = c.buca;
    copia.mondo.colpisci(c.direzione, c.forza, c.lato, c.alto);
    EXPECT_EQ(copia.valuta(copia.mondo.simulaTutto()), Risultato::vince(0));
}

// A target frozen against the middle of the foot cushion: no pot from the left side.
Partita senzaCandidati(Specialita s) {
    const V2 bloccata{Tavolo::mx() - R, 0};
    Partita p = s == Specialita::palla9
                    ? tavolo(s, {Palla(0, {-0.5, 0.2}), Palla(1, bloccata), Palla(9, {0.2, -0.3})})
                    : tavolo(s, {Palla(0, {-0.5, 0.2}), Palla(1, bloccata), Palla(8, {0.2, -0.3}), Palla(12, {0.3, 0.3})});
    if (s == Specialita::palla8) p.gruppi = {Gruppo::piene, Gruppo::rigate};
    EXPECT_TRUE(Computer::candidati(p).empty());
    return p;
}

TEST(Scelta, salvezzaSempliceConGliErrori) {
    Partita p = senzaCandidati(Specialita::palla8);
    const Colpo base = Computer::colpoDiSalvezza(p);
    EXPECT_EQ(base.forza, 0.45);
    EXPECT_EQ(base.direzione, (V2{Tavolo::mx() - R, 0} - V2{-0.5, 0.2}).angolo());
    for (double livello : {0.0, 0.5}) {
        const Bravura b(livello);
        Generatore g(31), atteso = g;
        Colpo c = Computer::scegli(p, b, g);
        const double g1 = atteso.gauss(), g2 = atteso.gauss();
        EXPECT_EQ(c.direzione, base.direzione + b.erroreMira * g1 * pi / 180);
        EXPECT_EQ(c.forza, std::min(std::max((1 + b.erroreForza * g2) * 0.45, 0.08), 1.0));
        EXPECT_EQ(c.lato, 0);
        EXPECT_EQ(c.alto, 0);
        EXPECT_EQ(c.buca, std::nullopt);
        EXPECT_EQ(g, atteso);
    }
    // Without candidates to try the choice falls to the safety as well; a negative
    // count tries none.
    Partita piena = sparse(2, Specialita::palla8);
    for (int quanti : {0, -1}) {
        Generatore g(2);
        EXPECT_EQ(Computer::scegli(piena, precisa(quanti, true, false), g), Computer::colpoDiSalvezza(piena));
    }
}

TEST(Scelta, difesaSimulata) {
    Partita p = senzaCandidati(Specialita::palla8);
    const Colpo d = Computer::difesa(p);
    Generatore g(1);
    EXPECT_EQ(Computer::scegli(p, precisa(4, true, true), g), d);
    // The safety plays at the target within the narrowed half-angle, at one of its
    // strengths, and calls no pocket.
    const V2 D = V2{Tavolo::mx() - R, 0} - V2{-0.5, 0.2};
    const double h = std::asin(2 * R / D.len());
    EXPECT_LE(std::fabs(d.direzione - D.angolo()), 0.7 * h + 1e-12);
    const double forze[] = {0.18, 0.28, 0.4, 0.6, 0.85};
    EXPECT_NE(std::find(std::begin(forze), std::end(forze), d.forza), std::end(forze));
    EXPECT_EQ(d.buca, std::nullopt);
    EXPECT_EQ(d.lato, 0);
    EXPECT_EQ(d.alto, 0);
}

// The simulated safety written out with the public pieces: every target, offset,
// strength and aim perturbation, the worst of three scores, the first strictly best.
Colpo difesaScritta(const Partita& p) {
    const V2 K = aiuto::di(p.mondo, 0).p;
    std::optional<Colpo> migliore;
    double valoreMigliore = 0;
    for (int n : p.bersagliValidi(p.turno)) {
        const V2 D = aiuto::di(p.mondo, n).p - K;
        const double h = std::asin(std::min(2 * R / std::max(D.len(), 2 * R), 1.0));
        for (double k : {0.0, -0.35, 0.35, -0.7, 0.7})
            for (double forza : {0.18, 0.28, 0.4, 0.6, 0.85}) {
                const double direzione = D.angolo() + k * h;
                double valore = std::numeric_limits<double>::infinity();
                for (double delta : {0.0, -0.012, 0.012}) {
                    Partita c = p;
                    c.mondo.colpisci(direzione + delta, forza, 0, 0);
                    Risultato r = c.valuta(c.mondo.simulaTutto(20));
                    double s = 0;
                    switch (r.tipo) {
                        case Risultato::Tipo::fallo:
                            s = r.quale == Fallo::nessunaSponda ? -40 : r.quale == Fallo::nessunaToccata ? -60 : -50;
                            break;
                        case Risultato::Tipo::vince:
                            s = r.vincitore == p.turno ? 1000 : -1000;
                            break;
                        case Risultato::Tipo::continua:
                            s = 20;
                            break;
                        case Risultato::Tipo::cambio: {
                            double m = 0;
                            auto l = Computer::candidati(c);
                            if (!l.empty()) {
                                m = l[0].punteggio;
                                for (auto& x : l) m = std::max(m, x.punteggio);
                            }
                            s = 5 - 60 * m;
                            break;
                        }
                    }
                    valore = std::min(valore, s);
                }
                if (!migliore || valore > valoreMigliore) {
                    migliore = Colpo{direzione, forza, 0, 0, std::nullopt, std::nullopt};
                    valoreMigliore = valore;
                }
            }
    }
    return *migliore;
}

TEST(Scelta, difesaComeScritta) {
    // Two tables where no safety pots a ball: the choice rests on what each leaves the
    // opponent.
    const std::vector<Palla> tavoli[] = {
        {Palla(0, {-0.80, -0.33}), Palla(3, {0.17, 0.35}), Palla(8, {0.04, 0.35}), Palla(10, {0.21, 0.21}), Palla(12, {-0.02, -0.04})},
        {Palla(0, {-0.51, 0.01}), Palla(3, {0.70, -0.01}), Palla(8, {0.42, -0.27}), Palla(10, {-0.44, -0.08}), Palla(12, {-0.53, -0.16})},
    };
    for (const auto& palle : tavoli) {
        Partita p = tavolo(Specialita::palla8, palle);
        p.gruppi = {Gruppo::piene, Gruppo::rigate};
        EXPECT_EQ(Computer::difesa(p), difesaScritta(p));
    }
}

TEST(Scelta, ricercaNelNove) {
    // Nine-ball without a pot worth playing searches by simulation first.
    Partita p = sparse(4, Specialita::palla9);
    auto trovato = Computer::ricerca(p);
    ASSERT_TRUE(trovato);
    EXPECT_TRUE(trovato->punteggio == 10 || trovato->punteggio == 1000);
    const Colpo& r = trovato->colpo;
    EXPECT_EQ(r.buca, std::nullopt);
    EXPECT_EQ(r.posizioneBianca, std::nullopt);
    EXPECT_EQ(r.lato, 0);
    EXPECT_EQ(r.alto, 0);
    EXPECT_TRUE(r.forza == 0.35 || r.forza == 0.6 || r.forza == 0.9);
    const V2 D = aiuto::di(p.mondo, 1).p - aiuto::di(p.mondo, 0).p;
    EXPECT_LE(std::fabs(r.direzione - D.angolo()), 0.97 * std::asin(2 * R / D.len()) + 1e-12);
    Generatore g(1);
    EXPECT_EQ(Computer::scegli(p, precisa(0, false, false), g), r);
    // Eight-ball never searches.
    Partita otto = p;
    otto.specialita = Specialita::palla8;
    Generatore h(1);
    EXPECT_EQ(Computer::scegli(otto, precisa(0, false, false), h), Computer::colpoDiSalvezza(otto));
}

TEST(Scelta, ricercaSenzaBucaChiamata) {
    // The search plays without a called pocket: on the black a pot wins whatever pocket
    // the match had called.
    const V2 T{0.6, 0.25};
    Partita p = tavolo(Specialita::palla8, {Palla(0, aiuto::biancaDietro(T, 2, 0.3)), Palla(8, T), Palla(12, {-0.6, -0.3})});
    p.gruppi = {Gruppo::piene, Gruppo::rigate};
    auto r = Computer::ricerca(p);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->punteggio, 1000);
    for (int chiamata : {0, 3, 4, 5}) {
        p.bucaChiamata = chiamata;
        auto s = Computer::ricerca(p);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->colpo, r->colpo) << chiamata;
        EXPECT_EQ(s->punteggio, 1000) << chiamata;
    }
}

TEST(Scelta, ricercaSenzaBiancaOBersaglioTroppoVicino) {
    EXPECT_FALSE(Computer::ricerca(tavolo(Specialita::palla9, {Palla(1, {0, 0}), Palla(9, {0.3, 0})})));
    EXPECT_FALSE(Computer::ricerca(tavolo(Specialita::palla9, {Palla(0, {0, 0}), Palla(1, {2 * R, 0})})));
}

TEST(Salvezze, senzaBiancaOSenzaBersagli) {
    const Colpo fermo{0, 0.3, 0, 0, std::nullopt, std::nullopt};
    Partita senzaBianca = tavolo(Specialita::palla8, {Palla(3, {0.2, 0.1})});
    EXPECT_EQ(Computer::colpoDiSalvezza(senzaBianca), fermo);
    EXPECT_EQ(Computer::difesa(senzaBianca), fermo);
    // Nothing left to hit: toward the foot spot.
    Partita sola = tavolo(Specialita::palla9, {Palla(0, {-0.3, 0.2})});
    const Colpo piede{(Tavolo::puntoPiede() - V2{-0.3, 0.2}).angolo(), 0.45, 0, 0, std::nullopt, std::nullopt};
    EXPECT_EQ(Computer::colpoDiSalvezza(sola), piede);
    EXPECT_EQ(Computer::difesa(sola), piede);
    Generatore g(9);
    Colpo c = Computer::scegli(sola, precisa(24, true, true), g);
    EXPECT_EQ(c, piede);
}

TEST(Salvezze, versoIlBersaglioPiuVicino) {
    Partita p = tavolo(Specialita::palla8, {Palla(0, {0, 0}), Palla(12, {0.2, 0}), Palla(3, {0, 0.3}), Palla(5, {-0.3, 0}),
                                            Palla(8, {0.1, 0.1})});
    p.gruppi = {Gruppo::piene, Gruppo::rigate};
    // 3 and 5 are equally near: the first in order wins; the nearer 12 and 8 are no targets.
    EXPECT_EQ(Computer::colpoDiSalvezza(p).direzione, (V2{0, 0.3}).angolo());
    EXPECT_EQ(Computer::colpoDiSalvezza(p).forza, 0.45);
}

TEST(Errori, laForzaRestaTra008E1) {
    Partita p = senzaCandidati(Specialita::palla8);
    Bravura b = precisa(4, false, false);
    b.erroreForza = 1e6;
    bool minimo = false, massimo = false;
    for (uint64_t seme = 1; seme <= 20; ++seme) {
        Generatore g(seme);
        Colpo c = Computer::scegli(p, b, g);
        EXPECT_TRUE(c.forza == 0.08 || c.forza == 1.0) << c.forza;
        minimo = minimo || c.forza == 0.08;
        massimo = massimo || c.forza == 1.0;
        EXPECT_EQ(c.direzione, Computer::colpoDiSalvezza(p).direzione);
    }
    EXPECT_TRUE(minimo && massimo);
}

TEST(Determinismo, stessoStatoStessoColpo) {
    Partita p = sparse(3, Specialita::palla8);
    p.pallaInMano = true;
    const Bravura b(0.6);
    Generatore g1(11), g2(11), g3(11);
    Colpo a = Computer::scegli(p, b, g1);
    Colpo c = Computer::scegli(p, b, g2);
    Colpo altrove;
    std::thread t([&] { altrove = Computer::scegli(p, b, g3); });
    t.join();
    EXPECT_EQ(a, c);
    EXPECT_EQ(a, altrove);
    EXPECT_EQ(g1, g2);
    EXPECT_EQ(g1, g3);
}

// The computer plays both sides from a seed; every shot and the final table are kept.
struct Replica {
    Partita partita;
    std::vector<Colpo> colpi;
    std::vector<EsitoColpo> esiti;
    bool operator==(const Replica&) const = default;
};

Replica giocaDa(uint64_t seme, Specialita s, int colpi) {
    Replica r{Partita(seme, s), {}, {}};
    Generatore g(seme);
    const Bravura bravure[2] = {Bravura(0.2), Bravura(0.45)};
    for (int i = 0; i < colpi && !r.partita.finita; ++i) {
        Partita& p = r.partita;
        Colpo c = Computer::scegli(p, bravure[p.turno], g);
        if (c.posizioneBianca) p.mettiBianca(*c.posizioneBianca);
        p.bucaChiamata = c.buca;
        p.mondo.colpisci(c.direzione, c.forza, c.lato, c.alto);
        EsitoColpo e;
        while (!p.mondo.avanza(1.0 / 30, e)) {}
        p.valuta(e);
        r.colpi.push_back(c);
        r.esiti.push_back(e);
    }
    return r;
}

TEST(Determinismo, unaPartitaSiRipeteAllUltimoBit) {
    for (Specialita s : specialita::tutte) {
        Replica a = giocaDa(12, s, 8), b = giocaDa(12, s, 8);
        EXPECT_EQ(a.colpi.size(), b.colpi.size());
        EXPECT_TRUE(a == b);
        Replica c = giocaDa(13, s, 2);
        EXPECT_NE(a.colpi.front(), c.colpi.front());
    }
}

TEST(Annullamento, primaDiIniziare) {
    std::stop_source fonte;
    fonte.request_stop();
    const Partita casi[] = {Partita(1, Specialita::palla8), sparse(2, Specialita::palla8), sparse(2, Specialita::palla9)};
    for (const Partita& p : casi) {
        Generatore g(5);
        EXPECT_EQ(Computer::scegli(p, Bravura(1.0), g, fonte.get_token()), std::nullopt);
        EXPECT_EQ(g, Generatore(5));
    }
}

TEST(Annullamento, senzaRichiestaComeSempre) {
    std::stop_source fonte;
    for (const Partita& p : {Partita(1, Specialita::palla8), sparse(2, Specialita::palla8)}) {
        Generatore a(5), b(5);
        std::optional<Colpo> c = Computer::scegli(p, Bravura(0.4), a, fonte.get_token());
        ASSERT_TRUE(c);
        EXPECT_EQ(*c, Computer::scegli(p, Bravura(0.4), b));
        EXPECT_EQ(a, b);
    }
}

// Runs a choice on another thread, asks it to stop after `attesa`, and reports what it
// returned and how long it went on after the request.
struct Annullata {
    std::optional<Colpo> colpo;
    Generatore dopo;
    std::chrono::duration<double> ritardo;
};

Annullata annullaDopo(const Partita& p, const Bravura& b, std::chrono::milliseconds attesa) {
    std::stop_source fonte;
    Generatore g(5);
    std::optional<Colpo> colpo;
    std::chrono::steady_clock::time_point fine;
    std::thread t([&] {
        colpo = Computer::scegli(p, b, g, fonte.get_token());
        fine = std::chrono::steady_clock::now();
    });
    std::this_thread::sleep_for(attesa);
    const auto richiesta = std::chrono::steady_clock::now();
    fonte.request_stop();
    t.join();
    return {colpo, g, fine - richiesta};
}

TEST(Annullamento, duranteLaDifesaSiFermaSubito) {
    // Ball in hand on a full rack after the break with no pot tried: the simulated safety
    // over thirteen targets runs for the better part of a second when left alone.
    Partita p(1, Specialita::palla8);
    p.spaccata = false;
    p.soloZonaTesta = false;
    const Bravura b = precisa(0, true, true);
    const auto inizio = std::chrono::steady_clock::now();
    Generatore g(5);
    Computer::scegli(p, b, g);
    const std::chrono::duration<double> intera = std::chrono::steady_clock::now() - inizio;

    Annullata a = annullaDopo(p, b, std::chrono::milliseconds(40));
    EXPECT_EQ(a.colpo, std::nullopt);
    EXPECT_EQ(a.dopo, Generatore(5));
    // It stops within a simulation or so, not after the rest of the search; measured
    // against the whole search on the same machine so a slow machine does not matter.
    EXPECT_LT(a.ritardo.count(), intera.count() / 4);
}

TEST(Annullamento, duranteLaRicercaNelNove) {
    Partita p = sparse(4, Specialita::palla9);
    Annullata a = annullaDopo(p, precisa(0, false, false), std::chrono::milliseconds(10));
    EXPECT_EQ(a.colpo, std::nullopt);
    EXPECT_EQ(a.dopo, Generatore(5));
}

}  // namespace
