// The frame step: the clamp of the frame time, the shot clock and its foul, the
// pause, the stroke, the cue's fade, the impact effects, flashes and noises, and the
// one frame driver.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Tavolo.h"
#include "aiuto.h"

namespace {
Impostazioni dueGiocatori(double tempoTiro, uint64_t seme = 5) {
    Impostazioni i = impostazioni(Modo::dueGiocatori, seme);
    i.nomi = {"Anna", "Bruno"};
    i.tempoTiro = tempoTiro;
    return i;
}

/// A world of a few balls at rest well apart, open table, no break pending; the cue
/// ball at `bianca`.
void posizione(Gioco& g, V2 bianca) {
    Partita& p = GiocoProva::partita(g);
    p.mondo.palle = {Palla(0, bianca), Palla(1, {0.5, 0.3}), Palla(2, {0.6, -0.3}), Palla(8, {0.2, 0.35}),
                     Palla(9, {-0.2, -0.35}), Palla(10, {0.7, 0.0})};
    p.mondo.registraRumori = true;
    p.spaccata = false;
    p.soloZonaTesta = false;
    p.pallaInMano = false;
}

/// Puts the controller in the motion phase on a resting table with given noises and
/// pots, as if a shot had just produced them.
void inMovimento(Gioco& g, std::vector<Rumore> rumori, std::vector<int> imbucate, bool spaccata) {
    posizione(g, {-0.6, 0});
    Partita& p = GiocoProva::partita(g);
    p.spaccata = spaccata;
    p.mondo.rumori = std::move(rumori);
    EsitoColpo& e = GiocoProva::esito(g);
    e = EsitoColpo{};
    for (int n : imbucate) {
        e.imbucate.push_back({n, 0});
        if (auto i = p.mondo.indice(n)) p.mondo.palle[*i].inBuca = true;
    }
    GiocoProva::fase(g, Fase::movimento);
}
}  // namespace

TEST(Fotogramma, IlTempoDelFotogrammaStaTraZeroEUnTrentesimo) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        double dt, passo;
    };
    for (Caso c : {Caso{0.1, 1.0 / 30}, {0.01, 0.01}, {-0.5, 0}, {nan, 0}, {inf, 1.0 / 30}, {0, 0}}) {
        Banco b;
        b->nuovaPartita(dueGiocatori(30));
        const double fase0 = b->tempoFase();
        b->fotogramma(c.dt);
        EXPECT_DOUBLE_EQ(b->tempoFase() - fase0, c.passo) << c.dt;
        EXPECT_NEAR(30 - b->tempoRimasto(), c.passo, 1e-12) << c.dt;
    }

    // The physics too: a long or backward frame never moves the world more than its
    // fixed steps up to 1/30 s, nor backwards.
    Banco b;
    b->nuovaPartita(dueGiocatori(30));
    b->posaBianca();
    b->caricando(1);
    b->rilascia();
    ASSERT_TRUE(b.finche([&] { return b->fase() == Fase::movimento; }, 10));
    const double t0 = b->partita().mondo.tempo;
    b->fotogramma(2.0);
    const double t1 = b->partita().mondo.tempo;
    EXPECT_GT(t1 - t0, 1.0 / 30 - 1e-9);
    EXPECT_LT(t1 - t0, 1.0 / 30 + 0.0011);
    const Mondo prima = b->partita().mondo;
    b->fotogramma(-1.0);
    EXPECT_EQ(b->partita().mondo.palle, prima.palle);
}

TEST(Fotogramma, FalloDiTempoPassaIlTurnoConPallaInMano) {
    Banco b;
    b->nuovaPartita(dueGiocatori(2));
    b->posaBianca();
    b->caricando(0.6);  // a loaded cue is dropped with the turn
    ASSERT_EQ(b->fase(), Fase::mira);
    ASSERT_TRUE(b.finche([&] { return b->partita().turno == 1; }, 200));
    EXPECT_EQ(b->messaggio(), "Tempo scaduto: tocca a Bruno");
    EXPECT_EQ(b->partita().falli[0], 1);
    EXPECT_TRUE(b->partita().pallaInMano);
    EXPECT_TRUE(b->partita().ultimoMessaggio.empty());
    EXPECT_EQ(b->fase(), Fase::pallaInMano);
    EXPECT_EQ(b->potenza(), 0);
    EXPECT_EQ(b.suoni->conta("boing"), 1);
    EXPECT_FALSE(b.scena->guidaVisibile);
    EXPECT_FALSE(b.scena->steccaVisibile);
    // The next human turn has a full clock again and nothing was counted.
    EXPECT_TRUE(b->orologio()->attivo());
    EXPECT_DOUBLE_EQ(b->tempoRimasto(), 2);
    EXPECT_EQ(b->orologio()->secondi(), 2);
    EXPECT_EQ(b->conteggi(), Conteggi{});
    // No shot has been judged yet, so the new turn is not announced.
    EXPECT_EQ(b.suoni->conta("turno"), 0);

    // Running out while placing the ball in hand passes it back.
    ASSERT_TRUE(b.finche([&] { return b->partita().turno == 0; }, 200));
    EXPECT_EQ(b->messaggio(), "Tempo scaduto: tocca a Anna");
    EXPECT_EQ(b->fase(), Fase::pallaInMano);
}

