// Start-up, saving, the server's profile, navigation and the texts' numbers.
#include "Banco.h"
#include "EventoSpeciale.h"
#include "Testi.h"

namespace {
// Builds the profile of a player who quit in the middle of a tournament match. Enrolling through
// iscrivi gives a valid bracket, and the fixed seed makes it the same at each run. The running
// mark is then set by hand, as giocaTorneo would do at the start of a match.
Profilo conTorneoInCorso() {
    Profilo p;
    p.monete = 5000;
    Generatore g(7);
    EXPECT_TRUE(p.iscrivi(TipoTorneo::tutti()[0], Specialita::palla8, g));
    p.torneo->inCorso = true;
    return p;
}
// Adds nothing to the shared bench; the class gives these tests a suite name of their own.
class StatoAvvio : public Banco {};
}  // namespace

TEST_F(StatoAvvio, PrimoAvvioCreaESalvaUnProfiloConMissioniEdEvento) {
    auto& a = avvia(false);
    const auto p = salvato();
    ASSERT_TRUE(p);
    // What was written equals what is in memory, so the last of the start-up writes already
    // includes both missions and event.
    EXPECT_EQ(*p, a.profilo());
    EXPECT_EQ(p->missioni.size(), 3u);
    // Day and event period are computed from the bench's own clock, adesso, so the result does not
    // depend on the day the tests run.
    EXPECT_EQ(p->giornoMissioni, Profilo::giorno(adesso));
    EXPECT_EQ(p->eventoPeriodo, EventoSpeciale::attivo(adesso).periodo);
    EXPECT_EQ(scritture, 2);  // missions, then event: each assignment saves once
    EXPECT_FALSE(a.profiloDiRipiego());
}

TEST_F(StatoAvvio, AvvioChiudeLaPartitaDiTorneoLasciataEApplicaISuoni) {
    Profilo p = conTorneoInCorso();
    p.suoni = false;
    p.musica = false;
    p.brano = 3;
    p.brusio = true;
    // The profile has to be stored before avvia, because the application reads it while starting.
    salvaPrima(p);
    auto& a = avvia(false);
    ASSERT_TRUE(a.profilo().torneo);
    EXPECT_FALSE(a.profilo().torneo->inCorso);
    // Closing the abandoned match counts as a defeat: the player is knocked out and perse goes
    // from 0 to 1. Quitting therefore does not save a tournament that was going badly.
    EXPECT_TRUE(a.profilo().torneo->eliminato);
    EXPECT_EQ(a.profilo().perse, 1);
    EXPECT_EQ(*salvato(), a.profilo());
    EXPECT_FALSE(a.suoni().attivi());
    EXPECT_FALSE(a.suoni().musicaAttiva());
    // The saved sound choices must reach the sound object at start, without waiting for the player
    // to change one.
    EXPECT_EQ(a.suoni().brano(), 3);
    EXPECT_TRUE(a.suoni().brusioAttivo());
}

TEST_F(StatoAvvio, InProvaNonSiSalvaNulla) {
    Profilo p;
    p.monete = 999;
    salvaPrima(p);
    // Set before the application is created, so that it holds for the writes at start-up too. The
    // zero below covers those as well as the change of sounds.
    qputenv("PV_PROVA", "qualcosa");
    auto& a = avvia(false);
    a.cambiaSuoni(false);
    EXPECT_EQ(scritture, 0);
    // The stored file still has the old values, although the application has changed its profile
    // in memory.
    EXPECT_EQ(salvato()->monete, 999);
    EXPECT_TRUE(salvato()->suoni);
}

TEST_F(StatoAvvio, OgniModificaSalvaUnaVoltaEVaAlServer) {
    auto& a = avviaDentro();
    // Starting has already written a few times, so the test counts from here.
    const int prima = scritture;
    server->dimenticaRichieste();
    Profilo p = a.profilo();
    p.monete += 10;
    a.impostaProfilo(p);
    // The local write is done by the time impostaProfilo returns, with no wait. The upload comes
    // later, which is why the server is polled below.
    EXPECT_EQ(scritture, prima + 1);
    EXPECT_EQ(salvato()->monete, p.monete);
    EXPECT_TRUE(aspetta([&] { return server->conto("lia@prova.it")->profilo["monete"] == p.monete; }));
    EXPECT_EQ(server->quante("v1/salva"), 1);
}

