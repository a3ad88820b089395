// Chests, shop purchases, the free gift and purchases confirmed by the server.
#include <gtest/gtest.h>

#include <algorithm>

#include "Aiuto.h"

namespace {

using T = Premio::Tipo;

// Base coins of each chest. The tests derive the coin range and both consolations from it: the
// full base for a cue, half of it for a cloth or a piece, such as 700 and 350 for gold.
int64_t base(TipoScrigno t) { return t == TipoScrigno::legno ? 60 : t == TipoScrigno::argento ? 220 : 700; }

// A seed whose second draw (after the coins) is below `soglia`, or within [da, a).
uint64_t semeConSecondaEstrazione(double da, double a) {
    // The search has no upper limit, so it ends only if some seed lands in the range. The range
    // must not be empty and must overlap [0, 1).
    for (uint64_t s = 1;; ++s) {
        Generatore g(s);
        // The coins take the first draw. It is thrown away here so that the next one is the draw
        // that decides between cue, cloth and nothing.
        g.prossimo();
        const double p = g.uniforme();
        if (p >= da && p < a) return s;
    }
}

// A new profile that also owns each cue built from pieces, so a chest has no piece left to give
// it.
Profilo conTutteLeSteccheAPezzi() {
    Profilo p;
    for (const auto& s : Negozio::daMontare()) p.stecche.push_back(s.id);
    return p;
}

}  // namespace

TEST(Scrigni, StessoSemeStessoScrignoEStessoGeneratore) {
    // A fixed opening of each kind, so that a change in the order of draws shows at once.
    const Profilo p;
    // One generator runs through all three openings, so each chest starts where the previous one
    // stopped. A draw added to the wooden chest would change the other two as well.
    Generatore g(42);
    const auto legno = p.apri(TipoScrigno::legno, g);
    const auto argento = p.apri(TipoScrigno::argento, g);
    const auto oro = p.apri(TipoScrigno::oro, g);
    std::vector<std::string> testi;
    for (const auto* l : {&legno, &argento, &oro})
        for (const auto& x : *l) testi.push_back(x.descrizione());
    // A second generator with the same seed must repeat the contents and end in the same state,
    // which shows that an opening depends on nothing but the profile and the generator.
    Generatore h(42);
    EXPECT_EQ(p.apri(TipoScrigno::legno, h), legno);
    EXPECT_EQ(p.apri(TipoScrigno::argento, h), argento);
    EXPECT_EQ(p.apri(TipoScrigno::oro, h), oro);
    // Each chest starts with its coins: 94 is the whole wooden chest, 427 opens the silver one and
    // 1694 the gold one.
    EXPECT_EQ(g, h);
    // The same openings worked out step by step from the draws, in the order the chest takes them.
    EXPECT_EQ(testi, (std::vector<std::string>{"94 monete", "427 monete", "Pezzo della stecca «Drago»",
                                               "Volto «Zucca»", "1694 monete", "Stecca «Cometa»",
                                               "Pezzo della stecca «Tigre»", "Pezzo della stecca «Tigre»",
                                               "2 diamanti", "Volto «Fenice»"}));
    // The final state also pins the number of draws, including those that yield no prize and so
    // leave no trace in the list above.
    EXPECT_EQ(g.s, 0x886fba01938ffb22ull);
}

