// Aiming, power, release and the cue ball in hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Tavolo.h"
#include "aiuto.h"

namespace {
constexpr double pi = std::numbers::pi;
constexpr double gradi = pi / 180;

/// A two-player match in phase `mira` on a table of a few balls well apart.
void pronto(Banco& b, V2 bianca = {-0.6, 0}) {
    Impostazioni i = impostazioni(Modo::dueGiocatori, 5);
    i.nomi = {"Anna", "Bruno"};
    b->nuovaPartita(i);
    b->posaBianca();
    Partita& p = GiocoProva::partita(b.g());
    p.mondo.palle = {Palla(0, bianca), Palla(1, {0.5, 0.3}), Palla(2, {0.6, -0.3}), Palla(8, {0.2, 0.35}),
                     Palla(9, {-0.2, -0.35}), Palla(10, {0.7, 0.0})};
    p.spaccata = false;
    p.soloZonaTesta = false;
    p.pallaInMano = false;
    b->puntaVerso(bianca + V2{1, 0});
    ASSERT_EQ(b->fase(), Fase::mira);
    ASSERT_EQ(b->direzione(), 0);
}
}  // namespace

TEST(Mira, IlGuadagnoDelTrascinamentoCresceConLaVelocita) {
    struct Caso {
        double velocita;
        bool fine;
        double distanza;  // of the pointer from the cue ball, metres
        double frazione;  // of the pointer's turn that the cue follows
    };
    const Caso casi[] = {
        {50, false, 0.5, 0.22},   {310, false, 0.5, 0.61}, {550, false, 0.5, 1.0}, {2000, false, 0.5, 1.0},
        {900, true, 0.5, 0.07},   {50, true, 0.5, 0.07},   {50, false, 0.15, 0.11},
    };
    for (const Caso& c : casi) {
        Banco b;
        pronto(b);
        const V2 o = b->bianca();
        // A turn of 2 degrees: small enough that no catch-up acts below 550 points/s.
        b->mira(o + V2::dir(0) * c.distanza, o + V2::dir(2 * gradi) * c.distanza, c.velocita, 0.02, c.fine);
        EXPECT_NEAR(b->direzione(), 2 * gradi * c.frazione, 1e-12) << c.velocita;
    }
}

TEST(Mira, IlRecuperoDeiTrascinamentiVeloci) {
    Banco b;
    pronto(b);
    const V2 o = b->bianca();
    // The pointer stands still 3 degrees off the cue: no turn, and an error below 4
    // degrees, so only the floor rate of a 900 points/s drag pulls the cue.
    const V2 p = o + V2::dir(3 * gradi) * 0.5;
    b->mira(p, p, 900, 0.05, false);
    const double tasso = 26 * (350.0 / 900);
    EXPECT_NEAR(b->direzione(), (1 - std::exp(-0.05 * tasso)) * 3 * gradi, 1e-12);

    // In fine mode there is no catch-up at all.
    Banco f;
    pronto(f);
    f->mira(p, p, 900, 0.05, true);
    EXPECT_EQ(f->direzione(), 0);
}

TEST(Mira, PuntatoreVicinoAllaBianca) {
    Banco b;
    pronto(b);
    const V2 o = b->bianca();
    b->mira(o + V2{0.005, 0}, o + V2::dir(1.0) * 0.4, 50, 0.02, false);  // from the ball: aim at the pointer
    EXPECT_NEAR(b->direzione(), 1.0, 1e-12);
    b->mira(o + V2{0.4, 0}, o + V2{0.0, 0.008}, 50, 0.02, false);  // to the ball: nothing
    EXPECT_NEAR(b->direzione(), 1.0, 1e-12);
    b->puntaVerso(o + V2{0, -0.009});
    EXPECT_NEAR(b->direzione(), 1.0, 1e-12);
    b->puntaVerso(o + V2{0, -0.5});
    EXPECT_NEAR(b->direzione(), -pi / 2, 1e-12);
    b->ruota(90);
    EXPECT_NEAR(b->direzione(), 0, 1e-12);
}

