// Registration with its e-mailed code, sign-in with a password or with Google.
#include "Banco.h"

#include <QSignalSpy>

using nlohmann::json;

namespace {
// Adds to the shared bench a record of the profiles that an account hands on, and a way to compare
// request bodies by their keys.
class Accesso : public Banco {
protected:
    // The callback writes into this fixture, so the account must not outlive the test that asked
    // for it.
    std::unique_ptr<Account> conProfili() {
        auto a = nuovoAccount();
        a->alProfilo = [this](const Profilo& p) { ricevuti.push_back(p); };
        return a;
    }
    /// Keys of a request body.
    static std::set<std::string> chiavi(const ServerFinto::Richiesta& r) {
        std::set<std::string> k;
        for (const auto& [c, v] : r.oggetto.items()) k.insert(c);
        return k;
    }
    // Filled only by accounts made with conProfili(); those from nuovoAccount() leave it empty.
    std::vector<Profilo> ricevuti;
};
}  // namespace

// Follows one registration from start to end: request, wrong code, resend, right code. The pending
// address has to survive the first three steps and vanish with the last, when the account gets its
// token, player and profile.
TEST_F(Accesso, RegistrazioneConfermataDalCodice) {
    const Profilo profilo = profiloCon(100, "Ugo");
    auto a = conProfili();
    Esiti r;
    a->registra("Ugo", "Ugo@Prova.it", "pw-1", profilo, r.fatto());
    ASSERT_TRUE(r.aspettaFine());
    ASSERT_FALSE(r.errore);
    const auto inviata = server->richiesteA("v1/registra").at(0);
    EXPECT_EQ(chiavi(inviata), (std::set<std::string>{"nome", "email", "password", "dispositivo", "profilo"}));
    // The address travels as typed, capitals included. The server puts it in lower case and
    // returns it, and that form is the one kept below.
    EXPECT_EQ(inviata.oggetto["email"], "Ugo@Prova.it");
    EXPECT_EQ(inviata.oggetto["profilo"], inJson(profilo));
    EXPECT_EQ(QString::fromStdString(inviata.oggetto["dispositivo"].get<std::string>()), Account::dispositivo());
    EXPECT_FALSE(Account::dispositivo().isEmpty());
    EXPECT_FALSE(inviata.ha("Authorization"));
    EXPECT_EQ(a->attesaCodice(), "ugo@prova.it") << "the address as the server writes it";
    EXPECT_EQ(a->minutiCodice(), 15);
    EXPECT_FALSE(a->codiceCollaudo());
    EXPECT_EQ(a->stato(), Account::Stato::fuori) << "registration alone does not sign in";

    Esiti sbagliato;
    // Cannot match by chance, because the server's codes start at 100001.
    a->conferma("000000", sbagliato.fatto());
    ASSERT_TRUE(sbagliato.aspettaFine());
    ASSERT_TRUE(sbagliato.errore);
    EXPECT_EQ(sbagliato.errore->codice, "codice_errato");
    EXPECT_EQ(sbagliato.errore->messaggio, "Il codice non è giusto.");
    EXPECT_EQ(a->attesaCodice(), "ugo@prova.it");

    // Noted before the resend, so that the check below can tell a new code from the old one sent
    // again.
    const QString primo = server->codiceDi("ugo@prova.it");
    Esiti reinvio;
    a->reinviaCodice(reinvio.fatto());
    ASSERT_TRUE(reinvio.aspettaFine());
    EXPECT_FALSE(reinvio.errore);
    // The resend names only the address; password and profile are not sent a second time.
    EXPECT_EQ(server->richiesteA("v1/reinvia").at(0).oggetto, json({{"email", "ugo@prova.it"}}));
    EXPECT_NE(server->codiceDi("ugo@prova.it"), primo);
    EXPECT_EQ(a->attesaCodice(), "ugo@prova.it");

    Esiti giusto;
    a->conferma(server->codiceDi("ugo@prova.it"), giusto.fatto());
    ASSERT_TRUE(giusto.aspettaFine());
    ASSERT_FALSE(giusto.errore);
    // The expected code is copied from the request itself, so this pins down the address and the
    // absence of other keys. That the code was right is already shown by the successful
    // confirmation.
    EXPECT_EQ(server->richiesteA("v1/conferma").back().oggetto,
              json({{"email", "ugo@prova.it"}, {"codice", server->richiesteA("v1/conferma").back().oggetto["codice"]}}));
    EXPECT_EQ(a->stato(), Account::Stato::dentro);
    EXPECT_FALSE(a->attesaCodice());
    ASSERT_TRUE(a->giocatore());
    EXPECT_EQ(a->giocatore()->email, "ugo@prova.it");
    EXPECT_TRUE(a->gettone());
    // The server sets revision 1 when a registration brings a profile; without one it would be 0.
    EXPECT_EQ(a->rev(), 1);
    EXPECT_TRUE(a->ultimoSalvataggio());
    // The profile comes back in the confirmation reply, so it is handed on exactly once even
    // though this device had sent it.
    ASSERT_EQ(ricevuti.size(), 1u);
    EXPECT_EQ(ricevuti[0], profilo);
    EXPECT_TRUE(archivioEsiste());
    // The heartbeat is a request of its own that may arrive after the sign-in callback, hence the
    // wait instead of a direct check.
    EXPECT_TRUE(aspetta([&] { return server->quante("v1/presente") == 1; })) << "one heartbeat at once";
}

