// The end-of-match panel: its title, lines and buttons for every kind of match, and the
// chest of a report, which is never lost whichever way the panel is left.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include "Applicazione.h"
#include "Carriera.h"
#include "ContiPartita.h"
#include "Preferenze.h"
#include "StatoPartita.h"
#include "Suoni.h"

using namespace ContiPartita;

namespace {

// Builds the smallest finished match against the computer. The player is index 0 and the computer
// index 1, and vincitore follows vinta. Everything else keeps its default, so each test switches
// on only the fields it is about.
Fine veloce(bool vinta) {
    Fine f;
    f.vinta = vinta;
    f.nomi = {QStringLiteral("Anna"), QStringLiteral("Computer · Facile")};
    f.vincitore = vinta ? 0 : 1;
    return f;
}

// Flattens the buttons to plain strings, in order, and marks those without oro as "(scuro)". A
// single list comparison then checks text, order and look together.
QStringList nomi(const std::vector<Bottone>& b) {
    QStringList l;
    for (const auto& x : b) l << x.testo + (x.oro ? QString() : QStringLiteral(" (scuro)"));
    return l;
}

}  // namespace

TEST(PannelloFine, IlTitolo) {
    EXPECT_EQ(titoloFine(veloce(true)), QStringLiteral("Hai vinto!"));
    EXPECT_EQ(titoloFine(veloce(false)), QStringLiteral("Hai perso"));
    Fine due = veloce(true);
    due.dueGiocatori = true;
    due.nomi = {QStringLiteral("Anna"), QStringLiteral("Luca")};
    // vinta is still true here while the winner is index 1, so the title of a two-player match has
    // to come from vincitore and nomi, not from "Hai vinto!".
    due.vincitore = 1;
    EXPECT_EQ(titoloFine(due), QStringLiteral("Vince Luca!"));
    // Without a winner index the title still needs a name: with vinta true it is the first one.
    due.vincitore.reset();
    EXPECT_EQ(titoloFine(due), QStringLiteral("Vince Anna!"));
    // Time attack puts the points in the title instead of the outcome, and a missing state counts
    // as 0 points.
    Fine corsa = veloce(true);
    corsa.corsa = true;
    EXPECT_EQ(titoloFine(corsa), QStringLiteral("0 punti"));
    corsa.statoCorsa = Corsa{};
    corsa.statoCorsa->punti = 1234;
    EXPECT_EQ(titoloFine(corsa), QStringLiteral("1.234 punti"));
}

TEST(PannelloFine, IlMessaggioDopoUnaSconfittaNominaIlVincitore) {
    Fine f = veloce(false);
    // After a loss the part up to the colon stays and "partita vinta!" becomes "vince" plus the
    // name at vincitore, here index 1.
    f.ultimoMessaggio = QStringLiteral("Nera in buca: partita vinta!");
    EXPECT_EQ(messaggioFine(f), QStringLiteral("Nera in buca: vince Computer · Facile"));
    // Only vinta changes and vincitore still points at the computer, so it is vinta that decides
    // whether the text is reworded.
    f.vinta = true;
    EXPECT_EQ(messaggioFine(f), QStringLiteral("Nera in buca: partita vinta!"));
    // Two players: never reworded.
    f.vinta = false;
    f.dueGiocatori = true;
    EXPECT_EQ(messaggioFine(f), QStringLiteral("Nera in buca: partita vinta!"));
    // No last message of the rules: the controller's message.
    Fine g = veloce(false);
    g.messaggio = QStringLiteral("Tempo scaduto");
    EXPECT_EQ(messaggioFine(g), QStringLiteral("Tempo scaduto"));
}

TEST(PannelloFine, LeRigheDellaCorsaDelTorneoEDeiPremi) {
    Fine f = veloce(true);
    f.corsa = true;
    EXPECT_FALSE(rigaCorsa(f));  // no state: the message instead
    f.statoCorsa = Corsa{};
    f.statoCorsa->punti = 1234;
    f.statoCorsa->palle = 31;
    f.statoCorsa->tavoli = 2;
    EXPECT_EQ(*rigaCorsa(f), QStringLiteral("Tempo scaduto · 31 palle in buca · 2 tavoli svuotati"));
    EXPECT_FALSE(rigaRecord(f));  // record 0
    // A record equal to the points just made counts as this match's own. Below, 1234 points
    // against 2000 show the older record instead.
    f.recordCorsa = 1234;
    EXPECT_EQ(*rigaRecord(f), QStringLiteral("È il tuo record!"));
    f.recordCorsa = 2000;
    EXPECT_EQ(*rigaRecord(f), QStringLiteral("Il tuo record: 2.000 punti"));
    EXPECT_EQ(titoloFine(f), QStringLiteral("1.234 punti"));
    // One of a kind is singular.
    f.statoCorsa->punti = 1;
    f.statoCorsa->palle = 1;
    f.statoCorsa->tavoli = 1;
    EXPECT_EQ(*rigaCorsa(f), QStringLiteral("Tempo scaduto · 1 palla in buca · 1 tavolo svuotato"));
    EXPECT_EQ(titoloFine(f), QStringLiteral("1 punto"));

    // The tournament line is absent from an ordinary match, even a won one.
    Fine t = veloce(true);
    EXPECT_FALSE(rigaTorneo(t));
    t.torneo = true;
    t.statoTorneo = Torneo{};
    // One round with four entries in it: the next match is the semifinal, and the line names it.
    t.statoTorneo->turni = {{0, 2, 4, 6}};
    EXPECT_EQ(*rigaTorneo(t), QStringLiteral("Passi il turno: ti aspetta la semifinale"));

    // Zero prizes give no line at all, one is written in words, and from there on the number
    // appears.
    EXPECT_FALSE(rigaPremi(0));
    EXPECT_EQ(*rigaPremi(1), QStringLiteral("Hai un premio da ritirare nel menu"));
    EXPECT_EQ(*rigaPremi(3), QStringLiteral("Hai 3 premi da ritirare nel menu"));
}