// Against the computer the player is "te" in the messages that pass the turn.
TEST(Fotogramma, ControIlComputerToccaATe) {
    Impostazioni i;
    i.nomi = {QStringLiteral("Tu"), QStringLiteral("Computer · Facile")};
    EXPECT_EQ(i.aChiTocca(0), "te");
    EXPECT_EQ(i.aChiTocca(1), "Computer · Facile");
    i.modo = Modo::dueGiocatori;
    EXPECT_EQ(i.aChiTocca(0), "Tu");
}

TEST(Fotogramma, IlTicchettioDegliUltimiCinqueSecondi) {
    Banco b;
    b->nuovaPartita(dueGiocatori(5.2));
    ASSERT_TRUE(b.finche([&] { return b->partita().turno == 1; }, 400));
    EXPECT_EQ(b.suoni->conta("tocco"), 5);  // at 5, 4, 3, 2 and 1; none at 0
    for (auto& s : b.suoni->nomi)
        if (s.nome == "tocco") {
            EXPECT_DOUBLE_EQ(s.volume, 0.5);
        }
}

TEST(Fotogramma, IlComputerNonVaMaiFuoriTempo) {
    Banco b;
    b->impostaRicerca([](const Partita&, const Bravura&, Generatore&, std::stop_token) {
        return std::optional<Colpo>();
    });
    Impostazioni i = impostazioni(Modo::computer, semeCheSpacca(true));
    i.tempoTiro = 1;
    b->nuovaPartita(i);
    b.fotogrammi(200);
    EXPECT_EQ(b->fase(), Fase::computerPensa);
    EXPECT_EQ(b->partita().falli[1], 0);
}

TEST(Fotogramma, LaPausaFermaSoloGliOrologi) {
    Banco b;
    b->nuovaPartita(dueGiocatori(30));
    b->posaBianca();
    b.fotogrammi(3);
    const double rimasto = b->tempoRimasto();
    b->setInPausa(true);
    b.fotogrammi(30);
    EXPECT_EQ(b->tempoRimasto(), rimasto);

    // A shot struck in the pause is completed, rolls to rest and is judged; the next
    // turn's clock waits for the end of the pause.
    b->caricando(0.8);
    b->rilascia();
    const int colpi = b->partita().colpi[0];
    ASSERT_TRUE(b.finche([&] { return b->fase() == Fase::pallaInMano || b->fase() == Fase::mira; }, 3000));
    EXPECT_EQ(b->partita().colpi[0], colpi + 1);
    EXPECT_DOUBLE_EQ(b->tempoRimasto(), 30);
    b.fotogrammi(30);
    EXPECT_DOUBLE_EQ(b->tempoRimasto(), 30);
    b->setInPausa(false);
    b.fotogrammi(1);
    EXPECT_NEAR(b->tempoRimasto(), 30 - 1.0 / 30, 1e-12);
}

TEST(Fotogramma, LaPausaFermaAncheLaCorsa) {
    Banco b;
    b->nuovaPartita(impostazioni(Modo::corsa, 3));
    b.fotogrammi(3);
    const double t = b->corsaViva().tempo;
    b->setInPausa(true);
    b.fotogrammi(100);
    EXPECT_EQ(b->corsaViva().tempo, t);
    b->setInPausa(false);
    b.fotogrammi(3);
    EXPECT_NEAR(b->corsaViva().tempo, t - 0.1, 1e-9);
}

TEST(Fotogramma, LaStoccataColpisceUnaVoltaDopoSetteCentesimi) {
    Banco b;
    b->nuovaPartita(dueGiocatori(30));
    b->posaBianca();
    b->caricando(0.95);
    b->rilascia();
    ASSERT_EQ(b->fase(), Fase::tiro);
    const int steccate = b.scena->conta("mostraStecca");
    b.fotogrammi(2);  // 0.067 s: the cue is still moving forward
    EXPECT_EQ(b.scena->colpi, 0);
    EXPECT_EQ(b.scena->conta("mostraStecca"), steccate + 2);
    b.fotogrammi(1);  // 0.1 s: struck in this frame
    EXPECT_EQ(b.scena->colpi, 1);
    EXPECT_EQ(b->fase(), Fase::movimento);
    EXPECT_EQ(b.scena->conta("scossa"), 1);  // above 0.9
    EXPECT_FALSE(b.scena->guidaVisibile);
    EXPECT_FALSE(b->orologio()->attivo());
    ASSERT_FALSE(b.suoni->rumori.empty());
    EXPECT_EQ(b.suoni->rumori.front().tipo, TipoRumore::stecca);  // heard at once
    b.fotogrammi(30);
    EXPECT_EQ(b.scena->colpi, 1);
}

