// The day's missions, their progress and claims, and the recording of matches, spins
// and chests.
#include <gtest/gtest.h>

#include "Aiuto.h"

using aiuto::conEsperienza;
using aiuto::locale;

namespace {

std::vector<TipoMissione> tipi(const Profilo& p) {
    std::vector<TipoMissione> t;
    for (const auto& m : p.missioni) t.push_back(m.tipo);
    return t;
}

const Missione& di(const Profilo& p, TipoMissione t) {
    // The result refers into the profile's own mission list, so it must be used before the list is
    // redrawn or cleared. A kind that is not in today's set throws, which fails the test instead
    // of giving a dangling reference.
    for (const auto& m : p.missioni)
        if (m.tipo == t) return m;
    throw std::runtime_error("missione assente");
}

Conteggi partita(int64_t palle, int64_t doppiette = 0, int64_t serie = 0, int64_t spaccate = 0) {
    Conteggi k;
    // The number of shots is the same in every match built here. The missions checked below depend
    // on the other counts and on how the match ended.
    k.colpi = 20;
    k.palle = palle;
    k.doppiette = doppiette;
    k.serieMassima = serie;
    k.spaccateConPalla = spaccate;
    return k;
}

}  // namespace

// For a given local day the three kinds must be the same for every player. The level may change
// goals and prizes, but not which missions are drawn.
TEST(Missioni, LeTreDelGiornoDipendonoSoloDalGiorno) {
    using M = TipoMissione;
    struct Caso {
        int giorno;
        std::vector<TipoMissione> tipi;
    } casi[]{
        {1, {M::partite, M::serie, M::doppiette}},  {2, {M::partite, M::spaccata, M::senzaFalli}},
        {3, {M::ruota, M::serie, M::doppiette}},    {5, {M::scrigno, M::serie, M::doppiette}},
        {6, {M::scrigno, M::serie, M::treStelle}},  {10, {M::ruota, M::spaccata, M::senzaFalli}},
        {11, {M::partite, M::vittorie, M::senzaFalli}}, {14, {M::palle, M::spaccata, M::treStelle}},
    };
    for (const auto& c : casi) {
        const Data ora = locale(2026, 3, c.giorno, 15);
        // These amounts reach from level 1 to far up the curve, so a draw influenced by the level
        // would show up as a different set.
        for (int64_t e : {0, 600, 5000, 1'000'000}) {
            Profilo p = conEsperienza(e);
            EXPECT_TRUE(p.aggiornaMissioni(ora));
            EXPECT_EQ(tipi(p), c.tipi) << c.giorno << " " << e;
            EXPECT_EQ(p.giornoMissioni, Profilo::giorno(ora));
        }
    }
}

TEST(Missioni, ObiettiviEPremiSeguonoIlLivello) {
    const Data ora = locale(2026, 3, 4);  // palle, serie, doppiette
    struct Caso {
        int64_t esperienza;
        int64_t palle, serie, doppiette;  // goals
        int64_t base;
    } casi[]{{0, 8, 2, 1, 72}, {432, 8, 2, 1, 120}, {600, 12, 3, 1, 132}, {2112, 16, 3, 2, 204}, {4488, 20, 4, 2, 276}};
    // The rows stand at levels 1, 5, 6, 12 and 18, where the base prize fits 60 + 12 × level: 72
    // at level 1, 276 at level 18. The ball goal stays at 8 up to level 5 and becomes 12 at level
    // 6.
    for (auto c : casi) {
        Profilo p = conEsperienza(c.esperienza);
        p.aggiornaMissioni(ora);
        EXPECT_EQ(p.missioni[0], Missione(TipoMissione::palle, c.palle, c.base, 25)) << c.esperienza;
        // A run or a double pays one and a half times the base, so 72 gives 108. Every base in the
        // table is even, so the integer division loses nothing.
        EXPECT_EQ(p.missioni[1], Missione(TipoMissione::serie, c.serie, 3 * c.base / 2, 35)) << c.esperienza;
        EXPECT_EQ(p.missioni[2], Missione(TipoMissione::doppiette, c.doppiette, 3 * c.base / 2, 35)) << c.esperienza;
    }
    Profilo p;
    p.aggiornaMissioni(locale(2026, 3, 10));  // ruota, spaccata, senzaFalli
    // At level 1 the base is 72: the wheel pays half of it, the break the whole of it and the
    // match without fouls double, 144.
    EXPECT_EQ(p.missioni[0], Missione(TipoMissione::ruota, 1, 36, 15));
    EXPECT_EQ(p.missioni[1], Missione(TipoMissione::spaccata, 1, 72, 25));
    EXPECT_EQ(p.missioni[2], Missione(TipoMissione::senzaFalli, 1, 144, 40));
    p = Profilo();
    p.aggiornaMissioni(locale(2026, 3, 11));  // partite, vittorie, senzaFalli
    EXPECT_EQ(p.missioni[0], Missione(TipoMissione::partite, 2, 72, 25));
    EXPECT_EQ(p.missioni[1], Missione(TipoMissione::vittorie, 1, 108, 35));
}