// The three copies of the tournament rule: closed at start and on another screen, left
// alone while its match is played.
TEST_F(StatoAvvio, ProfiloDalServerSiApplicaSenzaRimandarlo) {
    auto& a = avviaDentro();
    server->dimenticaRichieste();
    Profilo dalServer;
    dalServer.monete = 4321;
    dalServer.suoni = false;
    const int prima = scritture;
    a.applica(dalServer);
    // One write is for the profile received. The other two are for missions and event, which it
    // lacks, just as on a first start.
    EXPECT_EQ(scritture, prima + 3);
    EXPECT_EQ(a.profilo().monete, 4321);
    EXPECT_FALSE(a.suoni().attivi());
    // Sending back what the server has just given would be a useless round trip, and only after a
    // pause does a count of zero prove that it did not happen.
    pausa(200);
    EXPECT_EQ(server->quante("v1/salva"), 0);

    // A tournament match marked as running: closed (and uploaded) unless it is on screen.
    a.applica(conTorneoInCorso());
    EXPECT_FALSE(a.profilo().torneo->inCorso);
    // Closing the match changes the profile, so this time the server's copy is out of date and one
    // upload follows.
    ASSERT_TRUE(aspetta([&] { return server->quante("v1/salva") == 1; }));

    Profilo t = conTorneoInCorso();
    // The mark is cleared first, because applying a running match on another screen would knock
    // the player out and leave giocaTorneo nothing to start.
    t.torneo->inCorso = false;
    a.applica(t);
    a.giocaTorneo();
    ASSERT_EQ(a.schermo(), Schermo::partita);
    // The same profile arrives again, now with the match on screen. Closing it here would make the
    // player lose a match still being played.
    a.applica(a.profilo());
    EXPECT_TRUE(a.profilo().torneo->inCorso);
}

TEST_F(StatoAvvio, ProfiloIlleggibileConservatoNonCaricatoESostituitoDalServer) {
    // Valid JSON with a wrong type: a text where the coins should be a number. It shows that a
    // profile can be unreadable even when it parses.
    const QByteArray guasto = R"({"monete":"tante","nome":"Lia"})";
    // Written as raw bytes, since salvaPrima takes a Profilo and could not store a broken one.
    PreferenzeQt(impostazioni()).scrivi(Applicazione::chiave, guasto);
    Profilo delServer;
    delServer.monete = 777;
    delServer.nome = "Lia";
    // The server's copy is older than the stored sign-in believes, and an upload was left
    // pending: either would normally send the local profile up.
    contoSalvato(delServer, 2, true);
    // The stored sign-in was given revision 2, so the server at 1 looks one step behind.
    server->conto("lia@prova.it")->rev = 1;

    auto& a = avvia();
    // Kept aside, under a key of its own with the time.
    QSettings ini(impostazioni(), QSettings::IniFormat);
    // The end of the key changes with the time, so the saved copy is found by its prefix. Exactly
    // one is expected, with the original bytes untouched.
    QStringList conservati;
    for (const auto& k : ini.allKeys())
        if (k.startsWith(QStringLiteral("profilo-v1-illeggibile-"))) conservati << k;
    ASSERT_EQ(conservati.size(), 1);
    EXPECT_EQ(ini.value(conservati[0]).toByteArray(), guasto);

    ASSERT_TRUE(aspetta([&] { return a.profilo().monete == 777; }));
    // The mark of a fallback profile goes away once the server's profile has replaced it, and
    // uploads are allowed again.
    EXPECT_FALSE(a.profiloDiRipiego());
    pausa(200);
    // The fallback profile must not have gone up in the meantime: it would have overwritten the
    // 777 coins, the only good copy left.
    EXPECT_EQ(server->quante("v1/salva"), 0);
    EXPECT_EQ(server->conto("lia@prova.it")->profilo["monete"], 777);
    EXPECT_EQ(salvato()->monete, 777);

    // From now on changes go up as usual.
    a.cambiaMusica(false);
    ASSERT_TRUE(aspetta([&] { return server->quante("v1/salva") == 1; }));
}

TEST_F(StatoAvvio, ProfiloIlleggibileSenzaReteNonVaMaiSu) {
    PreferenzeQt(impostazioni()).scrivi(Applicazione::chiave, "non è json");
    contoSalvato(Profilo(), 2);
    // With the server failing, its profile cannot arrive, so the application keeps running on the
    // fallback one.
    server->interviene("v1/io", {.stato = 503});
    auto& a = avvia();
    ASSERT_TRUE(aspetta([&] { return a.account()->stato() == Account::Stato::senzaRete; }));
    EXPECT_TRUE(a.profiloDiRipiego());
    a.cambiaSuoni(false);
    // Long enough for an upload to leave if the change of sounds had caused one.
    pausa(250);
    EXPECT_EQ(server->quante("v1/salva"), 0);
    EXPECT_FALSE(salvato()->suoni);  // the local save goes on
}

TEST_F(StatoAvvio, LasciareLaPartitaMetteLaVetrina) {
    auto& a = avvia(false);
    a.impostaSchermo(Schermo::negozio);
    // Moving from the shop to the home screen involves no match, so the count of racks must stay
    // the same.
    const int prima = rastrelliere;
    a.impostaSchermo(Schermo::home);
    EXPECT_EQ(rastrelliere, prima);
    a.giocaVeloce(0.5, QStringLiteral("Facile"), Specialita::palla8);
    EXPECT_TRUE(a.suoni().inPartita());
    // Taken after the start, because a new match may set up the balls itself. The one rack
    // expected below is then the showcase put up on leaving.
    const int inPartita = rastrelliere;
    a.impostaSchermo(Schermo::eventi);
    EXPECT_EQ(rastrelliere, inPartita + 1);
    // The match left behind is ended too, so it does not go on behind the other screens.
    EXPECT_EQ(a.gioco()->fase(), Fase::fine);
    EXPECT_FALSE(a.suoni().inPartita());
}

