// Rewards and shop operations with their refusal notices, the wheel and chests that
// survive a restart, and the sound preferences.
#include "Banco.h"
#include "Testi.h"

namespace {
// Each case starts the application state with avvia, acts on it as the windows would, then checks
// the live profile, the saved one, the notices and the sounds played. Cases that need a given past
// write a profile with salvaPrima before the start, and a second avvia on the same save stands for
// a restart. Draws are made predictable by the two searches here: they find a generator with the
// wanted outcome, which the case puts into casuale() just before the chest or spin, since a draw
// in between would shift the result.
class StatoPremi : public Banco {
protected:
    /// A seed whose chest of kind `tipo` holds a piece of some cue; that cue's id.
    static std::pair<uint64_t, std::string> semeConPezzo(TipoScrigno tipo) {
        const Profilo p;
        // The profile is const, so each seed is tried against the same starting state and the
        // first match is always the same one.
        for (uint64_t seme = 1; seme < 5000; ++seme) {
            Generatore g(seme);
            for (const auto& premio : p.apri(tipo, g))
                if (premio.tipo == Premio::Tipo::pezzo) return {seme, premio.id};
        }
        // ADD_FAILURE marks the case as failed without leaving the function; an ASSERT could not
        // be used here, because it needs a void return.
        ADD_FAILURE() << "no chest with a piece";
        return {1, {}};
    }
    /// A generator whose next normal-wheel spin lands on a slice of kind `tipo`.
    static std::pair<Generatore, int64_t> ruotaSu(Premio::Tipo tipo) {
        for (double u = 0; u < 1; u += 0.01) {
            // The trial spin consumes the copy `prova`, so the returned `g` is still unspent and
            // will repeat the same slice.
            Generatore g = conUniforme(u), prova = g;
            const auto i = Profilo::giraRuota(prova);
            if (Profilo::spicchiRuota()[static_cast<size_t>(i)].tipo == tipo) return {g, i};
        }
        ADD_FAILURE() << "no slice of that kind";
        return {Generatore(1), 0};
    }
};
}  // namespace

TEST_F(StatoPremi, PremioDelGiornoUnaVoltaAlGiorno) {
    auto& a = avvia(false);
    a.controllaPremioGiorno();
    ASSERT_TRUE(a.premioGiorno());
    EXPECT_EQ(a.profilo().monete, 300 + *a.premioGiorno());
    ASSERT_EQ(quanti("bonus"), 1);
    EXPECT_DOUBLE_EQ(soli("bonus")[0].volume, 0.8);
    // Clearing the shown prize first means that a value found after the second check could only
    // come from a new award.
    a.impostaPremioGiorno(std::nullopt);
    adesso = adesso.piu(3600);
    a.controllaPremioGiorno();
    EXPECT_FALSE(a.premioGiorno());
    EXPECT_EQ(quanti("bonus"), 1);
}