// Walks each prize list with one index in the fixed order: coins, one cue or cloth, pieces,
// diamonds, face. Optional parts are stepped over when absent, and 1500 seeds per kind bring out
// the rare ones.
TEST(Scrigni, FormaDelContenutoPerOgniTipo) {
    const Profilo p;
    for (auto tipo : tipoScrigno::tutti) {
        const int64_t b = base(tipo);
        int facce = 0;
        for (uint64_t seme = 1; seme <= 1500; ++seme) {
            Generatore g(seme);
            const auto premi = p.apri(tipo, g);
            ASSERT_FALSE(premi.empty());
            ASSERT_EQ(premi[0].tipo, T::monete);
            // Gold does not follow the rule of base up to double the base. It gives 1000 to 2198
            // coins, while wood gives 60 to 119 and silver 220 to 439.
            if (tipo == TipoScrigno::oro) {
                EXPECT_GE(premi[0].quantita, 1000);
                EXPECT_LE(premi[0].quantita, 2198);
            } else {
                EXPECT_GE(premi[0].quantita, b);
                EXPECT_LT(premi[0].quantita, 2 * b);
            }
            size_t i = 1;
            // At most one cue, cloth or coin consolation.
            if (i < premi.size() &&
                (premi[i].tipo == T::stecca || premi[i].tipo == T::panno || premi[i] == Premio::monete(b)))
                ++i;
            // A payment of half the base counts as a piece, because that is what a piece that
            // cannot be given turns into.
            size_t pezzi = 0;
            while (i < premi.size() && (premi[i].tipo == T::pezzo || premi[i] == Premio::monete(b / 2))) ++pezzi, ++i;
            // Gold always fills two piece places, silver one or two, wood at most one.
            if (tipo == TipoScrigno::oro) {
                EXPECT_EQ(pezzi, 2u);
            } else if (tipo == TipoScrigno::argento) {
                EXPECT_TRUE(pezzi == 1 || pezzi == 2);
            } else {
                EXPECT_LE(pezzi, 1u);
            }
            if (i < premi.size() && premi[i].tipo == T::diamanti) {
                if (tipo == TipoScrigno::oro) {
                    EXPECT_GE(premi[i].quantita, 2);
                    EXPECT_LE(premi[i].quantita, 5);
                } else {
                    EXPECT_GE(premi[i].quantita, 1);
                    EXPECT_LE(premi[i].quantita, 2);
                }
                ++i;
            }
            if (i < premi.size() && premi[i].tipo == T::volto) {
                // A new profile can find the three faces of chests only.
                EXPECT_EQ(Negozio::volto(premi[i].id).provenienza, Volto::Provenienza::scrigno());
                ++facce;
                ++i;
            }
            // The index must have reached the end. A prize out of order, or one too many, would
            // stop the walk early and show up here.
            EXPECT_EQ(i, premi.size()) << "seme " << seme;
        }
        // Without at least one face found, the check on where faces come from would pass without
        // testing anything.
        EXPECT_GT(facce, 0);
    }
}

TEST(Scrigni, ConsolazioniQuandoNonRestaNullaDaVincere) {
    // Every coin cue up to 2200 owned: a cue draw gives the base coins.
    Profilo p;
    p.stecche = {"bar", "acero", "ebano", "corallo"};
    // For a wooden chest a second draw below 0.06 means a cue. The seed is chosen to land there,
    // so the consolation is certain to appear at index 1, right after the coins.
    Generatore g(semeConSecondaEstrazione(0, 0.06));
    EXPECT_EQ(p.apri(TipoScrigno::legno, g)[1], Premio::monete(60));

    // Every cloth owned: a cloth draw gives half the base.
    Profilo q;
    q.panni = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (auto tipo : tipoScrigno::tutti) {
        // The cloth range begins where the cue range ends. For silver, cues take 0 to 0.16 and
        // cloths 0.16 to 0.38, so the seed must draw between those two.
        const double cue = tipo == TipoScrigno::legno ? 0.06 : tipo == TipoScrigno::argento ? 0.16 : 0.38;
        const double panno = tipo == TipoScrigno::legno ? 0.12 : tipo == TipoScrigno::argento ? 0.22 : 0.30;
        Generatore h(semeConSecondaEstrazione(cue, cue + panno));
        // A cloth pays half the base, so 30, 110 or 350 coins, unlike the missing cue above, which
        // pays the full base.
        EXPECT_EQ(q.apri(tipo, h)[1], Premio::monete(base(tipo) / 2));
    }

    // Every piece cue owned: each piece becomes half the base.
    const Profilo r = conTutteLeSteccheAPezzi();
    for (uint64_t seme = 1; seme <= 50; ++seme) {
        Generatore h(seme);
        // Gold is used because it always has two piece places, so each seed puts the rule to the
        // test.
        for (const auto& x : r.apri(TipoScrigno::oro, h)) EXPECT_NE(x.tipo, T::pezzo);
    }
}

