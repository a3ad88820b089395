// Tournament kinds, drawing the field, playing the bracket, signing up and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Aiuto.h"

namespace {

// Gives a profile the least experience for the level and exactly these coins in place of the
// starting 300, so level and fee limits can be tested to the unit.
Profilo alLivello(int64_t livello, int64_t monete) {
    Profilo p = aiuto::conEsperienza(Profilo::esperienzaPerLivello(livello));
    p.monete = monete;
    return p;
}

}  // namespace

TEST(Tornei, TipiECercaPerId) {
    ASSERT_EQ(TipoTorneo::tutti().size(), 5u);
    const auto& roma = TipoTorneo::con("roma");
    EXPECT_EQ(roma.nome, "Gran Premio di Roma");
    EXPECT_EQ(roma.quota, 50000);
    EXPECT_EQ(roma.scrigno, TipoScrigno::oro);
    EXPECT_EQ(roma.bravura, (std::array<double, 2>{0.75, 1.0}));
    EXPECT_EQ(roma.livello, 16);
    // An unknown id falls back to "napoli" instead of failing, which keeps a tournament with an
    // unfamiliar type usable.
    EXPECT_EQ(TipoTorneo::con("parigi").id, "napoli");
    EXPECT_EQ(Torneo::nomiTurni()[1], "Semifinale");
    EXPECT_EQ(Torneo::rosa().size(), 24u);
}