// Uses scripted replies to show what the client falls back on when a field is missing or has the
// wrong type, and that each reply replaces what the one before had left.
TEST_F(Accesso, RisposteDelCodiceConChiaviMancanti) {
    auto a = nuovoAccount();
    // The reply names a different address from the typed one, which shows that the server's wins
    // when both exist.
    server->interviene("v1/registra", {.stato = 200, .corpo = R"({"email":"altro@prova.it","minuti":30,"codice":"111222"})"});
    Esiti r;
    a->registra("Ugo", "ugo@prova.it", "pw", Profilo(), r.fatto());
    ASSERT_TRUE(r.aspettaFine());
    EXPECT_EQ(a->attesaCodice(), "altro@prova.it");
    EXPECT_EQ(a->minutiCodice(), 30);
    EXPECT_EQ(a->codiceCollaudo(), "111222");

    // "minuti" is text here, so it counts as missing and the default of 15 applies, not the 30
    // from the first registration. The test code 111222 has to go as well.
    server->interviene("v1/registra", {.stato = 200, .corpo = R"({"minuti":"dieci"})"});
    Esiti r2;
    a->registra("Ugo", "ugo@prova.it", "pw", Profilo(), r2.fatto());
    ASSERT_TRUE(r2.aspettaFine());
    EXPECT_EQ(a->attesaCodice(), "ugo@prova.it") << "the typed address without one in the reply";
    EXPECT_EQ(a->minutiCodice(), 15);
    EXPECT_FALSE(a->codiceCollaudo());

    server->interviene("v1/reinvia", {.stato = 200, .corpo = R"({"codice":"333444"})"});
    Esiti r3;
    a->reinviaCodice(r3.fatto());
    ASSERT_TRUE(r3.aspettaFine());
    EXPECT_EQ(a->codiceCollaudo(), "333444");
    // A successful resend without a code clears 333444, so the screen cannot go on showing a code
    // that is no longer the current one.
    server->interviene("v1/reinvia", {.stato = 200, .corpo = "{}"});
    Esiti r4;
    a->reinviaCodice(r4.fatto());
    ASSERT_TRUE(r4.aspettaFine());
    EXPECT_FALSE(a->codiceCollaudo());

    // A resend that fails keeps the step; giving it up clears it without a request.
    server->interviene("v1/reinvia", {.stato = 503, .corpo = "{}"});
    Esiti r5;
    a->reinviaCodice(r5.fatto());
    ASSERT_TRUE(r5.aspettaFine());
    EXPECT_EQ(r5.errore, ErroreAccount::rete());
    EXPECT_EQ(a->attesaCodice(), "ugo@prova.it");
    // Counted before giving up, so that equality afterwards proves that no request was made by
    // then.
    const auto prima = server->richieste().size();
    a->annullaCodice();
    EXPECT_FALSE(a->attesaCodice());
    EXPECT_EQ(server->richieste().size(), prima);
}