TEST_F(StatoPremi, ScrigniEPacchiConIRifiuti) {
    auto& a = avvia(false);
    struct Caso {
        TipoScrigno tipo;
        const char* avviso;
    };
    // A refusal leaves the profile untouched, so the second round starts from the same funds as
    // the first.
    for (const auto& c : {Caso{TipoScrigno::argento, "Non hai abbastanza diamanti per lo scrigno d'argento."},
                          Caso{TipoScrigno::legno, "Non hai abbastanza monete per lo scrigno di legno."}}) {
        const Profilo prima = a.profilo();
        a.compraScrigno(c.tipo);
        EXPECT_EQ(a.avviso(), QString::fromUtf8(c.avviso));
        EXPECT_EQ(a.profilo(), prima);
    }
    // The first pack above 999 coins; the assertion after it stops the case before an end iterator
    // is dereferenced.
    const auto caro = std::find_if(Negozio::pacchiMonete().begin(), Negozio::pacchiMonete().end(),
                                   [](const auto& p) { return p.monete > 999; });
    ASSERT_NE(caro, Negozio::pacchiMonete().end());
    a.compraPacco(*caro);
    EXPECT_EQ(a.avviso(), QStringLiteral("Non hai abbastanza diamanti per ") + Testi::numero(caro->monete) +
                              QStringLiteral(" monete."));
    EXPECT_TRUE(a.avviso()->contains(QLatin1Char('.')));
    // One notice sound per refusal: two chests and one pack.
    EXPECT_EQ(quanti("avviso"), 3);

    Profilo ricco = a.profilo();
    ricco.monete = 5000;
    // Exactly the price, the smallest balance that must be accepted.
    ricco.diamanti = caro->diamanti;
    a.impostaProfilo(ricco);
    a.compraPacco(*caro);
    EXPECT_EQ(a.premioMostrato(), Premio::monete(caro->monete));
    EXPECT_EQ(quanti("pioggiamonete"), 1);

    a.compraScrigno(TipoScrigno::legno);
    EXPECT_EQ(a.scrignoDaAprire(), TipoScrigno::legno);
    EXPECT_EQ(quanti("moneta"), 1);
    // A second chest while the window is open: nothing at all.
    const Profilo conUno = a.profilo();
    a.compraScrigno(TipoScrigno::legno);
    EXPECT_EQ(a.profilo(), conUno);
    // Still the three earlier refusals: this one is silent. Money is not the reason for it, since
    // the first chest left more than enough of the 5000 coins for another.
    EXPECT_EQ(quanti("avviso"), 3);
}

TEST_F(StatoPremi, ScrigniPagatiSopravvivonoAUnRiavvio) {
    Profilo p;
    p.monete = 3000;
    salvaPrima(p);
    auto& a = avvia(false);
    a.compraScrigno(TipoScrigno::legno);
    a.impostaScrignoDaAprire(std::nullopt);  // put off, not opened: nothing else offered
    a.compraScrigno(TipoScrigno::legno);
    EXPECT_EQ(salvato()->scrigniDaAprire, (std::vector{TipoScrigno::legno, TipoScrigno::legno}));
    // Each wooden chest costs 1200, so 3000 - 2 x 1200 = 600: both were paid for although neither
    // was opened.
    EXPECT_EQ(salvato()->monete, 600);

    auto& b = avvia(false);  // the program was closed before either was opened
    EXPECT_EQ(b.scrignoDaAprire(), TipoScrigno::legno);
    const auto premi = b.apriScrigno(TipoScrigno::legno);
    EXPECT_FALSE(premi.empty());
    EXPECT_EQ(salvato()->scrigniDaAprire.size(), 1u);
    EXPECT_EQ(salvato()->statistiche.scrigniAperti, 1);
    // Clearing the window has two outcomes. A chest put off stays in the list and is not offered
    // again at once, as in the first run above; after an opening, the next one still in the list
    // is offered.
    b.impostaScrignoDaAprire(std::nullopt);
    EXPECT_EQ(b.scrignoDaAprire(), TipoScrigno::legno) << "the next waiting chest follows";
    b.apriScrigno(TipoScrigno::legno);
    b.impostaScrignoDaAprire(std::nullopt);
    EXPECT_FALSE(b.scrignoDaAprire());
    EXPECT_TRUE(salvato()->scrigniDaAprire.empty());
    // Writing the profile as text and reading it back must lose nothing, so both JSON dumps have
    // to match.
    EXPECT_EQ(salvato()->aJson().dump(), Profilo::leggi(salvato()->testoJson())->aJson().dump());
}

