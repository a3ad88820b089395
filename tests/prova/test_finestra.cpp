// Scenarios in the application's real window on the X server of scripts/test (xvfb-run),
// handed over by the window's entry when its content first shows, as in the program: the
// screens and windows each opens, the match it plays or scripts, the lines it writes and
// the pictures of the window, left in this build folder.
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Banco.h"
#include "PollivoApp.h"
#include "TempoGioco.h"
#include "Preferenze.h"
#include "AdattatoreScena.h"
#include "Gioco.h"
#include "ScenaTavolo.h"
#include "Prova.h"

namespace {

class FinestraProva : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
        ASSERT_TRUE(cartella.isValid());
    }
    void TearDown() override {
        entrata.reset();
        for (const auto& v : impostate) qunsetenv(v.c_str());
    }

    /// Opens the window with scenario `nome` and these variables, as the program starts.
    void apri(const char* nome, std::map<std::string, std::string> variabili = {}) {
        variabili["PV_PROVA"] = nome;
        for (const auto& [k, v] : variabili) {
            qputenv(k.c_str(), QByteArray::fromStdString(v));
            impostate.push_back(k);
        }
        const QString preferenze = cartella.filePath(QStringLiteral("preferenze.ini"));
        entrata = std::make_unique<PollivoApp>([preferenze] {
            Applicazione::Parti p;
            p.preferenze = std::make_unique<PreferenzeQt>(preferenze);
            Account::Opzioni o;
            o.attivo = false;
            p.account = o;
            return p;
        });
        entrata->impostaProva([this](const QString& scenario, Applicazione& stato) {
            Prova::Opzioni o;
            o.scrivi = [this](const std::string& riga) { righe.push_back(riga); };
            o.termina = [this](int codice) { uscita = codice; };
            Prova::avvia(scenario, stato, std::move(o));
            // The script needs the player's break: a match that gave it to the computer
            // is dealt again with other seeds until the player has it.
            Gioco& g = *stato.gioco();
            for (int k = 0; conBreakUmano && !g.turnoUmano() && k < 64; ++k) {
                Impostazioni i = g.impostazioni();
                i.seme = i.seme * 6364136223846793005ULL + 1442695040888963407ULL;
                g.nuovaPartita(i);
            }
        });
        ASSERT_TRUE(entrata->apri());
        w = entrata->finestra();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        ASSERT_TRUE(aspetta([&] { return entrata->app() != nullptr; }, 60000));
        app = entrata->app();
        w->requestActivate();
    }
    QQuickItem* elemento(const char* nome) const { return w->findChild<QQuickItem*>(QString::fromLatin1(nome)); }
    /// A layer of the root view is there and has come in.
    bool presente(const char* strato) const {
        auto* s = elemento(strato);
        return s && s->property("voluto").toBool() && s->property("item").value<QObject*>() != nullptr &&
               s->property("fase").toDouble() >= 1;
    }
    /// The screen the root view shows, by name, once its transition is over.
    QString schermo() const {
        auto* z = elemento("schermo");
        return z ? z->property("nome").toString() : QString();
    }
    /// The window's picture, written into the build folder as prova-`nome`.png.
    void fotografa(const char* nome) {
        pausa(700);  // transitions end
        ASSERT_TRUE(fotogrammi(w, 3));
        EXPECT_TRUE(scatta(w, foto(QStringLiteral("prova-") + QString::fromLatin1(nome))));
    }

    QTemporaryDir cartella;
    std::vector<std::string> impostate;
    std::unique_ptr<PollivoApp> entrata;
    QQuickWindow* w = nullptr;
    Applicazione* app = nullptr;
    std::vector<std::string> righe;
    std::optional<int> uscita;
    bool conBreakUmano = false;
};

TEST_F(FinestraProva, tabellonePersoInFinale) {
    apri("tabellone", {{"PV_VAI", "secondo"}, {"PV_FINESTRA", "1280x800"}});
    ASSERT_TRUE(aspetta([&] { return schermo() == QStringLiteral("tornei"); }, 30000));
    ASSERT_TRUE(app->profilo().torneo);
    EXPECT_TRUE(app->profilo().torneo->secondo());
    // The window takes the size asked for, 0.3 s after the start.
    ASSERT_TRUE(aspetta([&] { return w->size() == QSize(1280, 800); }, 10000)) << w->width() << "x" << w->height();
    fotografa("tabellone");
}

TEST_F(FinestraProva, eventiCon250Punti) {
    apri("eventi", {{"PV_PUNTI", "250"}});
    ASSERT_TRUE(aspetta([&] { return schermo() == QStringLiteral("eventi"); }, 30000));
    EXPECT_EQ(app->profilo().eventoPunti, 250);
    fotografa("eventi");
}

TEST_F(FinestraProva, missioniAperteSulProfiloAgiato) {
    apri("missioni", {{"PV_LIVELLO", "3"}});
    ASSERT_TRUE(aspetta([&] { return presente("pannello"); }, 30000));
    EXPECT_EQ(app->pannello(), Pannello::missioni);
    EXPECT_EQ(app->profilo().stelle[2], 2);
    EXPECT_EQ(app->profilo().stelle[3], 0);
    // The daily prize offered at start is closed by the common steps.
    ASSERT_TRUE(aspetta([&] { return !presente("premioGiorno"); }, 10000));
    fotografa("missioni");
}

TEST_F(FinestraProva, ruotaMega) {
    apri("ruota", {{"PV_VAI", "ruota-mega"}});
    ASSERT_TRUE(aspetta([&] { return presente("ruota"); }, 30000));
    EXPECT_EQ(app->profilo().diamanti, 45);
    fotografa("ruota");
}