// Runs the same registration with a wrong and then the right secret. The server adds the code to
// its reply only when the secret sent matches its own, so the client has one to show only in the
// second round.
TEST_F(Accesso, CodiceDiCollaudoSoloConIlSegretoGiusto) {
    server->segretoCollaudo = "segreto-7";
    qputenv("PV_PROVA", "conto");
    for (const char* valore : {"sbagliato", "segreto-7"}) {
        // Set before the account is built, so that each round's account starts with its own value.
        qputenv("PV_COLLAUDO", valore);
        auto a = nuovoAccount();
        Esiti r;
        a->registra("Ugo", QString("ugo-%1@prova.it").arg(valore), "pw", Profilo(), r.fatto());
        ASSERT_TRUE(r.aspettaFine());
        if (std::string(valore) == "sbagliato") {
            EXPECT_FALSE(a->codiceCollaudo());
        } else {
            ASSERT_TRUE(a->codiceCollaudo());
            Esiti c;
            // Confirms with the code taken from the client rather than from the server, which
            // proves that the one shown really works.
            a->conferma(*a->codiceCollaudo(), c.fatto());
            ASSERT_TRUE(c.aspettaFine());
            EXPECT_FALSE(c.errore);
            EXPECT_EQ(a->stato(), Account::Stato::dentro);
            // Signing in ends the code step, and the shown code goes with it.
            EXPECT_FALSE(a->codiceCollaudo());
        }
    }
    // Environment variables belong to the whole process, so they are removed for the tests that
    // run after this one.
    qunsetenv("PV_PROVA");
    qunsetenv("PV_COLLAUDO");
}

// With no registration pending, both calls finish without an error before they return.
TEST_F(Accesso, SenzaCodiceAttesoNienteDaMandare) {
    auto a = nuovoAccount();
    Esiti c, r;
    a->conferma("123456", c.fatto());
    a->reinviaCodice(r.fatto());
    EXPECT_TRUE(c.finito && r.finito) << "at once";
    EXPECT_FALSE(c.errore);
    EXPECT_FALSE(r.errore);
    // A request sent by mistake would reach the server only through the event loop, so it gets 50
    // ms to show up before the record is checked.
    pausa(50);
    EXPECT_TRUE(server->richieste().empty());
}

TEST_F(Accesso, EntraConLaPassword) {
    // The account is set to revision 6 directly on the server, a value that the client can only
    // have learnt from the sign-in reply.
    server->creaConto("Lia", "lia@prova.it", "segreta").rev = 6;
    auto a = conProfili();
    Esiti no;
    a->entra("lia@prova.it", "sbagliata", no.fatto());
    ASSERT_TRUE(no.aspettaFine());
    ASSERT_TRUE(no.errore);
    EXPECT_EQ(*no.errore, (ErroreAccount{"credenziali", "Email o password sbagliate."}));
    EXPECT_EQ(a->stato(), Account::Stato::fuori);
    // A refused sign-in must not leave a file behind, or the next start would find an account that
    // was never opened.
    EXPECT_FALSE(archivioEsiste());

    entra(*a, "lia@prova.it", "segreta");
    const auto inviata = server->richiesteA("v1/entra").back();
    EXPECT_EQ(chiavi(inviata), (std::set<std::string>{"email", "password", "dispositivo"}));
    EXPECT_EQ(a->stato(), Account::Stato::dentro);
    EXPECT_EQ(a->rev(), 6);
    EXPECT_TRUE(ricevuti.empty()) << "an account without a profile hands none on";

    // A refusal later leaves the stored sign-in as it is.
    QFile f(archivio());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The whole file is kept and compared byte by byte after the refusal, so even a rewrite with
    // other contents would be noticed.
    const QByteArray salvato = f.readAll();
    f.close();
    Esiti ancora;
    a->entra("lia@prova.it", "sbagliata", ancora.fatto());
    ASSERT_TRUE(ancora.aspettaFine());
    EXPECT_TRUE(ancora.errore);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), salvato);
    EXPECT_EQ(a->stato(), Account::Stato::dentro);
}

