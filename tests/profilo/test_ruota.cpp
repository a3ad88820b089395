// Local days, the wheel of fortune and the daily prize.
#include <gtest/gtest.h>

#include <cmath>

#include "Aiuto.h"
#include "Calendario.h"

using aiuto::locale;

// The rest of the suite forces outcomes through these two helpers: conProssimo(v) builds a
// generator whose next raw draw is v, and conUniforme(u) one whose next uniform draw is u. If
// either were off, a failing wheel, gift or match test would point at the wrong code. The values
// include both a tiny one and all 64 bits set.
TEST(Aiuto, IlGeneratoreCostruitoDaIlValoreVoluto) {
    for (uint64_t v : {1ull, 0x40822041ull, 0xDEADBEEFCAFEF00Dull, ~0ull}) {
        Generatore g = aiuto::conProssimo(v);
        EXPECT_EQ(g.prossimo(), v);
    }
    // 0.5 has an exact binary form, so plain equality holds here.
    EXPECT_EQ(aiuto::conUniforme(0.5).uniforme(), 0.5);
}

// The number counts local days with 1 January of year 1 as day 1, so two moments share a day
// exactly when their numbers match, and consecutive dates differ by 1.
TEST(Calendario, GiorniLocaliDiRoma) {
    EXPECT_TRUE(calendario::stessoGiorno(locale(2026, 5, 4, 0, 0, 1), locale(2026, 5, 4, 23, 59, 59)));
    EXPECT_FALSE(calendario::stessoGiorno(locale(2026, 5, 4, 23, 59), locale(2026, 5, 5, 0, 1)));
    EXPECT_EQ(calendario::giorno(locale(2026, 1, 5, 0, 0, 0)), 739621);
    // One second before midnight still gives 739621; the number moves to 739622 only at 00:00:00
    // local time.
    EXPECT_EQ(calendario::giorno(locale(2026, 1, 5, 23, 59, 59)), 739621);
    EXPECT_EQ(calendario::giorno(locale(2026, 1, 6, 0, 0, 0)), 739622);
    EXPECT_EQ(calendario::giorno(locale(1, 1, 1)), 1);
    // The count runs on without a break before 1970: 1 January 1970 is day 719163, so the eve is
    // 719162.
    EXPECT_EQ(calendario::giorno(locale(1969, 12, 31)), 719162);
    // 23:30 UTC on 5 January is already the 6th in Rome.
    const Data sera = Data::daUnix(1767655800);  // 2026-01-05 23:30 UTC
    EXPECT_EQ(calendario::giorno(sera), 739622);
    {
        // The same instant read in UTC is still 5 January, so the day number depends on the time
        // zone in force and not just on the moment.
        aiuto::Fuso utc("UTC");
        EXPECT_EQ(calendario::giorno(sera), 739621);
    }
}

TEST(Calendario, CambiDellOraLegale) {
    // 29 March 2026 lasts 23 hours in Rome, 25 October 2026 lasts 25.
    const Data inizio = locale(2026, 3, 29, 0, 30), fine = locale(2026, 3, 29, 23, 30);
    // The clock shows 23 hours between the two, but 02:00 to 03:00 is skipped, so only 22 hours
    // really pass.
    EXPECT_EQ(fine.da(inizio), 22 * 3600.0);
    EXPECT_TRUE(calendario::stessoGiorno(inizio, fine));
    // These two moments are 40 minutes apart and still one day number apart, since only midnight
    // counts.
    EXPECT_EQ(calendario::giorno(locale(2026, 3, 30, 0, 10)) - calendario::giorno(fine), 1);
    EXPECT_TRUE(calendario::stessoGiorno(locale(2026, 10, 25, 0, 10), locale(2026, 10, 25, 23, 50)));

    // Yesterday keeps the clock time, so it is 23 or 25 hours back across a change.
    EXPECT_EQ(calendario::ieri(locale(2026, 3, 29, 12)), locale(2026, 3, 28, 12));
    // Noon on the 29th is 10:00 UTC in summer time, noon on the 28th is 11:00 UTC in winter time,
    // which leaves 23 hours. Subtracting a flat 86400 seconds would land at 11:00.
    EXPECT_EQ(locale(2026, 3, 29, 12).da(calendario::ieri(locale(2026, 3, 29, 12))), 23 * 3600.0);
    EXPECT_EQ(locale(2026, 10, 25, 12).da(calendario::ieri(locale(2026, 10, 25, 12))), 25 * 3600.0);
    // The day after the change is an ordinary one again: both noons are in winter time.
    EXPECT_EQ(locale(2026, 10, 26, 12).da(calendario::ieri(locale(2026, 10, 26, 12))), 24 * 3600.0);
    // 02:30 does not exist on 29 March: yesterday still falls on the 29th.
    EXPECT_TRUE(calendario::stessoGiorno(calendario::ieri(locale(2026, 3, 30, 2, 30)), locale(2026, 3, 29)));
    // Fractions of a second survive.
    EXPECT_EQ(calendario::ieri(locale(2026, 6, 2, 9).piu(0.25)), locale(2026, 6, 1, 9).piu(0.25));
}