TEST(Tornei, EstrazioneDelTabellone) {
    Generatore g(7);
    const Torneo t(TipoTorneo::con("napoli"), Specialita::palla9, "Tu", g);
    // Worked out step by step from the draws of seed 7.
    EXPECT_EQ(t.nomi, (std::vector<std::string>{"Tu", "Vito", "Remo", "Lucia", "Mimma", "Bruno", "Elvira", "Marinella"}));
    // Seven opponents stand on an evenly spaced ladder from 0.12 to 0.4, with a step of 0.28 / 6,
    // about 0.047. The expected list shows the steps in drawn order: 0, 2, 3, 4, 1, 5, 6. The
    // player is at index 0 with skill 0.0.
    const double s = (0.4 - 0.12) / 6;
    EXPECT_EQ(t.bravure, (std::vector<double>{0.0, 0.12, 0.12 + 2 * s, 0.12 + 3 * s, 0.12 + 4 * s, 0.12 + 1 * s,
                                              0.12 + 5 * s, 0.12 + 6 * s}));
    EXPECT_EQ(t.tipo, "napoli");
    EXPECT_EQ(t.specialita, Specialita::palla9);
    EXPECT_TRUE(t.turni.empty());
    EXPECT_FALSE(t.eliminato);
    EXPECT_FALSE(t.inCorso);
    // Neighbours in the list meet, 0 with 1, 2 with 3 and so on, and the winners' indices form the
    // next round. That is why round 1 has no participants before round 0 is played.
    EXPECT_EQ(t.avversario(), 1);
    EXPECT_EQ(t.partecipanti(0), (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(t.partecipanti(1).empty());

    for (uint64_t seme = 1; seme <= 300; ++seme) {
        // Lucia is one of the roster names. A player with that name, in any letter case, must not
        // meet a namesake, so she is left out of the draw while the player's own spelling is kept.
        for (const char* nome : {"Lucia", "LUCIA"}) {
            Generatore h(seme);
            const Torneo u(TipoTorneo::con("firenze"), Specialita::palla8, nome, h);
            EXPECT_EQ(std::count(u.nomi.begin() + 1, u.nomi.end(), "Lucia"), 0);
            EXPECT_EQ(u.nomi[0], nome);
            // A set drops repeats, so seven entries prove that the seven opponents are all
            // different.
            EXPECT_EQ(std::set<std::string>(u.nomi.begin() + 1, u.nomi.end()).size(), 7u);
            // The first opponent is the weakest or the second weakest of the ladder.
            std::vector<double> scala(u.bravure.begin() + 1, u.bravure.end());
            std::sort(scala.begin(), scala.end());
            EXPECT_TRUE(u.bravure[1] == scala[0] || u.bravure[1] == scala[1]);
            EXPECT_EQ(u.bravure[0], 0.0);
        }
    }
}

TEST(Tornei, PartiteTraComputerSulQuadratoDellaBravura) {
    Generatore g(1);
    Torneo t(TipoTorneo::con("napoli"), Specialita::palla8, "Tu", g);
    // The skills are replaced so that the pair 2 and 3, whose match takes the first draw, has
    // known strengths of 0.0 and 0.02.
    t.bravure = {0, 0.3, 0.0, 0.02, 0.9, 0.1, 0.5, 0.5};
    struct Caso {
        double u;
        // The split is at exactly 0.5, so skills this low count as equal. Raw squares, 0 against
        // 0.0004, would hand each match to player 3.
        int64_t vincitore;
    } casi[]{{0.0, 2}, {0.4999, 2}, {0.5, 3}, {0.99, 3}};
    for (auto c : casi) {
        Torneo u = t;
        Generatore h = aiuto::conUniforme(c.u);
        u.registra(true, h);
        EXPECT_EQ(u.turni[0][1], c.vincitore) << c.u;
    }
    // 0.9 against 0.1: the first wins below 0.81 / 0.82 = 0.98780…
    t.bravure[2] = 0.9;
    t.bravure[3] = 0.1;
    // The two draws lie just on either side of 0.98780, which tells squared skills apart from
    // plain ones: 0.9 / (0.9 + 0.1) would put the limit at 0.9.
    for (auto [u, vincitore] : {std::pair{0.9877, 2}, std::pair{0.9879, 3}}) {
        Torneo v = t;
        Generatore h = aiuto::conUniforme(u);
        v.registra(true, h);
        EXPECT_EQ(v.turni[0][1], vincitore) << u;
        // Eight players leave four winners, with the human player's match first.
        EXPECT_EQ(v.turni[0].size(), 4u);
        EXPECT_EQ(v.turni[0][0], 0);
    }
}

TEST(Tornei, VittoriaSconfittaEPremi) {
    Profilo p = alLivello(16, 50000);
    Generatore g(3);
    ASSERT_TRUE(p.iscrivi(TipoTorneo::con("roma"), Specialita::palla8, g));
    EXPECT_EQ(p.monete, 0);
    // Set by hand here to show that recording the match result clears it.
    p.torneo->inCorso = true;
    // A win is worth more experience in each round, 40, 60 and 80, which makes the 180 checked
    // below.
    EXPECT_EQ(p.partitaTorneo(true, g), 40);
    EXPECT_FALSE(p.torneo->inCorso);
    // The next opponent is whoever won the match between 2 and 3, the neighbour in the new round.
    EXPECT_EQ(p.torneo->avversario(), p.torneo->turni[0][1]);
    EXPECT_EQ(p.chiudiTorneo(), Profilo::Chiusura{});  // not finished: nothing
    EXPECT_TRUE(p.torneo);
    EXPECT_EQ(p.partitaTorneo(true, g), 60);
    EXPECT_EQ(p.partitaTorneo(true, g), 80);
    EXPECT_TRUE(p.torneo->finito());
    EXPECT_TRUE(p.torneo->vinto());
    EXPECT_EQ(p.torneo->vincitore(), 0);
    EXPECT_FALSE(p.torneo->avversario());
    EXPECT_EQ(p.vinte, 3);
    EXPECT_EQ(p.esperienza, Profilo::esperienzaPerLivello(16) + 180);
    // Closing pays the coins but only reports the chest: the balance is exactly 300000, with no
    // chest coins added.
    EXPECT_EQ(p.chiudiTorneo(), (Profilo::Chiusura{300000, TipoScrigno::oro}));
    EXPECT_FALSE(p.torneo);
    EXPECT_EQ(p.monete, 300000);
    EXPECT_EQ(p.torneiVinti, 1);
    EXPECT_EQ(p.statistiche.moneteGuadagnate, 300000);
    // The tournament is gone after the first closing, so the prize cannot be collected twice.
    EXPECT_EQ(p.chiudiTorneo(), Profilo::Chiusura{});
    EXPECT_EQ(p.partitaTorneo(true, g), 0);

    // Losing the final of "napoli": runner-up.
    Profilo q = alLivello(1, 100);
    ASSERT_TRUE(q.iscrivi(TipoTorneo::con("napoli"), Specialita::palla8, g));
    q.partitaTorneo(true, g);
    q.partitaTorneo(true, g);
    // A lost match still gives 10 experience, in the final as in the semifinal.
    EXPECT_EQ(q.partitaTorneo(false, g), 10);
    EXPECT_TRUE(q.torneo->secondo());
    EXPECT_FALSE(q.torneo->vinto());
    // The runner-up gets 200 coins and no chest; the fee of 100 had emptied the purse.
    EXPECT_EQ(q.chiudiTorneo(), (Profilo::Chiusura{200, std::nullopt}));
    EXPECT_EQ(q.monete, 200);

    // Losing the semifinal settles the rest at once.
    Profilo r = alLivello(1, 100);
    ASSERT_TRUE(r.iscrivi(TipoTorneo::con("napoli"), Specialita::palla8, g));
    r.partitaTorneo(true, g);
    EXPECT_EQ(r.partitaTorneo(false, g), 10);
    EXPECT_TRUE(r.torneo->finito());
    EXPECT_TRUE(r.torneo->eliminato);
    // After the defeat the computer matches are played to the end, so the semifinals hold two
    // winners and the final one, even though the player is out.
    EXPECT_EQ(r.torneo->turni[1].size(), 2u);
    EXPECT_EQ(r.torneo->turni[2].size(), 1u);
    EXPECT_NE(r.torneo->vincitore(), 0);
    EXPECT_FALSE(r.torneo->vinto());
    EXPECT_FALSE(r.torneo->secondo());
    Torneo fermo = *r.torneo;
    // A finished tournament ignores further results, so a repeated call cannot rewrite the
    // bracket.
    r.torneo->registra(true, g);
    EXPECT_EQ(*r.torneo, fermo);
    EXPECT_EQ(r.perse, 1);
    // An early defeat pays nothing, but closing still removes the tournament and frees the profile
    // for another.
    EXPECT_EQ(r.chiudiTorneo(), Profilo::Chiusura{});
    EXPECT_FALSE(r.torneo);
    EXPECT_EQ(r.monete, 0);
}

TEST(Tornei, IscrizioneRifiutata) {
    Generatore g(5);
    Profilo basso = alLivello(3, 10000);
    // Coins are plentiful, so the level is what refuses this one: 3 where 4 is needed. The next
    // profile has the level and is one coin short of 500.
    EXPECT_FALSE(basso.iscrivi(TipoTorneo::con("firenze"), Specialita::palla8, g));
    EXPECT_EQ(basso, alLivello(3, 10000));
    Profilo povero = alLivello(4, 499);
    EXPECT_FALSE(povero.iscrivi(TipoTorneo::con("firenze"), Specialita::palla8, g));
    EXPECT_EQ(povero, alLivello(4, 499));

    Profilo giusto = alLivello(4, 500);
    const Generatore prima = g;
    EXPECT_TRUE(giusto.iscrivi(TipoTorneo::con("firenze"), Specialita::palla8, g));
    EXPECT_EQ(giusto.monete, 0);
    // An accepted entry draws the field, so the generator moves on.
    EXPECT_NE(g, prima);
    giusto.monete = 1'000'000;
    const Profilo iscritto = giusto;
    // With a million coins the only obstacle is the tournament already open: one at a time.
    EXPECT_FALSE(giusto.iscrivi(TipoTorneo::con("napoli"), Specialita::palla8, g));
    EXPECT_EQ(giusto, iscritto);
}

TEST(Tornei, TabelloneDiFormaStranaNonSiRompe) {
    // Built in memory (a stored one of this shape is refused when read): odd rounds
    // leave the unpaired player out instead of reading past the list.
    Generatore g(2);
    Torneo t(TipoTorneo::con("napoli"), Specialita::palla8, "Tu", g);
    // Three winners cannot pair up: 0 meets 2, and 4 has no opponent. The bracket must still come
    // to an end.
    t.turni = {{0, 2, 4}};
    t.registra(false, g);
    EXPECT_TRUE(t.finito());
    EXPECT_TRUE(t.eliminato);
    t.turni = {{0, 2, 4, 6}, {0, 4}, {}};
    // With an empty last round there is no winner to report, and an absent winner must not be
    // taken for a victory of the player.
    EXPECT_FALSE(t.vincitore());
    EXPECT_FALSE(t.vinto());
    t.tipo = "sconosciuto";
    EXPECT_EQ(t.definizione().id, "napoli");
}