TEST(Fotogramma, LaSteccaSvanisceDopoIlColpo) {
    Banco b;
    b->nuovaPartita(dueGiocatori(30));
    b->posaBianca();
    b->caricando(0.5);
    b->rilascia();
    b.fotogrammi(3);
    ASSERT_EQ(b->fase(), Fase::movimento);
    // It does not stand where it struck: it fades from the next frame on.
    b.fotogrammi(1);
    EXPECT_TRUE(b.scena->steccaVisibile);
    EXPECT_LT(b.scena->opacita, 0.8);
    EXPECT_GT(b.scena->opacita, 0);
    b.fotogrammi(3);  // past 0.12 s: hidden, and back at full opacity for next time
    EXPECT_FALSE(b.scena->steccaVisibile);
    EXPECT_EQ(b.scena->opacita, 1);
}

TEST(Fotogramma, UnColpoRapidoNonNascondeLaSteccaDelTurnoDopo) {
    Banco b;
    b->nuovaPartita(dueGiocatori(30));
    b->posaBianca();
    // The cue ball a hand from a corner pocket, struck straight in: the shot is over
    // within a few frames, long before the cue's fade would end.
    const double mx = Tavolo::mx(), my = Tavolo::my();
    const V2 vicino{mx - 0.12, my - 0.12};
    posizione(b.g(), vicino);
    b->puntaVerso({mx + 0.05, my + 0.05});
    b->caricando(0.3);
    b->rilascia();
    ASSERT_TRUE(b.finche([&] { return b->partita().turno == 1; }, 30));
    ASSERT_EQ(b->fase(), Fase::pallaInMano);
    b->muoviBiancaInMano({-0.6, 0.0});
    b->posaBianca();
    ASSERT_EQ(b->fase(), Fase::mira);
    b.fotogrammi(30);
    EXPECT_TRUE(b.scena->steccaVisibile);
    EXPECT_EQ(b.scena->opacita, 1);
}

TEST(Fotogramma, EffettoDellaSpaccataSoloAlPrimoUrto) {
    struct Caso {
        std::vector<double> forze;  // ball-against-ball contacts in recorded order
        int spaccate;
        double f;  // strength of the break effect
        bool fiammata;
        int scintille;
    };
    const Caso casi[] = {
        {{2.4, 3.0}, 0, 0, false, 1},       // a weak first contact shows no break effect
        {{6.0}, 1, 3.5 / 5.5, true, 0},     // f ≈ 0.636: the flash
        {{5.5}, 1, 3.0 / 5.5, false, 0},    // f ≈ 0.545: no flash
        {{9.0, 9.0}, 1, 1.0, true, 1},      // f held at 1; the second contact sparks
    };
    for (const Caso& c : casi) {
        Banco b;
        b->nuovaPartita(dueGiocatori(30));
        std::vector<Rumore> r;
        for (double f : c.forze) r.push_back({TipoRumore::palle, f, {0.1, 0.1}});
        inMovimento(b.g(), r, {}, true);
        b->fotogramma(1.0 / 30);
        int spaccate = 0, scintille = 0;
        double f = -1;
        for (auto& e : b.scena->effetti) {
            if (e.tipo == "spaccata") ++spaccate, f = e.forza;
            if (e.tipo == "scintilla") ++scintille;
        }
        EXPECT_EQ(spaccate, c.spaccate);
        if (c.spaccate) {
            EXPECT_NEAR(f, c.f, 1e-12);
            ASSERT_EQ(b.suoni->conta("spaccata"), 1);
            for (auto& s : b.suoni->nomi)
                if (s.nome == "spaccata") {
                    EXPECT_NEAR(s.volume, c.f * 0.4 + 0.4, 1e-12);
                }
        }
        EXPECT_EQ(!b.fiammate.empty() && b.fiammate.back() == "CHE SPACCATA!", c.fiammata);
        EXPECT_EQ(scintille, c.scintille);
    }
}