TEST(Scrigni, UnoScrignoNonPortaUnaSteccaOltreIQuattroPezzi) {
    Profilo p = conTutteLeSteccheAPezzi();
    p.stecche.erase(std::find(p.stecche.begin(), p.stecche.end(), "drago"));
    // Drago is now the only cue that can still receive pieces, and it needs just one more to reach
    // four.
    p.pezzi["drago"] = 3;
    for (uint64_t seme = 1; seme <= 50; ++seme) {
        Generatore g(seme);
        const auto premi = p.apri(TipoScrigno::oro, g);
        // Of the two piece places, the first gives the fourth piece and the second pays 700 / 2 =
        // 350 coins. The opening must therefore count the pieces it has already given, since the
        // profile itself does not change meanwhile.
        EXPECT_EQ(std::count(premi.begin(), premi.end(), Premio::pezzo("drago")), 1);
        EXPECT_EQ(std::count(premi.begin(), premi.end(), Premio::monete(350)), 1);
    }
    EXPECT_EQ(p.pezzi.at("drago"), 3);  // opening changes nothing
}

TEST(Scrigni, VoltiDiRipiegoEVoltiFiniti) {
    Profilo p;
    // With the three chest-only faces owned, a face draw falls back to faces sold for coins, up to
    // a price of 15000.
    p.volti = {"zucca", "fenice", "drago"};
    int facce = 0;
    for (uint64_t seme = 1; seme <= 400; ++seme) {
        Generatore g(seme);
        for (const auto& x : p.apri(TipoScrigno::argento, g)) {
            if (x.tipo != T::volto) continue;
            ++facce;
            const Volto& v = Negozio::volto(x.id);
            EXPECT_EQ(v.provenienza.caso, Volto::Provenienza::Caso::monete);
            EXPECT_LE(v.prezzo(), 15000);
        }
    }
    EXPECT_GT(facce, 0);
    // With each face owned there is nothing to fall back on, and the chest leaves the face out.
    for (const auto& v : Negozio::volti()) p.volti.push_back(v.id);
    for (uint64_t seme = 1; seme <= 400; ++seme) {
        Generatore g(seme);
        for (const auto& x : p.apri(TipoScrigno::oro, g)) EXPECT_NE(x.tipo, T::volto);
    }
}

TEST(Scrigni, IlPrelievoDelPannoSaltatoCambiaIlConsumoDelGeneratore) {
    Profilo tutti;
    tutti.panni = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // This range is the cloth range of a wooden chest. Both generators start from this seed; one
    // profile gets a cloth and the other, owning all ten, gets coins.
    const uint64_t seme = semeConSecondaEstrazione(0.06, 0.18);
    Generatore a(seme), b(seme);
    (void)Profilo().apri(TipoScrigno::legno, a);
    (void)tutti.apri(TipoScrigno::legno, b);
    // The two paths use a different number of draws, so what a profile owns also affects later
    // draws from a shared generator.
    EXPECT_NE(a, b);
}

TEST(Acquisti, SteccheSoloSeInVenditaNonPosseduteEPagabili) {
    Profilo p;
    p.monete = 400;
    const Profilo iniziale = p;
    for (const char* id : {"inventata", "porto", "ghiaccio", "corona", "bar", "ebano"}) {
        EXPECT_FALSE(p.compraStecca(id)) << id;
        // The checks come before any payment, so a refusal leaves the profile equal in full.
        EXPECT_EQ(p, iniziale) << id;
    }
    EXPECT_TRUE(p.compraStecca("acero"));
    // Acero costs exactly the 400 coins held, so a balance equal to the price is enough.
    EXPECT_EQ(p.monete, 0);
    EXPECT_EQ(p.stecche.back(), "acero");
    // Buying a cue also selects it; cloths and faces behave the same way below.
    EXPECT_EQ(p.steccaScelta, "acero");
    EXPECT_EQ(p.statistiche.moneteGuadagnate, 0);

    p.diamanti = 29;
    // This cue is priced in diamonds: 29 are refused and 30 are just enough.
    EXPECT_FALSE(p.compraStecca("carbonio"));
    p.diamanti = 30;
    EXPECT_TRUE(p.compraStecca("carbonio"));
    EXPECT_EQ(p.diamanti, 0);
}

