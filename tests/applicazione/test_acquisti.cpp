// The real-money purchase flow against the fake game server: through its states to a
// credited result, the poll's rhythm, cancellations and late replies, results held
// during a match, the checks at start and on activation, and the browser's guard.
#include "Banco.h"

namespace {
class StatoAcquisti : public Banco {
protected:
    ServerFinto::Conto& conto() { return *server->conto(QStringLiteral("lia@prova.it")); }
    bool caso(Acquisto::Caso c) const { return app->acquisto() && app->acquisto()->caso == c; }
    /// Asks for and confirms a diamond pack, up to the payment page.
    void finoAllaPagina(Applicazione& a) {
        const auto& pacco = Negozio::pacchiDiamanti()[0];
        a.chiediAcquisto(pacco.id, pacco.centesimi, QStringLiteral("%1 diamanti").arg(pacco.diamanti));
        ASSERT_TRUE(caso(Acquisto::Caso::conferma));
        a.confermaAcquisto();
        EXPECT_TRUE(caso(Acquisto::Caso::apertura));
        a.confermaAcquisto();  // a second click in the new state does nothing
        ASSERT_TRUE(aspetta([&] { return caso(Acquisto::Caso::pagina); }));
        const auto richieste = server->richiesteA("v1/acquisto");
        ASSERT_EQ(richieste.size(), 1u);
        EXPECT_EQ(richieste[0].oggetto["pacco"], pacco.id);
        EXPECT_EQ(richieste[0].oggetto["centesimi"], pacco.centesimi);
    }
};
}  // namespace

TEST_F(StatoAcquisti, SenzaAccountCollegatoSiRifiuta) {
    auto& a = avvia(true);  // no stored sign-in: "fuori"
    ASSERT_EQ(a.account()->stato(), Account::Stato::fuori);
    a.chiediAcquisto(1, 99, QStringLiteral("100 diamanti"));
    EXPECT_EQ(a.avviso(), QStringLiteral("Per comprare serve il collegamento con il tuo account: controlla internet e riprova."));
    EXPECT_FALSE(a.acquisto());
}

TEST_F(StatoAcquisti, ServizioSpentoAccreditaDopoUnAttimo) {
    auto& a = avvia(false, 0.05);
    const auto& c = Negozio::paccoCampione;
    a.chiediAcquisto(c.id, c.centesimi, QStringLiteral("Pacco del campione"));
    EXPECT_EQ(*a.acquisto(), Acquisto::conferma(c.id, c.centesimi, QStringLiteral("Pacco del campione")));
    a.confermaAcquisto();
    ASSERT_TRUE(aspetta([&] { return caso(Acquisto::Caso::fatto); }));
    EXPECT_EQ(*a.acquisto(), Acquisto::fatto(c.diamanti, c.monete, 1));
    EXPECT_EQ(a.profilo().diamanti, c.diamanti);
    EXPECT_EQ(a.profilo().monete, 300 + c.monete);
    EXPECT_TRUE(a.profilo().offertaPresa);
    EXPECT_EQ(a.profilo().scrigniInSospeso, 1);
    ASSERT_TRUE(aspetta([&] { return quanti("pioggiamonete") == 1; }));
    EXPECT_GE(soli("pioggiamonete")[0].quando - soli("regalo")[0].quando, 0.35 * 0.05 * 1000 - 2);
    // Closing the result opens the bought chest, as gold.
    a.chiudiAcquisto();
    EXPECT_EQ(a.scrignoDaAprire(), TipoScrigno::oro);
    EXPECT_TRUE(a.scrignoComprato());

    // A diamond pack brings its diamonds only.
    const auto& d = Negozio::pacchiDiamanti()[1];
    a.impostaScrignoDaAprire(std::nullopt);
    a.chiediAcquisto(d.id, d.centesimi, QStringLiteral("diamanti"));
    a.confermaAcquisto();
    ASSERT_TRUE(aspetta([&] { return caso(Acquisto::Caso::fatto); }));
    EXPECT_EQ(*a.acquisto(), Acquisto::fatto(d.diamanti, 0, 0));

    // Closed while it waits: the late credit never comes.
    const Profilo prima = a.profilo();
    a.chiediAcquisto(d.id, d.centesimi, QStringLiteral("diamanti"));
    a.confermaAcquisto();
    a.chiudiAcquisto();
    pausa(100);
    EXPECT_FALSE(a.acquisto());
    EXPECT_EQ(a.profilo().diamanti, prima.diamanti);
}