// Moments too large for calendar arithmetic must still give a defined result. The day number
// saturates at the int64_t limits and NaN gives 0, because converting such doubles straight to an
// integer is undefined behaviour.
TEST(Calendario, MomentiFuoriDaOgniCalendario) {
    EXPECT_EQ(calendario::giorno(Data{1e300}), INT64_MAX);
    EXPECT_EQ(calendario::giorno(Data{-1e300}), INT64_MIN);
    EXPECT_EQ(calendario::giorno(Data{std::nan("")}), 0);
    // At 1e16 the day is a plain division into 86400-second days with the fraction dropped:
    // 115740752063, with no zone applied.
    EXPECT_EQ(calendario::giorno(Data{1e16}), static_cast<int64_t>((1e16 + 978307200.0) / 86400));
    EXPECT_TRUE(calendario::stessoGiorno(Data{1e300}, Data{1e300}));
    EXPECT_FALSE(calendario::stessoGiorno(Data{1e300}, Data{0}));
    // Out here yesterday is simply 86400 seconds less, as there is no clock time to keep.
    EXPECT_EQ(calendario::ieri(Data{1e16}), Data{1e16 - 86400});
}

// The first spin of a local day is free and records its time in ultimaRuota; further spins that
// day cost 5 diamonds.
TEST(Ruota, GiroGratuitoUnaVoltaAlGiorno) {
    Profilo p;
    const Data mattina = locale(2026, 5, 4, 9);
    EXPECT_TRUE(p.ruotaDisponibile(mattina));
    EXPECT_TRUE(p.prendiGiroRuota(mattina));
    EXPECT_EQ(p.ultimaRuota, mattina);
    EXPECT_EQ(p.diamanti, 0);

    const Data sera = locale(2026, 5, 4, 21);
    EXPECT_FALSE(p.ruotaDisponibile(sera));
    p.diamanti = 4;
    // Four diamonds are one short of the price, so the spin is neither offered nor taken.
    EXPECT_FALSE(p.giroRuotaPossibile(sera));
    Profilo prima = p;
    EXPECT_FALSE(p.prendiGiroRuota(sera));
    // A refused spin must leave the whole profile as it was, not just the diamonds.
    EXPECT_EQ(p, prima);
    p.diamanti = 5;
    EXPECT_TRUE(p.giroRuotaPossibile(sera));
    EXPECT_TRUE(p.prendiGiroRuota(sera));
    EXPECT_EQ(p.diamanti, 0);
    EXPECT_EQ(p.ultimaRuota, mattina);  // a paid spin does not move the free one

    // Two minutes apart but on either side of midnight, so both spins are free. A 24-hour wait
    // would refuse the second.
    Profilo q;
    EXPECT_TRUE(q.prendiGiroRuota(locale(2026, 5, 4, 23, 59)));
    EXPECT_TRUE(q.ruotaDisponibile(locale(2026, 5, 5, 0, 1)));
    EXPECT_TRUE(q.prendiGiroRuota(locale(2026, 5, 5, 0, 1)));
    EXPECT_EQ(q.diamanti, 0);
}

// The mega wheel has no free spin: a new profile with 19 diamonds is refused and keeps them, and
// exactly 20 is enough.
TEST(Ruota, RuotaMegaSoloConVentiDiamanti) {
    Profilo p;
    p.diamanti = 19;
    EXPECT_FALSE(p.prendiGiroMega());
    EXPECT_EQ(p.diamanti, 19);
    p.diamanti = 20;
    EXPECT_TRUE(p.prendiGiroMega());
    EXPECT_EQ(p.diamanti, 0);
}

// One uniform number picks the slice by running through the cumulative weights, where a boundary
// belongs to the slice that starts there: 0.2399 gives slice 0 and 0.24 gives slice 1. At 0.40 the
// normal wheel is still in slice 1 while the mega wheel has reached slice 2. The last case is the
// largest double below 1 and must still fall in slice 7.
TEST(Ruota, SpicchiEstrattiConUnSoloNumero) {
    struct Caso {
        double u;
        int64_t normale, mega;
    } casi[]{
        {0.0, 0, 0},   {0.2399, 0, 0}, {0.24, 1, 1}, {0.40, 1, 2}, {0.43, 2, 2}, {0.57, 2, 3},
        {0.60, 3, 3},  {0.77, 4, 4},   {0.85, 4, 5}, {0.90, 5, 5}, {0.96, 6, 6}, {0.975, 6, 7},
        {0.99, 7, 7},  {1 - 0x1.0p-53, 7, 7},
    };
    for (auto c : casi) {
        Generatore g = aiuto::conUniforme(c.u);
        Generatore dopo = g;
        // A copy advanced by one raw draw is the yardstick: a spin must leave the generator in
        // that same state, so it uses exactly one draw.
        dopo.prossimo();
        EXPECT_EQ(Profilo::giraRuota(g), c.normale) << c.u;
        EXPECT_EQ(g, dopo);
        // The first spin used up the number, so the generator is rebuilt to give the mega wheel
        // the same one.
        g = aiuto::conUniforme(c.u);
        EXPECT_EQ(Profilo::giraRuotaMega(g), c.mega) << c.u;
    }
    double somma = 0, sommaMega = 0;
    for (int i = 0; i < 8; ++i) {
        somma += Profilo::pesoSpicchio(i);
        sommaMega += Profilo::pesoMega(i);
    }
    // The weights are percentages and add up to exactly 100, so no draw falls outside the eight
    // slices.
    EXPECT_EQ(somma, 100.0);
    EXPECT_EQ(sommaMega, 100.0);
    EXPECT_EQ(Profilo::spicchiRuota()[7], Premio::scrigno(TipoScrigno::oro));
    EXPECT_EQ(Profilo::spicchiMega()[4], Premio::pezzo("diamante"));
    EXPECT_EQ(Profilo::prezzoGiroRuota, 5);
    EXPECT_EQ(Profilo::prezzoRuotaMega, 20);
}

