// The end of a shot: judging, messages, flashes, counters and the run; the end of a
// match with or without celebration; time attack scored and ended.
#include <gtest/gtest.h>

#include "Tavolo.h"
#include "aiuto.h"

namespace {
/// Every ball of a rack spread over the table at rest, so pots can be marked freely.
std::vector<Palla> tutteLePalle() {
    // Index equals ball number, with the cue ball at 0. Balls 1 to 8 lie at y = 0.2 from x = -0.3
    // to 0.26, and 9 to 15 at y = -0.2 from x = -0.3 to 0.18, so no two share a spot.
    std::vector<Palla> v{Palla(0, {-0.6, 0})};
    for (int n = 1; n <= 15; ++n) v.push_back(Palla(n, {-0.3 + 0.08 * ((n - 1) % 8), n <= 8 ? 0.2 : -0.2}));
    return v;
}

// What a test claims a shot did; no physics runs. An empty `prima` means that no ball was touched.
// `sponda` defaults to true, so the missing cushion becomes a foul only in a case that asks for
// it.
struct Tiro {
    std::optional<int> prima;
    std::vector<int> imbucate;
    bool sponda = true;
};

using Gruppi = std::array<std::optional<Gruppo>, 2>;

/// Starts a match and lays out a table of every ball at rest, with the given player to
/// shoot and groups; no break pending.
void prepara(Banco& b, Modo modo, int turno, Gruppi gruppi, Specialita s = Specialita::palla8) {
    // Answers at once without a shot, so a verdict that hands the table to the computer starts no
    // real search in these tests.
    b->impostaRicerca([](const Partita&, const Bravura&, Generatore&, std::stop_token) {
        return std::optional<Colpo>();
    });
    // The first draw of this seed is below 0.5, so the computer does not get the break and no
    // search is pending while the table is laid out.
    Impostazioni i = impostazioni(modo, semeCheSpacca(false));
    i.nomi = modo == Modo::computer ? std::array<QString, 2>{"Tu", "Computer"}
                                    : std::array<QString, 2>{"Anna", "Bruno"};
    i.specialita = s;
    b->nuovaPartita(i);
    // A reference into the live match, taken after `nuovaPartita` because starting a match would
    // overwrite whatever was set before it.
    Partita& p = GiocoProva::partita(b.g());
    p.mondo.palle = tutteLePalle();
    // Keeps balls 0 to 9, which works only because `tutteLePalle` lists them in number order.
    if (s == Specialita::palla9) p.mondo.palle.resize(10);
    p.turno = turno;
    p.gruppi = gruppi;
    p.spaccata = false;
    p.soloZonaTesta = false;
    p.pallaInMano = false;
    // Drops whatever starting the match published, so the tests can compare the whole list with
    // the texts of their own shots.
    b.messaggi.clear();
    b.fiammate.clear();
}

// Marks balls as potted before the shot under test, without entering them in its outcome, so they
// are not judged as its pots. Each number must be on the table: the index is dereferenced
// unchecked, and nine-ball has nothing above 9.
void togli(Banco& b, std::initializer_list<int> palle) {
    Partita& p = GiocoProva::partita(b.g());
    for (int n : palle) p.mondo.palle[*p.mondo.indice(n)].inBuca = true;
}

/// Puts a potted ball back, so it can be potted again.
void rimetti(Banco& b, int n) {
    Partita& p = GiocoProva::partita(b.g());
    p.mondo.palle[*p.mondo.indice(n)].inBuca = false;
}

/// Ends a shot that touched `prima` first and potted `imbucate` (into pocket 2), as the
/// frame step does when the balls come to rest.
void finisci(Banco& b, const Tiro& c, double potenza = 0.5) {
    Partita& p = GiocoProva::partita(b.g());
    EsitoColpo& e = GiocoProva::esito(b.g());
    // Starts from a blank outcome, so pots and contacts of an earlier call in the same test are
    // not judged again.
    e = EsitoColpo{};
    e.primaToccata = c.prima;
    e.spondaDopoContatto = c.sponda;
    for (int n : c.imbucate) {
        // A pot has to be recorded twice: in the outcome that is judged, and on the ball itself,
        // which decides what is left on the table.
        e.imbucate.push_back({n, 2});
        p.mondo.palle[*p.mondo.indice(n)].inBuca = true;
    }
    // True only for player 0 against the computer with automatic play off. In the two-player and
    // time attack tests it is therefore false, and those tests expect the counters to stay at
    // their defaults.
    GiocoProva::colpoUmano(b.g(), b->impostazioni().modo == Modo::computer && !b->impostazioni().automatico &&
                                      p.turno == 0);
    GiocoProva::potenza(b.g(), potenza);
    GiocoProva::fase(b.g(), Fase::movimento);
    GiocoProva::colpoFinito(b.g());
}
}  // namespace

