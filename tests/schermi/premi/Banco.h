#pragma once
// Shared ground of the reward windows' tests: a real application state (engine,
// economy, sound engine on OpenAL's silent output, account service off) with its
// preferences in a folder of the test's own, a clock that stands still until moved, and
// a record of every named sound played.
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Applicazione.h"
#include "Preferenze.h"
#include "ScenaGioco.h"
#include "Suoni.h"

inline bool aspetta(const std::function<bool()>& condizione, int ms = 20000) {
    QDeadlineTimer limite(ms);
    while (!condizione()) {
        if (limite.hasExpired()) return condizione();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

/// A moment of the local clock (the tests run with TZ=Europe/Rome).
inline Data locale(int anno, int mese, int giorno, int ora = 12, int minuto = 0, int secondo = 0, int ms = 0) {
    const QDateTime t(QDate(anno, mese, giorno), QTime(ora, minuto, secondo, ms), QTimeZone("Europe/Rome"));
    return Data::daUnix(static_cast<double>(t.toMSecsSinceEpoch()) / 1000.0);
}

class BancoPremi : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : {"PV_PROVA", "PV_VAI", "PV_ACCOUNT"}) qunsetenv(v);
        ASSERT_TRUE(cartella.isValid());
    }
    void TearDown() override {
        chiudi();
        qunsetenv("PV_PROVA");
        qunsetenv("PV_VAI");
    }
    void chiudi() {
        if (!app) return;
        aspetta([&] { return app->suoni().motorePronto(); }, 3000);
        app.reset();
    }
    /// A new application state on `profilo`.
    Applicazione& avvia(const Profilo& profilo = Profilo()) {
        chiudi();
        PreferenzeQt(cartella.filePath(QStringLiteral("preferenze.ini")))
            .scrivi(Applicazione::chiave, QByteArray::fromStdString(profilo.testoJson()));
        Applicazione::Parti parti;
        parti.scena = std::make_unique<ScenaMuta>();
        parti.preferenze = std::make_unique<PreferenzeQt>(cartella.filePath(QStringLiteral("preferenze.ini")));
        Account::Opzioni o;
        o.attivo = false;
        parti.account = o;
        parti.ora = [this] { return adesso; };
        parti.seme = 42;
        parti.scala = 0.001;
        parti.ascolto = [this](const std::string& nome, double volume) { suonati.push_back({nome, volume}); };
        app = std::make_unique<Applicazione>(std::move(parti));
        return *app;
    }
    int quanti(const std::string& nome) const {
        int n = 0;
        for (const auto& s : suonati) n += s.first == nome;
        return n;
    }
    void cambia(const std::function<void(Profilo&)>& f) {
        Profilo p = app->profilo();
        f(p);
        app->impostaProfilo(p);
    }

    QTemporaryDir cartella;
    std::unique_ptr<Applicazione> app;
    Data adesso = locale(2026, 3, 10, 12);
    std::vector<std::pair<std::string, double>> suonati;
};