TEST(Acquisti, PanniVoltiScrigniEPacchi) {
    Profilo p;
    // The starting cloth is removed so that cloth 0, which costs nothing, can be bought with an
    // empty purse. The second attempt then fails because it is owned, not for lack of coins.
    p.panni.clear();
    p.monete = 0;
    EXPECT_TRUE(p.compraPanno(0));
    EXPECT_EQ(p.pannoScelto, 0);
    EXPECT_FALSE(p.compraPanno(0));
    EXPECT_FALSE(p.compraPanno(2));
    p.monete = 1200;
    EXPECT_TRUE(p.compraPanno(2));
    EXPECT_EQ(p.monete, 0);
    p.monete = 1'000'000;
    // Cloths are numbered 0 to 9, so 10 is the first index past the end. A million coins rule out
    // the price as the reason for refusal.
    for (int64_t n : std::vector<int64_t>{-1, -5, 10, INT64_MIN}) {
        const Profilo prima = p;
        EXPECT_FALSE(p.compraPanno(n)) << n;
        EXPECT_EQ(p, prima) << n;
    }

    Profilo v;
    v.monete = 1500;
    for (const char* id : {"sconosciuto", "volpe", "zucca", "orso"}) EXPECT_FALSE(v.compraVolto(id)) << id;
    // The expected profile is built from scratch with the same coins, which shows that four
    // refusals changed nothing at all.
    EXPECT_EQ(v, [] {
        Profilo x;
        x.monete = 1500;
        return x;
    }());
    EXPECT_TRUE(v.compraVolto("pantera"));
    EXPECT_EQ(v.monete, 0);
    EXPECT_EQ(v.voltoScelto, "pantera");
    EXPECT_FALSE(v.compraVolto("pantera"));
    v.diamanti = 74;
    EXPECT_FALSE(v.compraVolto("re"));
    v.diamanti = 75;
    EXPECT_TRUE(v.compraVolto("re"));
    EXPECT_EQ(v.diamanti, 0);

    Profilo s;
    s.monete = 1199;
    EXPECT_FALSE(s.compraScrigno(TipoScrigno::legno));
    s.monete = 1200;
    EXPECT_TRUE(s.compraScrigno(TipoScrigno::legno));
    // The balance stays at 0 although a chest always holds coins: buying only takes the payment,
    // and opening is a separate step.
    EXPECT_EQ(s.monete, 0);
    s.diamanti = 34;
    EXPECT_FALSE(s.compraScrigno(TipoScrigno::oro));
    EXPECT_TRUE(s.compraScrigno(TipoScrigno::argento));
    // Gold costs more than 34 diamonds and is refused; silver costs 12, leaving 34 - 12 = 22.
    EXPECT_EQ(s.diamanti, 22);

    Profilo k;
    k.diamanti = 9;
    EXPECT_FALSE(k.compraPacco(Negozio::pacchiMonete()[0]));
    k.diamanti = 10;
    EXPECT_TRUE(k.compraPacco(Negozio::pacchiMonete()[0]));
    EXPECT_EQ(k.diamanti, 0);
    EXPECT_EQ(k.monete, 3300);
    // Coins bought with diamonds count as earned: the 3000 of the pack, without the 300 the
    // profile started with.
    EXPECT_EQ(k.statistiche.moneteGuadagnate, 3000);
}

TEST(Regalo, OgniQuattroOre) {
    Profilo p;
    const Data ora = aiuto::locale(2026, 2, 2, 10);
    EXPECT_EQ(p.attesaRegalo(ora), 0.0);
    // The raw draw modulo 5 picks one of five gifts, 100 to 300 coins in steps of 50. A new
    // profile is needed each time because a gift blocks the next for four hours.
    for (uint64_t k = 0; k < 5; ++k) {
        Profilo q;
        Generatore g = aiuto::conProssimo(k);
        EXPECT_EQ(q.prendiRegalo(ora, g), static_cast<int64_t>(100 + 50 * k));
    }
    Generatore g = aiuto::conProssimo(7);
    // 7 modulo 5 is 2, so the gift is 100 + 2 * 50 = 200.
    EXPECT_EQ(p.prendiRegalo(ora, g), 200);
    EXPECT_EQ(p.ultimoRegalo, ora);
    EXPECT_EQ(p.monete, 500);
    EXPECT_EQ(p.statistiche.moneteGuadagnate, 200);
    EXPECT_EQ(p.attesaRegalo(ora.piu(3600)), 10800.0);
    const Profilo prima = p;
    // A tenth of a second short of 14400 is still refused, while exactly 14400 is accepted below.
    // The wait never goes below 0 once the time is past.
    EXPECT_EQ(p.prendiRegalo(ora.piu(14399.9), g), std::nullopt);
    EXPECT_EQ(p, prima);
    EXPECT_EQ(p.attesaRegalo(ora.piu(20000)), 0.0);
    EXPECT_TRUE(p.prendiRegalo(ora.piu(14400), g));
}

