#pragma once
// Shared ground of the account tests: a fake server, a stored-file path of its own, short
// time-outs, and waiting on the event loop.
#include "Account.h"
#include "Profilo.h"
#include "ServerFinto.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

/// A profile that differs from a new one by its coins and name.
inline Profilo profiloCon(std::int64_t monete, std::string nome = "Lia") {
    Profilo p;
    p.monete = monete;
    p.nome = std::move(nome);
    return p;
}

/// A profile's JSON object, as the server receives and stores it.
inline nlohmann::json inJson(const Profilo& p) { return nlohmann::json::parse(p.testoJson()); }

/// Runs the event loop until `condizione` holds or `ms` have passed; returns the condition.
inline bool aspetta(const std::function<bool()>& condizione, int ms = 5000) {
    QDeadlineTimer limite(ms);
    while (!condizione()) {
        if (limite.hasExpired()) return condizione();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

/// Runs the event loop for `ms`.
inline void pausa(int ms) {
    QDeadlineTimer limite(ms);
    while (!limite.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

/// Collects the outcome of an operation that reports only an error.
struct Esiti {
    bool finito = false;
    std::optional<ErroreAccount> errore;
    Fatto fatto() {
        return [this](const std::optional<ErroreAccount>& e) {
            finito = true;
            errore = e;
        };
    }
    bool aspettaFine(int ms = 5000) { return aspetta([this] { return finito; }, ms); }
};

class Banco : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : {"PV_PROVA", "PV_ACCOUNT", "PV_COLLAUDO", "PV_DEBUG_RETE", "PV_SERVER", "PV_GOOGLE_PAGINA"})
            qunsetenv(v);
        ASSERT_TRUE(cartella.isValid());
        qputenv("PV_ACCOUNT_FILE", archivio().toUtf8());
        server = std::make_unique<ServerFinto>();
    }
    void TearDown() override { qunsetenv("PV_ACCOUNT_FILE"); }

    QString archivio() const { return cartella.filePath(QStringLiteral("account.json")); }
    bool archivioEsiste() const { return QFile::exists(archivio()); }

    static Tempi tempiBrevi() {
        Tempi t;
        t.inattivita = Tempi::ms(3000);
        t.attesa = Tempi::ms(3000);
        t.attesaPresente = Tempi::ms(1000);
        t.attesaAcquisti = Tempi::ms(2000);
        t.attesaAcquisto = Tempi::ms(2500);
        t.ritardo = Tempi::ms(300);
        t.subito = Tempi::ms(10);
        t.riprova = Tempi::ms(400);
        t.battito = Tempi::ms(60'000);
        return t;
    }

    Account::Opzioni opzioni() {
        Account::Opzioni o;
        o.attivo = true;
        o.server = server->base();
        o.tempi = tempiBrevi();
        o.applicazioneAttiva = [this] { return attiva; };
        return o;
    }

    std::unique_ptr<Account> nuovoAccount() { return std::make_unique<Account>(opzioni()); }
    std::unique_ptr<Account> nuovoAccount(Account::Opzioni o) { return std::make_unique<Account>(std::move(o)); }

    /// Signs in with e-mail and password and waits until it is done.
    void entra(Account& a, const QString& email, const QString& password) {
        Esiti e;
        a.entra(email, password, e.fatto());
        ASSERT_TRUE(e.aspettaFine());
        ASSERT_FALSE(e.errore) << e.errore->messaggio.toStdString();
    }

    /// An account with a profile on the server and a player signed in on a fresh Account.
    std::unique_ptr<Account> dentroConProfilo(const Profilo& profilo, std::int64_t rev) {
        auto& c = server->creaConto(QStringLiteral("Lia"), QStringLiteral("lia@prova.it"), QStringLiteral("segreta"));
        c.profilo = inJson(profilo);
        c.rev = rev;
        auto a = nuovoAccount();
        entra(*a, QStringLiteral("lia@prova.it"), QStringLiteral("segreta"));
        return a;
    }

    QTemporaryDir cartella;
    std::unique_ptr<ServerFinto> server;
    bool attiva = true;
};
