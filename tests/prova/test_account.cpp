// The account scenario against the fake game server on the loopback: its lines with and
// without a promotion code, and a failing run that never ends with success. The pauses
// are the real ones: the upload must land within the 1.5 s the scenario gives it.
#include "Banco.h"

#include "ScenarioAccount.h"

namespace {

class ScenarioAccountProva : public Banco {};

TEST_F(ScenarioAccountProva, senzaPromo) {
    prova(QStringLiteral("account"), {}, 1);
    ASSERT_TRUE(aspetta([&] { return uscita.has_value(); }, 20000));
    EXPECT_EQ(*uscita, 0);
    const std::vector<std::string> attese{
        "ACCOUNT in attesa del codice=true stato=fuori\n",
        "ACCOUNT codice sbagliato -> codice_errato\n",
        "ACCOUNT registrato stato=dentro\n",
        "ACCOUNT salvato daSalvare=false rev=2\n",
        "ACCOUNT uscito stato=fuori\n",
        "ACCOUNT password errata -> credenziali\n",
        "ACCOUNT rientrato monete=1077 stato=dentro\n",
        "ACCOUNT eliminato stato=fuori\n",
    };
    EXPECT_EQ(righe, attese);
    // A throwaway address new with every start second, in a domain that receives no mail.
    EXPECT_FALSE(server->conto(QStringLiteral("collaudo1780000000@example.com")));
    EXPECT_EQ(server->quante(QStringLiteral("v1/promo")), 0);
    EXPECT_GE(server->quante(QStringLiteral("v1/salva")), 1);
    // Every request carried the test header.
    for (const auto& r : server->richieste()) EXPECT_EQ(r.intestazione("X-Collaudo"), QByteArray(segreto)) << r.percorso.toStdString();
}

TEST_F(ScenarioAccountProva, conPromo) {
    server->aggiungiPromo(QStringLiteral("BENVENUTO"), 500, 5);
    prova(QStringLiteral("account"), {{"PV_PROMO", "BENVENUTO"}}, 1);
    ASSERT_TRUE(aspetta([&] { return uscita.has_value(); }, 20000));
    EXPECT_EQ(*uscita, 0);
    ASSERT_EQ(righe.size(), 10u);
    EXPECT_EQ(righe[4], "ACCOUNT promo +500 monete +5 diamanti -> profilo +500 +5\n");
    EXPECT_EQ(righe[5].rfind("ACCOUNT promo due volte -> ", 0), 0u) << righe[5];
    EXPECT_EQ(righe[8], "ACCOUNT rientrato monete=1577 stato=dentro\n");
    EXPECT_EQ(righe[9], "ACCOUNT eliminato stato=fuori\n");
}

TEST_F(ScenarioAccountProva, erroreFermaLaCorsa) {
    // The server fails the registration: one ERRORE line, nothing after it, status 1.
    server->interviene(QStringLiteral("v1/registra"),
                       {.stato = 409, .corpo = QByteArray(R"({"errore":"email","messaggio":"Questa email è già in uso."})")});
    prova(QStringLiteral("account"), {}, 1);
    ASSERT_TRUE(aspetta([&] { return uscita.has_value(); }, 20000));
    EXPECT_EQ(*uscita, 1);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0], "ACCOUNT ERRORE Questa email è già in uso. (email)\n");
    pausa(100);
    EXPECT_EQ(server->quante(QStringLiteral("v1/conferma")), 0);
}

TEST_F(ScenarioAccountProva, rifiutoMancatoNonPassa) {
    // A server that lets the same promotion code through twice: the line is missing, the
    // run goes on to the end, and its status says it failed.
    server->aggiungiPromo(QStringLiteral("BENVENUTO"), 500, 5);
    const QByteArray regalo(R"({"monete":500,"diamanti":5})");
    server->interviene(QStringLiteral("v1/promo"), {.stato = 200, .corpo = regalo});
    server->interviene(QStringLiteral("v1/promo"), {.stato = 200, .corpo = regalo});
    prova(QStringLiteral("account"), {{"PV_PROMO", "BENVENUTO"}}, 1);
    ASSERT_TRUE(aspetta([&] { return uscita.has_value(); }, 20000));
    EXPECT_EQ(*uscita, 1);
    EXPECT_EQ(righe.size(), 9u);
    for (const auto& r : righe) EXPECT_EQ(r.find("promo due volte"), std::string::npos) << r;
    EXPECT_EQ(righe.back(), "ACCOUNT eliminato stato=fuori\n");
}

TEST(CodiceSbagliato, maiQuelloDelServer) {
    EXPECT_EQ(Prova::ScenarioAccount::codiceSbagliato(std::nullopt), "000000");
    EXPECT_EQ(Prova::ScenarioAccount::codiceSbagliato(QStringLiteral("123456")), "000000");
    EXPECT_EQ(Prova::ScenarioAccount::codiceSbagliato(QStringLiteral("000000")), "111111");
    EXPECT_EQ(Prova::ScenarioAccount::indirizzo(1780000000), "collaudo1780000000@example.com");
}

}  // namespace