TEST_F(StatoAvvio, StessoAvvisoDueVolteSuonaDueVolte) {
    auto& a = avvia(false);
    a.impostaAvviso(QStringLiteral("Ciao."));
    a.impostaAvviso(QStringLiteral("Ciao."));
    // Clearing the notice is silent: two texts and one clearing make two sounds. The repeated text
    // sounds again even though the value does not change.
    a.impostaAvviso(std::nullopt);
    ASSERT_EQ(quanti("avviso"), 2);
    EXPECT_DOUBLE_EQ(soli("avviso")[0].volume, 0.7);
}

TEST(StatoTesti, NumeriItalianiQualunqueSiaIlLocaleEPrezzi) {
    // The C locale groups and punctuates differently from the Italian one, so the dots and commas
    // expected below cannot come from the default locale.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Testi::numero(1500), QStringLiteral("1.500"));
    EXPECT_EQ(Testi::numero(12000), QStringLiteral("12.000"));
    EXPECT_EQ(Testi::numero(999), QStringLiteral("999"));
    EXPECT_EQ(Testi::numero(-2500000), QStringLiteral("-2.500.000"));
    // Prices are held in cents: 1999 becomes 19 euros and 99, and 500 keeps its two zeros.
    EXPECT_EQ(Applicazione::euro(1999), QStringLiteral("19,99 €"));
    EXPECT_EQ(Applicazione::euro(500), QStringLiteral("5,00 €"));
    // The application and the shop each format prices, and both must give the same text for the
    // same pack.
    EXPECT_EQ(Applicazione::euro(Negozio::pacchiDiamanti()[0].centesimi),
              QString::fromStdString(Negozio::pacchiDiamanti()[0].prezzo()));
}

// The views read and write the optional fields through the meta-object system.
TEST_F(StatoAvvio, CampiPerLeViste) {
    auto& a = avvia(false);
    // A named piece, a chest and an amount each carry a different kind of value, so together they
    // try the conversion to a map and back.
    for (const auto& premio : {Premio::pezzo("drago"), Premio::scrigno(TipoScrigno::oro), Premio::monete(1200)}) {
        ASSERT_TRUE(a.setProperty("premioMostrato", Applicazione::mappa(premio)));
        EXPECT_EQ(a.premioMostrato(), premio);
        EXPECT_EQ(a.property("premioMostrato").toMap(), Applicazione::mappa(premio));
    }
    // An empty QVariant is how a view clears an optional field; it must not turn into a default
    // prize.
    a.setProperty("premioMostrato", QVariant());
    EXPECT_FALSE(a.premioMostrato());

    // Views pass the chest as a plain number, here 2 for gold.
    a.setProperty("scrignoDaAprire", 2);
    EXPECT_EQ(a.scrignoDaAprire(), TipoScrigno::oro);
    a.setProperty("scrignoDaAprire", QVariant());
    EXPECT_FALSE(a.scrignoDaAprire());
    a.setProperty("pannello", static_cast<int>(Pannello::strada));
    EXPECT_EQ(a.pannello(), Pannello::strada);
    a.setProperty("avviso", QStringLiteral("Ciao."));
    EXPECT_EQ(a.property("avviso").toString(), QStringLiteral("Ciao."));
    // Writing through the property has the same effects as calling the setter, sound included.
    EXPECT_EQ(quanti("avviso"), 1);
    a.setProperty("schermo", QVariant::fromValue(Schermo::negozio));
    EXPECT_EQ(a.schermo(), Schermo::negozio);
    // The shop department travels by its id, unlike the panel, which is passed as the number of
    // its enumerator.
    a.setProperty("repartoNegozio", reparto::id(Reparto::panni));
    EXPECT_EQ(a.repartoNegozio, Reparto::panni);
    a.setProperty("repartoNegozio", QVariant());
    EXPECT_FALSE(a.repartoNegozio);
    // Called by name, as a view would do, so the slot must be known to the meta-object system with
    // exactly this argument type.
    QMetaObject::invokeMethod(&a, "consegna", Q_ARG(QVariantMap, Applicazione::mappa(Premio::diamanti(7))));
    EXPECT_EQ(a.premioMostrato(), Premio::diamanti(7));

    a.chiediAcquisto(3, 499, QStringLiteral("500 diamanti"));
    const auto acquisto = a.property("acquisto").value<Acquisto>();
    EXPECT_EQ(acquisto, Acquisto::conferma(3, 499, QStringLiteral("500 diamanti")));
    // With no match finished the report is null, which lets a view tell it from a report full of
    // zeros.
    EXPECT_TRUE(a.property("resoconto").isNull());
    EXPECT_EQ(a.property("profilo").toMap().value("monete").toLongLong(), a.profilo().monete);
}