TEST(Missioni, AggiornamentoSoloAlCambioDiGiorno) {
    Profilo p;
    const Data sera = locale(2026, 3, 4, 23, 50);
    EXPECT_TRUE(p.aggiornaMissioni(sera));
    // This single win meets all three goals of the day, eight balls, a run of two and one double,
    // so that every claim and then the bonus can be taken.
    p.registra(partita(30, 1, 2), true, 0, 0, sera);
    ASSERT_TRUE(p.ritiraMissione("palle"));
    ASSERT_TRUE(p.ritiraMissione("serie"));
    ASSERT_TRUE(p.ritiraMissione("doppiette"));
    ASSERT_TRUE(p.ritiraBonusMissioni());
    const Profilo prima = p;
    // Five minutes later it is 23:55 on the same local day, so the refresh reports no change and
    // must leave claims and progress exactly as they were.
    EXPECT_FALSE(p.aggiornaMissioni(sera.piu(300)));
    EXPECT_EQ(p, prima);
    // After local midnight: a new set, progress, claims and bonus start again.
    EXPECT_TRUE(p.aggiornaMissioni(locale(2026, 3, 5, 0, 10)));
    EXPECT_FALSE(p.bonusMissioniRitirato);
    for (const auto& m : p.missioni) {
        EXPECT_EQ(m.fatto, 0);
        EXPECT_FALSE(m.ritirata);
    }
    // An empty list is filled even on the same day.
    p.missioni.clear();
    EXPECT_TRUE(p.aggiornaMissioni(locale(2026, 3, 5, 9)));
    EXPECT_EQ(p.missioni.size(), 3u);
}