TEST_F(FinestraProva, negozioChiesto) {
    // The shop is asked for through the application state; the root view shows what it
    // has for it.
    apri("negozio");
    ASSERT_TRUE(aspetta([&] { return schermo() == QStringLiteral("negozio"); }, 30000));
    EXPECT_EQ(app->schermo(), Schermo::negozio);
    fotografa("negozio");
}

TEST_F(FinestraProva, vittoriaConIlSuoResoconto) {
    apri("vittoria");
    ASSERT_TRUE(aspetta([&] { return schermo() == QStringLiteral("partita"); }, 30000));
    ASSERT_TRUE(aspetta([&] { return app->resoconto().has_value(); }, 30000));
    EXPECT_EQ(app->gioco()->fase(), Fase::fine);
    fotografa("vittoria");
}

TEST_F(FinestraProva, comandiSullaVistaDelTavolo) {
    conBreakUmano = true;
    apri("comandi");
    ASSERT_TRUE(aspetta([&] { return !righe.empty(); }, 60000));
    ASSERT_TRUE(aspetta([&] { return righe.size() >= 5 || righe[0].find("non pronto") != std::string::npos; }, 10000));
    for (const auto& r : righe) std::printf("%s", r.c_str());
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(righe[0], "COMANDI puntatore libero: mira spostata di 0.000 gradi (deve essere 0)\n");
    EXPECT_EQ(righe[1].rfind("COMANDI trascinato piano 40 punti: mira spostata di ", 0), 0u);
    EXPECT_EQ(righe[1].find("di 0.000 gradi"), std::string::npos) << righe[1];
    EXPECT_EQ(righe[2].rfind("COMANDI clic secco: mira da ", 0), 0u);
    EXPECT_EQ(righe[3].rfind("COMANDI verso la barra della forza: mira spostata di ", 0), 0u);
    EXPECT_EQ(righe[4], "COMANDI forza 0,5 e rilascio: fase tiro (deve essere tiro)\n");
    fotografa("comandi");
}

TEST_F(FinestraProva, codiceInAttesa) {
    apri("codice");
    ASSERT_TRUE(aspetta([&] { return app->account()->attesaCodice().has_value(); }, 30000));
    EXPECT_EQ(app->account()->stato(), Account::Stato::fuori);
    fotografa("codice");
}

TEST_F(FinestraProva, effettiDellUrtoRipetuti) {
    apri("effetti", {{"PV_EFFETTO", "urto"}, {"PV_OGNI", "0.5"}});
    ASSERT_TRUE(aspetta([&] { return schermo() == QStringLiteral("partita"); }, 30000));
    const int primo = app->gioco()->fiammataID();
    ASSERT_TRUE(aspetta([&] { return app->gioco()->fiammataID() >= primo + 2; }, 30000));
    EXPECT_EQ(app->gioco()->fiammata(), QStringLiteral("DOPPIETTA!"));
    fotografa("effetti");
}

TEST_F(FinestraProva, festaAOgniBuca) {
    apri("festa", {{"PV_OGNI", "0.5"}});
    ASSERT_TRUE(aspetta([&] { return schermo() == QStringLiteral("partita"); }, 30000));
    ScenaTavolo* tavolo = AdattatoreScena::tavoloDi(*app->gioco());
    ASSERT_TRUE(tavolo);
    // Each replay celebrates at every one of the six pockets.
    int buche = 0;
    auto prima = tavolo->allaBuca;
    tavolo->allaBuca = [&buche, prima](int n) {
        ++buche;
        if (prima) prima(n);
    };
    ASSERT_TRUE(aspetta([&] { return buche >= 12; }, 30000));
    fotografa("festa");
    tavolo->allaBuca = prima;
}

TEST_F(FinestraProva, torneoGiocatoDalComputer) {
    apri("torneo-gioca", {{"PV_AUTO", ""}});
    ASSERT_TRUE(aspetta([&] { return schermo() == QStringLiteral("partita"); }, 30000));
    EXPECT_TRUE(app->gioco()->impostazioni().automatico);
    // The computer plays both sides: shots follow one another with nobody's input.
    ASSERT_TRUE(aspettaGiocando(app->gioco(), [&] {
        const auto& p = app->gioco()->partita();
        return p.colpi[0] + p.colpi[1] >= 2;
    }, 120000));
    fotografa("torneo-gioca");
}

TEST_F(FinestraProva, esciDallaPartitaAllaCarriera) {
    // The match's first frames may take longer than the exit timer on a software
    // rasteriser: the match is known by its settings, the way out by the screen.
    apri("partita", {{"PV_ESCI", "2"}, {"PV_DOVE", "carriera"}});
    ASSERT_TRUE(aspetta([&] { return schermo() == QStringLiteral("carriera"); }, 30000));
    EXPECT_EQ(app->schermo(), Schermo::carriera);
    EXPECT_EQ(app->tipoPartita(), TipoPartita::veloce);
    EXPECT_EQ(app->gioco()->impostazioni().nomi[1], QStringLiteral("Computer · Medio"));
    fotografa("esci-carriera");
}

TEST_F(FinestraProva, premioVolto) {
    apri("premio-volto");
    ASSERT_TRUE(aspetta([&] { return presente("premioMostrato"); }, 30000));
    EXPECT_EQ(app->premioMostrato(), Premio::volto("drago"));
    fotografa("premio-volto");
}

}  // namespace
