// The match screens' derived numbers and texts, case by case.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ContiPartita.h"

using namespace ContiPartita;

TEST(ContiPartita, LaRigaDAiutoSegueLaFase) {
    const QString avversario = QStringLiteral("Computer · Facile");
    EXPECT_EQ(aiuto(Fase::pallaInMano, avversario), QStringLiteral("Palla in mano: sposta la bianca e clicca per posarla"));
    EXPECT_EQ(aiuto(Fase::mira, avversario),
              QStringLiteral("Trascina sul tavolo per mirare (piano per i ritocchi fini). Poi tira giù la stecca nella "
                             "barra a sinistra e lascia per tirare"));
    for (Fase f : {Fase::computerPensa, Fase::computerMira})
        EXPECT_EQ(aiuto(f, avversario), QStringLiteral("Gioca Computer · Facile…"));
    for (Fase f : {Fase::tiro, Fase::movimento, Fase::festeggia, Fase::fine}) EXPECT_TRUE(aiuto(f, avversario).isEmpty());
}

TEST(ContiPartita, IlMenuDiPausaSiApreDaSoloSoloConMenuPausa) {
    EXPECT_TRUE(pausaIniziale(QByteArray("menu-pausa")));
    EXPECT_FALSE(pausaIniziale(std::nullopt));
    EXPECT_FALSE(pausaIniziale(QByteArray("menu-pausa ")));
    EXPECT_FALSE(pausaIniziale(QByteArray("difficolta")));
    EXPECT_FALSE(pausaIniziale(QByteArray()));
}

TEST(ContiPartita, LaLetturaDellaPotenzaEIlSuoColore) {
    struct Caso {
        double potenza;
        int lettura;
        int tono;  // 0 cream, 1 gold, 2 red
    };
    for (const Caso c : {Caso{0, 0, 0}, Caso{0.01, 1, 0}, Caso{0.011, 1, 1}, Caso{0.5, 50, 1}, Caso{0.8, 80, 1},
                         Caso{0.81, 81, 2}, Caso{0.999, 99, 2}, Caso{1, 100, 2}, Caso{0.29, 29, 1}}) {
        EXPECT_EQ(percentuale(c.potenza), c.lettura) << c.potenza;
        EXPECT_EQ(tonoPotenza(c.potenza), c.tono) << c.potenza;
    }
    // Keyboard steps of 0.05 add binary noise: sixteen of them still read 80 % in gold, and
    // every step reads its round value.
    double p = 0;
    for (int k = 1; k <= 20; ++k) {
        p = p + 0.05;
        EXPECT_EQ(percentuale(p), 5 * k) << k;
    }
    double sedici = 0;
    for (int k = 0; k < 16; ++k) sedici = sedici + 0.05;
    ASSERT_GT(sedici, 0.8);  // the noise this guards against
    EXPECT_EQ(tonoPotenza(sedici), 1);
    EXPECT_EQ(percentuale(std::nan("")), 0);
}

TEST(ContiPartita, LaBarraDellaPotenzaSiAccendeSoloQuandoSiTira) {
    for (Fase f : {Fase::mira, Fase::computerMira, Fase::tiro}) EXPECT_TRUE(potenzaAccesa(f));
    for (Fase f : {Fase::pallaInMano, Fase::movimento, Fase::computerPensa, Fase::festeggia, Fase::fine})
        EXPECT_FALSE(potenzaAccesa(f));
}

