// The runner on a real application state without a window: the common steps and what
// every scenario that needs no window sets up, starts and reports.
#include "Banco.h"

#include <regex>

#include "Carriera.h"
#include "EventoSpeciale.h"
#include "Gioco.h"
#include "Scenari.h"

namespace {

// Adds nothing to Banco but a suite name. Within a test, prova() reuses an application that is
// already there, so cases that need a fresh state call chiudiApp() first. That call leaves righe
// and uscita as they were; only a new test starts with them empty.
class Esecuzione : public Banco {};

TEST_F(Esecuzione, nomeVuotoChiudeSoloIlPremioDelGiorno) {
    // The application is started by hand because the prize has to be pending before the scenario
    // runs; prova() then finds app set and keeps it.
    avvia().impostaPremioGiorno(50);
    // A copy, not a reference: the comparison below shows that the prize was closed without its 50
    // coins or anything else reaching the profile.
    const Profilo prima = app->profilo();
    prova(QString());
    EXPECT_TRUE(aspetta([&] { return !app->premioGiorno().has_value(); }));
    EXPECT_EQ(app->schermo(), Schermo::home);
    EXPECT_EQ(app->profilo(), prima);
    EXPECT_TRUE(righe.empty());
    EXPECT_FALSE(uscita);
}

TEST_F(Esecuzione, giornoTieneApertoIlPremio) {
    avvia().impostaPremioGiorno(50);
    prova(QStringLiteral("carriera"), {{"PV_VAI", "giorno"}});
    // Something that must not happen can only be checked after giving it time. With delays scaled
    // by 0.01, 100 ms here covers 10 s of the scenario's own time.
    pausa(100);
    EXPECT_EQ(app->premioGiorno(), 50);
    EXPECT_EQ(app->schermo(), Schermo::carriera);
}

TEST_F(Esecuzione, esciAbbandonaLaPartitaEPortaAllaCarriera) {
    prova(QStringLiteral("partita"), {{"PV_ESCI", "0"}, {"PV_DOVE", "carriera"}});
    // Even with PV_ESCI at 0 the match is still on screen here: the way out is taken later, while
    // aspetta() waits.
    EXPECT_EQ(app->schermo(), Schermo::partita);
    EXPECT_TRUE(aspetta([&] { return app->schermo() == Schermo::carriera; }));
}

TEST_F(Esecuzione, esciSenzaDoveTornaIndietro) {
    prova(QStringLiteral("partita"), {{"PV_ESCI", "1"}});
    EXPECT_EQ(app->schermo(), Schermo::partita);
    EXPECT_TRUE(aspetta([&] { return app->schermo() == Schermo::home; }));
}

TEST_F(Esecuzione, eventoForzato) {
    const auto& giro = EventoSpeciale::giro();
    // Guards giro[1] below. The second event is forced rather than the first, so that a scenario
    // ignoring PV_EVENTO and taking the head of the list would be noticed.
    ASSERT_GE(giro.size(), 2u);
    prova(QStringLiteral("eventi"), {{"PV_EVENTO", giro[1].id}, {"PV_PUNTI", "250"}});
    EXPECT_EQ(EventoSpeciale::forzato, giro[1].id);
    EXPECT_EQ(app->schermo(), Schermo::eventi);
    EXPECT_EQ(app->profilo().eventoPunti, 250);
    // attivo() is asked after the event has been forced, so the points must be filed under the
    // period of that event for them to match.
    EXPECT_EQ(app->profilo().eventoPeriodo, EventoSpeciale::attivo(app->ora()).periodo);
}

TEST_F(Esecuzione, puntiIlleggibiliSonoTre) {
    prova(QStringLiteral("eventi"), {{"PV_PUNTI", "molti"}});
    EXPECT_EQ(app->profilo().eventoPunti, 3);
}

TEST_F(Esecuzione, schermiPerNome) {
    // Two rows are not one-to-one: "tabellone" opens the tournaments screen, and a name that is
    // not known stays on the home screen instead of failing.
    const std::pair<const char*, Schermo> casi[] = {
        {"tornei", Schermo::tornei}, {"carriera", Schermo::carriera}, {"negozio", Schermo::negozio},
        {"tabellone", Schermo::tornei}, {"sconosciuto", Schermo::home},
    };
    for (const auto& [nome, schermo] : casi) {
        chiudiApp();
        prova(QString::fromLatin1(nome));
        EXPECT_EQ(app->schermo(), schermo) << nome;
    }
    chiudiApp();
    prova(QStringLiteral("evento"));
    EXPECT_EQ(app->schermo(), Schermo::partita);
    EXPECT_EQ(app->tipoPartita(), TipoPartita::evento);
    // Here the player holds the cue; the "evento-auto" row further down covers the same kind of
    // name with the computer playing.
    EXPECT_FALSE(app->gioco()->impostazioni().automatico);
    chiudiApp();
    prova(QStringLiteral("tornei"));
    EXPECT_EQ(app->profilo().monete, 4000);
    EXPECT_EQ(app->profilo().esperienza, 500);
}

TEST_F(Esecuzione, tabelloneBattutoInFinaleAPalla9) {
    // PV_VAI puts the player in the final as runner-up and PV_SPECIALITA picks the game, so both
    // variables must act on the same eight-name bracket.
    prova(QStringLiteral("tabellone"), {{"PV_VAI", "secondo"}, {"PV_SPECIALITA", "9"}});
    ASSERT_TRUE(app->profilo().torneo);
    EXPECT_TRUE(app->profilo().torneo->secondo());
    EXPECT_EQ(app->profilo().torneo->specialita, Specialita::palla9);
    EXPECT_EQ(app->profilo().torneo->nomi.size(), 8u);
}

TEST_F(Esecuzione, torneoGiocatoDalComputer) {
    prova(QStringLiteral("torneo-gioca"), {{"PV_AUTO", ""}});
    EXPECT_EQ(app->schermo(), Schermo::partita);
    EXPECT_EQ(app->tipoPartita(), TipoPartita::torneo);
    ASSERT_TRUE(app->profilo().torneo);
    EXPECT_TRUE(app->profilo().torneo->inCorso);
    const Impostazioni& i = app->gioco()->impostazioni();
    EXPECT_TRUE(i.automatico);
    // The same 42 that Banco::avvia() hands over as parti.seme, which keeps the match repeatable.
    EXPECT_EQ(i.seme, 42u);
    EXPECT_EQ(i.livelloComputer, 1.0);
}

TEST_F(Esecuzione, partiteRipartiteDalComputer) {
    // One row of expectations. An empty livello means that the skill is not checked for that
    // scenario, not that it must be absent.
    struct Caso {
        const char* nome;
        std::map<std::string, std::string> variabili;
        uint64_t seme;
        std::optional<double> livello;
        bool palla9;
    };
    // A seed of -5 is not accepted and gives 7, the same value "partita-auto" has in the next row,
    // where no PV_SEME is set. The other scenarios show the fixture's 42.
    const Caso casi[] = {
        {"partita-auto", {{"PV_SEME", "123"}}, 123, 1.0, false},
        {"partita-auto", {{"PV_SEME", "-5"}}, 7, 1.0, false},
        {"partita-auto", {{"PV_SPECIALITA", "9"}}, 7, 1.0, true},
        {"auto", {}, 42, std::nullopt, false},
        {"fine", {}, 42, 1.0, false},
        {"evento-auto", {}, 42, std::nullopt, false},
    };
    for (const auto& c : casi) {
        chiudiApp();
        prova(QString::fromLatin1(c.nome), c.variabili);
        const Impostazioni& i = app->gioco()->impostazioni();
        EXPECT_TRUE(i.automatico) << c.nome;
        EXPECT_EQ(i.seme, c.seme) << c.nome;
        if (c.livello) { EXPECT_EQ(i.livelloComputer, *c.livello) << c.nome; }
        EXPECT_EQ(i.palla9(), c.palla9) << c.nome;
        EXPECT_EQ(app->schermo(), Schermo::partita) << c.nome;
    }
    // "auto" keeps the skill of its quick match ("Campione", 1.0).
    chiudiApp();
    prova(QStringLiteral("auto"));
    EXPECT_EQ(app->gioco()->impostazioni().livelloComputer, 1.0);
    EXPECT_EQ(app->gioco()->impostazioni().nomi[1], QStringLiteral("Computer · Campione"));
}

TEST_F(Esecuzione, temaSceltoOppureProfiloIntatto) {
    // The theme must arrive in two places, the profile's chosen cloth and the settings of the
    // match already dealt.
    prova(QStringLiteral("auto"), {{"PV_TEMA", "3"}});
    EXPECT_EQ(app->profilo().pannoScelto, 3);
    EXPECT_EQ(app->gioco()->impostazioni().tema, 3);
    // A theme that does not exist changes nothing and harms nothing.
    for (const char* t : {"10", "-1", "99999999999", "tre"}) {
        chiudiApp();
        // Started before prova() so that the cloth can be read while the scenario has not yet
        // touched the profile. The values cover a number past the themes, a negative one, one too
        // large for 32 bits and a word.
        avvia();
        const auto prima = app->profilo().pannoScelto;
        prova(QStringLiteral("fine"), {{"PV_TEMA", t}});
        EXPECT_EQ(app->profilo().pannoScelto, prima) << t;
        EXPECT_EQ(app->gioco()->impostazioni().tema, 0) << t;
    }
}

TEST_F(Esecuzione, codiceInAttesa) {
    prova(QStringLiteral("codice"));
    EXPECT_EQ(app->account()->stato(), Account::Stato::fuori);
    EXPECT_EQ(app->account()->attesaCodice(), QStringLiteral("giocatore@example.com"));
    // The waiting state is set up locally. The pause gives a stray registration request time to
    // reach the fake server before its list is checked.
    pausa(50);
    EXPECT_TRUE(server->richiesteA(QStringLiteral("v1/registra")).empty());
}

TEST_F(Esecuzione, finestreEPannelli) {
    prova(QStringLiteral("scrigno-apri"));
    EXPECT_EQ(app->scrignoDaAprire(), TipoScrigno::oro);
    chiudiApp();
    prova(QStringLiteral("premio-volto"));
    EXPECT_EQ(app->premioMostrato(), Premio::volto("drago"));
    chiudiApp();
    prova(QStringLiteral("area"));
    EXPECT_EQ(app->pannello(), Pannello::area);
    // Level 7 plus 20 points, so the area panel has a level that is partly filled.
    EXPECT_EQ(app->profilo().esperienza, Profilo::esperienzaPerLivello(7) + 20);
    EXPECT_EQ(app->profilo().voltoScelto, "tigre");
    chiudiApp();
    avvia();
    {
        Profilo p = app->profilo();
        // A last spin is stored first, so that finding ultimaRuota empty afterwards proves the
        // scenario cleared it; on a fresh profile the check could pass by itself.
        p.ultimaRuota = Data::daUnix(1'700'000'000);
        app->impostaProfilo(p);
    }
    prova(QStringLiteral("ruota"), {{"PV_VAI", "ruota-mega"}});
    EXPECT_TRUE(app->mostraRuota());
    EXPECT_FALSE(app->profilo().ultimaRuota);
    EXPECT_EQ(app->profilo().diamanti, 45);
    chiudiApp();
    prova(QStringLiteral("ruota-gira"));
    EXPECT_TRUE(app->mostraRuota());
    EXPECT_EQ(app->profilo().diamanti, 0);
}

TEST_F(Esecuzione, profiloAgiatoConIlSuoPannello) {
    // An empty panel means that none may be open: "premio" and "ricco" share the same well-off
    // profile but do not open one.
    const std::pair<const char*, std::optional<Pannello>> casi[] = {
        {"missioni", Pannello::missioni}, {"strada", Pannello::strada}, {"trofei", Pannello::trofei},
        {"premio", std::nullopt}, {"ricco", std::nullopt},
    };
    for (const auto& [nome, pannello] : casi) {
        chiudiApp();
        prova(QString::fromLatin1(nome));
        EXPECT_EQ(app->pannello(), pannello) << nome;
        EXPECT_EQ(app->profilo().diamanti, 12) << nome;
        // Stops the test before missioni[0] is read from a list of the wrong size. The first
        // mission is expected complete, with its progress equal to its goal.
        ASSERT_EQ(app->profilo().missioni.size(), 3u) << nome;
        EXPECT_EQ(app->profilo().missioni[0].fatto, app->profilo().missioni[0].obiettivo) << nome;
    }
    // The application still standing is that of the last row, "ricco", which shows no prize;
    // "premio" then needs a new one.
    EXPECT_EQ(app->premioMostrato(), std::nullopt);
    chiudiApp();
    prova(QStringLiteral("premio"));
    EXPECT_EQ(app->premioMostrato(), Premio::stecca("drago"));
}

TEST_F(Esecuzione, stelleDaLivello) {
    // conDue is how many levels, counted from the first, hold two stars; all later ones hold none.
    // With "3", indexes 0, 1 and 2 have 2 stars and index 3 has 0.
    struct Caso {
        const char* livello;
        int64_t conDue;
    };
    // Out of range values are clamped, 999 to the total and -1 to 0, and a word counts as 0.
    const Caso casi[] = {{"3", 3}, {"0", 0}, {"999", Carriera::totaleLivelli}, {"-1", 0}, {"tre", 0}};
    for (const auto& c : casi) {
        chiudiApp();
        prova(QStringLiteral("ricco"), {{"PV_LIVELLO", c.livello}});
        const auto& stelle = app->profilo().stelle;
        // Must be fatal: the loop below indexes the list up to totaleLivelli.
        ASSERT_EQ(static_cast<int64_t>(stelle.size()), Carriera::totaleLivelli);
        for (int64_t k = 0; k < Carriera::totaleLivelli; ++k)
            EXPECT_EQ(stelle[static_cast<size_t>(k)], k < c.conDue ? 2 : 0) << c.livello << " livello " << k;
    }
}

TEST_F(Esecuzione, extraDiVai) {
    prova(QStringLiteral("ricco"), {{"PV_VAI", "panni"}});
    EXPECT_EQ(app->schermo(), Schermo::negozio);
    chiudiApp();
    prova(QStringLiteral("missioni"), {{"PV_VAI", "pausa"}});
    EXPECT_EQ(app->avviso(),
              QStringLiteral("Ti servono 200 monete per giocare in questa sala. Gira la ruota o gioca nelle sale precedenti."));
    chiudiApp();
    prova(QStringLiteral("ricco"), {{"PV_VAI", "giorno"}});
    // Time for the common steps to close the prize, which they must not do when "giorno" is asked
    // for.
    pausa(50);
    EXPECT_EQ(app->premioGiorno(), 120);
    EXPECT_EQ(app->profilo().giorniDiFila, 3);
}

TEST_F(Esecuzione, vittoriaMostraIlResocontoSenzaAccreditare) {
    avvia();
    prova(QStringLiteral("vittoria"));
    EXPECT_EQ(app->schermo(), Schermo::partita);
    // Taken after prova(), when the match has been set up, so the later comparison sees only what
    // the end of the match and its report change: nothing.
    const Profilo dopoPosta = app->profilo();
    ASSERT_TRUE(aspetta([&] { return app->resoconto().has_value(); }));
    EXPECT_EQ(app->gioco()->fase(), Fase::fine);
    EXPECT_EQ(*app->resoconto(), Prova::resocontoVittoria());
    EXPECT_EQ(app->profilo(), dopoPosta);
}

TEST_F(Esecuzione, perdeEVince) {
    prova(QStringLiteral("perde"));
    EXPECT_EQ(app->tipoPartita(), TipoPartita::carriera);
    ASSERT_TRUE(aspetta([&] { return app->resoconto().has_value(); }));
    EXPECT_FALSE(app->resoconto()->vinta);
    chiudiApp();
    prova(QStringLiteral("vince"));
    // Side 0 is the player; the computer is side 1, as its place in nomi[1] shows.
    ASSERT_TRUE(aspetta([&] { return app->gioco()->vincitore() == 0; }));
}

TEST_F(Esecuzione, effettiRipetuti) {
    prova(QStringLiteral("effetti"), {{"PV_EFFETTO", "urto"}, {"PV_OGNI", "0.5"}});
    // The counter's starting point. Two further increments prove that the effect repeats, where
    // one could be a single delayed firing.
    const int primo = app->gioco()->fiammataID();
    ASSERT_TRUE(aspetta([&] { return app->gioco()->fiammataID() >= primo + 2; }));
    EXPECT_EQ(app->gioco()->fiammata(), QStringLiteral("DOPPIETTA!"));
    chiudiApp();
    prova(QStringLiteral("effetti"));
    ASSERT_TRUE(aspetta([&] { return app->gioco()->fiammata() == QStringLiteral("CHE SPACCATA!"); }));
}

TEST_F(Esecuzione, miraRiportaQuattroGiri) {
    // Must be set before prova(), whose loop reads it to deal the match again until the player
    // breaks.
    conBreakUmano = true;
    prova(QStringLiteral("mira"));
    ASSERT_TRUE(aspetta([&] { return righe.size() >= 4; })) << (righe.empty() ? "" : righe[0]);
    ASSERT_EQ(righe.size(), 4u);
    const char* etichette[] = {"piano (40 punti/s)", "medio (300 punti/s)", "ampio (2000 punti/s)", "Maiuscole"};
    for (size_t k = 0; k < 4; ++k) {
        // rfind with position 0 only matches at the very start, so this is a prefix test; the
        // measured angles that follow vary and are left free.
        EXPECT_EQ(righe[k].rfind(std::string("MIRA ") + etichette[k] + ": puntatore ", 0), 0u) << righe[k];
        EXPECT_NE(righe[k].find("° per punto)\n"), std::string::npos) << righe[k];
        // Numbers with a point whatever the locale.
        EXPECT_FALSE(std::regex_search(righe[k], std::regex("[0-9],[0-9]"))) << righe[k];
    }
}

TEST_F(Esecuzione, miraSenzaFaseDiMira) {
    // The computer breaks: nothing is aimed, one line says why.
    prova(QStringLiteral("mira"));
    Gioco& g = *app->gioco();
    // The reverse of the loop in prova(): it deals again until the computer has the break. Each
    // seed is computed from the one before with wrapping unsigned arithmetic, so the sequence is
    // the same on every run; the assertion below catches the case where 64 deals are not enough.
    for (int k = 0; g.turnoUmano() && k < 64; ++k) {
        Impostazioni i = g.impostazioni();
        i.seme = i.seme * 6364136223846793005ULL + 1442695040888963407ULL;
        g.nuovaPartita(i);
    }
    ASSERT_FALSE(g.turnoUmano());
    ASSERT_TRUE(aspetta([&] { return !righe.empty(); }));
    // Leaves room for an unwanted second line before the count is checked.
    pausa(50);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].rfind("MIRA: non in fase di mira (computer", 0), 0u) << righe[0];
}

TEST_F(Esecuzione, comandiSenzaVistaNonPronto) {
    // With no window there is no table view to send the pointer to, so one line reports it. The
    // same scenario in a real window writes five.
    prova(QStringLiteral("comandi"));
    ASSERT_TRUE(aspetta([&] { return !righe.empty(); }));
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].rfind("COMANDI non pronto (", 0), 0u) << righe[0];
}

TEST_F(Esecuzione, esportazioniSenzaCartellaFinisconoSubito) {
    for (const char* nome : {"foto-tavoli", "icona", "foto-scrigno-apertura", "foto-web", "foto-stecche"}) {
        chiudiApp();
        // chiudiApp() does not clear the exit status; without this, the 0 of the previous name
        // would satisfy the check for the next one.
        uscita.reset();
        prova(QString::fromLatin1(nome));
        // Checked with no wait, so termina must have been called before prova() returns.
        EXPECT_EQ(uscita, 0) << nome;
    }
}

}  // namespace