TEST(Mira, PotenzaERilascio) {
    struct Caso {
        double chiesta, potenza;
    };
    for (Caso c : {Caso{1.4, 1}, {-0.2, 0}, {0.5, 0.5}}) {
        Banco b;
        pronto(b);
        b->caricando(c.chiesta);
        EXPECT_EQ(b->potenza(), c.potenza);
    }
    Banco b;
    pronto(b);
    const int stecche = b.scena->conta("mostraStecca");
    b->caricando(0.02);
    b->rilascia();  // too weak: cancelled
    EXPECT_EQ(b->potenza(), 0);
    EXPECT_EQ(b->fase(), Fase::mira);
    EXPECT_EQ(b.scena->conta("mostraStecca"), stecche + 2);  // redrawn after each
    b->caricando(0.03);
    b->rilascia();
    EXPECT_EQ(b->fase(), Fase::tiro);
    EXPECT_EQ(b->tempoFase(), 0);
}

TEST(Mira, NessunaOperazioneAgisceFuoriDallaSuaFase) {
    for (Fase f : {Fase::movimento, Fase::computerPensa, Fase::fine, Fase::tiro, Fase::festeggia}) {
        Banco b;
        pronto(b);
        b->caricando(0.4);
        GiocoProva::fase(b.g(), f);
        const Partita prima = b->partita();
        const V2 o = b->bianca();
        b->puntaVerso(o + V2{0, 1});
        b->mira(o + V2{0.5, 0}, o + V2{0, 0.5}, 900, 0.02, false);
        b->ruota(30);
        b->caricando(0.9);
        b->rilascia();
        b->muoviBiancaInMano({-0.3, 0.2});
        b->posaBianca();
        EXPECT_EQ(b->direzione(), 0);
        EXPECT_EQ(b->potenza(), 0.4);
        EXPECT_EQ(b->fase(), f);
        EXPECT_EQ(b->partita(), prima);
    }
    // The ball-in-hand operations act only while the ball is in hand.
    Banco b;
    pronto(b);
    const Partita prima = b->partita();
    b->muoviBiancaInMano({-0.3, 0.2});
    b->posaBianca();
    EXPECT_EQ(b->partita(), prima);
    EXPECT_EQ(b->fase(), Fase::mira);
}

TEST(PallaInMano, AllaSpaccataLaBiancaRestaDietroLaLineaDiTesta) {
    Banco b;
    b->nuovaPartita(impostazioni(Modo::dueGiocatori, 5));
    ASSERT_EQ(b->fase(), Fase::pallaInMano);
    b->muoviBiancaInMano({0.3, 0.1});
    EXPECT_EQ(b->bianca().x, Tavolo::puntoTesta().x);
    EXPECT_EQ(b->bianca().y, 0.1);
    EXPECT_TRUE(b.scena->manoVisibile);
    EXPECT_EQ(b.scena->manoColore, QColor::fromRgbF(1, 1, 1, 0.85f));
    // Beyond the cushions the point is held inside them.
    b->muoviBiancaInMano({-5, 5});
    EXPECT_DOUBLE_EQ(b->bianca().x, -(Tavolo::mx() - Costanti::R));
    EXPECT_DOUBLE_EQ(b->bianca().y, Tavolo::my() - Costanti::R);
}

TEST(PallaInMano, SopraUnAltraPallaIlSegnoEDiventaRossoELaBiancaResta) {
    Banco b;
    b->nuovaPartita(impostazioni(Modo::dueGiocatori, 5));
    Partita& p = GiocoProva::partita(b.g());
    p.soloZonaTesta = false;
    b->muoviBiancaInMano({-0.5, 0.2});
    const V2 valida = b->bianca();
    const V2 altra = p.mondo.palle[*p.mondo.indice(5)].p;
    b->muoviBiancaInMano(altra + V2{0.01, 0});
    EXPECT_EQ(b->bianca(), valida);
    EXPECT_TRUE(b.scena->manoVisibile);
    EXPECT_EQ(b.scena->manoColore, QColor(255, 59, 48));
}

