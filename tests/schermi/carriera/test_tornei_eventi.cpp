// The tournaments screen and its bracket, and the events screen, in the same window:
// signing up, a tournament played to its prize, a damaged bracket closed, the event
// record refreshed on showing and at a period's end, an event match played to its
// milestone.
#include "Banco.h"
#include "EventoSpeciale.h"

namespace {

class Tornei : public BancoCarriera {};
class Eventi : public BancoCarriera {};

// A tournament of Milan for a player of level 8.
Profilo conTorneo(std::vector<std::vector<int64_t>> turni, bool eliminato) {
    Profilo p;
    p.esperienza = Profilo::esperienzaPerLivello(8);
    Torneo t;
    t.tipo = "milano";
    t.nomi = {"Tu", "Nando", "Lucia", "Peppe", "Rosa", "Gigi", "Ivana", "Dario"};
    t.bravure = std::vector<double>(8, 0.5);
    t.turni = std::move(turni);
    t.eliminato = eliminato;
    p.torneo = t;
    return p;
}

}  // namespace

TEST_F(Tornei, IscrizioneENoveVincendoFinoAlPremio) {
    Profilo p;
    p.monete = 1000;
    avvia(p);
    app->impostaSchermo(Schermo::tornei);
    ASSERT_TRUE(metti("SchermoTornei { app: stato }"));
    ASSERT_TRUE(trova("scelta"));
    EXPECT_TRUE(trova("iscriviti", trova("torneo-napoli")));
    EXPECT_TRUE(trova("bloccata", trova("torneo-firenze")));
    EXPECT_FALSE(trova("iscriviti", trova("torneo-firenze")));
    EXPECT_EQ(testo("tempo", trova("torneo-napoli")), QStringLiteral("25 secondi"));
    foto("tornei");

    // Nine-ball chosen, then the sign-up: the fee is paid and the bracket takes the cards' place.
    scena->setProperty("palla9", true);
    ASSERT_TRUE(clicca(trova("iscriviti", trova("torneo-napoli"))));
    ASSERT_TRUE(aspetta([&] { return app->profilo().torneo.has_value(); }));
    EXPECT_EQ(app->profilo().torneo->specialita, Specialita::palla9);
    EXPECT_EQ(app->profilo().monete, 900);
    fotogrammi(2);
    ASSERT_TRUE(trova("tabellone"));
    EXPECT_FALSE(trova("scelta"));
    EXPECT_EQ(testo("nomeTorneo"), QStringLiteral("Torneo di Napoli · Palla 9"));
    EXPECT_EQ(trova("pulsanteTorneo")->property("testo").toString(), QStringLiteral("GIOCA I QUARTI"));
    foto("tabellone-inizio");

    // Three matches won, each from the bracket's button, back on the tournaments screen after each.
    for (const char* pulsante : {"GIOCA I QUARTI", "GIOCA LA SEMIFINALE", "GIOCA LA FINALE"}) {
        SCOPED_TRACE(pulsante);
        ASSERT_EQ(trova("pulsanteTorneo")->property("testo").toString(), QString::fromUtf8(pulsante));
        ASSERT_TRUE(clicca(trova("pulsanteTorneo")));
        ASSERT_EQ(app->schermo(), Schermo::partita);
        finisci(true);
        app->abbandona();
        EXPECT_EQ(app->schermo(), Schermo::tornei);
        fotogrammi(2);
    }
    ASSERT_TRUE(app->profilo().torneo && app->profilo().torneo->vinto());
    EXPECT_EQ(testo("vincitore"), QStringLiteral("Tu"));
    EXPECT_EQ(trova("pulsanteTorneo")->property("testo").toString(), QStringLiteral("RITIRA 600 MONETE E LO SCRIGNO"));
    foto("tabellone-vinto");
    const int64_t monete = app->profilo().monete;
    ASSERT_TRUE(clicca(trova("pulsanteTorneo")));
    EXPECT_TRUE(aspetta([&] { return !app->profilo().torneo; }));
    EXPECT_EQ(app->profilo().monete, monete + 600);
    EXPECT_TRUE(app->premioMostrato());
    EXPECT_EQ(app->scrignoDaAprire(), TipoScrigno::legno);
    fotogrammi(2);
    EXPECT_TRUE(trova("scelta"));
}

TEST_F(Tornei, TabelloneInCorsoEFuoriAiQuarti) {
    avvia(conTorneo({{0, 3, 4, 6}}, false));
    ASSERT_TRUE(metti("SchermoTornei { app: stato }"));
    EXPECT_EQ(testo("testoAzione"), QStringLiteral("Semifinale: giochi contro Peppe · 20 secondi per tirare"));
    foto("tabellone-semifinale");
    app->impostaProfilo(conTorneo({{1, 3, 4, 6}, {3, 6}, {6}}, true));
    fotogrammi(2);
    EXPECT_EQ(testo("testoAzione"), QStringLiteral("Eliminato: il torneo l'ha vinto Ivana"));
    EXPECT_EQ(testo("vincitore"), QStringLiteral("Ivana"));
    foto("tabellone-fuori");
    ASSERT_TRUE(clicca(trova("pulsanteTorneo")));
    EXPECT_TRUE(aspetta([&] { return !app->profilo().torneo; }));
}