TEST(Missioni, ProgressoDallePartite) {
    const Data ora = locale(2026, 3, 4);  // palle 8, serie 2, doppiette 1 at level 1
    Profilo p;
    // No missions have been drawn yet. Recording the match draws the day's set first and then
    // counts the match towards it.
    p.registra(partita(30, 0, 1), false, 0, 0, ora);
    EXPECT_EQ(di(p, TipoMissione::palle).fatto, 8);  // capped at the goal
    EXPECT_EQ(di(p, TipoMissione::serie).fatto, 1);
    p.registra(partita(0, 0, 3), false, 0, 0, ora);
    EXPECT_EQ(di(p, TipoMissione::serie).fatto, 2);
    EXPECT_EQ(p.statistiche.partite, 2);
    // The mission stopped at its goal of 8, but the statistics count all 30 balls, and the longest
    // run is kept as 3 although its mission ends at 2.
    EXPECT_EQ(p.statistiche.palle, 30);
    EXPECT_EQ(p.statistiche.serieMassima, 3);

    // A run is a best, not a sum.
    Profilo q = conEsperienza(4488);  // goal 4
    q.aggiornaMissioni(ora);
    // Runs of 3 and then 2 leave the progress at 3. Adding them would give 5 and complete the goal
    // of 4 by mistake.
    q.registra(partita(0, 0, 3), true, 1, 0, ora);
    q.registra(partita(0, 0, 2), true, 1, 0, ora);
    EXPECT_EQ(di(q, TipoMissione::serie).fatto, 3);

    // Won-only kinds.
    Profilo r;
    r.aggiornaMissioni(locale(2026, 3, 10));  // ruota, spaccata, senzaFalli
    // This lost match has no fouls, yet it does not count as a win without fouls. The ball potted
    // on the break counts whatever the result.
    r.registra(partita(2, 0, 1, 1), false, 0, 0, locale(2026, 3, 10));
    EXPECT_EQ(di(r, TipoMissione::senzaFalli).fatto, 0);
    EXPECT_EQ(di(r, TipoMissione::spaccata).fatto, 1);
    EXPECT_EQ(r.statistiche.spaccate, 1);
    // A win with one foul does not count for senzaFalli, even with three stars. The next match is
    // won without fouls and does.
    r.registra(partita(2), true, 1, 3, locale(2026, 3, 10));
    EXPECT_EQ(di(r, TipoMissione::senzaFalli).fatto, 0);
    r.registra(partita(2), true, 0, 0, locale(2026, 3, 10));
    EXPECT_EQ(di(r, TipoMissione::senzaFalli).fatto, 1);

    Profilo s;
    s.aggiornaMissioni(locale(2026, 3, 6));  // scrigno, serie, treStelle
    s.registra(partita(5), true, 0, 2, locale(2026, 3, 6));
    EXPECT_EQ(di(s, TipoMissione::treStelle).fatto, 0);
    // Here the opposite holds: treStelle looks at the stars and not at the fouls, so two fouls do
    // not matter, while the clean win with two stars before it gave nothing.
    s.registra(partita(5), true, 2, 3, locale(2026, 3, 6));
    EXPECT_EQ(di(s, TipoMissione::treStelle).fatto, 1);
    s.registraScrigno(locale(2026, 3, 6));
    EXPECT_EQ(di(s, TipoMissione::scrigno).fatto, 1);
    EXPECT_EQ(s.statistiche.scrigniAperti, 1);
}

TEST(Missioni, RegistrareRinnovaPrimaLeMissioniDelGiorno) {
    Profilo p;
    p.aggiornaMissioni(locale(2026, 3, 9));  // partite, serie, treStelle
    // The missions held are still yesterday's, and they include no wheel mission. The refresh has
    // to come before the progress, or this spin would be lost to the new set.
    p.registraRuota(locale(2026, 3, 10, 8));  // a new day: ruota, spaccata, senzaFalli
    EXPECT_EQ(p.giornoMissioni, Profilo::giorno(locale(2026, 3, 10)));
    EXPECT_EQ(di(p, TipoMissione::ruota).fatto, 1);
    EXPECT_EQ(p.statistiche.ruote, 1);
    // Progress for a kind that is not among today's is dropped.
    p.avanza(TipoMissione::palle, 5);
    // Amounts of zero or less are ignored, so progress cannot be taken back through this call.
    p.avanza(TipoMissione::ruota, 0);
    p.avanza(TipoMissione::ruota, -3);
    EXPECT_EQ(di(p, TipoMissione::ruota).fatto, 1);
}