TEST(PannelloFine, IBottoniPerOgniPartita) {
    // One row per kind of match: a label printed on failure, the input, and the exact buttons
    // expected from first to last.
    struct Caso {
        const char* nome;
        Fine f;
        QStringList bottoni;
    };
    Fine conScrigno = veloce(true);
    conScrigno.scrigno = true;
    Fine carriera = veloce(true);
    // A level with others after it, so a win can offer "Livello successivo".
    carriera.livelloCarriera = 7;
    // Copied before the chest is added, so this case differs from the plain career win in that one
    // field. The waiting chest takes the place of "Livello successivo" and turns "Gioca ancora"
    // dark.
    Fine carrieraScrigno = carriera;
    carrieraScrigno.scrigno = true;
    Fine ultimo = veloce(true);
    // Levels count from 0, so totaleLivelli - 1 is the last one and a win there has no next level
    // to offer.
    ultimo.livelloCarriera = Carriera::totaleLivelli - 1;
    Fine carrieraPersa = carriera;
    carrieraPersa.vinta = false;
    // A tournament match offers neither a replay nor the menu, only the way back to the bracket,
    // which stays gold even beside a chest.
    Fine torneo = veloce(false);
    torneo.torneo = true;
    Fine torneoScrigno = torneo;
    torneoScrigno.scrigno = true;
    Fine due = veloce(true);
    due.dueGiocatori = true;
    for (const Caso& c : {
             Caso{"veloce", veloce(true), {"Gioca ancora", "Menu (scuro)"}},
             Caso{"scrigno", conScrigno, {"Apri lo scrigno", "Gioca ancora (scuro)", "Menu (scuro)"}},
             Caso{"carriera", carriera, {"Gioca ancora", "Livello successivo", "Menu (scuro)"}},
             Caso{"carriera con scrigno", carrieraScrigno, {"Apri lo scrigno", "Gioca ancora (scuro)", "Menu (scuro)"}},
             Caso{"ultimo livello", ultimo, {"Gioca ancora", "Menu (scuro)"}},
             Caso{"carriera persa", carrieraPersa, {"Gioca ancora", "Menu (scuro)"}},
             Caso{"torneo", torneo, {"Vai al tabellone"}},
             Caso{"torneo con scrigno", torneoScrigno, {"Apri lo scrigno", "Vai al tabellone"}},
             Caso{"due giocatori", due, {"Gioca ancora", "Menu (scuro)"}},
         })
        EXPECT_EQ(nomi(bottoniFine(c.f)), c.bottoni) << c.nome;
}

// ---- over the real application state ----

namespace {

// Runs the tests on a real Applicazione whose preferences live in a temporary folder, new for each
// test, so no profile carries over from one to the next.
struct Applicato : ::testing::Test {
    QTemporaryDir cartella;
    std::unique_ptr<Applicazione> app;

