#pragma once
// Shared ground of the application-state tests: the real engine, economy, sound engine
// (on OpenAL's silent output) and account against the fake game server; preferences in a
// settings file of the test's own, a clock that stands still until moved, every wait
// shortened, and a record of the sounds played and the pages opened.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QSettings>
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Applicazione.h"
#include "ArchivioAccesso.h"
#include "EventoSpeciale.h"
#include "Preferenze.h"
#include "Profilo.h"
#include "ServerFinto.h"
#include "StatoProva.h"
#include "Suoni.h"

/// The preferences in a real settings file, with every write of the profile counted.
class PreferenzeContate final : public Preferenze {
public:
    PreferenzeContate(const QString& percorso, int* scritture) : m_vere(percorso), m_scritture(scritture) {}
    std::optional<QByteArray> leggi(const QString& chiave) const override { return m_vere.leggi(chiave); }
    void scrivi(const QString& chiave, const QByteArray& dati) override {
        if (chiave == Applicazione::chiave) ++*m_scritture;
        m_vere.scrivi(chiave, dati);
    }

private:
    PreferenzeQt m_vere;
    int* m_scritture;
};

/// A table scene that shows nothing and counts the racks laid out on it.
class ScenaContata final : public ScenaMuta {
public:
    explicit ScenaContata(int* rastrelliere) : m_rastrelliere(rastrelliere) {}
    void preparaPalle(const Mondo&) override { ++*m_rastrelliere; }

private:
    int* m_rastrelliere;
};

/// A generator whose next `uniforme()` is the smallest draw not below `u` (the
/// xorshift step undone).
inline Generatore conUniforme(double u) {
    uint64_t y = static_cast<uint64_t>(std::ceil(u * 0x1.0p53)) << 11;
    uint64_t x = y;
    for (int k = 17; k < 64; k += 17) x = y ^ (x << 17);
    y = x;
    for (int k = 7; k < 64; k += 7) x = y ^ (x >> 7);
    y = x;
    for (int k = 13; k < 64; k += 13) x = y ^ (x << 13);
    Generatore g(1);
    g.s = x;
    return g;
}

class Banco : public ::testing::Test {
protected:
    struct Suonato {
        std::string nome;
        double volume;
        qint64 quando;  // ms on the test's clock
    };

    void SetUp() override {
        for (const char* v : {"PV_PROVA", "PV_ACCOUNT", "PV_COLLAUDO", "PV_DEBUG_RETE", "PV_SERVER", "PV_TEMPO"})
            qunsetenv(v);
        ASSERT_TRUE(cartella.isValid());
        qputenv("PV_ACCOUNT_FILE", cartella.filePath(QStringLiteral("account.json")).toUtf8());
        server = std::make_unique<ServerFinto>();
        orologio.start();
    }
    void TearDown() override {
        chiudi();
        EventoSpeciale::forzato.clear();
        qunsetenv("PV_ACCOUNT_FILE");
        qunsetenv("PV_PROVA");
    }

    QString impostazioni() const { return cartella.filePath(QStringLiteral("preferenze.ini")); }

    Account::Opzioni opzioniAccount(bool attivo) {
        Account::Opzioni o;
        o.attivo = attivo;
        o.server = server->base();
        o.tempi.inattivita = Tempi::ms(3000);
        o.tempi.attesa = Tempi::ms(3000);
        o.tempi.attesaAcquisti = Tempi::ms(2000);
        o.tempi.attesaAcquisto = Tempi::ms(2500);
        o.tempi.ritardo = Tempi::ms(100);
        o.tempi.subito = Tempi::ms(5);
        o.tempi.riprova = Tempi::ms(400);
        o.applicazioneAttiva = [] { return true; };
        return o;
    }

    /// A new application state, as at the program's start. `scala` shortens every wait.
    /// Ends the running application state. Its sound output is let finish starting
    /// first: OpenAL cannot end a process while a device is still being opened.
    void chiudi() {
        if (!app) return;
        aspetta([&] { return app->suoni().motorePronto(); }, 3000);
        app.reset();
    }

