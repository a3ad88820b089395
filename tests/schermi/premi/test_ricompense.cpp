// What the reward windows derive: the coin heaps' thresholds, the bulbs' pattern, the
// countdown to the next calendar day across daylight-saving changes, the road's stops
// (also above its last level), the trophies' cards, the chests' contents as the draw
// makes them, and the presented prize's title and "USALA SUBITO".
#include <algorithm>

#include "Banco.h"
#include "Generatore.h"
#include "Ricompense.h"
#include "RicompenseQml.h"

using namespace ricompense;

// Checks pure derivation functions against hand-picked inputs, with no window or running
// application. Each test builds its own values, so tests share no state and may run in any order.
// Within a test that changes a profile, the order of steps matters: a count is raised, a prize
// collected or a cue chosen, and the derived card or answer is asked for again. The road tests
// build their players with two small helpers, and the chest test compares displayed text with many
// real draws.
TEST(Soglie, MucchiDiMoneteEDiamanti) {
    struct Caso {
        int64_t n;
        int carta, etichetta, figura, vincita;
    };
    // The amounts come in pairs on either side of a threshold, such as 199 and 200, where only the
    // card's heap grows from 2 to 3. Each place has its own steps: at 2000 only the figure
    // changes, from 3 to 4.
    for (const Caso& c : {Caso{99, 2, 1, 2, 2}, Caso{100, 2, 2, 2, 3}, Caso{199, 2, 2, 2, 3}, Caso{200, 3, 2, 2, 3},
                          Caso{299, 3, 2, 2, 3}, Caso{300, 3, 3, 2, 4}, Caso{599, 3, 3, 2, 4}, Caso{600, 4, 4, 3, 5},
                          Caso{1999, 4, 4, 3, 5}, Caso{2000, 4, 4, 4, 5}}) {
        EXPECT_EQ(moneteCarta(c.n), c.carta) << c.n;
        EXPECT_EQ(moneteEtichetta(c.n), c.etichetta) << c.n;
        EXPECT_EQ(moneteFigura(c.n), c.figura) << c.n;
        EXPECT_EQ(moneteVincita(c.n), c.vincita) << c.n;
    }
    EXPECT_EQ(diamantiCarta(0), 1);
    EXPECT_EQ(diamantiCarta(1), 1);
    EXPECT_EQ(diamantiCarta(2), 2);
    EXPECT_EQ(diamantiCarta(3), 3);
    EXPECT_EQ(diamantiCarta(40), 3);
    EXPECT_DOUBLE_EQ(misuraEtichettaRuota(999), 0.062);
    EXPECT_DOUBLE_EQ(misuraEtichettaRuota(1000), 0.056);
    EXPECT_DOUBLE_EQ(misuraEtichettaRuota(20000), 0.045);
    // One coin in the middle; two centred on the gap between them; odd coins higher.
    EXPECT_DOUBLE_EQ(scostamentoMoneta(0, 1, 30), 0);
    // A zero sum shows that the two offsets mirror each other, without fixing how far apart the
    // coins are.
    EXPECT_DOUBLE_EQ(scostamentoMoneta(0, 2, 30) + scostamentoMoneta(1, 2, 30), 0);
    EXPECT_DOUBLE_EQ(scostamentoMoneta(1, 3, 30), 0);
    // Negative means up, so the middle coin of three sits 6.6 above its neighbours at size 30.
    EXPECT_DOUBLE_EQ(altezzaMoneta(1, 30), -0.22 * 30);
    EXPECT_DOUBLE_EQ(altezzaMoneta(2, 30), 0);
    // The figure writes coins grouped, the card does not (the view writes the integer).
    RicompenseQml q;
    EXPECT_EQ(q.raggruppato(12000), QStringLiteral("12.000"));
}