// Runs eight replies with status 200 through each of the three ways to sign in, 24 rounds in all.
// None may count as a sign-in: no state change, no token, no file, no profile. A body that carries
// its own "errore" is reported with that; the others give the general request error.
TEST_F(Accesso, DuecentoSenzaGiocatoreOSenzaGettoneNonEUnAccesso) {
    struct Caso {
        QByteArray corpo;
        ErroreAccount errore;
    };
    const Caso casi[] = {
        // Without a token in hand nothing could ever be saved on the server.
        {R"({"gettone":123,"giocatore":{"id":3,"nome":"Lia","email":"lia@prova.it","creato":1}})", ErroreAccount::richiesta()},
        {R"({"gettone":null,"giocatore":{"id":3,"nome":"Lia","email":"lia@prova.it","creato":1}})", ErroreAccount::richiesta()},
        {R"({"giocatore":{"id":3,"nome":"Lia","email":"lia@prova.it","creato":1}})", ErroreAccount::richiesta()},
        {R"({"gettone":"t"})", ErroreAccount::richiesta()},
        {R"({"gettone":"t","giocatore":"Lia"})", ErroreAccount::richiesta()},
        {R"({"gettone":"t","giocatore":42})", ErroreAccount::richiesta()},
        {R"({"gettone":"t","giocatore":{"id":3,"nome":"Lia","email":"lia@prova.it"}})", ErroreAccount::richiesta()},
        {R"({"errore":"strano","messaggio":"Risposta strana."})", ErroreAccount{"strano", "Risposta strana."}},
    };
    for (const char* operazione : {"v1/conferma", "v1/entra", "v1/google"}) {
        for (const auto& caso : casi) {
            // Each round needs a new account, because one that already holds a token may accept a
            // reply without it.
            auto a = conProfili();
            if (std::string(operazione) == "v1/conferma") {
                Esiti r;
                // This goes to the real handler, which accepts the same address every time because
                // the account is never confirmed. Without a pending code, conferma() would finish
                // without sending anything.
                a->registra("Lia", "lia@prova.it", "pw", Profilo(), r.fatto());
                ASSERT_TRUE(r.aspettaFine());
            }
            if (std::string(operazione) == "v1/google") {
                // Brings the account to the name step first, so that the check at the end can show
                // that a bad reply does not lose it.
                server->interviene("v1/google", {.stato = 200, .corpo = R"({"serveNome":true,"email":"lia@prova.it"})"});
                Esiti g;
                a->google("a.b.c", std::nullopt, std::nullopt, g.fatto());
                ASSERT_TRUE(g.aspettaFine());
            }
            // Queued only after the preparation above has finished. For Google both requests use
            // the same path, and the replies are taken in order.
            server->interviene(operazione, {.stato = 200, .corpo = caso.corpo});
            Esiti e;
            if (std::string(operazione) == "v1/conferma") a->conferma("123456", e.fatto());
            else if (std::string(operazione) == "v1/entra") a->entra("lia@prova.it", "pw", e.fatto());
            else a->google("a.b.c", QString("Lia"), Profilo(), e.fatto());
            ASSERT_TRUE(e.aspettaFine());
            ASSERT_TRUE(e.errore) << operazione << " " << caso.corpo.toStdString();
            EXPECT_EQ(*e.errore, caso.errore) << operazione << " " << caso.corpo.toStdString();
            EXPECT_EQ(a->stato(), Account::Stato::fuori);
            EXPECT_FALSE(a->gettone());
            EXPECT_FALSE(archivioEsiste());
            EXPECT_TRUE(ricevuti.empty());
            if (std::string(operazione) == "v1/conferma") {
                EXPECT_EQ(a->attesaCodice(), "lia@prova.it") << "the code step stays";
            }
            if (std::string(operazione) == "v1/google") {
                EXPECT_TRUE(a->attesaGoogle()) << "the name step stays";
            }
        }
    }
}

