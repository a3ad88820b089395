/*
 * Runs one `Applicazione` at a time over a preferences file in the test's folder, with a fixed
 * seed and the test's clock. Both `avvia` and `TearDown` end the previous state through `chiudi`.
 */
#include "StatoProva.h"

#include <QDateTime>
#include <QTimeZone>


Data locale(int anno, int mese, int giorno, int ora, int minuto, int secondo, int ms) {
    // Noon on 10 March 2026 becomes 11:00 UTC, whatever the machine's time zone.
    const QDateTime t(QDate(anno, mese, giorno), QTime(ora, minuto, secondo, ms), QTimeZone("Europe/Rome"));
    return Data::daUnix(static_cast<double>(t.toMSecsSinceEpoch()) / 1000.0);
}

void BancoStato::SetUp() {
    for (const char* v : {"PV_PROVA", "PV_VAI", "PV_ACCOUNT"}) qunsetenv(v);
    ASSERT_TRUE(cartella.isValid());
}

void BancoStato::TearDown() {
    chiudi();
    qunsetenv("PV_PROVA");
    qunsetenv("PV_VAI");
}

void BancoStato::chiudi() {
    if (!app) return;
    aspetta([&] { return app->suoni().motorePronto(); }, 3000);
    app.reset();
}

Applicazione& BancoStato::avvia(const Profilo& profilo) {
    chiudi();
    const QString preferenze = cartella.filePath(QStringLiteral("preferenze.ini"));
    PreferenzeQt(preferenze).scrivi(Applicazione::chiave, QByteArray::fromStdString(profilo.testoJson()));
    Applicazione::Parti parti;
    parti.scena = std::make_unique<ScenaMuta>();
    parti.preferenze = std::make_unique<PreferenzeQt>(preferenze);
    Account::Opzioni o;
    o.attivo = false;
    parti.account = o;
    // Read at each call, so changing `adesso` moves a running state's clock. `adesso` and
    // `suonati` are declared after `app` and destroyed before it, so `TearDown` has to end the
    // state first.
    parti.ora = [this] { return adesso; };
    parti.seme = 42;
    parti.scala = 0.001;
    parti.ascolto = [this](const std::string& nome, double volume) { suonati.push_back({nome, volume}); };
    app = std::make_unique<Applicazione>(std::move(parti));
    return *app;
}

int BancoStato::quanti(const std::string& nome) const {
    int n = 0;
    for (const auto& s : suonati) n += s.first == nome;
    return n;
}

void BancoStato::cambia(const std::function<void(Profilo&)>& f) {
    Profilo p = app->profilo();
    f(p);
    app->impostaProfilo(p);
}