TEST(Fotogramma, AlPiuTreScintillePerFotogramma) {
    Banco b;
    b->nuovaPartita(dueGiocatori(30));
    std::vector<Rumore> r;
    for (double f : {2.0, 3.0, 7.3, 12.0, 4.0, 5.0}) r.push_back({TipoRumore::palle, f, {0, 0}});
    r.push_back({TipoRumore::sponda, 9.0, {0, 0}});
    inMovimento(b.g(), r, {}, false);
    b->fotogramma(1.0 / 30);
    std::vector<double> forze;
    for (auto& e : b.scena->effetti)
        if (e.tipo == "scintilla") forze.push_back(e.forza);
    ASSERT_EQ(forze.size(), 3u);
    EXPECT_NEAR(forze[0], 0.2 / 4.5, 1e-12);
    EXPECT_NEAR(forze[1], 1.0, 1e-12);
    EXPECT_NEAR(forze[2], 1.0, 1e-12);
}

TEST(Fotogramma, LaFiammataDellePalleMultiple) {
    struct Caso {
        std::vector<int> imbucate;
        const char* fiammata;  // nullptr: none
    };
    const Caso casi[] = {
        {{1}, nullptr},
        {{1, 2}, "DOPPIETTA!"},
        {{0, 1}, nullptr},  // the cue ball is not ordinary
        {{8, 1}, nullptr},  // nor is the 8 in eight-ball
        {{1, 2, 9}, "TRIPLETTA!"},
        {{1, 2, 9, 10}, "POKER!"},
    };
    for (const Caso& c : casi) {
        Banco b;
        b->nuovaPartita(dueGiocatori(30));
        inMovimento(b.g(), {}, c.imbucate, false);
        b->fotogramma(1.0 / 30);
        if (c.fiammata) {
            ASSERT_FALSE(b.fiammate.empty());
            EXPECT_EQ(b.fiammate.front(), c.fiammata);
            EXPECT_EQ(b.suoni->conta("bonus"), 1);
        } else {
            EXPECT_TRUE(b.fiammate.empty());
        }
    }

    // Two pots and later a third in the same shot show both flashes in turn.
    Banco b;
    b->nuovaPartita(dueGiocatori(30));
    inMovimento(b.g(), {}, {1, 2}, false);
    Partita& p = GiocoProva::partita(b.g());
    p.mondo.palle[*p.mondo.indice(10)].v = {0.5, 0};  // keeps the shot alive
    b->fotogramma(1.0 / 30);
    GiocoProva::esito(b.g()).imbucate.push_back({9, 2});
    b->fotogramma(1.0 / 30);
    EXPECT_EQ(b.fiammate, (std::vector<QString>{"DOPPIETTA!", "TRIPLETTA!"}));
}

TEST(Fotogramma, IRumoriSuonanoDalPiuForteEPoiSiSvuotano) {
    Banco b;
    b->nuovaPartita(dueGiocatori(30));
    inMovimento(b.g(),
                {{TipoRumore::sponda, 1, {1, 0}},
                 {TipoRumore::sponda, 3, {2, 0}},
                 {TipoRumore::buca, 2, {3, 0}},
                 {TipoRumore::sponda, 3, {4, 0}}},
                {}, false);
    b.suoni->rumori.clear();
    b->fotogramma(1.0 / 30);
    ASSERT_EQ(b.suoni->rumori.size(), 4u);
    EXPECT_EQ(b.suoni->rumori[0].punto.x, 2);
    EXPECT_EQ(b.suoni->rumori[1].punto.x, 4);
    EXPECT_EQ(b.suoni->rumori[2].punto.x, 3);
    EXPECT_EQ(b.suoni->rumori[3].punto.x, 1);
    EXPECT_TRUE(b->partita().mondo.rumori.empty());
}

TEST(Pilota, UnSoloPilotaFaAvanzareLaPartita) {
    Banco b;
    b->nuovaPartita(dueGiocatori(30));
    auto primo = std::make_unique<QObject>();
    QObject secondo;
    EXPECT_TRUE(b->agganciaPilota(primo.get()));
    EXPECT_TRUE(b->agganciaPilota(primo.get()));
    EXPECT_FALSE(b->agganciaPilota(&secondo));
    EXPECT_FALSE(b->agganciaPilota(nullptr));

    const double t = b->tempoFase();
    b->fotogrammaDi(&secondo, 1.0 / 60);  // a second view ticking: nothing
    b->fotogrammaDi(nullptr, 1.0 / 60);
    EXPECT_EQ(b->tempoFase(), t);
    b->fotogrammaDi(primo.get(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(b->tempoFase(), t + 1.0 / 60);

    b->sganciaPilota(&secondo);  // only the driver itself lets go
    EXPECT_EQ(b->pilota(), primo.get());
    primo.reset();  // a destroyed driver frees the frames
    EXPECT_EQ(b->pilota(), nullptr);
    EXPECT_TRUE(b->agganciaPilota(&secondo));
    b->sganciaPilota(&secondo);
    EXPECT_EQ(b->pilota(), nullptr);
}