TEST_F(Tornei, TabelloneDanneggiatoSiChiude) {
    // Out with rounds missing: it could never end, yet it closes with nothing paid.
    avvia(conTorneo({{1, 3, 4, 6}}, true));
    const int64_t monete = app->profilo().monete;
    ASSERT_TRUE(metti("SchermoTornei { app: stato }"));
    EXPECT_EQ(testo("testoAzione"), QStringLiteral("Questo torneo non può andare avanti"));
    EXPECT_EQ(testo("vincitore"), QStringLiteral("?"));
    foto("tabellone-bloccato");
    ASSERT_TRUE(clicca(trova("pulsanteTorneo")));
    EXPECT_TRUE(aspetta([&] { return !app->profilo().torneo; }));
    EXPECT_EQ(app->profilo().monete, monete);
    EXPECT_FALSE(app->premioMostrato());

    // A final that names no winner: no name under the gold trophy, and it still closes.
    app->impostaProfilo(conTorneo({{1, 3, 4, 6}, {3, 6}, {}}, true));
    fotogrammi(2);
    EXPECT_EQ(testo("testoAzione"), QStringLiteral("Eliminato"));
    EXPECT_EQ(testo("vincitore"), QStringLiteral("?"));
    ASSERT_TRUE(clicca(trova("pulsanteTorneo")));
    EXPECT_TRUE(aspetta([&] { return !app->profilo().torneo; }));
}

TEST_F(Eventi, AllaComparsaIlRecordPassaAlPeriodoInCorso) {
    // Period 10 runs "lampo"; the record belongs to period 9.
    Profilo p;
    p.eventoPeriodo = 9;
    p.eventoPunti = 4;
    p.eventoRitirati = {0};
    avvia(p);
    ASSERT_TRUE(metti("SchermoEventi { app: stato }"));
    EXPECT_EQ(app->profilo().eventoPeriodo, 10);
    EXPECT_EQ(app->profilo().eventoPunti, 0);
    EXPECT_TRUE(app->profilo().eventoRitirati.empty());
    EXPECT_EQ(testo("risultato"), QStringLiteral("0 vittorie in questo evento"));
    EXPECT_EQ(testo("fine"), QStringLiteral("Finisce tra 1 g 23 h"));
    EXPECT_EQ(testo("nomeProssimo", trova("prossimo0")), QString::fromStdString(EventoSpeciale::giro()[3].nome));
    foto("eventi");

    // The period ends while the screen stays: at the next tick the card and calendar move
    // on and the record starts again, saved.
    Profilo q = app->profilo();
    q.eventoPunti = 2;
    app->impostaProfilo(q);
    adesso = adesso.piu(2 * 86400);
    scena->setProperty("battito", scena->property("battito").toInt() + 1);
    fotogrammi(2);
    EXPECT_EQ(app->profilo().eventoPeriodo, 11);
    EXPECT_EQ(app->profilo().eventoPunti, 0);
    EXPECT_EQ(testo("nomeProssimo", trova("prossimo0")), QString::fromStdString(EventoSpeciale::giro()[0].nome));
}

TEST_F(Eventi, UnaVittoriaRaggiungeIlPrimoTraguardoERitira) {
    Profilo p;
    p.eventoPeriodo = 10;
    avvia(p);
    app->impostaSchermo(Schermo::eventi);
    ASSERT_TRUE(metti("SchermoEventi { app: stato }"));
    EXPECT_FALSE(trova("ritira", trova("traguardo0"))->property("attivo").toBool());
    ASSERT_TRUE(clicca(trova("giocaEvento")));
    ASSERT_EQ(app->schermo(), Schermo::partita);
    EXPECT_EQ(app->tipoPartita(), TipoPartita::evento);
    finisci(true);
    app->abbandona();
    EXPECT_EQ(app->schermo(), Schermo::eventi);
    fotogrammi(2);
    EXPECT_EQ(app->profilo().eventoPunti, 1);
    EXPECT_EQ(testo("risultato"), QStringLiteral("1 vittoria in questo evento"));
    QQuickItem* ritira = trova("ritira", trova("traguardo0"));
    ASSERT_TRUE(ritira);
    EXPECT_TRUE(ritira->property("attivo").toBool());
    foto("eventi-traguardo");
    const int64_t monete = app->profilo().monete;
    ASSERT_TRUE(clicca(ritira));
    EXPECT_EQ(app->profilo().monete, monete + 200);
    EXPECT_TRUE(app->premioMostrato());
    fotogrammi(2);
    EXPECT_TRUE(trova("ritirato", trova("traguardo0")));
    EXPECT_FALSE(trova("ritira", trova("traguardo0")));
}