TEST_F(StatoAcquisti, DallaPaginaAlCreditoConIlServer) {
    auto& a = avviaDentro();
    finoAllaPagina(a);
    EXPECT_TRUE(a.sondaAttiva());
    EXPECT_EQ(a.acquisto()->indirizzo.host(), QStringLiteral("pagamenti.prova"));
    a.pagaNelBrowser();
    ASSERT_EQ(aperti.size(), 1u);
    EXPECT_TRUE(caso(Acquisto::Caso::attesa));

    const int prima = server->quante("v1/acquisti");
    conto().diamanti = 120;
    ASSERT_TRUE(aspetta([&] { return caso(Acquisto::Caso::fatto); }));
    EXPECT_GT(server->quante("v1/acquisti"), prima);
    EXPECT_EQ(*a.acquisto(), Acquisto::fatto(120, 0, 0));
    EXPECT_EQ(a.profilo().diamanti, 120);
    EXPECT_EQ(a.profilo().diamantiComprati, 120);
    EXPECT_FALSE(a.sondaAttiva());
    EXPECT_EQ(quanti("regalo"), 1);
    // Uploaded at once.
    ASSERT_TRUE(aspetta([&] { return conto().profilo.value("diamanti", 0) == 120; }));
    const int dopo = server->quante("v1/acquisti");
    pausa(100);
    EXPECT_EQ(server->quante("v1/acquisti"), dopo) << "the poll stopped";
}

TEST(StatoAcquistiSonda, CadenzaDellaSonda) {
    EXPECT_EQ(Applicazione::attesaSonda(0), 5);
    EXPECT_EQ(Applicazione::attesaSonda(179.9), 5);
    EXPECT_EQ(Applicazione::attesaSonda(180), 15);
    EXPECT_EQ(Applicazione::attesaSonda(2099), 15);
    EXPECT_EQ(Applicazione::durataSonda, 2100);
}

TEST_F(StatoAcquisti, LaSondaTieneIlRitmoESiArrendeDopo2100Secondi) {
    const double scala = 0.002;  // 5 s are 10 ms, 2100 s are 4.2 s
    contoSalvato(Profilo());
    auto& a = avvia(true, scala);
    ASSERT_TRUE(aspetta([&] { return a.account()->stato() == Account::Stato::dentro; }));
    const qint64 primaDellaSonda = ServerFinto::adesso();
    finoAllaPagina(a);
    const qint64 inizio = ServerFinto::adesso();
    server->dimenticaRichieste();
    a.paginaPagamento(true);  // back from the page: one check at once
    EXPECT_TRUE(caso(Acquisto::Caso::attesa));
    ASSERT_TRUE(aspetta([&] { return !a.acquisto(); }, 15000));
    // Measured from before the poll began, so however slow the machine, it never looks short
    // (a millisecond is the clocks' grain).
    const double fine = (ServerFinto::adesso() - primaDellaSonda) / 1000.0 / scala;
    EXPECT_GE(fine, 2100 - 0.001 / scala);
    EXPECT_FALSE(a.sondaAttiva());

    auto richieste = server->richiesteA("v1/acquisti");
    ASSERT_GE(richieste.size(), 10u);
    richieste.erase(richieste.begin());  // the check on coming back
    for (size_t i = 1; i < richieste.size(); ++i) {
        const double t = (richieste[i - 1].quando - inizio) / 1000.0 / scala;
        const double passo = (richieste[i].quando - richieste[i - 1].quando) / 1000.0 / scala;
        // Timers never fire early; the reply's own time may add to a step, never take away.
        // Near 180 s the poll's clock and this one differ by a few seconds: either holds.
        EXPECT_GE(passo, (t < 190 ? 5 : 15) * 0.9) << "step " << i << " at " << t << " s";
    }
    EXPECT_LE(richieste.size(), 180 / 5 + (2100 - 180) / 15 + 2);
}