TEST(ContiPartita, LEffettoDalPuntatoreNonEsceDalCerchio) {
    const double c = 57, r = 41.6;
    auto vicino = [](QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9; };
    EXPECT_TRUE(vicino(effettoDa({c, c}), {0, 0}));
    EXPECT_TRUE(vicino(effettoDa({c + r, c}), {1, 0}));
    EXPECT_TRUE(vicino(effettoDa({c, c - r}), {0, 1}));  // up is positive
    EXPECT_TRUE(vicino(effettoDa({c, c + r / 2}), {0, -0.5}));
    // Far up and to the right: the unit circle's point at 45°.
    const QPointF lontano = effettoDa({c + 1000, c - 1000});
    EXPECT_NEAR(lontano.x(), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(lontano.y(), std::sqrt(0.5), 1e-12);
    EXPECT_LE(std::hypot(lontano.x(), lontano.y()), 1.0 + 1e-15);
}

TEST(ContiPartita, QuandoSiCambiaEQuandoSiAzzeraLEffetto) {
    struct Caso {
        Fase fase;
        bool trascina, azzera;
    };
    for (const Caso c : {Caso{Fase::pallaInMano, true, true}, Caso{Fase::mira, true, true},
                         Caso{Fase::tiro, false, false}, Caso{Fase::movimento, false, true},
                         Caso{Fase::computerPensa, false, true}, Caso{Fase::computerMira, false, false},
                         Caso{Fase::festeggia, false, true}, Caso{Fase::fine, false, true}}) {
        EXPECT_EQ(effettoModificabile(c.fase), c.trascina) << int(c.fase);
        EXPECT_EQ(effettoAzzerabile(c.fase), c.azzera) << int(c.fase);
    }
}

TEST(ContiPartita, IlBinarioTieneLOrdineDiCaduta) {
    QList<int> o;
    o = ordineBinario(o, {3});
    o = ordineBinario(o, {3, 11});
    o = ordineBinario(o, {5, 3, 11});  // the world lists 5 before 3
    EXPECT_EQ(o, QList<int>({3, 11, 5}));
    // Two balls of one update go in the world's order.
    EXPECT_EQ(ordineBinario({3}, {3, 4, 12}), QList<int>({3, 4, 12}));
    EXPECT_EQ(ordineBinario({3}, {3, 12, 4}), QList<int>({3, 12, 4}));
    // A ball back on the table leaves; a new rack empties the rail.
    EXPECT_EQ(ordineBinario({3, 11, 5}, {3, 5}), QList<int>({3, 5}));
    EXPECT_EQ(ordineBinario({3, 11, 5}, {}), QList<int>());
    // Balls potted before the rail was shown keep the world's order.
    EXPECT_EQ(ordineBinario({}, {9, 2, 7}), QList<int>({9, 2, 7}));
}

TEST(ContiPartita, IlPassoDelBinario) {
    EXPECT_NEAR(passoBinario(300, 15), 264.0 / 14, 1e-12);
    EXPECT_EQ(passoBinario(300, 8), 27);
    EXPECT_EQ(passoBinario(300, 0), 27);
    EXPECT_EQ(passoBinario(300, 1), 27);
    EXPECT_EQ(passoBinario(50, 1), 14);
    // Fifteen balls: the top one's upper edge 5 below the rail's top.
    const double s = passoBinario(300, 15);
    EXPECT_NEAR(300 - 26 - 5 - 14 * s, 5, 1e-9);
}

TEST(ContiPartita, IlColoreDellAnelloDelTempo) {
    EXPECT_EQ(tonoAnello(1), 0);
    EXPECT_EQ(tonoAnello(0.51), 0);
    EXPECT_EQ(tonoAnello(0.5), 1);
    EXPECT_EQ(tonoAnello(0.21), 1);
    EXPECT_EQ(tonoAnello(0.2), 2);
    EXPECT_EQ(tonoAnello(0), 2);
}

TEST(ContiPartita, IlLivelloSulleSchede) {
    EXPECT_EQ(livelloScheda(0, false, 7, 0.3), 7);
    EXPECT_EQ(livelloScheda(0, true, 0, 0.3), 1);
    EXPECT_EQ(livelloScheda(1, false, 7, 0.3), 12);
    EXPECT_EQ(livelloScheda(1, false, 7, 0.01), 1);
    EXPECT_EQ(livelloScheda(1, false, 7, 0.0125), 1);  // 0.5 rounds away from zero: 1
    EXPECT_EQ(livelloScheda(1, true, 7, 0.9), 0);
}

TEST(ContiPartita, LOrologioEIDatiDellaCorsa) {
    EXPECT_EQ(tempoCorsa(125), QStringLiteral("2:05"));
    EXPECT_EQ(tempoCorsa(10), QStringLiteral("0:10"));
    EXPECT_EQ(tempoCorsa(0), QStringLiteral("0:00"));
    EXPECT_TRUE(tempoCritico(10));
    EXPECT_FALSE(tempoCritico(11));

    const QString per = QString(QChar(0x00D7));
    EXPECT_EQ(valoriCorsa(std::nullopt, 340),
              QStringList({"0", "0", per + "1", "+8 s", "0", "340"}));
    Corsa c;
    c.punti = 500;
    c.palle = 12;
    c.serie = 1;
    c.tavoli = 1;
    EXPECT_EQ(valoriCorsa(c, 340), QStringList({"500", "12", per + "2", "+7 s", "1", "500"}));
    c.serie = 9;
    c.tavoli = 9;
    const QStringList alla = valoriCorsa(c, 900);
    EXPECT_EQ(alla[2], per + "5");
    EXPECT_EQ(alla[3], QStringLiteral("+2 s"));
    EXPECT_EQ(alla[5], QStringLiteral("900"));
    // Grouped the Italian way.
    c.punti = 12500;
    c.palle = 1040;
    EXPECT_EQ(valoriCorsa(c, 900)[0], QStringLiteral("12.500"));
    EXPECT_EQ(valoriCorsa(c, 900)[1], QStringLiteral("1.040"));
    EXPECT_EQ(valoriCorsa(c, 15000)[5], QStringLiteral("15.000"));
}

TEST(ContiPartita, IlTastoPerLasciareLaPartita) {
    EXPECT_EQ(testoAbbandona(true, false), QStringLiteral("ABBANDONA (PERSA)"));
    EXPECT_EQ(testoAbbandona(false, true), QStringLiteral("ABBANDONA (PERSA)"));
    EXPECT_EQ(testoAbbandona(false, false), QStringLiteral("ESCI DALLA PARTITA"));
}

TEST(ContiPartita, ITempiDelPannelloFinale) {
    EXPECT_DOUBLE_EQ(ritardoStella(0), 0.9);
    EXPECT_DOUBLE_EQ(ritardoStella(1), 1.35);
    EXPECT_DOUBLE_EQ(ritardoStella(2), 1.8);
    EXPECT_DOUBLE_EQ(ritardoLivello(3), 2.35);
    EXPECT_DOUBLE_EQ(ritardoLivello(0), 1.0);
    EXPECT_EQ(durataMessaggio, 2600);
    EXPECT_EQ(durataFiammata, 1150);
}

TEST(ContiPartita, LaMollaSegueLaSuaEquazioneESiFermaInTempo) {
    struct Caso {
        double risposta, smorzamento;
        int durata;  // ms, within 0.5 % of the end from then on
    };
    // The springs of the rail (0.45, 0.75), the end-of-match panel (0.45, 1), its stars
    // (0.4, 0.45), and one stiffer than critical.
    for (const Caso c : {Caso{0.45, 0.75, 546}, Caso{0.45, 1, 533}, Caso{0.4, 0.45, 766}, Caso{0.5, 1.5, 0}}) {
        SCOPED_TRACE(testing::Message() << c.risposta << " " << c.smorzamento);
        EXPECT_EQ(molla(0, c.risposta, c.smorzamento), 0);
        const double w = 2 * std::numbers::pi / c.risposta;
        // x'' + 2ζω x' + ω² (x − 1) = 0, starting at rest.
        const double h = 1e-4;
        for (double t : {0.02, 0.1, 0.25, 0.4}) {
            const double x = molla(t, c.risposta, c.smorzamento);
            const double v = (molla(t + h, c.risposta, c.smorzamento) - molla(t - h, c.risposta, c.smorzamento)) / (2 * h);
            const double a =
                (molla(t + h, c.risposta, c.smorzamento) - 2 * x + molla(t - h, c.risposta, c.smorzamento)) / (h * h);
            EXPECT_NEAR(a + 2 * c.smorzamento * w * v + w * w * (x - 1), 0, 1e-2 * w * w) << t;
        }
        EXPECT_NEAR((molla(h, c.risposta, c.smorzamento) - molla(0, c.risposta, c.smorzamento)) / h, 0, 0.05);
        const int durata = durataMolla(c.risposta, c.smorzamento);
        if (c.durata) { EXPECT_EQ(durata, c.durata); }
        for (int ms = durata; ms < 4 * durata; ++ms)
            ASSERT_LE(std::abs(1 - molla(ms / 1000.0, c.risposta, c.smorzamento)), 0.005) << ms;
        // Without a swing the approach is steady: the time is not longer than it needs.
        if (c.smorzamento >= 1) {
            EXPECT_GT(std::abs(1 - molla(0.97 * durata / 1000.0, c.risposta, c.smorzamento)), 0.005);
        }
    }
    // Below critical damping it swings past its end; at 1 it never does.
    double massimo = 0, massimoCritico = 0;
    for (int ms = 0; ms < 2000; ++ms) {
        massimo = std::max(massimo, molla(ms / 1000.0, 0.4, 0.45));
        massimoCritico = std::max(massimoCritico, molla(ms / 1000.0, 0.45, 1));
    }
    EXPECT_NEAR(massimo, 1 + std::exp(-std::numbers::pi * 0.45 / std::sqrt(1 - 0.45 * 0.45)), 1e-3);
    EXPECT_LE(massimoCritico, 1);
    // A response of 0 is no movement at all.
    EXPECT_EQ(molla(0.1, 0, 1), 1);
    EXPECT_EQ(durataMolla(0, 1), 0);
}

TEST(ContiPartita, LeCifreRotolanoSoloDoveCambiano) {
    using C = Casella;
    EXPECT_EQ(caselle(QStringLiteral("0:10"), QStringLiteral("0:09")),
              (QList<C>{{"0", "0"}, {":", ":"}, {"1", "0"}, {"0", "9"}}));
    // A number that grows by a digit gains a place at its left.
    EXPECT_EQ(caselle(QStringLiteral("99"), QStringLiteral("100")), (QList<C>{{"", "1"}, {"9", "0"}, {"9", "0"}}));
    EXPECT_EQ(caselle(QStringLiteral("+8 s"), QStringLiteral("+7 s")),
              (QList<C>{{"+", "+"}, {"8", "7"}, {" ", " "}, {"s", "s"}}));
    EXPECT_EQ(caselle(QStringLiteral("10"), QString()), (QList<C>{{"1", ""}, {"0", ""}}));
    EXPECT_TRUE(caselle(QString(), QString()).isEmpty());

    // The roll on the ease-out curve (0, 0, 0.58, 1): the old digit leaves upwards, the new
    // one rises from a line below.
    struct Passo {
        double p, curva;
    };
    for (const Passo c : {Passo{0, 0}, Passo{0.1, 0.16057}, Passo{0.25, 0.37814}, Passo{0.5, 0.68464},
                          Passo{0.75, 0.90654}, Passo{1, 1}}) {
        EXPECT_NEAR(uscitaMorbida(c.p), c.curva, 1e-4) << c.p;
        const QPointF r = rullo(c.p, 40);
        EXPECT_NEAR(r.x(), -40 * c.curva, 1e-3) << c.p;
        EXPECT_NEAR(r.y(), 40 * (1 - c.curva), 1e-3) << c.p;
    }
    EXPECT_EQ(uscitaMorbida(-1), 0);
    EXPECT_EQ(uscitaMorbida(2), 1);
}
