#pragma once
// What the self-test's headless tests share: a real application state (engine, economy,
// the silent sound output, preferences in a scratch file) whose account talks to the fake
// game server on the loopback, in self-test mode; the runner started on it with the
// parameters of the test, its lines collected and its end recorded.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Applicazione.h"
#include "BancoFinestra.h"
#include "EventoSpeciale.h"
#include "Parametri.h"
#include "Preferenze.h"
#include "Prova.h"
#include "ServerFinto.h"
#include "Suoni.h"

class Banco : public ::testing::Test {
protected:
    static constexpr const char* segreto = "collaudo-segreto";

    void SetUp() override {
        ASSERT_TRUE(cartella.isValid());
        // Self-test mode: nothing is saved; the test header goes to the server.
        qputenv("PV_PROVA", "prova");
        qputenv("PV_COLLAUDO", segreto);
        qputenv("PV_ACCOUNT_FILE", cartella.filePath(QStringLiteral("account.json")).toUtf8());
        server = std::make_unique<ServerFinto>();
        server->segretoCollaudo = QString::fromLatin1(segreto);
    }
    // The application goes once its sound output has started: an output still opening its
    // device is let go, and OpenAL trips over it when the process ends.
    void chiudiApp() {
        if (app) aspetta([&] { return app->suoni().motorePronto(); }, 3000);
        app.reset();
    }
    void TearDown() override {
        chiudiApp();
        EventoSpeciale::forzato.clear();
        for (const char* v : {"PV_PROVA", "PV_COLLAUDO", "PV_ACCOUNT_FILE"}) qunsetenv(v);
    }

    Applicazione& avvia() {
        Applicazione::Parti parti;
        parti.preferenze = std::make_unique<PreferenzeQt>(cartella.filePath(QStringLiteral("preferenze.ini")));
        Account::Opzioni o;
        o.attivo = true;
        o.server = server->base();
        o.tempi.ritardo = Tempi::ms(100);
        o.tempi.subito = Tempi::ms(5);
        o.tempi.attesa = Tempi::ms(5000);
        o.tempi.inattivita = Tempi::ms(5000);
        o.applicazioneAttiva = [] { return true; };
        parti.account = o;
        parti.seme = 42;
        parti.scala = 0.001;
        app = std::make_unique<Applicazione>(std::move(parti));
        return *app;
    }

    /// Runs scenario `nome` with these variables on a fresh application state; every delay
    /// of the scenario shortened by `scala`.
    Applicazione& prova(const QString& nome, std::map<std::string, std::string> variabili = {}, double scala = 0.01) {
        if (!app) avvia();
        Prova::Opzioni o;
        variabili["PV_PROVA"] = nome.toStdString();
        o.parametri = Prova::Parametri::leggi(
            [variabili](const char* n) -> std::optional<std::string> {
                auto it = variabili.find(n);
                if (it == variabili.end()) return std::nullopt;
                return it->second;
            },
            10);
        o.scala = scala;
        o.scrivi = [this](const std::string& riga) { righe.push_back(riga); };
        o.termina = [this](int codice) { uscita = codice; };
        o.secondi = [] { return qint64(1'780'000'000); };
        Prova::avvia(nome, *app, std::move(o));
        // A script that needs the player's break: a match that gave it to the computer is
        // dealt again with other seeds until the player has it.
        Gioco& g = *app->gioco();
        for (int k = 0; conBreakUmano && !g.turnoUmano() && k < 64; ++k) {
            Impostazioni i = g.impostazioni();
            i.seme = i.seme * 6364136223846793005ULL + 1442695040888963407ULL;
            g.nuovaPartita(i);
        }
        return *app;
    }

    QTemporaryDir cartella;
    std::unique_ptr<ServerFinto> server;
    std::unique_ptr<Applicazione> app;
    std::vector<std::string> righe;
    std::optional<int> uscita;
    bool conBreakUmano = false;
};
