// The rules of a match: every verdict of eight-ball and nine-ball on small hand-built
// tables, the state each verdict leaves, the shot clock, the finished match, putting
// balls back, placing the cue ball and the helper queries.
#include <gtest/gtest.h>

#include <string>

#include "aiuto.h"

namespace {

using aiuto::gioca;
using aiuto::partita;
using aiuto::Tiro;
using Costanti::R;
using Tipo = Risultato::Tipo;

// Keep this definition above `casi`: the rows copy it while that array is being initialised, and
// namespace-scope objects in one source file are constructed in order of definition. Moved below,
// the rows would copy a vector that is not yet constructed.
const std::vector<int> tutte{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Starts from a table without object balls and adds one ball per entry, in the order given. That
// order matters to the callers, because the target queries report balls in table order. Each
// number gets its own place from `postoLibero`, so tests that need a ball on a certain spot move
// it afterwards.
Partita conPalle(Specialita s, const std::vector<int>& numeri, bool spaccata) {
    Partita p = partita(s, {}, spaccata);
    for (int n : numeri) p.mondo.palle.emplace_back(n, aiuto::postoLibero(n));
    return p;
}

// Rows fill this struct by position, so a new field or a change of order shifts the meaning of
// each initialiser below. `specialita` to `chiamata` describe the table before the shot, `tiro` is
// the shot, and the last two fields are what must come out of it.
struct Caso {
    const char* nome;
    Specialita specialita;
    bool spaccata;
    std::optional<Gruppo> gruppo;  // the shooter's; the other player gets the other
    std::vector<int> palle;
    std::optional<int> chiamata;
    Tiro tiro;
    Risultato atteso;
    std::string messaggio;
};

// The shooter is player 0, so vince(1) means the shooter has lost. A shot lists the first ball
// touched, the pocketed balls as {ball, pocket}, the balls that reached a cushion and, where
// given, whether a cushion was met after contact. On the break the cue ball does not count towards
// the four cushions: {0, 1, 2, 3} has three object balls and is a foul, {1, 2, 3, 4} passes. A
// pocketed ball makes the break valid with no cushion at all. When both a full and a striped ball
// drop on an open table, the first one listed picks the group.
const Caso casi[] = {
    // Eight-ball, the break.
    {"spaccataDebole", Specialita::palla8, true, {}, tutte, {}, {1, {}, {0, 1, 2, 3}}, Risultato::diFallo(Fallo::spaccataDebole), "Spaccata non valida"},
    {"spaccataQuattroSponde", Specialita::palla8, true, {}, tutte, {}, {1, {}, {1, 2, 3, 4}}, Risultato::cambio(), ""},
    {"spaccataPienaERigata", Specialita::palla8, true, {}, tutte, {}, {1, {{3, 0}, {11, 2}}, {}}, Risultato::continua(), ""},
    {"spaccataPrimaSullaNera", Specialita::palla8, true, {}, tutte, {}, {8, {}, {1, 2, 3, 4}}, Risultato::cambio(), ""},
    {"spaccataNera", Specialita::palla8, true, {}, tutte, {}, {1, {{8, 5}}, {}}, Risultato::continua(), "Nera in buca alla spaccata: torna sul tavolo"},
    {"spaccataNeraEBianca", Specialita::palla8, true, {}, tutte, {}, {1, {{8, 5}, {0, 2}}, {}}, Risultato::vince(1), "Nera in buca troppo presto: partita persa"},
    {"spaccataNeraSenzaContatto", Specialita::palla8, true, {}, tutte, {}, {{}, {{8, 5}}, {}}, Risultato::diFallo(Fallo::nessunaToccata), "Nessuna palla toccata"},
    // Eight-ball, open table.
    {"nessunaToccata", Specialita::palla8, false, {}, tutte, {}, {{}, {}, {}}, Risultato::diFallo(Fallo::nessunaToccata), "Nessuna palla toccata"},
    {"biancaInBuca", Specialita::palla8, false, {}, tutte, {}, {3, {{3, 1}, {0, 4}}, {}}, Risultato::diFallo(Fallo::biancaInBuca), "Bianca in buca"},
    {"apertoPrimaSullaNera", Specialita::palla8, false, {}, tutte, {}, {8, {}, {8}, true}, Risultato::diFallo(Fallo::primaSbagliata), "Prima palla toccata sbagliata"},
    {"apertoNeraInBuca", Specialita::palla8, false, {}, tutte, {}, {3, {{8, 2}}, {}}, Risultato::vince(1), "Nera in buca troppo presto: partita persa"},
    {"apertoRigataPrima", Specialita::palla8, false, {}, tutte, {}, {3, {{10, 2}, {3, 0}}, {}}, Risultato::continua(), "Hai le rigate"},
    {"apertoPiena", Specialita::palla8, false, {}, tutte, {}, {12, {{2, 2}}, {}}, Risultato::continua(), "Hai le piene"},
    {"apertoConFallo", Specialita::palla8, false, {}, tutte, {}, {8, {{3, 2}}, {}}, Risultato::diFallo(Fallo::primaSbagliata), "Prima palla toccata sbagliata"},
    {"apertoNessunaSponda", Specialita::palla8, false, {}, tutte, {}, {5, {}, {5}, false}, Risultato::diFallo(Fallo::nessunaSponda), "Nessuna sponda dopo il contatto"},
    // Eight-ball with groups.
    {"gruppoPrimaAltrui", Specialita::palla8, false, Gruppo::piene, tutte, {}, {12, {{12, 1}}, {}}, Risultato::diFallo(Fallo::primaSbagliata), "Prima palla toccata sbagliata"},
    {"gruppoPrimaNera", Specialita::palla8, false, Gruppo::piene, tutte, {}, {8, {}, {8}, true}, Risultato::diFallo(Fallo::primaSbagliata), "Prima palla toccata sbagliata"},
    {"gruppoCambio", Specialita::palla8, false, Gruppo::piene, tutte, {}, {3, {}, {3}, true}, Risultato::cambio(), ""},
    {"gruppoSoloAltrui", Specialita::palla8, false, Gruppo::piene, tutte, {}, {3, {{12, 1}}, {}}, Risultato::cambio(), ""},
    {"gruppoPropria", Specialita::palla8, false, Gruppo::rigate, tutte, {}, {13, {{13, 1}}, {}}, Risultato::continua(), ""},
    {"ultimaPiena", Specialita::palla8, false, Gruppo::piene, {3, 8, 9, 10}, {}, {3, {{3, 0}}, {}}, Risultato::continua(), ""},
    {"ultimaPienaENera", Specialita::palla8, false, Gruppo::piene, {3, 8, 9, 10}, {}, {3, {{3, 0}, {8, 2}}, {}}, Risultato::vince(1), "Nera in buca troppo presto: partita persa"},
    // Eight-ball on the black.
    {"neraSenzaChiamata", Specialita::palla8, false, Gruppo::piene, {8, 9, 10}, {}, {8, {{8, 2}}, {}}, Risultato::vince(0), "Nera in buca: partita vinta!"},
    {"neraChiamataGiusta", Specialita::palla8, false, Gruppo::piene, {8, 9, 10}, 2, {8, {{8, 2}}, {}}, Risultato::vince(0), "Nera in buca: partita vinta!"},
    {"neraChiamataSbagliata", Specialita::palla8, false, Gruppo::piene, {8, 9, 10}, 5, {8, {{8, 2}}, {}}, Risultato::vince(1), "Nera in buca troppo presto: partita persa"},
    {"neraConBianca", Specialita::palla8, false, Gruppo::piene, {8, 9, 10}, {}, {8, {{8, 2}, {0, 3}}, {}}, Risultato::vince(1), "Nera in buca troppo presto: partita persa"},
    {"neraPrimaSbagliata", Specialita::palla8, false, Gruppo::piene, {8, 9, 10}, {}, {9, {}, {9}, true}, Risultato::diFallo(Fallo::primaSbagliata), "Prima palla toccata sbagliata"},
    {"neraCombinazioneConAltrui", Specialita::palla8, false, Gruppo::piene, {8, 9, 10}, {}, {9, {{8, 2}}, {}}, Risultato::vince(1), "Nera in buca troppo presto: partita persa"},
    {"neraToccata", Specialita::palla8, false, Gruppo::piene, {8, 9, 10}, {}, {8, {}, {8}, true}, Risultato::cambio(), ""},
    {"neraRigateInBuca", Specialita::palla8, false, Gruppo::piene, {8, 9, 10}, {}, {8, {{9, 4}}, {}}, Risultato::cambio(), ""},
    // Nine-ball.
    {"noveSpaccataNove", Specialita::palla9, true, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, {1, {{9, 4}}, {}}, Risultato::vince(0), "La 9 in buca: partita vinta!"},
    {"noveSpaccataDebole", Specialita::palla9, true, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, {1, {}, {0, 1, 2, 9}}, Risultato::diFallo(Fallo::spaccataDebole), "Spaccata non valida"},
    {"noveSpaccataValida", Specialita::palla9, true, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, {1, {}, {1, 2, 3, 9}}, Risultato::cambio(), ""},
    {"noveNoveConFallo", Specialita::palla9, false, {}, {1, 2, 9}, {}, {2, {{9, 0}}, {}}, Risultato::diFallo(Fallo::primaSbagliata), "Prima palla toccata sbagliata"},
    {"noveNoveConBianca", Specialita::palla9, false, {}, {1, 2, 9}, {}, {1, {{9, 0}, {0, 1}}, {}}, Risultato::diFallo(Fallo::biancaInBuca), "Bianca in buca"},
    {"noveCombinazione", Specialita::palla9, false, {}, {1, 2, 5, 9}, {}, {1, {{5, 3}}, {}}, Risultato::continua(), ""},
    {"noveCombinazioneSullaNove", Specialita::palla9, false, {}, {1, 2, 5, 9}, {}, {1, {{9, 3}}, {}}, Risultato::vince(0), "La 9 in buca: partita vinta!"},
    {"noveChiamataIgnorata", Specialita::palla9, false, {}, {1, 9}, 3, {1, {{9, 0}}, {}}, Risultato::vince(0), "La 9 in buca: partita vinta!"},
    {"noveBassaImbucataOra", Specialita::palla9, false, {}, {1, 2, 9}, {}, {1, {{1, 2}}, {}}, Risultato::continua(), ""},
    {"novePrimaNonBassa", Specialita::palla9, false, {}, {2, 3, 9}, {}, {3, {{3, 2}}, {}}, Risultato::diFallo(Fallo::primaSbagliata), "Prima palla toccata sbagliata"},
    {"noveNessunaSponda", Specialita::palla9, false, {}, {2, 3, 9}, {}, {2, {}, {2}, false}, Risultato::diFallo(Fallo::nessunaSponda), "Nessuna sponda dopo il contatto"},
    {"noveCambio", Specialita::palla9, false, {}, {2, 3, 9}, {}, {2, {}, {2}, true}, Risultato::cambio(), ""},
    {"noveNessunaToccata", Specialita::palla9, false, {}, {2, 3, 9}, {}, {{}, {}, {}}, Risultato::diFallo(Fallo::nessunaToccata), "Nessuna palla toccata"},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Caso. Failures then show the row's name instead of a dump of the struct's bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// Holds no state of its own: the test body builds a new match from its row, so rows cannot
// influence each other and may run in any order.
class Verdetto : public testing::TestWithParam<Caso> {};

// Plays one row's shot and checks the verdict first, then the fields that this kind of verdict may
// or may not touch. A row therefore needs only its expected verdict and message; the rest of the
// expected state follows from the verdict type.
TEST_P(Verdetto, risultatoMessaggioEStato) {
    const Caso& c = GetParam();
    Partita p = conPalle(c.specialita, c.palle, c.spaccata);
    // Groups are set for both players together. A row without a group leaves both empty, which is
    // what makes the table open.
    if (c.gruppo) p.gruppi = {*c.gruppo, gruppo::altro(*c.gruppo)};
    p.bucaChiamata = c.chiamata;
    // A call left over from the shot is cleared by every verdict that does not end the match.
    if (!c.chiamata && c.atteso.tipo != Tipo::vince) p.bucaChiamata = 1;
    // Unequal, non-zero starting counts expose an increment on the wrong player or a reset. After
    // a foul {2, 5} must become {3, 5}; a change to the second number would mean the opponent was
    // charged.
    p.falli = {2, 5};
    p.colpi = {7, 3};
    Risultato r = gioca(p, c.tiro);
    EXPECT_EQ(r, c.atteso);
    EXPECT_EQ(p.ultimoMessaggio, c.messaggio);
    // The shot counts for the shooter whatever the verdict, including fouls and shots that end the
    // match: 7 becomes 8 and the opponent's 3 stays.
    EXPECT_EQ(p.colpi, (std::array<int, 2>{8, 3}));
    // These flags are checked only while the match goes on, since a deciding shot returns before
    // the per-shot state is cleared. The break flag must drop even after a foul on the break, so
    // the next player does not break again.
    if (r.tipo != Tipo::vince) {
        EXPECT_FALSE(p.spaccata);
        EXPECT_FALSE(p.soloZonaTesta);
        EXPECT_EQ(p.bucaChiamata, std::nullopt);
        EXPECT_EQ(p.finita, std::nullopt);
    }
    switch (r.tipo) {
        case Tipo::fallo:
            EXPECT_EQ(p.turno, 1);
            EXPECT_EQ(p.falli, (std::array<int, 2>{3, 5}));
            EXPECT_TRUE(p.pallaInMano);
            // The message after a foul is the foul's own raw text, so rewording a foul also
            // changes what the player reads and the texts expected in the table.
            EXPECT_EQ(p.ultimoMessaggio, std::string(fallo::raw(r.quale)));
            // Holds for all fouls, not just a pocketed cue ball: the next player has ball in hand
            // and must find the cue ball on the table.
            EXPECT_FALSE(aiuto::di(p.mondo, 0).inBuca);
            break;
        case Tipo::continua:
            EXPECT_EQ(p.turno, 0);
            EXPECT_EQ(p.falli, (std::array<int, 2>{2, 5}));
            EXPECT_FALSE(p.pallaInMano);
            break;
        case Tipo::cambio:
            EXPECT_EQ(p.turno, 1);
            EXPECT_EQ(p.falli, (std::array<int, 2>{2, 5}));
            EXPECT_FALSE(p.pallaInMano);
            break;
        case Tipo::vince:
            // A win or a loss changes the winner and the message only.
            EXPECT_EQ(p.finita, r.vincitore);
            // The turn stays with the shooter even when the shooter loses, so the winner has to be
            // read from `finita` and never worked out from `turno`.
            EXPECT_EQ(p.turno, 0);
            EXPECT_EQ(p.falli, (std::array<int, 2>{2, 5}));
            EXPECT_EQ(p.bucaChiamata, c.chiamata);
            break;
    }
    // Only a legal pot assigns the groups.
    if (!c.gruppo && r.tipo != Tipo::continua) {
        // Covers the rows that pocket a ball without earning a group, such as apertoConFallo,
        // where the 3 drops but the 8 was touched first.
        EXPECT_TRUE(p.tavoloAperto());
    }
    // The final ball never stays off the table after a shot that does not end the match.
    if (r.tipo != Tipo::vince) {
        // The final ball is 8 or 9 depending on the discipline. The check bites in rows where it
        // was pocketed without deciding the match, such as spaccataNera or noveNoveConFallo, and
        // must have been put back.
        const int finale = specialita::pallaFinale(c.specialita);
        if (auto k = p.mondo.indice(finale)) {
            EXPECT_FALSE(p.mondo.palle[*k].inBuca);
        }
    }
}

// The lambda turns `nome` into part of the test name, so names must be unique and use only
// letters, digits and underscores; GoogleTest rejects others. One row can then be run alone with a
// filter on its name.
INSTANTIATE_TEST_SUITE_P(Regole, Verdetto, testing::ValuesIn(casi),
                         [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// Follows a match over several shots, because the groups depend on what earlier shots left behind.
// Player 0 keeps the turn after the break and after the next pot.
TEST(Gruppi, laSpaccataNonAssegnaIlTiroDopoSi) {
    Partita p = conPalle(Specialita::palla8, tutte, true);
    EXPECT_EQ(gioca(p, {1, {{3, 0}, {11, 2}}, {}}), Risultato::continua());
    EXPECT_TRUE(p.tavoloAperto());
    EXPECT_EQ(p.gruppi[1], std::nullopt);
    // The 5 is touched first, but the 12 is first in the pocketed list, so the shooter gets the
    // stripes. The order of pocketing decides, not the contact.
    EXPECT_EQ(gioca(p, {5, {{12, 1}, {5, 2}}, {}}), Risultato::continua());
    EXPECT_EQ(p.gruppi[0], Gruppo::rigate);
    EXPECT_EQ(p.gruppi[1], Gruppo::piene);
    EXPECT_EQ(p.ultimoMessaggio, "Hai le rigate");
    // Groups never change afterwards, whoever pockets what.
    EXPECT_EQ(gioca(p, {9, {{9, 1}}, {}}), Risultato::continua());
    // Player 0 has the stripes and pockets only the 4, a full ball, so the turn passes without a
    // foul. The next line is therefore player 1's shot, and pocketing the 6 from the full group
    // keeps player 1 at the table.
    EXPECT_EQ(gioca(p, {10, {{4, 1}}, {}}), Risultato::cambio());
    EXPECT_EQ(gioca(p, {4, {{6, 1}}, {}}), Risultato::continua());
    EXPECT_EQ(p.gruppi[0], Gruppo::rigate);
    EXPECT_EQ(p.gruppi[1], Gruppo::piene);
    EXPECT_EQ(p.turno, 1);
    EXPECT_EQ(p.ultimoMessaggio, "Hai le rigate");  // left as it was after legal shots
}

// Guards against code that assumes player 0 is the one who opens the groups: the shooter's index
// must be used for the group, and the other index for the opposite group.
TEST(Gruppi, ilSecondoGiocatoreRiceveIGruppi) {
    Partita p = conPalle(Specialita::palla8, tutte, false);
    p.turno = 1;
    EXPECT_EQ(gioca(p, {2, {{2, 1}}, {}}), Risultato::continua());
    EXPECT_EQ(p.gruppi[1], Gruppo::piene);
    EXPECT_EQ(p.gruppi[0], Gruppo::rigate);
    EXPECT_EQ(p.colpi, (std::array<int, 2>{0, 1}));
}

// The 3 is the only full ball on the table. Once it drops, player 0's sole target is the 8, so
// touching the 9 first is a foul on the very next shot.
TEST(Gruppi, ultimaPienaPoiSoloLaNera) {
    Partita p = conPalle(Specialita::palla8, {3, 8, 9, 10}, false);
    p.gruppi = {Gruppo::piene, Gruppo::rigate};
    EXPECT_FALSE(p.suNera(0));
    EXPECT_EQ(gioca(p, {3, {{3, 0}}, {}}), Risultato::continua());
    EXPECT_TRUE(p.suNera(0));
    EXPECT_EQ(p.bersagliValidi(0), std::vector<int>{8});
    EXPECT_EQ(gioca(p, {9, {}, {9}, true}), Risultato::diFallo(Fallo::primaSbagliata));
}

// Each foul passes the turn, so three shots without contact are played by players 0, 1 and 0. That
// gives counts {2, 1} and leaves player 1 to shoot.
TEST(Falli, ilFalloContaPerChiLoCommette) {
    Partita p = conPalle(Specialita::palla8, tutte, false);
    gioca(p, {{}, {}, {}});
    gioca(p, {{}, {}, {}});
    gioca(p, {{}, {}, {}});
    EXPECT_EQ(p.falli, (std::array<int, 2>{2, 1}));
    EXPECT_EQ(p.colpi, (std::array<int, 2>{2, 1}));
    EXPECT_EQ(p.turno, 1);
}

// With the head spot free, the cue ball must land on it exactly, hence the comparison without
// tolerance.
TEST(Falli, laBiancaTornaSulPuntoDiTesta) {
    Partita p = conPalle(Specialita::palla8, tutte, false);
    EXPECT_EQ(gioca(p, {3, {{0, 5}}, {}}), Risultato::diFallo(Fallo::biancaInBuca));
    const Palla& b = aiuto::di(p.mondo, 0);
    EXPECT_FALSE(b.inBuca);
    EXPECT_EQ(b.p, Tavolo::puntoTesta());
}

TEST(Falli, laBiancaEvitaUnaPallaSulPuntoDiTesta) {
    // The offsets put ball 5 on the head spot, beside it along the table, and slightly askew. The
    // shortest way to clear it is straight away from the ball, over 2R + 0.001 minus the offset's
    // length. For 0.03 that is about 0.028, and the 0.006 added in the upper bound leaves room for
    // a search that moves in small steps.
    for (V2 scarto : {V2{0, 0}, V2{0.03, 0}, V2{-0.01, 0.02}}) {
        Partita p = conPalle(Specialita::palla8, tutte, false);
        aiuto::di(p.mondo, 5).p = Tavolo::puntoTesta() + scarto;
        EXPECT_EQ(gioca(p, {3, {{0, 5}}, {}}), Risultato::diFallo(Fallo::biancaInBuca));
        const V2 q = aiuto::di(p.mondo, 0).p;
        EXPECT_TRUE(p.posizioneValida(q));
        EXPECT_GE((q - aiuto::di(p.mondo, 5).p).len(), 2 * R + 0.001);
        // The nearest free place: no farther than the ring that first clears the ball.
        EXPECT_LE((q - Tavolo::puntoTesta()).len(), 2 * R + 0.001 - scarto.len() + 0.006);
        // The same table always gives the same place.
        Partita r = conPalle(Specialita::palla8, tutte, false);
        aiuto::di(r.mondo, 5).p = Tavolo::puntoTesta() + scarto;
        gioca(r, {3, {{0, 5}}, {}});
        EXPECT_EQ(aiuto::di(r.mondo, 0).p, q);
    }
}

// The clock can run out before any shot, so this starts from a newly racked match. The foul is
// charged and the turn passes, but no shot is counted and no ball moves.
TEST(TempoScaduto, falloSenzaToccareIlTavolo) {
    Partita p = Partita(4, Specialita::palla8);
    p.bucaChiamata = 3;
    p.turno = 0;
    const Mondo prima = p.mondo;
    EXPECT_EQ(p.tempoScaduto(), Risultato::diFallo(Fallo::tempoScaduto));
    EXPECT_EQ(p.turno, 1);
    EXPECT_EQ(p.falli, (std::array<int, 2>{1, 0}));
    EXPECT_EQ(p.colpi, (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(p.pallaInMano);
    EXPECT_EQ(p.bucaChiamata, std::nullopt);
    EXPECT_EQ(p.ultimoMessaggio, "Tempo scaduto");
    // No break has been played, so both flags must survive: the next player still has to break and
    // to place the cue ball behind the head string.
    EXPECT_TRUE(p.spaccata);
    EXPECT_TRUE(p.soloZonaTesta);
    EXPECT_EQ(p.mondo, prima);
    EXPECT_EQ(p.tempoScaduto(), Risultato::diFallo(Fallo::tempoScaduto));
    EXPECT_EQ(p.falli, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(p.turno, 0);
}

// Once `finita` is set, both entry points must return the stored winner and leave the match equal
// to the copy taken before, field by field.
TEST(PartitaFinita, valutaETempoScadutoNonCambianoNulla) {
    for (Specialita s : specialita::tutte) {
        Partita p = conPalle(s, {1, 2, 8, 9}, false);
        p.gruppi = {Gruppo::piene, Gruppo::rigate};
        p.finita = 1;
        p.ultimoMessaggio = "fine";
        p.bucaChiamata = 2;
        const Partita prima = p;
        EsitoColpo e;
        e.primaToccata = 1;
        // The cue ball, the 8 and the 9 all drop, so in either discipline a running match would
        // change in some way. Any evaluation that slips past the finished check shows up in the
        // comparison with `prima`.
        e.imbucate = {{0, 2}, {8, 1}, {9, 0}};
        EXPECT_EQ(p.valuta(e), Risultato::vince(1));
        EXPECT_EQ(p, prima);
        EXPECT_EQ(p.tempoScaduto(), Risultato::vince(1));
        EXPECT_EQ(p, prima);
    }
}

// A break that pockets the 8 puts it back; `ostacoli` are extra balls on the table.
Partita neraRimessa(const std::vector<V2>& ostacoli) {
    // The break is used because it is the eight-ball shot on which a pocketed black does not end
    // the match, so the ball really is put back.
    Partita p = partita(Specialita::palla8, {8}, true);
    int n = 1;
    for (V2 q : ostacoli) {
        p.mondo.palle.emplace_back(n, q);
        // Numbers run 1 to 7, then 9 to 15, then start again at 1: after 7 comes 8, which is
        // skipped to 9, and 15 % 15 + 1 gives 1. With more than 14 obstacles numbers repeat, so
        // only the 8 can be looked up reliably by number.
        n = n % 15 + 1;
        if (n == 8) n = 9;
    }
    EXPECT_EQ(gioca(p, {1, {{8, 5}}, {}}), Risultato::continua());
    return p;
}

// Checks that ball `n` is on the table, at least one radius inside the cushions and clear of the
// other balls. The gap must be strictly more than 2R + 0.001, matching the rule that a ball at
// exactly that distance blocks. Pocketed balls are left out, as their positions mean nothing here.
void nessunaSovrapposizione(const Partita& p, int n) {
    const Palla& b = aiuto::di(p.mondo, n);
    EXPECT_FALSE(b.inBuca);
    EXPECT_LE(std::fabs(b.p.x), Tavolo::mx() - R);
    EXPECT_LE(std::fabs(b.p.y), Tavolo::my() - R);
    for (const Palla& o : p.mondo.palle)
        if (o.numero != n && !o.inBuca) {
            EXPECT_GT((o.p - b.p).len(), 2 * R + 0.001) << o.numero;
        }
}

TEST(Rimetti, sulPuntoDiPiedeQuandoELibero) {
    Partita p = neraRimessa({});
    const Palla& otto = aiuto::di(p.mondo, 8);
    EXPECT_EQ(otto.p, Tavolo::puntoPiede());
    EXPECT_FALSE(otto.inBuca);
    // A ball put back must be at rest; leftover velocity or spin would set it moving by itself in
    // the next simulation.
    EXPECT_EQ(otto.v, (V2{0, 0}));
    EXPECT_EQ(otto.w, (V2{0, 0}));
    EXPECT_EQ(otto.wz, 0);
}

TEST(Rimetti, dietroLaPallaSulPuntoDiPiede) {
    const V2 piede = Tavolo::puntoPiede();
    Partita p = neraRimessa({piede});
    // The search moves along the line in steps of 0.01 towards the foot cushion. With a ball on
    // the spot, 0.05 is still under 2R + 0.001 (just over 0.058), so 0.06 is the first free place.
    EXPECT_NEAR(aiuto::di(p.mondo, 8).p.x, piede.x + 0.06, 1e-12);
    EXPECT_EQ(aiuto::di(p.mondo, 8).p.y, 0);
    // A ball just off the line still counts when within 2R + 0.001 of the point.
    Partita q = neraRimessa({piede + V2{0.02, 0.05}});
    // The obstacle sits 0.02 along and 0.05 across. After 0.04 the distance is still about 0.054;
    // after 0.05 it is the root of 0.03² + 0.05², about 0.0583, which just clears the limit.
    EXPECT_NEAR(aiuto::di(q.mondo, 8).p.x, piede.x + 0.05, 1e-12);
    nessunaSovrapposizione(q, 8);
    // Exactly 2R + 0.001 away still blocks the spot.
    Partita r = neraRimessa({piede + V2{0, 2 * R + 0.001}});
    EXPECT_NEAR(aiuto::di(r.mondo, 8).p.x, piede.x + 0.01, 1e-12);
}

TEST(Rimetti, versoLaTestaQuandoLaLineaVersoLaSpondaEPiena) {
    const V2 piede = Tavolo::puntoPiede();
    std::vector<V2> linea;
    // Balls 0.055 apart leave no free point on the line, as a point between two of them is at most
    // 0.0275 from one. The foot side is blocked this way, so the search has to turn back and stops
    // 0.06 towards the head.
    for (int k = 0; k <= 8; ++k) linea.push_back({piede.x + 0.055 * k, 0});
    Partita p = neraRimessa(linea);
    const Palla& otto = aiuto::di(p.mondo, 8);
    EXPECT_NEAR(otto.p.x, piede.x - 0.06, 1e-12);
    EXPECT_EQ(otto.p.y, 0);
    nessunaSovrapposizione(p, 8);
}

TEST(Rimetti, tuttaLaLineaPienaCercaUnPostoLibero) {
    std::vector<V2> linea;
    // Fills the whole line with 36 balls, from -0.96 to 0.965. The limit of 0.97 keeps accumulated
    // rounding from dropping the last one.
    for (double x = -0.96; x <= 0.97; x += 0.055) linea.push_back({x, 0});
    Partita p = neraRimessa(linea);
    nessunaSovrapposizione(p, 8);
    // A place straight across from the foot spot is free after about 0.058, so a result under 0.07
    // shows that the search picks a near place and not just any free one.
    EXPECT_LT((aiuto::di(p.mondo, 8).p - Tavolo::puntoPiede()).len(), 0.07);
    Partita q = neraRimessa(linea);
    EXPECT_EQ(aiuto::di(q.mondo, 8).p, aiuto::di(p.mondo, 8).p);
}

TEST(Rimetti, tavoloQuasiPieno) {
    // Only a hollow off the foot spot's line is free.
    std::vector<V2> griglia;
    // In a square grid with step 0.08 the middle of a cell is about 0.0566 from its corners, less
    // than 2R + 0.001, so no ball fits between the others. Widening the step would open places all
    // over the table and defeat the test.
    for (double x = -0.96; x <= 0.97; x += 0.08)
        for (double y = -0.48; y <= 0.49; y += 0.08)
            if ((V2{x, y} - V2{0.5, 0.3}).len() > 0.15) griglia.push_back({x, y});
    Partita p = neraRimessa(griglia);
    nessunaSovrapposizione(p, 8);
    EXPECT_LT((aiuto::di(p.mondo, 8).p - V2{0.5, 0.3}).len(), 0.15 + 2 * R);
}

TEST(Rimetti, laNoveDopoUnFallo) {
    Partita p = conPalle(Specialita::palla9, {1, 2, 9}, false);
    // Ball 2 occupies the foot spot, so the 9 has to go 0.06 behind it. The shot is a foul because
    // ball 1 is lower and still on the table, which keeps the pocketed 9 from winning.
    aiuto::di(p.mondo, 2).p = Tavolo::puntoPiede();
    EXPECT_EQ(gioca(p, {2, {{9, 0}}, {}}), Risultato::diFallo(Fallo::primaSbagliata));
    EXPECT_NEAR(aiuto::di(p.mondo, 9).p.x, Tavolo::puntoPiede().x + 0.06, 1e-12);
    EXPECT_FALSE(aiuto::di(p.mondo, 9).inBuca);
    EXPECT_TRUE(p.pallaInMano);
}

TEST(Posizione, valida) {
    Partita p = conPalle(Specialita::palla8, {4}, false);
    const V2 q = aiuto::di(p.mondo, 4).p;
    // The two distances bracket 2R + 0.001, so even a small change to the clearance or to the ball
    // radius makes one of these lines fail.
    EXPECT_FALSE(p.posizioneValida(q + V2{0.0581, 0}));
    EXPECT_TRUE(p.posizioneValida(q + V2{0.0582, 0}));
    EXPECT_FALSE(p.posizioneValida(q + V2{0, -0.0581}));
    // The cue ball itself and pocketed balls are no obstacle.
    EXPECT_TRUE(p.posizioneValida(aiuto::di(p.mondo, 0).p));
    aiuto::di(p.mondo, 4).inBuca = true;
    EXPECT_TRUE(p.posizioneValida(q));
    // The playing area, cushions excluded.
    const double X = Tavolo::mx() - R, Y = Tavolo::my() - R;
    // The limits are inclusive: a ball touching two cushions is accepted, while one billionth
    // beyond is not. A strict comparison in the bounds check would break these lines.
    EXPECT_TRUE(p.posizioneValida({X, Y}));
    EXPECT_TRUE(p.posizioneValida({-X, -Y}));
    EXPECT_FALSE(p.posizioneValida({X + 1e-9, 0}));
    EXPECT_FALSE(p.posizioneValida({0, -Y - 1e-9}));
    // Behind the head string only, before the break.
    p.soloZonaTesta = true;
    const double testa = Tavolo::puntoTesta().x;
    // The head string itself is allowed. The last position, at x = 0.3, is clear of the string by
    // far and is refused only because of the flag.
    EXPECT_TRUE(p.posizioneValida({testa, 0.2}));
    EXPECT_FALSE(p.posizioneValida({testa + 1e-9, 0.2}));
    EXPECT_FALSE(p.posizioneValida({0.3, 0}));
}

TEST(Posizione, mettiBianca) {
    Partita p = conPalle(Specialita::palla8, {4}, false);
    Palla& b = aiuto::di(p.mondo, 0);
    b.inBuca = true;
    b.v = {1, 1};
    b.w = {2, 2};
    b.wz = 3;
    p.mettiBianca({0.1, 0.2});
    // Comparing with a new ball covers all fields at once: placing the cue ball must also take it
    // out of the pocket and clear its velocity and spin, not just move it.
    EXPECT_EQ(aiuto::di(p.mondo, 0), Palla(0, {0.1, 0.2}));
    Partita senza = conPalle(Specialita::palla8, {4}, false);
    // The cue ball is the first entry of the list. Without it, placing must do nothing, neither
    // adding a ball nor moving another one.
    senza.mondo.palle.erase(senza.mondo.palle.begin());
    const Partita prima = senza;
    senza.mettiBianca({0.1, 0.2});
    EXPECT_EQ(senza, prima);
}

TEST(Domande, bersagliEGruppi) {
    Partita p = conPalle(Specialita::palla8, {12, 3, 8, 1, 9}, false);
    EXPECT_TRUE(p.tavoloAperto());
    // Targets come in table order, not sorted, and the black is excluded while the table is open.
    EXPECT_EQ(p.bersagliValidi(0), (std::vector<int>{12, 3, 1, 9}));
    EXPECT_EQ(p.palleDi(0), std::vector<int>{});
    EXPECT_FALSE(p.suNera(0));
    EXPECT_EQ(p.pallaBassa(), 1);
    p.gruppi = {Gruppo::rigate, Gruppo::piene};
    EXPECT_FALSE(p.tavoloAperto());
    EXPECT_EQ(p.bersagliValidi(0), (std::vector<int>{12, 9}));
    EXPECT_EQ(p.bersagliValidi(1), (std::vector<int>{3, 1}));
    // Pocketing 12 and 9 clears player 0's stripes, which turns the black into the only target.
    // Player 1's list is unaffected.
    aiuto::di(p.mondo, 12).inBuca = true;
    aiuto::di(p.mondo, 9).inBuca = true;
    EXPECT_TRUE(p.suNera(0));
    EXPECT_EQ(p.bersagliValidi(0), std::vector<int>{8});
    EXPECT_EQ(p.palleDi(1), (std::vector<int>{3, 1}));
    // `comune` is false for the cue ball and for the discipline's final ball. The 9 is therefore
    // an ordinary ball here but not in nine-ball, where the 8 is.
    EXPECT_TRUE(p.comune(3));
    EXPECT_FALSE(p.comune(8));
    EXPECT_FALSE(p.comune(0));
    EXPECT_TRUE(p.comune(9));
}

// The balls are given out of order so that the lowest, 2, is not the first. Both players share
// that target, as nine-ball has no groups; with the table empty there is no lowest ball and the
// target list is empty, not an error.
TEST(Domande, noveSenzaPalleOggetto) {
    Partita p = conPalle(Specialita::palla9, {4, 9, 2}, false);
    EXPECT_EQ(p.bersagliValidi(0), std::vector<int>{2});
    EXPECT_EQ(p.bersagliValidi(1), std::vector<int>{2});
    EXPECT_FALSE(p.comune(9));
    EXPECT_TRUE(p.comune(8));
    for (int n : {4, 9, 2}) aiuto::di(p.mondo, n).inBuca = true;
    EXPECT_EQ(p.pallaBassa(), std::nullopt);
    EXPECT_EQ(p.bersagliValidi(0), std::vector<int>{});
}

TEST(Partita, nuovaPartita) {
    Partita otto(7, Specialita::palla8);
    // The same seed must give the same rack. The second discipline needs its own generator,
    // because racking may already have advanced this one.
    Generatore g(7);
    EXPECT_EQ(otto.mondo, Mondo::rastrelliera(g));
    EXPECT_EQ(otto.turno, 0);
    EXPECT_EQ(otto.gruppi[0], std::nullopt);
    EXPECT_EQ(otto.gruppi[1], std::nullopt);
    EXPECT_TRUE(otto.spaccata);
    EXPECT_TRUE(otto.pallaInMano);
    EXPECT_TRUE(otto.soloZonaTesta);
    EXPECT_EQ(otto.bucaChiamata, std::nullopt);
    EXPECT_EQ(otto.falli, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(otto.colpi, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(otto.ultimoMessaggio, "");
    EXPECT_EQ(otto.finita, std::nullopt);
    EXPECT_EQ(otto.specialita, Specialita::palla8);
    Partita nove(7, Specialita::palla9);
    Generatore h(7);
    EXPECT_EQ(nove.mondo, Mondo::rombo(h));
    EXPECT_EQ(nove.specialita, Specialita::palla9);
    EXPECT_EQ(Partita(7, Specialita::palla9), nove);
    // A copy is independent of the original.
    Partita copia = nove;
    // Changing a ball in the copy must leave the original alone, which the tests that keep a
    // `prima` snapshot rely on.
    copia.mondo.palle[3].p = {0, 0};
    EXPECT_NE(copia.mondo, nove.mondo);
}

TEST(Nomi, specialitaGruppiEFalli) {
    EXPECT_EQ(specialita::tutte[0], Specialita::palla8);
    EXPECT_EQ(specialita::tutte[1], Specialita::palla9);
    EXPECT_EQ(specialita::raw(Specialita::palla8), "palla8");
    EXPECT_EQ(specialita::raw(Specialita::palla9), "palla9");
    EXPECT_EQ(specialita::nome(Specialita::palla8), "Palla 8");
    EXPECT_EQ(specialita::nome(Specialita::palla9), "Palla 9");
    EXPECT_EQ(specialita::pallaFinale(Specialita::palla8), 8);
    EXPECT_EQ(specialita::pallaFinale(Specialita::palla9), 9);
    EXPECT_EQ(specialita::da("palla9"), Specialita::palla9);
    // Parsing accepts only the exact raw text: the display name, a trailing space or another
    // capital letter gives no value instead of a guess.
    EXPECT_EQ(specialita::da("Palla 9"), std::nullopt);
    EXPECT_EQ(specialita::da("palla8 "), std::nullopt);

    EXPECT_EQ(gruppo::raw(Gruppo::piene), "piene");
    EXPECT_EQ(gruppo::nome(Gruppo::rigate), "Rigate");
    EXPECT_EQ(gruppo::altro(Gruppo::piene), Gruppo::rigate);
    EXPECT_EQ(gruppo::altro(Gruppo::rigate), Gruppo::piene);
    EXPECT_EQ(gruppo::da("rigate"), Gruppo::rigate);
    EXPECT_EQ(gruppo::da("Rigate"), std::nullopt);
    // Starts at 0 and runs through 8 to show that the cue ball and the black belong to neither
    // group.
    for (int n = 0; n <= 15; ++n) {
        EXPECT_EQ(gruppo::contiene(Gruppo::piene, n), n >= 1 && n <= 7) << n;
        EXPECT_EQ(gruppo::contiene(Gruppo::rigate, n), n >= 9 && n <= 15) << n;
    }

    const std::pair<Fallo, const char*> falli[] = {
        {Fallo::biancaInBuca, "Bianca in buca"},
        {Fallo::nessunaToccata, "Nessuna palla toccata"},
        {Fallo::primaSbagliata, "Prima palla toccata sbagliata"},
        {Fallo::nessunaSponda, "Nessuna sponda dopo il contatto"},
        {Fallo::spaccataDebole, "Spaccata non valida"},
        {Fallo::tempoScaduto, "Tempo scaduto"},
    };
    // Checks both directions, so a foul's text must be unique to be parsed back to the same foul.
    for (auto [f, testo] : falli) {
        EXPECT_EQ(fallo::raw(f), testo);
        EXPECT_EQ(fallo::da(testo), f);
    }
    EXPECT_EQ(fallo::da("tempo scaduto"), std::nullopt);
}

}  // namespace