// A number of the right type but out of range spoils the whole reply. It is reported as a network
// error, unlike a missing field, which gives the request error.
TEST_F(Accesso, InteriAssurdiGuastanoLaRisposta) {
    const std::string g = R"("giocatore":{"id":3,"nome":"Lia","email":"lia@prova.it","creato":1})";
    // The cases are a negative revision, one just past the limit of 10^12, one too large for a
    // signed 64-bit integer, a negative id, and a creation time at the very top of the signed
    // 64-bit range.
    const std::string corpi[] = {
        "{\"gettone\":\"t\",\"rev\":-1," + g + "}",
        "{\"gettone\":\"t\",\"rev\":1000000000001," + g + "}",
        "{\"gettone\":\"t\",\"rev\":18446744073709551615," + g + "}",
        R"({"gettone":"t","giocatore":{"id":-5,"nome":"Lia","email":"lia@prova.it","creato":1}})",
        R"({"gettone":"t","giocatore":{"id":3,"nome":"Lia","email":"lia@prova.it","creato":9223372036854775807}})",
    };
    for (const auto& corpo : corpi) {
        auto a = conProfili();
        server->interviene("v1/entra", {.stato = 200, .corpo = QByteArray::fromStdString(corpo)});
        Esiti e;
        a->entra("lia@prova.it", "pw", e.fatto());
        ASSERT_TRUE(e.aspettaFine());
        EXPECT_EQ(e.errore, ErroreAccount::rete()) << corpo;
        EXPECT_EQ(a->stato(), Account::Stato::fuori) << corpo;
        EXPECT_FALSE(a->gettone());
    }
    // Up to 10^12 is still a number the server may send.
    auto a = nuovoAccount();
    // Exactly 10^12 is accepted while 10^12 + 1 was refused above, which fixes the limit as
    // inclusive.
    server->interviene("v1/entra", {.stato = 200, .corpo = QByteArray::fromStdString("{\"gettone\":\"t\",\"rev\":1000000000000," + g + "}")});
    Esiti e;
    a->entra("lia@prova.it", "pw", e.fatto());
    ASSERT_TRUE(e.aspettaFine());
    EXPECT_FALSE(e.errore);
    EXPECT_EQ(a->rev(), 1'000'000'000'000);

    // A negative number of minutes is refused and the code step does not open. Text in the same
    // field, as in RisposteDelCodiceConChiaviMancanti, merely falls back to 15.
    server->interviene("v1/registra", {.stato = 200, .corpo = R"({"minuti":-3})"});
    Esiti r;
    auto b = nuovoAccount();
    b->registra("Ugo", "ugo@prova.it", "pw", Profilo(), r.fatto());
    ASSERT_TRUE(r.aspettaFine());
    EXPECT_EQ(r.errore, ErroreAccount::rete());
    EXPECT_FALSE(b->attesaCodice());
}

// An account already signed in may get a reply without token or revision and keeps those it has,
// while the player's data is still updated. For a new account the same reply would be an error.
TEST_F(Accesso, RispostaSenzaGettoneORevTieneQuelliDiPrima) {
    server->creaConto("Lia", "lia@prova.it", "segreta").rev = 8;
    auto a = nuovoAccount();
    entra(*a, "lia@prova.it", "segreta");
    const auto gettone = a->gettone();
    // Used up by the next sign-in, so the entra() below gets this body instead of the server's own
    // reply, which would carry a new token.
    server->interviene("v1/entra", {.stato = 200,
                                    .corpo = R"({"giocatore":{"id":1,"nome":"Lia Nuova","email":"lia@prova.it","creato":1,"google":true}})"});
    entra(*a, "lia@prova.it", "segreta");
    EXPECT_EQ(a->gettone(), gettone);
    EXPECT_EQ(a->rev(), 8);
    EXPECT_EQ(a->giocatore()->nome, "Lia Nuova");
    EXPECT_EQ(a->giocatore()->google, true);
    // The heartbeat was started once: a second sign-in neither starts another timer nor sends one.
    pausa(50);
    EXPECT_EQ(server->quante("v1/presente"), 1);
}