TEST_F(StatoAcquisti, TornatoPagatoIlCreditoArrivaSubito) {
    contoSalvato(Profilo());
    auto& a = avvia(true, 1);  // real time: the poll's first step is 5 s away
    ASSERT_TRUE(aspetta([&] { return a.account()->stato() == Account::Stato::dentro; }));
    finoAllaPagina(a);
    conto().diamanti = 50;
    conto().monete = 2000;
    conto().scrigni = 1;
    a.paginaPagamento(true);
    ASSERT_TRUE(aspetta([&] { return caso(Acquisto::Caso::fatto); }, 3000));
    EXPECT_EQ(*a.acquisto(), Acquisto::fatto(50, 2000, 1));
    EXPECT_EQ(a.profilo().scrigniInSospeso, 1);
    ASSERT_TRUE(aspetta([&] { return quanti("pioggiamonete") == 1; }, 2000));
    EXPECT_GE(soli("pioggiamonete")[0].quando - soli("regalo")[0].quando, 340);
}

TEST_F(StatoAcquisti, AnnullatoORichiusoNonSiRiapre) {
    auto& a = avviaDentro();
    // Cancelled page: the poll ends with it.
    finoAllaPagina(a);
    a.paginaPagamento(false);
    EXPECT_FALSE(a.acquisto());
    EXPECT_FALSE(a.sondaAttiva());
    a.paginaPagamento(true);  // outside a page: nothing
    a.pagaNelBrowser();
    EXPECT_FALSE(a.acquisto());

    // Closed while the page is being prepared: its late address reopens nothing.
    server->interviene("v1/acquisto", {.ritardo = 300});
    const auto& pacco = Negozio::pacchiDiamanti()[0];
    a.chiediAcquisto(pacco.id, pacco.centesimi, QStringLiteral("diamanti"));
    a.confermaAcquisto();
    a.chiudiAcquisto();
    ASSERT_TRUE(aspetta([&] { return server->quante("v1/acquisto") == 2; }));
    pausa(500);
    EXPECT_FALSE(a.acquisto());
    EXPECT_FALSE(a.sondaAttiva());

    // A refusal shows the server's message.
    server->interviene("v1/acquisto", {.stato = 400, .corpo = R"({"errore":"x","messaggio":"Pacco finito."})"});
    a.chiediAcquisto(pacco.id, pacco.centesimi, QStringLiteral("diamanti"));
    a.confermaAcquisto();
    ASSERT_TRUE(aspetta([&] { return caso(Acquisto::Caso::errore); }));
    EXPECT_EQ(a.acquisto()->messaggio, QStringLiteral("Pacco finito."));
    EXPECT_FALSE(a.sondaAttiva());
}

TEST_F(StatoAcquisti, ChiusaLAttesaLaSondaContinuaEUnNuovoPaccoLaSostituisce) {
    auto& a = avviaDentro();
    finoAllaPagina(a);
    a.paginaPagamento(true);
    a.chiudiAcquisto();
    EXPECT_FALSE(a.acquisto());
    EXPECT_TRUE(a.sondaAttiva());
    // Another pack asked for: the running poll goes on until that one is confirmed.
    const auto& pacco = Negozio::pacchiDiamanti()[1];
    a.chiediAcquisto(pacco.id, pacco.centesimi, QStringLiteral("diamanti"));
    EXPECT_TRUE(a.sondaAttiva());
    a.chiudiAcquisto();
    // A credit found later opens the result window again.
    conto().diamanti = 80;
    ASSERT_TRUE(aspetta([&] { return caso(Acquisto::Caso::fatto); }));
    EXPECT_EQ(*a.acquisto(), Acquisto::fatto(80, 0, 0));
    EXPECT_FALSE(a.sondaAttiva());
}