TEST(Lampadine, AlterneOppureUnaSuTreInFesta) {
    // 0.39 and 0.4 lie close together, to catch an error at a step's edge; 123.7 checks that the
    // pattern still holds after a long run.
    for (double s : {0.0, 0.39, 0.4, 123.7}) {
        const int64_t f = passoLampadine(s, false);
        int accese = 0;
        for (int i = 0; i < 32; ++i) {
            accese += lampadinaAccesa(f, i, false);
            // At i = 31 this also asks for bulb 32, one past the last. With an even number of
            // bulbs the alternation closes around the ring without two equal neighbours.
            EXPECT_NE(lampadinaAccesa(f, i, false), lampadinaAccesa(f, i + 1, false));
        }
        EXPECT_EQ(accese, 16);
        // Every bulb changes every 0.4 s.
        EXPECT_EQ(passoLampadine(s + 0.4, false), f + 1);
        const int64_t g = passoLampadine(s, true);
        int festa = 0;
        for (int i = 0; i < 32; ++i) festa += lampadinaAccesa(g, i, true);
        // 32 does not divide by three: bulbs 0, 3 to 30 and 1, 4 to 31 are eleven each, but 2, 5
        // to 29 are ten, so the count depends on the step.
        EXPECT_TRUE(festa == 10 || festa == 11) << festa;
    }
    // The festive pattern runs on a faster beat: step 9 after one second, where a 0.4 s beat makes
    // two and a half changes.
    EXPECT_EQ(passoLampadine(1.0, true), 9);
}

TEST(Attesa, FinoAlProssimoGiornoDelCalendario) {
    struct Caso {
        Data ora;
        const char* testo;
    };
    for (const Caso& c : {
             // The remaining 0.6 s is cut to whole seconds, not rounded up to one. At exactly
             // midnight the wait is the full day, 24:00:00, not zero. The daylight-saving cases
             // need `locale` to use a zone whose clocks change on those dates: 23 hours less half
             // an hour gives 22:30:00, while noon on 25 October comes after the change and leaves
             // a plain 12 hours.
             Caso{locale(2026, 3, 10, 23, 59, 59, 400), "00:00:00"},
             Caso{locale(2026, 3, 10, 0, 0), "24:00:00"},
             Caso{locale(2026, 3, 10, 12, 0), "12:00:00"},
             Caso{locale(2026, 3, 10, 23, 59, 40), "00:00:20"},
             // The day the clocks go forward has 23 hours, the day they go back 25.
             Caso{locale(2026, 3, 29, 0, 30), "22:30:00"},
             Caso{locale(2026, 10, 25, 0, 30), "24:30:00"},
             Caso{locale(2026, 10, 25, 12, 0), "12:00:00"},
         })
        EXPECT_EQ(attesa(c.ora).toStdString(), c.testo);
}

namespace {
// Gives exactly the experience at which the level begins, so an off-by-one in the level
// calculation shows up here too.
Profilo aLivello(int64_t livello, std::vector<int64_t> ritirati = {}) {
    Profilo p;
    p.esperienza = Profilo::esperienzaPerLivello(livello);
    p.premiRitirati = std::move(ritirati);
    return p;
}
// Both ends are included; the list is empty when `da` is greater than `a`.
std::vector<int64_t> daA(int64_t da, int64_t a) {
    std::vector<int64_t> v;
    for (int64_t n = da; n <= a; ++n) v.push_back(n);
    return v;
}
}  // namespace