TEST_F(StatoPremi, UltimoPezzoMontaLaSteccaEScrignoComprato) {
    const auto [seme, id] = semeConPezzo(TipoScrigno::oro);
    Profilo p;
    // One piece short, so the single piece promised by the seed completes the cue.
    p.pezzi[id] = Negozio::pezziPerStecca - 1;
    p.scrigniInSospeso = 1;
    salvaPrima(p);
    auto& a = avvia(false);
    a.casuale() = Generatore(seme);
    a.mostraScrignoComprato();
    ASSERT_TRUE(a.scrignoComprato());
    EXPECT_EQ(a.scrignoDaAprire(), TipoScrigno::oro);
    a.apriScrigno(TipoScrigno::oro);
    EXPECT_EQ(a.steccaMontata(), id);
    EXPECT_EQ(a.profilo().scrigniInSospeso, 0);
    EXPECT_FALSE(a.scrignoComprato());
    // A piece of a cue still incomplete completes nothing; the bought count stays at 0.
    Profilo q = a.profilo();
    q.stecche = {"bar"};
    // The same seed draws the same piece again, but counting restarts from 0, so the cue stays
    // incomplete.
    q.pezzi[id] = 0;
    a.impostaProfilo(q);
    a.casuale() = Generatore(seme);
    a.apriScrigno(TipoScrigno::oro);
    EXPECT_FALSE(a.steccaMontata());
    EXPECT_EQ(a.profilo().scrigniInSospeso, 0);
}

TEST_F(StatoPremi, ScrignoCompratoRimandatoNonSiConfondeConUnAltro) {
    Profilo p;
    p.monete = 3000;
    p.scrigniInSospeso = 1;
    salvaPrima(p);
    auto& a = avvia(false);
    a.mostraScrignoComprato();
    ASSERT_TRUE(a.scrignoComprato());
    // Putting the chest off must also drop the bought mark; were it kept, opening the wooden chest
    // below would use up the bought one.
    a.impostaScrignoDaAprire(std::nullopt);  // put off
    EXPECT_FALSE(a.scrignoComprato());
    a.compraScrigno(TipoScrigno::legno);
    a.apriScrigno(TipoScrigno::legno);
    EXPECT_EQ(a.profilo().scrigniInSospeso, 1) << "the bought chest still waits";
    EXPECT_TRUE(a.profilo().scrigniDaAprire.empty()) << "the wooden chest was the one opened";
}

TEST_F(StatoPremi, GiroDiRuotaIncassatoUnaVoltaSolaAncheDopoUnRiavvio) {
    Profilo p;
    p.diamanti = 100;
    salvaPrima(p);
    auto& a = avvia(false);
    auto [g, indice] = ruotaSu(Premio::Tipo::monete);
    a.casuale() = g;
    ASSERT_EQ(a.giraRuota(), QVariant(static_cast<qlonglong>(indice)));
    EXPECT_EQ(a.profilo().statistiche.ruote, 1);
    EXPECT_EQ(salvato()->spicchioInSospeso, (Profilo::Spicchio{indice, false}));
    // Copied by value before the restart, as the baseline for both later credits.
    const int64_t monete = a.profilo().monete;
    const int64_t vincita = Profilo::spicchiRuota()[static_cast<size_t>(indice)].quantita;

    // The remainder keeps the wrong index on the wheel: after slice 7 comes slice 0. The next call
    // has the right index but names the other wheel, and must be refused as well.
    a.incassaRuota((indice + 1) % 8, false);  // not the slice drawn: nothing
    a.incassaRuota(indice, true);
    EXPECT_EQ(a.profilo().monete, monete);

    // The window never took it: the next start credits it.
    auto& b = avvia(false);
    EXPECT_EQ(b.profilo().monete, monete + vincita);
    EXPECT_FALSE(b.profilo().spicchioInSospeso);
    b.incassaRuota(indice, false);
    EXPECT_EQ(b.profilo().monete, monete + vincita) << "credited once";

    // A paid spin: its slice is credited once, however often the window asks.
    auto [g2, i2] = ruotaSu(Premio::Tipo::monete);
    b.casuale() = g2;
    ASSERT_FALSE(b.giraRuota().isNull());
    // Only one price is missing from the 100 diamonds after two spins, so the first spin was free.
    EXPECT_EQ(b.profilo().diamanti, 100 - Profilo::prezzoGiroRuota);
    b.incassaRuota(i2, false);
    b.incassaRuota(i2, false);
    EXPECT_EQ(b.profilo().monete, monete + vincita + Profilo::spicchiRuota()[static_cast<size_t>(i2)].quantita);
    EXPECT_EQ(quanti("moneta"), 2);

    Profilo povero = b.profilo();
    // With the free spin used and no diamonds left, both wheels refuse by returning a null
    // QVariant.
    povero.diamanti = 0;
    b.impostaProfilo(povero);
    EXPECT_TRUE(b.giraRuota().isNull());
    EXPECT_TRUE(b.giraRuotaMega().isNull());
}

