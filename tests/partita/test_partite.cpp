// Whole matches driven through the controller's own operations: two players to a
// judged end, a time-attack run to its end, the computer against itself on the event
// loop.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTimer>

#include "aiuto.h"

namespace {
bool unoDi(const QString& t, std::initializer_list<const char*> modelli) {
    for (const char* m : modelli)
        if (QRegularExpression(QString::fromUtf8(m)).match(t).hasMatch()) return true;
    return false;
}
}  // namespace

TEST(Partite, DueGiocatoriFinoAlVerdetto) {
    for (uint64_t seme : {11ull, 2024ull, 777ull}) {
        Banco b;
        Impostazioni i = impostazioni(Modo::dueGiocatori, seme);
        i.nomi = {"Anna", "Bruno"};
        b->nuovaPartita(i);
        Generatore scelte(seme + 1);
        int fotogrammi = 0;
        while (b->fase() != Fase::fine && fotogrammi < 400000) {
            if (!giocaTurnoUmano(b.g(), scelte, 0.3)) {
                b->fotogramma(1.0 / 60);
                ++fotogrammi;
            }
        }
        ASSERT_EQ(b->fase(), Fase::fine) << seme;
        const Partita& p = b->partita();
        ASSERT_TRUE(p.finita);

        // The winner is published and handed on once, after the celebration.
        EXPECT_EQ(b->vincitore(), p.finita);
        ASSERT_EQ(b.fini.size(), 1u);
        EXPECT_EQ(b.fini[0].vincitore, *p.finita);
        EXPECT_EQ(b.fini[0].partita, p);
        EXPECT_EQ(b.scena->feste, 1);
        EXPECT_EQ(b.suoni->finali, (std::vector<bool>{true}));

        // Every message is one the controller publishes, the first the break, the last
        // the rules' verdict; the counter grew once per message.
        ASSERT_GE(b.messaggi.size(), 2u);
        EXPECT_EQ(b.messaggi.front(), "Spacca Anna");
        EXPECT_EQ(b.messaggi.back(), QString::fromStdString(p.ultimoMessaggio));
        EXPECT_TRUE(b.messaggi.back() == "Nera in buca: partita vinta!" ||
                    b.messaggi.back() == "Nera in buca troppo presto: partita persa")
            << b.messaggi.back().toStdString();
        for (const QString& m : b.messaggi)
            EXPECT_TRUE(unoDi(m, {"^Spacca Anna$", "^Tocca a (Anna|Bruno)$", "^Fallo: [a-z ]+$",
                                  "^(Anna|Bruno): (piene|rigate)$", "^Nera in buca"}))
                << m.toStdString();
        EXPECT_EQ(b->messaggioID(), static_cast<int>(b.messaggi.size()));
        int falli = 0;
        for (const QString& m : b.messaggi) falli += m.startsWith(QStringLiteral("Fallo: "));
        EXPECT_EQ(falli, p.falli[0] + p.falli[1]);
        for (const QString& f : b.fiammate)
            EXPECT_TRUE(unoDi(f, {"^CHE SPACCATA!$", "^DOPPIETTA!$", "^TRIPLETTA!$", "^POKER!$", "^SERIE ×[357]$"}))
                << f.toStdString();
        EXPECT_EQ(b->fiammataID(), static_cast<int>(b.fiammate.size()));

        // One strike per judged shot, and every human turn after the break announced.
        const int colpi = p.colpi[0] + p.colpi[1];
        EXPECT_EQ(b.scena->colpi, colpi);
        EXPECT_EQ(b.suoni->conta("turno"), colpi - 1);
        EXPECT_EQ(b->conteggi(), Conteggi{});  // two players count nothing
        b.fotogrammi(200);
        EXPECT_EQ(b.fini.size(), 1u);
    }
}