TEST(Strada, StatiDelleTappeEPrimaTappaInVista) {
    // A new player: nothing to collect; 2 to 5 visible, 6 and above hidden unless a cue.
    const Profilo nuovo = aLivello(1);
    EXPECT_EQ(nuovo.livelloGiocatore(), 1);
    for (int64_t n = 2; n <= 40; ++n) {
        EXPECT_EQ(statoTappa(n, 1, {}), StatoTappa::bloccata);
        // Stops more than four levels ahead are hidden: at level 1 that starts with 6, at level 7
        // with 12. A cue stays visible at any distance.
        EXPECT_EQ(tappaNascosta(n, 1, Strada::premio(n)), n > 5 && Strada::premio(n).tipo != Premio::Tipo::stecca) << n;
    }
    EXPECT_EQ(tappaIniziale(nuovo), 2);
    // Level 7 with 2 to 4 collected.
    const Profilo sette = aLivello(7, {2, 3, 4});
    for (int64_t n = 2; n <= 4; ++n) EXPECT_EQ(statoTappa(n, 7, sette.premiRitirati), StatoTappa::ritirata);
    for (int64_t n = 5; n <= 7; ++n) EXPECT_EQ(statoTappa(n, 7, sette.premiRitirati), StatoTappa::ritirabile);
    EXPECT_EQ(statoTappa(8, 7, sette.premiRitirati), StatoTappa::bloccata);
    // The prize is passed in rather than read from the road, so distance alone decides the first
    // two answers and the cue alone the third.
    EXPECT_FALSE(tappaNascosta(11, 7, Premio::monete(1)));
    EXPECT_TRUE(tappaNascosta(12, 7, Premio::monete(1)));
    EXPECT_FALSE(tappaNascosta(30, 7, Premio::stecca("x")));
    // The view opens one stop before the first uncollected one: 5 is next here, so 4. A new
    // player's next stop is 2, and the result stays at 2 because the road has no stop 1.
    EXPECT_EQ(tappaIniziale(sette), 4);
    EXPECT_EQ(tappaIniziale(aLivello(10, daA(2, 10))), 10);
    // At the road's end, and beyond it.
    EXPECT_EQ(tappaIniziale(aLivello(40, daA(2, 40))), 39);
    EXPECT_EQ(ultimaTappa(40), 40);
    EXPECT_EQ(ultimaTappa(12), 40);
    // The road has at least 40 stops and grows with a player above that level, so levels 41 to 45
    // still give prizes to collect.
    EXPECT_EQ(ultimaTappa(45), 45);
    const Profilo oltre = aLivello(45, daA(2, 40));
    EXPECT_EQ(oltre.premiStradaDaRitirare(), daA(41, 45));
    EXPECT_EQ(tappaIniziale(oltre), 40);
    EXPECT_EQ(statoTappa(43, 45, oltre.premiRitirati), StatoTappa::ritirabile);
    EXPECT_EQ(tappaIniziale(aLivello(45, daA(2, 45))), 44);
}

TEST(Trofei, GradiProgressoEPremi) {
    // Relies on the balls trophy being first in the catalogue; the later collections name it by
    // its id, "palle".
    const Trofeo& palle = Trofeo::tutti().front();
    Profilo p;
    auto s = schedaTrofeo(p, palle);
    EXPECT_EQ(s.grado, 0);
    EXPECT_EQ(s.nomeGrado, QStringLiteral("—"));
    EXPECT_EQ(s.progresso, QStringLiteral("0 / 50 palle imbucate"));
    EXPECT_EQ(s.gradoBarra, 1);
    EXPECT_FALSE(s.premio);
    EXPECT_TRUE(riassuntoTrofei(p).startsWith(QStringLiteral("0 di 36 trofei vinti · ogni grado dà un premio: ")));
    EXPECT_TRUE(riassuntoTrofei(p).endsWith(QStringLiteral("200 monete, 3 diamanti, Scrigno d'oro")));
    // Two grades at once: silver cup, gold bar, the first grade's prize, then the second's.
    p.statistiche.palle = 260;
    s = schedaTrofeo(p, palle);
    EXPECT_EQ(s.grado, 2);
    EXPECT_EQ(s.nomeGrado, QStringLiteral("ARGENTO"));
    EXPECT_EQ(s.progresso, QStringLiteral("260 / 1.000 palle imbucate"));
    // The bar measures from zero to the next threshold, 260 / 1000, not from the threshold already
    // passed.
    EXPECT_DOUBLE_EQ(s.barra, 0.26);
    EXPECT_EQ(s.gradoBarra, 3);
    EXPECT_EQ(s.premio, QStringLiteral("200 monete"));
    ASSERT_TRUE(p.ritiraTrofeo("palle"));
    // A card is a snapshot, so it must be derived again after each collection. Prizes are offered
    // from the lowest grade up, one at a time.
    EXPECT_EQ(schedaTrofeo(p, palle).premio, QStringLiteral("3 diamanti"));
    ASSERT_TRUE(p.ritiraTrofeo("palle"));
    EXPECT_FALSE(schedaTrofeo(p, palle).premio);
    // Complete: the figure, a full bar, the gold chest while uncollected.
    p.statistiche.palle = 12345;
    s = schedaTrofeo(p, palle);
    EXPECT_EQ(s.progresso, QStringLiteral("Completato: 12.345 palle imbucate"));
    // The count is far above the last threshold of 1000, yet the bar stops at 1 while the text
    // keeps the real figure.
    EXPECT_DOUBLE_EQ(s.barra, 1);
    EXPECT_EQ(s.premio, QStringLiteral("Scrigno d'oro"));
    // Large figures grouped the Italian way whatever the process's locale.
    const auto monete = std::find_if(Trofeo::tutti().begin(), Trofeo::tutti().end(), [](const Trofeo& t) { return t.id == "monete"; });
    p.statistiche.moneteGuadagnate = 12345;
    EXPECT_EQ(schedaTrofeo(p, *monete).progresso, QStringLiteral("12.345 / 50.000 monete guadagnate"));
}