TEST(Esito, LePalleCheContanoSonoQuelleDelTiratore) {
    Banco b;
    prepara(b, Modo::computer, 0, {Gruppo::piene, Gruppo::rigate});
    // The shooter has the solids: 3 and 5 count, the striped 12 does not. That gives two balls and
    // one double, while the run grows by one per shot, not per ball. The 0.95 power is what makes
    // it a strong shot.
    finisci(b, {3, {3, 5, 12}}, 0.95);
    EXPECT_EQ(b->conteggi().colpi, 1);
    EXPECT_EQ(b->conteggi().palle, 2);
    EXPECT_EQ(b->conteggi().doppiette, 1);
    EXPECT_EQ(b->conteggi().colpiForti, 1);
    EXPECT_EQ(b->conteggi().serieMassima, 1);
    EXPECT_EQ(b->serie(), 1);
    EXPECT_TRUE(b.messaggi.empty());  // the player simply goes on
    EXPECT_EQ(b->fase(), Fase::mira);
    EXPECT_EQ(b.suoni->conta("turno"), 1);
    EXPECT_TRUE(b->partita().ultimoMessaggio.empty());
}

TEST(Esito, SerieConFiammateATreCinqueESette) {
    Banco b;
    prepara(b, Modo::computer, 0, {Gruppo::piene, Gruppo::rigate});
    std::vector<int> serie;
    for (int k = 0; k < 8; ++k) {
        // Pots the same ball eight times, putting it back after each verdict, so the solids never
        // run out and the run can pass 7. The eighth pot shows that no flash follows the one at 7.
        finisci(b, {1, {1}});
        rimetti(b, 1);
        serie.push_back(b->serie());
    }
    EXPECT_EQ(serie, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(b.fiammate, (std::vector<QString>{"SERIE ×3", "SERIE ×5", "SERIE ×7"}));
    EXPECT_EQ(b.suoni->conta("stella"), 3);
    EXPECT_EQ(b->conteggi().serieMassima, 8);
    EXPECT_EQ(b->conteggi().colpi, 8);

    // A foul ends the run and shows only the foul.
    finisci(b, {std::nullopt, {}});
    EXPECT_EQ(b->serie(), 0);
    EXPECT_EQ(b.messaggi.back(), "Fallo: nessuna palla toccata");
    EXPECT_EQ(b.suoni->conta("boing"), 1);
    EXPECT_EQ(b->conteggi().serieMassima, 8);
}

TEST(Esito, IMessaggiDelGiudizio) {
    // One row is one shot on a fresh table: who shoots, whether groups are assigned (solids to
    // player 0, stripes to player 1), what happened, and the text and phase expected.
    struct Caso {
        Modo modo;
        int turno;
        bool gruppi;
        Specialita specialita;
        Tiro colpo;
        const char* messaggio;  // nullptr: none
        Fase fase;
    };
    // The same contact can be judged differently: touching the 3 first is fine for player 0 with
    // solids, a foul for player 1 with stripes, and a foul in nine-ball, where the 1 is still on
    // the table. With no groups yet, a legal pot gives the shooter that ball's group and the turn
    // goes on.
    const Caso casi[] = {
        {Modo::dueGiocatori, 0, true, Specialita::palla8, {3, {}, true}, "Tocca a Bruno", Fase::mira},
        {Modo::dueGiocatori, 0, true, Specialita::palla8, {3, {}, false},
         "Fallo: nessuna sponda dopo il contatto", Fase::pallaInMano},
        {Modo::dueGiocatori, 1, true, Specialita::palla8, {3, {}, true}, "Fallo: prima palla toccata sbagliata",
         Fase::pallaInMano},
        {Modo::dueGiocatori, 0, true, Specialita::palla8, {3, {0}, true}, "Fallo: bianca in buca", Fase::pallaInMano},
        {Modo::dueGiocatori, 0, false, Specialita::palla9, {3, {}, true},
         "Fallo: si tocca per prima la palla più bassa", Fase::pallaInMano},
        {Modo::dueGiocatori, 0, false, Specialita::palla8, {3, {3}, true}, "Anna: piene", Fase::mira},
        {Modo::dueGiocatori, 1, false, Specialita::palla8, {12, {12}, true}, "Bruno: rigate", Fase::mira},
        {Modo::computer, 0, false, Specialita::palla8, {12, {12}, true}, "Tu: rigate", Fase::mira},
        {Modo::computer, 1, false, Specialita::palla8, {12, {12}, true}, "Il computer ha le rigate",
         Fase::computerPensa},
        {Modo::computer, 0, false, Specialita::palla8, {8, {}, true}, "Fallo: prima palla toccata sbagliata",
         Fase::computerPensa},
        // Against the computer the turn comes back to "te", whatever the player's name.
        {Modo::computer, 1, true, Specialita::palla8, {12, {}, true}, "Tocca a te", Fase::mira},
    };
    for (const Caso& c : casi) {
        Banco b;
        prepara(b, c.modo, c.turno, c.gruppi ? Gruppi{Gruppo::piene, Gruppo::rigate} : Gruppi{}, c.specialita);
        finisci(b, c.colpo);
        if (c.messaggio) {
            // Stops the test when the count is wrong, since the next line reads element 0.
            ASSERT_EQ(b.messaggi.size(), 1u) << c.messaggio;
            EXPECT_EQ(b.messaggi[0], QString::fromUtf8(c.messaggio));
        } else {
            EXPECT_TRUE(b.messaggi.empty());
        }
        EXPECT_EQ(b->fase(), c.fase) << c.messaggio;
    }
}

TEST(Esito, LaVittoriaDelComputerFinisceSubito) {
    Banco b;
    prepara(b, Modo::computer, 1, {Gruppo::piene, Gruppo::rigate});
    // With all the stripes gone, player 1 may go for the 8; touching it first and potting it then
    // wins.
    togli(b, {9, 10, 11, 12, 13, 14, 15});
    finisci(b, {8, {8}});
    EXPECT_EQ(b->vincitore(), 1);
    EXPECT_EQ(b->fase(), Fase::fine);
    EXPECT_EQ(b.messaggi, (std::vector<QString>{"Nera in buca: partita vinta!"}));
    // The jingle follows the human's side: the computer's win sounds as a defeat, has no
    // celebration and reports the end within the same call.
    EXPECT_EQ(b.suoni->finali, (std::vector<bool>{false}));
    EXPECT_EQ(b.scena->feste, 0);
    ASSERT_EQ(b.fini.size(), 1u);
    EXPECT_EQ(b.fini[0].vincitore, 1);
    EXPECT_EQ(b.fini[0].partita.finita, 1);
    EXPECT_EQ(b->partita().ultimoMessaggio, "Nera in buca: partita vinta!");  // kept
    // About 3.3 seconds of further frames must not report the end a second time.
    b.fotogrammi(100);
    EXPECT_EQ(b.fini.size(), 1u);
}

TEST(Esito, LaVittoriaDelGiocatoreSiFesteggiaPrima) {
    Banco b;
    prepara(b, Modo::computer, 0, {}, Specialita::palla9);
    // Without the win, a run of 2 would be about to reach 3 and its flash; the winning shot leaves
    // it at 0 instead.
    GiocoProva::serie(b.g(), 2);
    // The 1 is the lowest ball on the table, so touching it first makes the shot legal and the
    // potted 9 wins.
    finisci(b, {1, {3, 9}});  // the 9 and another ball in one shot
    EXPECT_EQ(b->vincitore(), 0);
    EXPECT_EQ(b->fase(), Fase::festeggia);
    EXPECT_EQ(b.suoni->finali, (std::vector<bool>{true}));
    EXPECT_EQ(b.scena->feste, 1);
    EXPECT_EQ(b->conteggi().palle, 1);  // the 3 counts, the 9 never does
    EXPECT_EQ(b.messaggi, (std::vector<QString>{"La 9 in buca: partita vinta!"}));
    EXPECT_EQ(b->serie(), 0);
    EXPECT_TRUE(b.fini.empty());
    // Brackets the length of the celebration: 50 frames of 1/30 s are not enough, 52 are.
    b.fotogrammi(50);  // 1.67 s
    EXPECT_TRUE(b.fini.empty());
    b.fotogrammi(2);  // 1.73 s
    ASSERT_EQ(b.fini.size(), 1u);
    EXPECT_EQ(b.fini[0].vincitore, 0);
    EXPECT_EQ(b->fase(), Fase::fine);
    b.fotogrammi(100);
    EXPECT_EQ(b.fini.size(), 1u);
}

TEST(Esito, InDueOgniVincitoreSiFesteggia) {
    Banco b;
    // Player 1 is a person here, so the same winning shot as in the computer's test gets the
    // victory jingle and a celebration.
    prepara(b, Modo::dueGiocatori, 1, {Gruppo::piene, Gruppo::rigate});
    togli(b, {9, 10, 11, 12, 13, 14, 15});
    finisci(b, {8, {8}});
    EXPECT_EQ(b->vincitore(), 1);
    EXPECT_EQ(b->fase(), Fase::festeggia);
    EXPECT_EQ(b.suoni->finali, (std::vector<bool>{true}));
    EXPECT_EQ(b->conteggi(), Conteggi{});  // two players count nothing
    ASSERT_TRUE(b.finche([&] { return !b.fini.empty(); }, 60));
    EXPECT_EQ(b.fini[0].vincitore, 1);
}

TEST(Esito, FesteggiaSenzaVincitoreNonFinisceMai) {
    Banco b;
    prepara(b, Modo::dueGiocatori, 0, {});
    // Enters the celebration without a winner; 200 frames, about 6.7 s, are well past its usual
    // length, yet no end may be reported.
    GiocoProva::fase(b.g(), Fase::festeggia);
    b.fotogrammi(200);
    EXPECT_EQ(b->fase(), Fase::festeggia);
    EXPECT_TRUE(b.fini.empty());
}

TEST(Esito, VittoriaESconfittaForzateDellaProva) {
    Banco b;
    prepara(b, Modo::computer, 0, {});
    b->provaSconfitta();
    EXPECT_EQ(b->fase(), Fase::fine);
    ASSERT_EQ(b.fini.size(), 1u);
    EXPECT_EQ(b.fini[0].vincitore, 1);
    EXPECT_EQ(b.suoni->finali, (std::vector<bool>{false}));

    Banco v;
    prepara(v, Modo::computer, 0, {});
    v->provaVittoria();
    EXPECT_EQ(v->fase(), Fase::festeggia);
    EXPECT_EQ(v.scena->feste, 1);
    ASSERT_TRUE(v.finche([&] { return !v.fini.empty(); }, 60));
    EXPECT_EQ(v.fini[0].vincitore, 0);

    v->fiamma("FORZA", QString());
    EXPECT_EQ(v->fiammata(), "FORZA");
    EXPECT_EQ(v.suoni->conta("bonus"), 0);
    // Called with the text alone, the flash also plays the bonus sound.
    v->fiamma("ANCORA");
    EXPECT_EQ(v.suoni->conta("bonus"), 1);
}

TEST(Corsa, UnaSerieDiDueEPoiDuePalle) {
    Banco b;
    prepara(b, Modo::corsa, 0, {});
    // The run of 2 becomes 3 with this shot and multiplies its own points: two balls at 10 each,
    // times 3, make 60. Groups do not matter here, so the 3 and the 12 both score.
    GiocoProva::corsaViva(b.g()).serie = 2;
    finisci(b, {3, {3, 12}});
    EXPECT_EQ(b.messaggi, (std::vector<QString>{"+60 punti · +16 secondi"}));
    EXPECT_EQ(b.fiammate, (std::vector<QString>{"×3"}));
    EXPECT_EQ(b.suoni->conta("stella"), 1);
    ASSERT_TRUE(b->corsa());
    EXPECT_EQ(b->corsa()->punti, 60);
    EXPECT_EQ(b->corsa()->tempo, 90 + 16);
    EXPECT_EQ(b->corsa(), b->corsaViva());
    EXPECT_EQ(b->partita().turno, 0);
    EXPECT_EQ(b->fase(), Fase::mira);
    EXPECT_EQ(b.suoni->conta("turno"), 0);
    EXPECT_EQ(b->conteggi(), Conteggi{});
}

TEST(Corsa, BiancaInBucaAgliUltimiSecondiFinisceLaCorsa) {
    Banco b;
    prepara(b, Modo::corsa, 0, {});
    // Less than the 10-second penalty, so the clock has to stop at 0 instead of going to -7. The
    // penalty is announced first, then the end of the run.
    GiocoProva::corsaViva(b.g()).tempo = 3;
    finisci(b, {3, {0}});
    EXPECT_EQ(b.messaggi, (std::vector<QString>{"Bianca in buca: −10 secondi", "Tempo scaduto!"}));
    EXPECT_EQ(b->corsaViva().tempo, 0);
    EXPECT_EQ(b->fase(), Fase::fine);
    // Time attack has no loser: running out of time reports player 0 with the victory jingle, and
    // goes to the end without a celebration.
    EXPECT_EQ(b->vincitore(), 0);
    EXPECT_EQ(b.suoni->finali, (std::vector<bool>{true}));
    EXPECT_FALSE(b->orologio()->attivo());
    ASSERT_EQ(b.fini.size(), 1u);
    EXPECT_EQ(b.fini[0].vincitore, 0);
}

TEST(Corsa, BiancaInBucaTornaSulPuntoDiTestaInMano) {
    Banco b;
    prepara(b, Modo::corsa, 0, {});
    // The 3 still scores its 10 points, but earns no time: the clock goes from 90 to 80, the bare
    // penalty.
    finisci(b, {3, {0, 3}});
    EXPECT_EQ(b.messaggi, (std::vector<QString>{"Bianca in buca: −10 secondi"}));
    EXPECT_EQ(b->bianca(), Tavolo::puntoTesta());
    EXPECT_EQ(b->fase(), Fase::pallaInMano);
    EXPECT_FALSE(b->partita().soloZonaTesta);
    EXPECT_EQ(b->corsaViva().tempo, 80);
    EXPECT_EQ(b->corsaViva().punti, 10);
}

TEST(Corsa, IlTavoloPulitoPortaUnaNuovaRastrelliera) {
    Banco b;
    prepara(b, Modo::corsa, 0, {});
    togli(b, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    // A copy, taken before the shot, foretells the seed the controller will draw for the new rack
    // without advancing the controller's own generator.
    Generatore atteso = b->casuale();
    const uint64_t seme = atteso.prossimo();
    const int preparazioni = b.scena->preparazioni;
    finisci(b, {15, {15}});
    EXPECT_EQ(b.fiammate, (std::vector<QString>{"TAVOLO PULITO!"}));
    EXPECT_EQ(b.suoni->conta("bonus"), 1);
    EXPECT_EQ(b->corsaViva().tavoli, 1);
    EXPECT_EQ(b->partita().mondo.palle, Partita(seme, Specialita::palla8).mondo.palle);
    // The new rack brings a new table, which must have noise recording switched on again.
    EXPECT_TRUE(b->partita().mondo.registraRumori);
    EXPECT_EQ(b.scena->preparazioni, preparazioni + 1);
    EXPECT_EQ(b->fase(), Fase::pallaInMano);
    EXPECT_TRUE(b->partita().soloZonaTesta);
}

TEST(Corsa, IlTempoFinitoMentreLePalleCorronoSiGiudicaPrima) {
    Banco b;
    b->nuovaPartita(impostazioni(Modo::corsa, 4));
    b->posaBianca();
    // Far shorter than a full-power break takes to settle, so the clock runs out while the balls
    // are still moving.
    GiocoProva::corsaViva(b.g()).tempo = 0.5;
    b->caricando(1);
    b->rilascia();
    ASSERT_TRUE(b.finche([&] { return b->fase() == Fase::fine; }, 3000));
    // The break was scored (republished) before the run ended.
    EXPECT_EQ(b.messaggi.back(), "Tempo scaduto!");
    EXPECT_EQ(b.fini.size(), 1u);
    // The table's own time went past the half second that was left, so the balls were not cut
    // short.
    EXPECT_GT(b->partita().mondo.tempo, 0.5);
}