TEST(Partite, CorsaFinoAlTempoScaduto) {
    Banco b;
    b->nuovaPartita(impostazioni(Modo::corsa, 31));
    GiocoProva::corsaViva(b.g()).tempo = 25;
    Generatore scelte(5);
    int fotogrammi = 0, tiri = 0;
    while (b->fase() != Fase::fine && fotogrammi < 400000) {
        if (giocaTurnoUmano(b.g(), scelte)) {
            ++tiri;
        } else {
            b->fotogramma(1.0 / 30);
            ++fotogrammi;
        }
    }
    ASSERT_EQ(b->fase(), Fase::fine);
    EXPECT_GT(tiri, 1);
    ASSERT_EQ(b.fini.size(), 1u);
    EXPECT_EQ(b.fini[0].vincitore, 0);
    EXPECT_EQ(b->vincitore(), 0);
    EXPECT_EQ(b.messaggi.back(), "Tempo scaduto!");
    EXPECT_EQ(b.suoni->finali, (std::vector<bool>{true}));
    EXPECT_FALSE(b->orologio()->attivo());
    ASSERT_TRUE(b->corsa());
    EXPECT_EQ(*b->corsa(), b->corsaViva());
    EXPECT_EQ(b->corsa()->tempo, 0);

    // The points in the messages add up to the published score.
    // A shot that also pots the cue ball scores without a message of its own.
    int64_t punti = 0;
    int bianche = 0;
    const QRegularExpression guadagno(QStringLiteral("^\\+([\\d.]+) punt[oi] · \\+(\\d+) second[oi]$"));
    for (const QString& m : b.messaggi) {
        const auto g = guadagno.match(m);
        if (g.hasMatch())
            punti += g.captured(1).remove(u'.').toLongLong();
        else if (m == QStringLiteral("Bianca in buca: −10 secondi"))
            ++bianche;
        else
            EXPECT_TRUE(unoDi(m, {"^Via! Imbuca più palle che puoi$", "^Tempo scaduto!$"})) << m.toStdString();
    }
    if (bianche == 0)
        EXPECT_EQ(punti, b->corsa()->punti);
    else
        EXPECT_LE(punti, b->corsa()->punti);
    EXPECT_GT(b->corsa()->punti, 0);
    // Time attack judges no fouls and never changes the player, nor announces turns.
    EXPECT_EQ(b->partita().turno, 0);
    EXPECT_EQ(b.suoni->conta("turno"), 0);
    EXPECT_EQ(b->conteggi(), Conteggi{});
}

TEST(Partite, ComputerControComputerSulCicloDegliEventi) {
    Banco b;
    Impostazioni i = impostazioni(Modo::computer, 0x5eed);
    i.automatico = true;
    i.livelloComputer = 0.6;
    b->nuovaPartita(i);

    // The one frame driver: a timer standing in for the view's frame animation.
    QObject pilota;
    ASSERT_TRUE(b->agganciaPilota(&pilota));
    QTimer passo;
    QObject::connect(&passo, &QTimer::timeout, [&] { b->fotogrammaDi(&pilota, 1.0 / 30); });
    passo.start(0);
    int attivi = 0;
    QObject::connect(b->orologio(), &Orologio::attivoChanged, [&] { attivi += b->orologio()->attivo(); });

    ASSERT_TRUE(aspetta([&] { return !b.fini.empty(); }, 240000));
    passo.stop();
    const Partita& p = b->partita();
    ASSERT_TRUE(p.finita);
    EXPECT_EQ(b.fini.size(), 1u);
    EXPECT_EQ(b.fini[0].vincitore, *p.finita);
    EXPECT_EQ(b->fase(), Fase::fine);
    EXPECT_EQ(b.scena->feste, *p.finita == 0 ? 1 : 0);  // player 0's win is celebrated
    const int colpi = p.colpi[0] + p.colpi[1];
    EXPECT_EQ(b->ricerche(), static_cast<quint64>(colpi));  // one search per shot
    EXPECT_EQ(b.scena->colpi, colpi);
    EXPECT_EQ(b.suoni->conta("turno"), 0);
    EXPECT_EQ(attivi, 0);  // no shot clock ever ran
    EXPECT_EQ(b->conteggi(), Conteggi{});
    EXPECT_GT(colpi, 1);
}