TEST(Scrigni, LeMoneteMostrateSonoQuelleCheLEstrazioneDa) {
    struct Caso {
        TipoScrigno tipo;
        int64_t da, a;
        const char* testo;
    };
    for (const Caso& c : {Caso{TipoScrigno::legno, 60, 119, "60 – 119"}, Caso{TipoScrigno::argento, 220, 439, "220 – 439"},
                          Caso{TipoScrigno::oro, 1000, 2198, "1.000 – 2.198"}}) {
        const auto righe = contenutoScrigno(c.tipo);
        // Stops the test before rows 0 and 1 are indexed if the list is shorter.
        ASSERT_EQ(righe.size(), 4u);
        EXPECT_EQ(righe[0].valore.toStdString(), c.testo);
        // Starting from opposite extremes lets the first draw replace both values.
        int64_t minimo = INT64_MAX, massimo = 0;
        Profilo p;
        // A fixed seed makes the draws the same on each run, so the exact ends checked below
        // cannot fail by chance.
        Generatore g(7);
        for (int i = 0; i < 20000; ++i) {
            const auto premi = p.apri(c.tipo, g);
            ASSERT_EQ(premi.front().tipo, Premio::Tipo::monete);
            minimo = std::min(minimo, premi.front().quantita);
            massimo = std::max(massimo, premi.front().quantita);
        }
        EXPECT_GE(minimo, c.da);
        EXPECT_LE(massimo, c.a);
        // Wood has 60 possible amounts and silver 220, and 20000 draws must reach both ends. Gold
        // is only required to stay inside its displayed range.
        if (c.tipo != TipoScrigno::oro) {
            EXPECT_EQ(minimo, c.da);
            EXPECT_EQ(massimo, c.a);
        }
    }
    EXPECT_EQ(contenutoScrigno(TipoScrigno::legno)[1].etichetta, QStringLiteral("Pezzo di stecca"));
    EXPECT_EQ(contenutoScrigno(TipoScrigno::argento)[1].etichetta, QStringLiteral("Pezzi di stecca"));
}

TEST(PremioMostrato, TitoloEUsalaSubito) {
    EXPECT_EQ(titoloPremio(Premio::volto("x"), false), QStringLiteral("NUOVO VOLTO!"));
    EXPECT_EQ(titoloPremio(Premio::pezzo("x"), false), QStringLiteral("PEZZO DI STECCA!"));
    EXPECT_EQ(titoloPremio(Premio::stecca("x"), true), QStringLiteral("STECCA COMPLETATA!"));
    EXPECT_EQ(titoloPremio(Premio::stecca("x"), false), QStringLiteral("NUOVA STECCA!"));
    for (const Premio& p : {Premio::monete(5), Premio::diamanti(2), Premio::panno(3), Premio::scrigno(TipoScrigno::oro)})
        EXPECT_EQ(titoloPremio(p, false), QStringLiteral("PREMIO!"));
    // The last cue in the catalogue must be one that a new profile does not own, or the first
    // check below fails.
    const std::string altra = Negozio::stecche().back().id;
    Profilo p;
    // Not owned, owned and chosen, owned and not chosen, unknown to the catalogue.
    EXPECT_FALSE(usalaSubito(Premio::stecca(altra), p));
    p.stecche.push_back(altra);
    EXPECT_TRUE(usalaSubito(Premio::stecca(altra), p));
    p.steccaScelta = altra;
    EXPECT_FALSE(usalaSubito(Premio::stecca(altra), p));
    // The unknown cue is added to the owned ones and is not the chosen one, so only its absence
    // from the catalogue can cause the refusal.
    p.stecche.push_back("nessuna-stecca");
    EXPECT_FALSE(usalaSubito(Premio::stecca("nessuna-stecca"), p));
    EXPECT_FALSE(usalaSubito(Premio::monete(10), p));
}