TEST_F(StatoAcquisti, NelBrowserSoloPagineDelServerODelPagamento) {
    auto& a = avviaDentro();
    server->interviene("v1/acquisto", {.stato = 200, .corpo = R"({"url":"https://altrove.example/paga"})"});
    finoAllaPagina(a);
    a.pagaNelBrowser();
    EXPECT_TRUE(aperti.empty());
    EXPECT_TRUE(caso(Acquisto::Caso::pagina));
}

TEST_F(StatoAcquisti, DueCreditiDuranteUnaPartitaSiMostranoInsiemeDopo) {
    auto& a = avviaDentro();
    finoAllaPagina(a);
    a.paginaPagamento(true);
    ASSERT_TRUE(caso(Acquisto::Caso::attesa));
    a.giocaVeloce(0.5, QStringLiteral("Media"), Specialita::palla8);
    conto().diamanti = 30;
    ASSERT_TRUE(aspetta([&] { return a.profilo().diamanti == 30; }));
    EXPECT_FALSE(a.acquisto()) << "the waiting window closes";
    EXPECT_FALSE(a.sondaAttiva());
    // A second payment, confirmed by the next check while the match goes on.
    conto().diamanti = 60;
    conto().monete = 500;
    bool fatto = false;
    a.controllaAcquisti([&](bool nuovo) { fatto = nuovo; });
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    EXPECT_FALSE(a.acquisto());
    EXPECT_EQ(quanti("regalo"), 0);
    a.impostaSchermo(Schermo::home);
    EXPECT_EQ(*a.acquisto(), Acquisto::fatto(60, 500, 0));
    EXPECT_EQ(quanti("regalo"), 1);
    pausa(50);
    EXPECT_EQ(quanti("pioggiamonete"), 0) << "no coin sound for a held result";
}

TEST_F(StatoAcquisti, TotaliPiuBassiTolgonoSenzaAndareSottoZero) {
    Profilo p;
    p.diamanti = 10;
    p.diamantiComprati = 100;
    auto& a = avviaDentro(p);
    // The start-up check brought the counters in line already: the server reports 0.
    EXPECT_EQ(a.profilo().diamanti, 0);
    EXPECT_EQ(a.profilo().diamantiComprati, 0);
    EXPECT_FALSE(a.acquisto());
    ASSERT_TRUE(aspetta([&] { return conto().profilo.value("diamantiComprati", -1) == 0; }));
}

TEST_F(StatoAcquisti, AllAvvioEAlRitornoInPrimoPiano) {
    Profilo p;
    p.scrigniInSospeso = 1;
    auto& a = avviaDentro(p, 0.05);  // 15 s are 750 ms
    // Nothing new from the server, but the chest bought earlier is offered.
    EXPECT_EQ(a.scrignoDaAprire(), TipoScrigno::oro);
    EXPECT_TRUE(a.scrignoComprato());

    bool fatto = false;
    a.controllaAcquisti([&](bool) { fatto = true; });
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    const int prima = server->quante("v1/acquisti");
    a.attivata();  // the last check is not 15 s old
    pausa(20);
    EXPECT_EQ(server->quante("v1/acquisti"), prima);
    pausa(800);
    a.attivata();
    EXPECT_TRUE(aspetta([&] { return server->quante("v1/acquisti") == prima + 1; }));
}

TEST_F(StatoAcquisti, DopoLUscitaLaSondaNonChiedePiu) {
    auto& a = avviaDentro();
    finoAllaPagina(a);
    bool uscito = false;
    a.esciAccount([&] { uscito = true; });
    ASSERT_TRUE(aspetta([&] { return uscito; }));
    // A step already on its way still lands: counted once nothing is left in flight.
    ASSERT_TRUE(aspetta([&] { return a.account()->richiesteInVolo() == 0; }));
    const int prima = server->quante("v1/acquisti");
    pausa(200);
    EXPECT_EQ(server->quante("v1/acquisti"), prima);
    EXPECT_TRUE(a.sondaAttiva()) << "the poll keeps its rhythm";
}