TEST_F(StatoPremi, SpicchioScrignoApreLaFinestraENonAccredita) {
    auto& a = avvia(false);
    auto [g, indice] = ruotaSu(Premio::Tipo::scrigno);
    a.casuale() = g;
    a.giraRuota();
    // Taken after the spin, so the comparison shows only what cashing the slice changes.
    const Profilo prima = a.profilo();
    a.incassaRuota(indice, false);
    const auto tipo = Profilo::spicchiRuota()[static_cast<size_t>(indice)].tipoScrigno;
    EXPECT_EQ(a.scrignoDaAprire(), tipo);
    EXPECT_EQ(a.profilo().monete, prima.monete);
    EXPECT_EQ(a.profilo().scrigniDaAprire, std::vector{tipo});
    EXPECT_EQ(quanti("moneta"), 0);
}

TEST_F(StatoPremi, ConsegnaERitiri) {
    auto& a = avvia(false);
    a.impostaPannello(Pannello::trofei);
    a.consegna(Premio::scrigno(TipoScrigno::argento));
    EXPECT_FALSE(a.pannello());
    EXPECT_EQ(a.scrignoDaAprire(), TipoScrigno::argento);
    a.consegna(Premio::diamanti(5));
    EXPECT_EQ(a.premioMostrato(), Premio::diamanti(5));
    ASSERT_EQ(quanti("tintinnio"), 1);
    EXPECT_DOUBLE_EQ(soli("tintinnio")[0].volume, 0.7);

    // A milestone not reached leaves the profile unsaved.
    const int prima = scritture;
    a.ritiraEvento(0);
    EXPECT_EQ(scritture, prima);

    // A finished mission pays and chimes.
    Profilo p = a.profilo();
    // Progress exactly equal to the goal already counts as finished.
    p.missioni[0].fatto = p.missioni[0].obiettivo;
    a.impostaProfilo(p);
    // At least one, because other rewards may be waiting too.
    EXPECT_GE(a.daRitirare(), 1);
    a.ritiraMissione(QString::fromStdString(p.missioni[0].id()));
    EXPECT_EQ(a.profilo().monete, p.monete + p.missioni[0].premio);
    EXPECT_EQ(quanti("tintinnio"), 2);

    // The shop's gift, due at once for a new player.
    a.prendiRegaloNegozio();
    ASSERT_TRUE(a.premioMostrato());
    EXPECT_EQ(a.premioMostrato()->tipo, Premio::Tipo::monete);
    EXPECT_EQ(quanti("regalo"), 1);
}

TEST_F(StatoPremi, PreferenzeDelSuono) {
    auto& a = avvia(false);
    a.cambiaMusica(false);
    a.cambiaSuoni(false);
    a.cambiaBrusio(true);
    EXPECT_FALSE(a.suoni().musicaAttiva());
    EXPECT_FALSE(a.suoni().attivi());
    EXPECT_TRUE(a.suoni().brusioAttivo());
    const int prima = scritture;
    a.cambiaBrano(4);
    // Choosing a track also turns the music back on, after it was switched off above, and the
    // whole change takes two writes.
    EXPECT_EQ(scritture, prima + 2);
    EXPECT_EQ(a.profilo().brano, 4);
    EXPECT_TRUE(a.profilo().musica);
    EXPECT_EQ(a.suoni().brano(), 4);
    EXPECT_TRUE(a.suoni().musicaAttiva());
    // The last write must already hold both the track and the music setting.
    EXPECT_EQ(*salvato(), a.profilo());
}