// Covers a first sign-in with Google: fetch the id, send the credential, learn that a name is
// needed, then send the same credential with name and profile.
TEST_F(Accesso, GoogleConIlPassoDelNome) {
    auto a = conProfili();
    bool fatto = false;
    a->chiediGoogle([&] { fatto = true; });
    // The first question goes to the server, so the callback comes later. The second is answered
    // from the stored id, and its callback has run by the time the call returns.
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    EXPECT_EQ(a->idGoogle(), "id-google-prova");
    EXPECT_FALSE(server->richiesteA("v1/stato").at(0).ha("Authorization"));
    fatto = false;
    a->chiediGoogle([&] { fatto = true; });
    EXPECT_TRUE(fatto);
    EXPECT_EQ(server->quante("v1/stato"), 1) << "asked once in a run";

    const QString credenziale = ServerFinto::credenzialeGoogle("neo@prova.it");
    Esiti primo;
    a->google(credenziale, std::nullopt, std::nullopt, primo.fatto());
    ASSERT_TRUE(primo.aspettaFine());
    ASSERT_FALSE(primo.errore);
    // The credential is kept together with the address from the reply, because the second request
    // has to send it again.
    EXPECT_EQ(a->attesaGoogle(), (Account::AttesaGoogle{credenziale, "neo@prova.it"}));
    EXPECT_EQ(a->stato(), Account::Stato::fuori);

    const Profilo profilo = profiloCon(40, "Neo");
    Esiti nome;
    // Takes the credential from the pending step, as the name screen would, rather than from the
    // local variable.
    a->google(a->attesaGoogle()->credenziale, QString("Neo"), profilo, nome.fatto());
    ASSERT_TRUE(nome.aspettaFine());
    ASSERT_FALSE(nome.errore);
    EXPECT_FALSE(a->attesaGoogle());
    EXPECT_EQ(a->stato(), Account::Stato::dentro);
    EXPECT_EQ(a->giocatore()->nome, "Neo");
    EXPECT_EQ(a->giocatore()->google, true);
    // The account was created through Google and has no password, and the reply says so. Deleting
    // it later therefore needs a credential.
    EXPECT_EQ(a->giocatore()->senzaPassword, true);
    ASSERT_EQ(ricevuti.size(), 1u);
    // The server stored the profile sent with the name and returned it, so it reaches the callback
    // like any other.
    EXPECT_EQ(ricevuti[0], profilo);
}

// Checks which optional fields go into the request. The third case is the telling one: a profile
// without a name is left out, so it travels only with the request that can create the account.
TEST_F(Accesso, CorpoDiGoogleSecondoNomeEProfilo) {
    struct Caso {
        std::optional<QString> nome;
        std::optional<Profilo> profilo;
        std::set<std::string> chiavi;
    };
    const Caso casi[] = {
        {std::nullopt, std::nullopt, {"credenziale", "dispositivo"}},
        {QString("Neo"), std::nullopt, {"credenziale", "dispositivo", "nome"}},
        {std::nullopt, profiloCon(1), {"credenziale", "dispositivo"}},
        {QString("Neo"), profiloCon(1), {"credenziale", "dispositivo", "nome", "profilo"}},
    };
    auto a = nuovoAccount();
    for (const auto& caso : casi) {
        // Asks for the name each time, so the same account stays signed out and can be used for
        // all four cases.
        server->interviene("v1/google", {.stato = 200, .corpo = R"({"serveNome":true})"});
        Esiti e;
        a->google("x.y.z", caso.nome, caso.profilo, e.fatto());
        ASSERT_TRUE(e.aspettaFine());
        EXPECT_EQ(chiavi(server->richiesteA("v1/google").back()), caso.chiavi);
    }
    // Without an address in the reply the pending step still opens, with an empty one.
    EXPECT_EQ(a->attesaGoogle(), (Account::AttesaGoogle{"x.y.z", ""})) << "no address in the reply";
    a->annullaGoogle();
    EXPECT_FALSE(a->attesaGoogle());

    // "serveNome" that is false or not a boolean signs in at once.
    for (const char* valore : {"false", "\"si\""}) {
        auto b = nuovoAccount();
        server->interviene("v1/google",
                           {.stato = 200,
                            .corpo = QByteArray(R"({"serveNome":)") + valore +
                                     R"(,"gettone":"t","giocatore":{"id":1,"nome":"N","email":"n@p.it","creato":1}})"});
        Esiti e;
        b->google("x.y.z", std::nullopt, std::nullopt, e.fatto());
        ASSERT_TRUE(e.aspettaFine());
        EXPECT_EQ(b->stato(), Account::Stato::dentro) << valore;
        EXPECT_FALSE(b->attesaGoogle());
    }
}