TEST(PallaInMano, LaBiancaSiPosaSoloDoveEValida) {
    Banco b;
    b->nuovaPartita(impostazioni(Modo::dueGiocatori, 5));
    Partita& p = GiocoProva::partita(b.g());
    // The cue ball stands on another ball, as a potted cue ball set back on an
    // occupied spot would: a click does not put it into play.
    p.soloZonaTesta = false;
    const V2 sopra = p.mondo.palle[*p.mondo.indice(3)].p + V2{0.02, 0};
    p.mettiBianca(sopra);
    b->posaBianca();
    EXPECT_EQ(b->fase(), Fase::pallaInMano);
    EXPECT_TRUE(b->partita().pallaInMano);
    EXPECT_TRUE(b.scena->manoVisibile);
    EXPECT_EQ(b.scena->manoColore, QColor(255, 59, 48));
    EXPECT_EQ(b->bianca(), sopra);

    // Moved to a free place it is put down and aimed at the nearest legal ball.
    b->muoviBiancaInMano({-0.7, -0.3});
    b->posaBianca();
    EXPECT_EQ(b->fase(), Fase::mira);
    EXPECT_FALSE(b->partita().pallaInMano);
    EXPECT_FALSE(b.scena->manoVisibile);
    std::optional<V2> vicina;
    for (int n : b->partita().bersagliValidi(0)) {
        const V2 q = b->partita().mondo.palle[*b->partita().mondo.indice(n)].p;
        if (!vicina || (q - b->bianca()).len() < (*vicina - b->bianca()).len()) vicina = q;
    }
    ASSERT_TRUE(vicina);
    EXPECT_EQ(b->direzione(), (*vicina - b->bianca()).angolo());
    EXPECT_TRUE(b.scena->steccaVisibile);
    EXPECT_TRUE(b.scena->guidaVisibile);
}

TEST(Mira, SullaNeraMirareLOttoChiamaLaBuca) {
    struct Caso {
        bool senzaGuida;
        bool suNera;
        bool allOtto;
        bool chiamata;
    };
    const Caso casi[] = {
        {false, true, true, true},
        {false, true, false, false},
        {true, true, true, false},
        {false, false, true, false},
    };
    for (const Caso& c : casi) {
        Banco b;
        Impostazioni i = impostazioni(Modo::dueGiocatori, 5);
        i.senzaGuida = c.senzaGuida;
        i.lunghezzaGuida = 1.3;
        b->nuovaPartita(i);
        b->posaBianca();
        Partita& p = GiocoProva::partita(b.g());
        const Buca& buca = Tavolo::buche()[2];
        const V2 bianca{0.1, 0.0};
        const V2 verso = (buca.mira - bianca).norm();
        const V2 otto = bianca + verso * 0.4;
        p.mondo.palle = {Palla(0, bianca), Palla(8, otto), Palla(9, {-0.5, -0.3}), Palla(10, {-0.7, 0.3})};
        if (!c.suNera) p.mondo.palle.push_back(Palla(3, {-0.3, 0.4}));
        p.gruppi = {Gruppo::piene, Gruppo::rigate};
        p.spaccata = false;
        const Previsione prevista = Mira::prevedi(p.mondo, bianca, verso.angolo());
        ASSERT_EQ(prevista.palla, 8);
        ASSERT_EQ(prevista.buca, 2);

        b->puntaVerso(c.allOtto ? otto : V2{-0.5, -0.3});
        EXPECT_EQ(b->partita().bucaChiamata, c.chiamata ? std::optional<int>(2) : std::nullopt);
        EXPECT_EQ(b.scena->guidaVisibile, !c.senzaGuida);
        if (!c.senzaGuida) {
            EXPECT_EQ(b.scena->guidaChiamata, c.chiamata ? std::optional<int>(2) : std::nullopt);
            EXPECT_EQ(b.scena->guidaLunghezza, 1.3);
        }
    }
}