    Applicazione& avvia(bool conAccount = true, double scala = 0.001) {
        chiudi();
        Applicazione::Parti parti;
        parti.scena = std::make_unique<ScenaContata>(&rastrelliere);
        parti.preferenze = std::make_unique<PreferenzeContate>(impostazioni(), &scritture);
        parti.account = opzioniAccount(conAccount);
        parti.ora = [this] { return adesso; };
        parti.seme = 42;
        parti.scala = scala;
        parti.apriNelBrowser = [this](const QUrl& u) {
            aperti.push_back(u);
            return true;
        };
        parti.ospitiPagamento = {QStringLiteral("pagamenti.prova")};
        parti.ascolto = [this](const std::string& nome, double volume) {
            suonati.push_back({nome, volume, orologio.elapsed()});
        };
        app = std::make_unique<Applicazione>(std::move(parti));
        return *app;
    }

    /// The profile as the preferences hold it now.
    std::optional<Profilo> salvato() const {
        PreferenzeQt p(impostazioni());
        const auto dati = p.leggi(Applicazione::chiave);
        if (!dati) return std::nullopt;
        return Profilo::leggi(dati->toStdString());
    }
    /// Stores a profile as an earlier run would have left it.
    void salvaPrima(const Profilo& p) {
        PreferenzeQt(impostazioni()).scrivi(Applicazione::chiave, QByteArray::fromStdString(p.testoJson()));
    }

    /// An account on the server, holding `profilo` at revision `rev`, and the stored
    /// sign-in an earlier run left for it.
    ServerFinto::Conto& contoSalvato(const std::optional<Profilo>& profilo, std::int64_t rev = 3, bool daSalvare = false) {
        auto& c = server->creaConto(QStringLiteral("Lia"), QStringLiteral("lia@prova.it"), QStringLiteral("segreta"));
        c.profilo = profilo ? nlohmann::json::parse(profilo->testoJson()) : nlohmann::json();
        c.rev = rev;
        const SchedaAccount g{c.id, QStringLiteral("Lia"), QStringLiteral("lia@prova.it"), 1'700'000'000, {}, {}};
        EXPECT_TRUE(ArchivioAccesso::scrivi(
            cartella.filePath(QStringLiteral("account.json")),
            ArchivioAccesso::codifica({server->gettonePer(QStringLiteral("lia@prova.it")), rev, g, daSalvare})));
        return c;
    }

    /// Starts signed in with the server's copy equal to the stored one, and waits for
    /// the start-up check and purchase check to end.
    Applicazione& avviaDentro(const Profilo& p = Profilo(), double scala = 0.001) {
        salvaPrima(p);
        contoSalvato(p);
        auto& a = avvia(true, scala);
        EXPECT_TRUE(aspetta([&] { return a.account()->stato() == Account::Stato::dentro; }));
        // The start-up check uploads the refreshed profile at once: let it land.
        EXPECT_TRUE(aspetta([&] { return !a.account()->daSalvare() && !a.account()->inCorso(); }));
        EXPECT_TRUE(aspetta([&] { return server->quante(QStringLiteral("v1/acquisti")) >= 1; }));
        pausa(20);
        return a;
    }

    int quanti(const std::string& nome) const {
        int n = 0;
        for (const auto& s : suonati) n += s.nome == nome;
        return n;
    }
    std::vector<Suonato> soli(const std::string& nome) const {
        std::vector<Suonato> v;
        for (const auto& s : suonati)
            if (s.nome == nome) v.push_back(s);
        return v;
    }

    QTemporaryDir cartella;
    std::unique_ptr<ServerFinto> server;
    std::unique_ptr<Applicazione> app;
    Data adesso = locale(2026, 3, 10, 12);
    int scritture = 0;
    int rastrelliere = 0;
    std::vector<Suonato> suonati;
    std::vector<QUrl> aperti;
    QElapsedTimer orologio;
};