// The id is stored only after a usable reply, so a failure leads to another question next time
// instead of a lasting empty value.
TEST_F(Accesso, IdGoogleSoloQuandoServeESenzaErrori) {
    auto o = opzioni();
    o.attivo = false;
    auto spento = nuovoAccount(o);
    bool fatto = false;
    // With the account feature off, the callback runs before the call returns, and the count at
    // the end shows that no request was made.
    spento->chiediGoogle([&] { fatto = true; });
    EXPECT_TRUE(fatto);

    auto a = nuovoAccount();
    server->interviene("v1/stato", {.stato = 503, .corpo = "{}"});
    fatto = false;
    a->chiediGoogle([&] { fatto = true; });
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    EXPECT_TRUE(a->idGoogle().isEmpty());
    // A status of 200 is not enough: the number 7 is not a usable id, so the field stays empty and
    // the next call asks again.
    server->interviene("v1/stato", {.stato = 200, .corpo = R"({"google":7})"});
    fatto = false;
    a->chiediGoogle([&] { fatto = true; });
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    EXPECT_TRUE(a->idGoogle().isEmpty());
    fatto = false;
    a->chiediGoogle([&] { fatto = true; });
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    EXPECT_EQ(a->idGoogle(), "id-google-prova");
    // Three requests: the 503, the number, and the good one. The switched-off account added none.
    EXPECT_EQ(server->quante("v1/stato"), 3);
}

// Reads the fields by property name, as the screens do, rather than through the C++ getters.
// Fields without a value must come out as null or as an invalid date, so that a screen can test
// for them.
TEST_F(Accesso, CampiPubblicatiPerLeSchermate) {
    server->creaConto("Lia", "lia@prova.it", "segreta");
    auto a = nuovoAccount();
    EXPECT_TRUE(a->property("giocatore").isNull());
    EXPECT_TRUE(a->property("attesaCodice").isNull());
    EXPECT_TRUE(a->property("attesaGoogle").isNull());
    EXPECT_FALSE(a->property("ultimoSalvataggio").toDateTime().isValid());
    EXPECT_TRUE(a->property("attivo").toBool());
    // The spies are attached before the sign-in, so that every signal it causes is counted.
    QSignalSpy stato(a.get(), &Account::statoChanged);
    QSignalSpy giocatore(a.get(), &Account::giocatoreChanged);
    QSignalSpy daSalvare(a.get(), &Account::daSalvareChanged);
    entra(*a, "lia@prova.it", "segreta");
    // One sign-in changes several fields, yet each signal must come once, so that screens do not
    // refresh repeatedly for a single step.
    EXPECT_EQ(stato.count(), 1);
    EXPECT_EQ(giocatore.count(), 1);
    EXPECT_EQ(daSalvare.count(), 0) << "unchanged values are not announced";
    EXPECT_EQ(a->property("stato").value<Account::Stato>(), Account::Stato::dentro);
    const auto scheda = a->property("giocatore").value<SchedaAccount>();
    EXPECT_EQ(scheda.nome, "Lia");
    EXPECT_EQ(a->property("giocatore").value<SchedaAccount>().id, a->giocatore()->id);
    EXPECT_TRUE(a->property("ultimoSalvataggio").toDateTime().isValid());
}