// The server sends running totals, not amounts. The profile remembers the last totals and applies
// only the difference, so the same answer can arrive twice without paying twice.
TEST(AcquistiDalServer, DifferenzeSuiTotaliCorrenti) {
    Profilo p;
    auto d = p.incassaAcquisti(30, 15000, 2, true);
    EXPECT_EQ(d, (Profilo::Acquisti{30, 15000, 2}));
    EXPECT_EQ(p.diamanti, 30);
    EXPECT_EQ(p.monete, 15300);
    // Coins bought through the server do not count as earned, unlike those from a coin pack.
    EXPECT_EQ(p.statistiche.moneteGuadagnate, 0);
    EXPECT_EQ(p.scrigniInSospeso, 2);
    EXPECT_TRUE(p.offertaPresa);

    const Profilo prima = p;
    // The flag is false here and the offer stays taken: it can be set by a call but not cleared.
    EXPECT_EQ(p.incassaAcquisti(30, 15000, 2, false), (Profilo::Acquisti{0, 0, 0}));
    EXPECT_EQ(p, prima);

    // Lower totals lower the balances, never below 0; the chests waiting never drop here.
    p.diamanti = 10;
    d = p.incassaAcquisti(0, 0, 0, false);
    // The reported difference is the full -30 although only 10 diamonds were held; just the
    // balance stops at 0. The chest difference is 0 even though its total fell from 2 to 0.
    EXPECT_EQ(d, (Profilo::Acquisti{-30, -15000, 0}));
    EXPECT_EQ(p.diamanti, 0);
    EXPECT_EQ(p.monete, 300);
    EXPECT_EQ(p.scrigniInSospeso, 2);
    EXPECT_TRUE(p.offertaPresa);
    // The remembered total follows the server down to 0, whatever could really be taken from the
    // balance.
    EXPECT_EQ(p.diamantiComprati, 0);
}

TEST(AcquistiDalServer, TotaliNegativiOSommeTroppoGrandiRifiutati) {
    struct Caso {
        const char* nome;
        Profilo profilo;
        int64_t d, m, s;
    };
    Profilo ricco;
    ricco.diamanti = INT64_MAX - 5;
    Profilo contatoreStrano;
    // Here the difference itself overflows: 5 minus INT64_MIN does not fit in 64 bits.
    contatoreStrano.diamantiComprati = INT64_MIN;
    Profilo sospesi;
    sospesi.scrigniInSospeso = INT64_MAX;
    Profilo moneteNegative;
    // The total is 0 but the remembered one is -10, so the difference is +10, which a balance of
    // INT64_MAX - 3 cannot hold.
    moneteNegative.moneteComprate = -10;
    moneteNegative.monete = INT64_MAX - 3;
    const Caso casi[]{
        {"diamanti negativi", Profilo(), -1, 0, 0},
        {"monete negative", Profilo(), 0, -5, 0},
        {"scrigni negativi", Profilo(), 0, 0, -1},
        {"saldo oltre il massimo", ricco, 10, 0, 0},
        {"contatore al minimo", contatoreStrano, 5, 0, 0},
        {"scrigni in attesa al massimo", sospesi, 0, 0, 1},
        {"monete oltre il massimo", moneteNegative, 0, 0, 0},
        {"totale enorme", Profilo(), INT64_MAX, INT64_MAX, INT64_MAX},
    };
    // All sums must be checked before anything is written. In the last case the diamonds would fit
    // on their own and only the coins, 300 + INT64_MAX, overflow, yet no field may change, the
    // offer flag included.
    for (const auto& c : casi) {
        Profilo p = c.profilo;
        EXPECT_EQ(p.incassaAcquisti(c.d, c.m, c.s, true), std::nullopt) << c.nome;
        EXPECT_EQ(p, c.profilo) << c.nome;
    }
}
