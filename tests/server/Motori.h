#pragma once
// A test run on each engine: a fresh store and the server started on it with --collaudo.
#include "Banco.h"

#include <cstdlib>

namespace prova {

class SuOgniMotore : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        argomenti = argomentiArchivio(GetParam(), dati.percorso);
        if (argomenti.empty()) {
            std::string perche;
            Postgres::avviato(&perche);
            GTEST_SKIP() << perche;
        }
        avvia();
    }
    void avvia() {
        server = std::make_unique<ServerVivo>(argomenti);
        ASSERT_GT(server->porta, 0);
        cliente = std::make_unique<Cliente>(server->porta);
    }
    /// An admin command on the same store.
    std::pair<int, std::string> amministra(std::vector<std::string> comando) {
        std::vector<std::string> a = argomenti;
        a.insert(a.end(), comando.begin(), comando.end());
        return esegui(a);
    }

    Cartella dati;
    std::vector<std::string> argomenti;
    std::unique_ptr<ServerVivo> server;
    std::unique_ptr<Cliente> cliente;
};

/// On each engine, with card payments on a fake provider: the server's secrets are in its
/// environment only while it starts.
class ConPagamenti : public SuOgniMotore {
protected:
    void SetUp() override {
        argomenti = argomentiArchivio(GetParam(), dati.percorso);
        if (argomenti.empty()) {
            std::string perche;
            Postgres::avviato(&perche);
            GTEST_SKIP() << perche;
        }
        argomenti.insert(argomenti.end(), {"--pagamenti-api", fornitore.api()});
        setenv("BRONTAVIA_STRIPE_CHIAVE", FornitoreFinto::chiave, 1);
        setenv("BRONTAVIA_STRIPE_WEBHOOK", FornitoreFinto::segreto, 1);
        avvia();
        unsetenv("BRONTAVIA_STRIPE_CHIAVE");
        unsetenv("BRONTAVIA_STRIPE_WEBHOOK");
    }

    FornitoreFinto fornitore;
};

}  // namespace prova