TEST(PremioGiornaliero, SetteGiorniDiFilaPoiRipartenza) {
    Profilo p;
    const int64_t attesi[]{50, 80, 120, 160, 220, 300, 500, 500, 500};
    int64_t totale = 0;
    for (int g = 0; g < 9; ++g) {
        // The hour moves on with the date, from 08:00 on 1 June to 16:00 on 9 June, so claims are
        // 25 hours apart. The streak has to follow dates and not elapsed time.
        const Data ora = locale(2026, 6, 1 + g, 8 + g);
        EXPECT_EQ(p.premioGiornaliero(ora), attesi[g]) << g;
        totale += attesi[g];
        Profilo prima = p;
        // A second claim a minute later gives nothing and must not touch the streak or its date.
        EXPECT_EQ(p.premioGiornaliero(ora.piu(60)), std::nullopt);
        EXPECT_EQ(p, prima);
    }
    EXPECT_EQ(p.giorniDiFila, 7);
    // A new profile starts with 300 coins. The nine prizes add 2430, giving 2730, while the
    // earned-coins statistic counts the 2430 alone.
    EXPECT_EQ(p.monete, 300 + totale);
    EXPECT_EQ(p.statistiche.moneteGuadagnate, totale);
    // A day skipped: back to the first day.
    EXPECT_EQ(p.premioGiornaliero(locale(2026, 6, 11, 8)), 50);
    EXPECT_EQ(p.giorniDiFila, 1);
}

TEST(PremioGiornaliero, GiorniConsecutiviAttraversoIlCambioDellOra) {
    // 29 March has 23 hours: 24 hours before 30 March 00:30 is still 28 March, but the
    // day before is the 29th.
    Profilo p;
    EXPECT_EQ(p.premioGiornaliero(locale(2026, 3, 29, 0, 10)), 50);
    // Only 23 hours and 20 minutes have passed, yet the last prize was yesterday by the calendar,
    // so the streak goes on to its second day.
    EXPECT_EQ(p.premioGiornaliero(locale(2026, 3, 30, 0, 30)), 80);
    EXPECT_EQ(p.premioGiornaliero(locale(2026, 3, 31, 23, 50)), 120);
    // 25 October has 25 hours.
    Profilo q;
    EXPECT_EQ(q.premioGiornaliero(locale(2026, 10, 24, 23, 50)), 50);
    // Fifteen minutes after the last claim, but on the next date, so it counts as day two.
    EXPECT_EQ(q.premioGiornaliero(locale(2026, 10, 25, 0, 5)), 80);
    // Almost 49 hours have passed since 00:05 on the 25th, and the two dates are still
    // consecutive.
    EXPECT_EQ(q.premioGiornaliero(locale(2026, 10, 26, 23, 55)), 120);
    EXPECT_EQ(q.premioGiornaliero(locale(2026, 10, 25, 12)), 50);  // clock set back to another day
}

// A stored streak may hold a number outside 1 to 7. Each claim here is one day after the previous,
// so the amount comes from the stored number and not from a missed day.
TEST(PremioGiornaliero, SerieMemorizzataFuoriMisura) {
    Profilo p;
    p.ultimoPremioGiorno = locale(2026, 6, 1);
    p.giorniDiFila = 0;
    EXPECT_EQ(p.premioGiornaliero(locale(2026, 6, 2)), 50);
    p.giorniDiFila = 99;
    EXPECT_EQ(p.premioGiornaliero(locale(2026, 6, 3)), 500);
    EXPECT_EQ(p.giorniDiFila, 7);
    // Adding one to this value would overflow, so it has to be limited before the increment.
    p.giorniDiFila = INT64_MAX;
    EXPECT_EQ(p.premioGiornaliero(locale(2026, 6, 4)), 500);
    p.giorniDiFila = -5;
    // A negative streak pays the first-day prize, just as 0 does.
    EXPECT_EQ(p.premioGiornaliero(locale(2026, 6, 5)), 50);
}