TEST(Missioni, RitiriEBonus) {
    const Data ora = locale(2026, 3, 10);  // ruota 36, spaccata 72, senzaFalli 144
    Profilo p;
    p.aggiornaMissioni(ora);
    EXPECT_EQ(p.ritiraMissione("ruota"), std::nullopt);  // not complete
    EXPECT_EQ(p.ritiraMissione("palle"), std::nullopt);  // not today's
    p.registraRuota(ora);
    EXPECT_EQ(p.missioniDaRitirare(), 1);
    EXPECT_EQ(p.ritiraMissione("ruota"), 36);
    EXPECT_EQ(p.monete, 336);
    EXPECT_EQ(p.esperienza, 15);
    EXPECT_EQ(p.statistiche.moneteGuadagnate, 36);
    // The copy proves that a repeated claim is refused without side effects: no coins, experience
    // or statistics change.
    const Profilo prima = p;
    EXPECT_EQ(p.ritiraMissione("ruota"), std::nullopt);
    EXPECT_EQ(p, prima);
    // A claimed mission still receives progress and stays claimed.
    p.registraRuota(ora);
    EXPECT_TRUE(di(p, TipoMissione::ruota).ritirata);

    // One match completes the other two missions: a ball on the break, and a win without fouls.
    // Both wait to be claimed, while the wheel mission is already done with.
    p.registra(partita(3, 0, 1, 1), true, 0, 0, ora);
    EXPECT_EQ(p.missioniDaRitirare(), 2);
    // Completing the missions is not enough for the bonus. All three have to be claimed first, so
    // it is still refused after the second claim.
    EXPECT_FALSE(p.bonusMissioniPronto());
    EXPECT_EQ(p.ritiraBonusMissioni(), std::nullopt);
    p.ritiraMissione("spaccata");
    EXPECT_FALSE(p.bonusMissioniPronto());
    p.ritiraMissione("senzaFalli");
    EXPECT_TRUE(p.bonusMissioniPronto());
    // The waiting bonus counts as one thing to claim, so the number stays at 1 after the last
    // mission and drops to 0 once the bonus is taken.
    EXPECT_EQ(p.missioniDaRitirare(), 1);
    EXPECT_EQ(p.ritiraBonusMissioni(), TipoScrigno::argento);
    EXPECT_EQ(p.missioniDaRitirare(), 0);
    EXPECT_EQ(p.ritiraBonusMissioni(), std::nullopt);
    // A profile without missions has nothing left unclaimed, yet that must not count as having
    // earned the bonus.
    EXPECT_FALSE(Profilo().bonusMissioniPronto());
}

TEST(Missioni, TestiEProgresso) {
    using M = TipoMissione;
    struct Caso {
        TipoMissione tipo;
        int64_t obiettivo;
        const char* testo;
    } casi[]{
        {M::palle, 8, "Imbuca 8 palle"},
        {M::vittorie, 1, "Vinci una partita"},
        {M::vittorie, 3, "Vinci 3 partite"},
        {M::partite, 2, "Gioca 2 partite"},
        {M::doppiette, 1, "Imbuca 2 palle con un colpo solo"},
        {M::doppiette, 2, "Fai 2 doppiette"},
        {M::serie, 4, "Imbuca per 4 colpi di fila"},
        {M::senzaFalli, 1, "Vinci una partita senza falli"},
        {M::spaccata, 1, "Imbuca una palla alla spaccata"},
        {M::ruota, 1, "Gira la ruota della fortuna"},
        {M::scrigno, 1, "Apri uno scrigno"},
        {M::scrigno, 2, "Apri 2 scrigni"},
        {M::treStelle, 1, "Vinci un livello con 3 stelle"},
    };
    // Prize and experience are passed as 0 because the wording depends just on the kind and the
    // goal. A goal of 1 often has its own singular sentence, as with one win against three.
    for (const auto& c : casi) EXPECT_EQ(Missione(c.tipo, c.obiettivo, 0, 0).testo(), c.testo);
    Missione m(M::palle, 8, 0, 0);
    m.fatto = 2;
    EXPECT_DOUBLE_EQ(m.progresso(), 0.25);
    EXPECT_EQ(m.id(), "palle");
    // A goal of 0 counts as complete with full progress, which avoids dividing by zero.
    m.obiettivo = 0;
    EXPECT_DOUBLE_EQ(m.progresso(), 1.0);
    EXPECT_TRUE(m.completa());
    EXPECT_EQ(tipoMissione::da("treStelle"), M::treStelle);
    // Kinds are looked up by exact id, so a difference in upper and lower case finds nothing.
    EXPECT_EQ(tipoMissione::da("TreStelle"), std::nullopt);
}