    void SetUp() override {
        ASSERT_TRUE(cartella.isValid());
        Applicazione::Parti p;
        p.preferenze = std::make_unique<PreferenzeQt>(cartella.filePath(QStringLiteral("preferenze.ini")));
        Account::Opzioni o;
        // The account is switched off, so the tests work on the local profile alone.
        o.attivo = false;
        p.account = o;
        // A fixed seed makes the chest draws repeat from run to run.
        p.seme = 11;
        app = std::make_unique<Applicazione>(std::move(p));
    }
    // The sound engine opens its device on a thread of its own: the state goes only once
    // it is open, so that the program never ends while the device is still being opened.
    void TearDown() override {
        QElapsedTimer t;
        t.start();
        // The check on app covers a SetUp that stopped early, since TearDown runs even then. The
        // wait ends after 3 seconds at the latest, so a machine whose device never becomes ready
        // cannot hang the tests.
        while (app && !app->suoni().motorePronto() && t.elapsed() < 3000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        app.reset();
    }

    /// Settles won quick matches until one grants a chest (a draw below 0.35 each).
    void vintaConScrigno() {
        // partitaFinita needs a match to settle, so one is started first. The loop then settles
        // that same match again and again with player 0 as winner.
        app->giocaVeloce(0.3, QStringLiteral("Facile"), Specialita::palla8);
        // Stops at the first report with a chest. With a 0.35 chance each time, 200 misses in a
        // row are practically impossible, so the limit only keeps a broken draw from looping
        // forever.
        for (int i = 0; i < 200 && !(app->resoconto() && app->resoconto()->scrigno); ++i)
            app->partitaFinita(0, app->gioco()->partita());
        ASSERT_TRUE(app->resoconto() && app->resoconto()->scrigno);
    }
};

}  // namespace

TEST_F(Applicato, IlPannelloDiUnaVittoriaConScrigno) {
    vintaConScrigno();
    const QVariantMap f = StatoPartita::mappaFine(*app, *app->resoconto());
    EXPECT_EQ(f.value("titolo").toString(), QStringLiteral("Hai vinto!"));
    EXPECT_EQ(f.value("moneteTotali").toLongLong(), 25);
    EXPECT_EQ(f.value("esperienza").toString(), QStringLiteral("+30 esperienza"));
    EXPECT_FALSE(f.value("mostraStelle").toBool());
    QStringList bottoni;
    // Compares the tipo keys rather than the texts, so the order of the buttons is checked apart
    // from their wording.
    for (const QVariant& b : f.value("bottoni").toList()) bottoni << b.toMap().value("tipo").toString();
    EXPECT_EQ(bottoni, QStringList({"scrigno", "ancora", "menu"}));
}

TEST_F(Applicato, ApertoDalPannelloLoScrignoLasciaIlResocontoEAspettaNellaCoda) {
    vintaConScrigno();
    // Copied now, because apriScrignoResoconto empties the chest of the report.
    const TipoScrigno tipo = *app->resoconto()->scrigno;
    const auto coda = app->profilo().scrigniDaAprire.size();
    // The chest is already in the profile's queue once the match is settled, before anyone touches
    // the panel. That is why leaving the panel cannot lose it.
    ASSERT_GE(coda, 1u);
    app->apriScrignoResoconto();
    ASSERT_TRUE(app->resoconto());
    EXPECT_FALSE(app->resoconto()->scrigno);
    EXPECT_EQ(app->scrignoDaAprire(), tipo);
    // Queued until the chest window opens it.
    EXPECT_EQ(app->profilo().scrigniDaAprire.size(), coda);
    // The map is built again from the changed report: with the chest gone, its button goes too and
    // the others stay.
    const QVariantMap f = StatoPartita::mappaFine(*app, *app->resoconto());
    QStringList bottoni;
    for (const QVariant& b : f.value("bottoni").toList()) bottoni << b.toMap().value("tipo").toString();
    EXPECT_EQ(bottoni, QStringList({"ancora", "menu"}));
    // A second call finds no chest and changes nothing.
    app->scrignoDaAprire();
    // Clears the chest set by the first call. Had the second call set one again, the last check
    // would see it.
    app->impostaScrignoDaAprire(std::nullopt);
    app->apriScrignoResoconto();
    EXPECT_FALSE(app->scrignoDaAprire());
}

// The panel's lines group their numbers and name one of a kind in the singular.
TEST_F(Applicato, LeRigheRaggruppanoIlNumeroEUnoESingolare) {
    app->giocaVeloce(0.3, QStringLiteral("Facile"), Specialita::palla8);
    // A report filled in by hand, so the amounts can be chosen: 1200, 1500 and 2000 all need the
    // thousands dot, which the 25 coins of a real quick win would not show.
    Profilo::Resoconto r;
    r.vinta = true;
    r.monete = 25;
    r.esperienza = 1200;
    // A streak of one, for the singular "vittoria".
    r.fila = 1;
    r.bonusSerie = 1500;
    r.bonusStecca = 2000;
    QVariantMap f = StatoPartita::mappaFine(*app, r);
    EXPECT_EQ(f.value("esperienza").toString(), QStringLiteral("+1.200 esperienza"));
    EXPECT_EQ(f.value("bonusSerie").toString(), QStringLiteral("1 vittoria di fila: +1.500"));
    EXPECT_EQ(f.value("bonusStecca").toString(), QStringLiteral("Bonus della stecca: +2.000"));
    // Only the streak changes. The map holds finished texts, so it has to be built again to show
    // "vittorie", with the bonus still at 1.500.
    r.fila = 3;
    f = StatoPartita::mappaFine(*app, r);
    EXPECT_EQ(f.value("bonusSerie").toString(), QStringLiteral("3 vittorie di fila: +1.500"));
}
