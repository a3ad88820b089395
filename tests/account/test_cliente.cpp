// The request routine shared by every call: headers, statuses and bodies, the one
// repetition of a lost connection, deadlines, the server address and the diagnostic lines.
#include "Banco.h"
#include "ClienteServer.h"

#include <QTcpServer>

using namespace std::chrono_literals;
using nlohmann::json;

namespace {
// Drives ClienteServer against the fake server of the Banco fixture and looks at both ends of an
// exchange: the Esito handed to the callback and the requests the server recorded. Tests script
// the server with interviene before they call; replies queued for one path are used in order, so a
// dropped connection followed by a 200 shows whether a second attempt was made. chiama turns the
// asynchronous call into a blocking one by waiting until the callback has run. Environment
// variables belong to the whole process, so tests that set them also unset them at their end.
class Cliente : public Banco {
protected:
    /// Sends one request and waits for its outcome.
    Esito<Risposta> chiama(ClienteServer& c, const QByteArray& metodo, const QString& percorso,
                           std::optional<QByteArray> corpo = QByteArray("{}"),
                           std::optional<QString> gettone = std::nullopt, std::chrono::milliseconds attesa = 3000ms) {
        // Empty until the callback runs, which lets the wait tell "no outcome yet" from an outcome
        // that is an error.
        std::optional<Esito<Risposta>> esito;
        c.chiama(metodo, percorso, std::move(corpo), std::move(gettone), attesa,
                 [&](const Esito<Risposta>& e) { esito = e; });
        // The limit is longer than the default deadline of 3000 ms, so a request that times out
        // still reports by itself. With a deadline of 60 s it is the other way round: only an
        // early end gets here in time.
        EXPECT_TRUE(aspetta([&] { return esito.has_value(); }, 8000));
        // If the wait ran out, the stand-by error has a message other than that of
        // ErroreAccount::rete(), so a test expecting the network error fails too instead of
        // passing by accident.
        return esito.value_or(Esito<Risposta>(ErroreAccount{"mai", "mai"}));
    }
};
}  // namespace

TEST_F(Cliente, IntestazioniComuniEGettoneSoloSeDato) {
    ClienteServer c(server->base(), 3000ms);
    // nullopt means no body at all; "{}" in the next call is a body.
    chiama(c, "GET", "v1/stato", std::nullopt);
    chiama(c, "POST", "v1/presente", QByteArray("{}"), QStringLiteral("tok-1"));
    // ASSERT, not EXPECT: with a request missing, the indexing below would run past the end.
    ASSERT_EQ(server->richieste().size(), 2u);
    const auto& get = server->richieste()[0];
    EXPECT_EQ(get.metodo, "GET");
    // The content type goes out even with a GET that carries nothing.
    EXPECT_EQ(get.intestazione("Content-Type"), "application/json");
    EXPECT_TRUE(get.corpo.isEmpty());
    EXPECT_FALSE(get.ha("Authorization"));
    EXPECT_FALSE(get.ha("X-Collaudo"));
    const auto& post = server->richieste()[1];
    EXPECT_EQ(post.metodo, "POST");
    EXPECT_EQ(post.intestazione("Content-Type"), "application/json");
    // Callers pass the bare token; the client puts the "Bearer " prefix in front.
    EXPECT_EQ(post.intestazione("Authorization"), "Bearer tok-1");
    EXPECT_EQ(post.corpo, "{}");
}

TEST_F(Cliente, IntestazioneDiCollaudoSoloConProvaECollaudo) {
    struct Caso {
        bool prova, collaudo, attesa;
    };
    // The four combinations of the two variables: the header needs both. PV_COLLAUDO supplies its
    // value, and either variable alone sends nothing.
    for (const Caso caso : {Caso{true, true, true}, Caso{true, false, false}, Caso{false, true, false}, Caso{false, false, false}}) {
        if (caso.prova) qputenv("PV_PROVA", "conto"); else qunsetenv("PV_PROVA");
        if (caso.collaudo) qputenv("PV_COLLAUDO", "segreto-7"); else qunsetenv("PV_COLLAUDO");
        server->dimenticaRichieste();
        // Built inside the loop, after the variables are in place, so the result holds whether the
        // client reads them on construction or for each request.
        ClienteServer c(server->base(), 3000ms);
        chiama(c, "GET", "v1/stato", std::nullopt);
        ASSERT_EQ(server->richieste().size(), 1u);
        EXPECT_EQ(server->richieste()[0].ha("X-Collaudo"), caso.attesa) << caso.prova << caso.collaudo;
        if (caso.attesa) {
            EXPECT_EQ(server->richieste()[0].intestazione("X-Collaudo"), "segreto-7");
        }
    }
    // Keeps the tests that follow independent of which row happens to be last in the table.
    qunsetenv("PV_PROVA");
    qunsetenv("PV_COLLAUDO");
}

TEST_F(Cliente, StatiECorpiDellaRisposta) {
    struct Caso {
        int stato;
        QByteArray corpo;
        bool rete;  // fails with the network error instead of returning the reply
    };
    // Two hundred nested arrays are valid JSON, yet the row that uses them expects the network
    // error: the client limits how deep a reply may nest.
    const std::string profondo = std::string(200, '[') + std::string(200, ']');
    // Up to 499, a status with a JSON object as its body is handed back as a reply, so the caller
    // can read the server's own error from a 401 or 404. From 500 up even a well-formed error
    // object becomes the network error. JSON that is not an object, such as [] or 42, counts as
    // unreadable whatever the status: 401 with "{}" is a reply, 401 without a body is not.
    const Caso casi[] = {
        {200, R"({"a":1})", false},
        {404, R"({"errore":"nessuno","messaggio":"Non c'è."})", false},
        {401, "{}", false},
        {499, "{}", false},
        {503, R"({"errore":"giu","messaggio":"Giù."})", true},
        {500, "{}", true},
        {200, "[]", true},
        {200, "testo", true},
        {200, "", true},
        {200, "42", true},
        {200, R"({"rotto":)", true},
        {401, "", true},
        {200, QByteArray(R"({"x":)") + QByteArray::fromStdString(profondo) + "}", true},
    };
    ClienteServer c(server->base(), 3000ms);
    for (const auto& caso : casi) {
        server->interviene("v1/io", {.stato = caso.stato, .corpo = caso.corpo});
        const auto e = chiama(c, "GET", "v1/io", std::nullopt);
        if (caso.rete) {
            ASSERT_FALSE(e.ok()) << caso.stato << " " << caso.corpo.toStdString();
            EXPECT_EQ(e.errore(), ErroreAccount::rete());
        } else {
            ASSERT_TRUE(e.ok()) << caso.stato << " " << caso.corpo.toStdString();
            EXPECT_EQ(e.valore().stato, caso.stato);
            // Compared as parsed JSON, so spacing and key order play no part.
            EXPECT_EQ(e.valore().oggetto, json::parse(caso.corpo.toStdString()));
        }
    }
}

TEST_F(Cliente, ErroreDellaRispostaChiavePerChiave) {
    struct Caso {
        json risposta;
        QString codice, messaggio;
    };
    // Each key falls back on its own. A missing or non-text errore becomes "richiesta", a missing
    // or non-text messaggio becomes the general sentence: with errore false and a good messaggio,
    // the code is replaced and the message kept.
    const Caso casi[] = {
        {{{"errore", "codice_errato"}, {"messaggio", "Il codice non è giusto."}}, "codice_errato", "Il codice non è giusto."},
        {json::object(), "richiesta", "Qualcosa non ha funzionato. Riprova."},
        {{{"errore", "x"}, {"messaggio", 12}}, "x", "Qualcosa non ha funzionato. Riprova."},
        {{{"errore", false}, {"messaggio", "Solo il messaggio."}}, "richiesta", "Solo il messaggio."},
    };
    for (const auto& caso : casi) {
        const auto e = Account::errore(caso.risposta);
        EXPECT_EQ(e.codice, caso.codice);
        EXPECT_EQ(e.messaggio, caso.messaggio);
    }
    EXPECT_EQ(ErroreAccount::rete().messaggio,
              "Non riesco a collegarmi. Controlla la connessione a internet e riprova.");
}

TEST_F(Cliente, ConnessionePersaRipetutaUnaVoltaSoloSeInnocua) {
    // After a dropped connection the client cannot know whether the server acted on the request,
    // so the path decides if it may be sent again. A request answered with chiudi is still
    // recorded, which is why quante counts attempts and not replies.
    ClienteServer c(server->base(), 3000ms);
    // Lost once, then answered: the second answer counts.
    for (const char* percorso : {"v1/salva", "v1/presente", "v1/esci"}) {
        // Clears the record so that the count below covers this round alone.
        server->dimenticaRichieste();
        server->interviene(percorso, {.chiudi = true});
        server->interviene(percorso, {.stato = 200, .corpo = R"({"rev":9})"});
        const auto e = chiama(c, "POST", percorso);
        ASSERT_TRUE(e.ok()) << percorso;
        // nlohmann reads a list of pairs that start with a string as an object, so this is
        // {"rev":9} and not a nested array.
        EXPECT_EQ(e.valore().oggetto, json({{"rev", 9}}));
        EXPECT_EQ(server->quante(percorso), 2) << percorso;
    }
    // Lost twice: the network error after exactly two attempts.
    server->dimenticaRichieste();
    server->interviene("v1/salva", {.chiudi = true});
    server->interviene("v1/salva", {.chiudi = true});
    // Waits behind the two drops as bait: a third attempt would take it and turn the result into a
    // success.
    server->interviene("v1/salva", {.stato = 200, .corpo = "{}"});
    EXPECT_EQ(chiama(c, "POST", "v1/salva").errore(), ErroreAccount::rete());
    EXPECT_EQ(server->quante("v1/salva"), 2);
    // A GET is repeated too, by the same rule: once.
    server->dimenticaRichieste();
    server->interviene("v1/acquisti", {.chiudi = true});
    server->interviene("v1/acquisti", {.stato = 200, .corpo = R"({"comprati":1})"});
    EXPECT_TRUE(chiama(c, "GET", "v1/acquisti", std::nullopt).ok());
    EXPECT_EQ(server->quante("v1/acquisti"), 2);
    server->dimenticaRichieste();
    // Four drops are queued and two are used: the number of attempts does not depend on how often
    // the connection fails.
    for (int i = 0; i < 4; ++i) server->interviene("v1/io", {.chiudi = true});
    server->interviene("v1/io", {.stato = 200, .corpo = "{}"});
    EXPECT_EQ(chiama(c, "GET", "v1/io", std::nullopt).errore(), ErroreAccount::rete());
    EXPECT_EQ(server->quante("v1/io"), 2);
    // Requests that must not happen twice report the failure after one attempt.
    for (const char* percorso : {"v1/promo", "v1/acquisto", "v1/registra", "v1/conferma", "v1/elimina"}) {
        server->dimenticaRichieste();
        server->interviene(percorso, {.chiudi = true});
        // A second attempt would find this 200 and succeed, so the error and the count of 1 both
        // show that none was made. Repeating a purchase or a promo code could make it take effect
        // twice when only the first reply was lost.
        server->interviene(percorso, {.stato = 200, .corpo = "{}"});
        EXPECT_EQ(chiama(c, "POST", percorso).errore(), ErroreAccount::rete()) << percorso;
        EXPECT_EQ(server->quante(percorso), 1) << percorso;
    }
}

TEST_F(Cliente, ScadenzaDellOperazioneEDellInattivita) {
    // Held back longer than either 200 ms limit used below, so the early end has to come from the
    // client.
    server->interviene("v1/io", {.ritardo = 1500});
    ClienteServer c(server->base(), 3000ms);
    QElapsedTimer t;
    t.start();
    // The deadline of this one call, 200 ms, is far shorter than the client's idle time-out of
    // 3000 ms and is the one that acts.
    EXPECT_EQ(chiama(c, "GET", "v1/io", std::nullopt, std::nullopt, 200ms).errore(), ErroreAccount::rete());
    // Below 1500 the error came before the delayed reply could. The 1200 ms above the limit are
    // slack for a slow machine.
    EXPECT_LT(t.elapsed(), 1400);

    server->interviene("v1/io", {.ritardo = 1500});
    ClienteServer lento(server->base(), 200ms);  // nothing arrives for longer than the idle time-out
    t.restart();
    // The roles are swapped: the deadline is 5000 ms away and the client's own 200 ms without data
    // end the call.
    EXPECT_EQ(chiama(lento, "GET", "v1/io", std::nullopt, std::nullopt, 5000ms).errore(), ErroreAccount::rete());
    EXPECT_LT(t.elapsed(), 1400);
}

TEST_F(Cliente, IndirizzoDelServer) {
    struct Caso {
        const char* testo;
        bool ammesso;
    };
    // Plain http is accepted for loopback hosts: addresses starting with 127, ::1, and localhost
    // in upper case too. The whole host has to match, so localhost.example.it and
    // 127.0.0.1.example.it are refused although they begin like loopback names. https may go
    // elsewhere but needs a host.
    const Caso casi[] = {
        {"https://gioco.example.it/", true},   {"https://gioco.example.it/api", true},
        {"http://127.0.0.1:8080/", true},      {"http://127.5.6.7/", true},
        {"http://[::1]:9000/", true},          {"http://localhost:1234/", true},
        {"http://LOCALHOST/", true},           {"http://gioco.example.it/", false},
        {"http://10.0.0.1/", false},           {"http://localhost.example.it/", false},
        {"http://127.0.0.1.example.it/", false}, {"ftp://127.0.0.1/", false},
        {"non un indirizzo", false},           {"", false},
        {"https://", false},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(ClienteServer::indirizzoAmmesso(QString::fromUtf8(caso.testo)).has_value(), caso.ammesso) << caso.testo;

    EXPECT_EQ(ClienteServer::indirizzo(QUrl("https://a.it"), "v1/io").toString(), "https://a.it/v1/io");
    EXPECT_EQ(ClienteServer::indirizzo(QUrl("https://a.it/api"), "v1/io").toString(), "https://a.it/api/v1/io");
    EXPECT_EQ(ClienteServer::indirizzo(QUrl("https://a.it/api/"), "v1/io").toString(), "https://a.it/api/v1/io");

    // Holds only while PV_SERVER is unset, so it has to come before the qputenv below.
    EXPECT_EQ(ClienteServer::indirizzoDallAmbiente(), ClienteServer::indirizzoPredefinito());
    EXPECT_EQ(ClienteServer::indirizzoPredefinito().scheme(), "https");
    qputenv("PV_SERVER", server->base().toString().toUtf8());
    EXPECT_EQ(ClienteServer::indirizzoDallAmbiente(), server->base());
    // A refused address sends nothing anywhere, says so once, and never stops the program.
    qputenv("PV_SERVER", "http://gioco.example.it/");
    testing::internal::CaptureStderr();
    const QUrl rifiutato = ClienteServer::indirizzoDallAmbiente();
    const std::string riga = testing::internal::GetCapturedStderr();
    qunsetenv("PV_SERVER");
    // A refused address comes back as an invalid QUrl, not as the default server, so a mistyped
    // setting does not quietly send requests to another place.
    EXPECT_FALSE(rifiutato.isValid());
    EXPECT_NE(riga.find("PV_SERVER"), std::string::npos);
    // The constructor takes the invalid address and the request then ends in the usual network
    // error, so callers need no separate path for it.
    ClienteServer c(rifiutato, 3000ms);
    EXPECT_EQ(chiama(c, "GET", "v1/io", std::nullopt).errore(), ErroreAccount::rete());
}

TEST_F(Cliente, ReindirizzamentiSoloSullaStessaOrigine) {
    ServerFinto altro;
    altro.creaConto("Eva", "eva@prova.it", "x");
    // A token the second server knows, so a request that got there would be a real one.
    const QString gettone = altro.gettonePer("eva@prova.it");
    ClienteServer c(server->base(), 3000ms);

    // Another origin (same host, another port): refused, the other server never sees the token.
    server->interviene("v1/io", {.stato = 302, .corpo = "{}", .posizione = altro.base().toString().toUtf8() + "v1/io"});
    EXPECT_EQ(chiama(c, "GET", "v1/io", std::nullopt, gettone).errore(), ErroreAccount::rete());
    // The error alone would not prove this: the client might have asked the other server first and
    // rejected its reply afterwards.
    EXPECT_EQ(altro.richieste().size(), 0u);

    // The same origin: followed.
    server->interviene("v1/io", {.stato = 302, .corpo = "{}", .posizione = server->base().toString().toUtf8() + "v1/stato"});
    const auto e = chiama(c, "GET", "v1/io", std::nullopt);
    ASSERT_TRUE(e.ok());
    // This body was not scripted here: it is the server's own answer for v1/stato, so it comes
    // from the target and not from the "{}" of the 302.
    EXPECT_EQ(e.valore().oggetto, json({{"google", "id-google-prova"}}));
}

TEST_F(Cliente, RigheDiagnosticheSenzaSegreti) {
    ClienteServer c(server->base(), 3000ms);
    const QByteArray corpo =
        R"({"gettone":"tok-SEGRETO","codice":"654321","url":"https://paga.example/s?sessione=cs_SEGRETA#chiave"})";
    server->interviene("v1/entra", {.stato = 200, .corpo = corpo});

    testing::internal::CaptureStderr();
    chiama(c, "POST", "v1/entra");
    std::string righe = testing::internal::GetCapturedStderr();
    EXPECT_EQ(righe, "") << "nothing without PV_DEBUG_RETE";

    qputenv("PV_DEBUG_RETE", "");
    // A scripted reply serves one request, so it is queued again for the second call.
    server->interviene("v1/entra", {.stato = 200, .corpo = corpo});
    testing::internal::CaptureStderr();
    chiama(c, "POST", "v1/entra");
    righe = testing::internal::GetCapturedStderr();
    // rfind from position 0 can only match at the start, which makes this a "starts with" test.
    EXPECT_EQ(righe.rfind("RISP POST v1/entra 200 {\"gettone\":\"***\"", 0), 0u) << righe;
    // The common part of SEGRETO and SEGRETA, so one search covers both the token and the session
    // in the url.
    EXPECT_EQ(righe.find("SEGRET"), std::string::npos) << righe;
    EXPECT_EQ(righe.find("654321"), std::string::npos) << righe;

    // A transport failure, and the second failure of a repeated request.
    QTcpServer chiuso;
    // Port 0 lets the system choose a free port. Once the listener is closed nothing answers there
    // and a connection fails. The number is read before close(), because a server that is not
    // listening reports port 0.
    chiuso.listen(QHostAddress::LocalHost, 0);
    const QUrl nessuno(QStringLiteral("http://127.0.0.1:%1/").arg(chiuso.serverPort()));
    chiuso.close();
    ClienteServer senza(nessuno, 3000ms);
    testing::internal::CaptureStderr();
    chiama(senza, "GET", "v1/io", std::nullopt);
    righe = testing::internal::GetCapturedStderr();
    // The space matters: it keeps the RETE2 lines checked below from matching.
    EXPECT_EQ(righe.rfind("RETE ", 0), 0u) << righe;

    server->interviene("v1/salva", {.chiudi = true});
    server->interviene("v1/salva", {.chiudi = true});
    testing::internal::CaptureStderr();
    chiama(c, "POST", "v1/salva");
    righe = testing::internal::GetCapturedStderr();
    // The output begins with the line of the second failure, so the first drop, which was followed
    // by a new attempt, printed nothing before it.
    EXPECT_EQ(righe.rfind("RETE2 ", 0), 0u) << righe;
    qunsetenv("PV_DEBUG_RETE");
}

TEST_F(Cliente, MascheraDeiSegreti) {
    struct Caso {
        const char* corpo;
        const char* atteso;
    };
    const Caso casi[] = {
        {R"({"gettone":"abc","rev":3})", R"({"gettone":"***","rev":3})"},
        {R"({"codice" : "123456"})", R"({"codice" : "***"})"},
        {R"({"codice":123456})", R"({"codice":"***"})"},
        {R"({"url":"https://paga.it/c/pay?s=1&t=2"})", R"({"url":"https://paga.it/c/pay?***"})"},
        {R"({"url":"https://paga.it/c/pay#k"})", R"({"url":"https://paga.it/c/pay?***"})"},
        {R"({"url":"https://paga.it/c/pay"})", R"({"url":"https://paga.it/c/pay"})"},
        {R"({"gett\u006fne":"abcdef"})", R"({"gett\u006fne":"***"})"},
        {R"({"gettone":"tronc)", R"({"gettone":"***")"},
    };
    for (const auto& caso : casi) EXPECT_EQ(ClienteServer::mascherato(caso.corpo).toStdString(), caso.atteso);
}

TEST_F(Cliente, RispostaOltreIlTettoLasciataCadereMentreArriva) {
    constexpr qint64 tetto = ClienteServer::rispostaMassima;
    // Multiplied as int before it is widened, and it fits: 268435456, which is 64 times the
    // ceiling of 4194304.
    constexpr qint64 enorme = 256 * 1024 * 1024;
    struct Caso {
        qint64 byte;
        bool conLunghezza;
        bool accolta;
    };
    // Each size is sent with and without an announced length. With one, the head already tells the
    // client the size; without, it has to count the bytes as they arrive.
    const Caso casi[] = {
        {tetto, true, true},       {tetto, false, true},       // exactly at the ceiling: an answer
        {tetto + 1, true, false},  {tetto + 1, false, false},  // one byte beyond: dropped
        {enorme, true, false},     {enorme, false, false},     // refused long before its end
    };
    ClienteServer c(server->base(), 3000ms);
    for (const auto& caso : casi) {
        // The previous body's connection is closed first: what it still pushes out is not
        // this case's (a slow build can take a while to notice the client's hang-up).
        ASSERT_TRUE(aspetta([&] { return server->enormiInCorso() == 0; }, 20000));
        server->dimenticaRichieste();
        // The server's counter runs on through all cases, so only the difference belongs to this
        // one.
        const qint64 prima = server->inviatiEnormi();
        server->interviene("v1/io", {.stato = 200, .enorme = caso.byte, .senzaLunghezza = !caso.conLunghezza});
        const auto e = chiama(c, "GET", "v1/io", std::nullopt);
        const std::string nome = std::to_string(caso.byte) + (caso.conLunghezza ? " con" : " senza") + " lunghezza";
        if (caso.accolta) {
            ASSERT_TRUE(e.ok()) << nome;
            // The accepted body is an empty object filled up to the wanted size, so size alone
            // decides these cases.
            EXPECT_EQ(e.valore().oggetto, json::object()) << nome;
            continue;
        }
        EXPECT_EQ(e.errore(), ErroreAccount::rete()) << nome;
        EXPECT_EQ(server->quante("v1/io"), 1) << nome << ": a refused reply is not asked again";
        // The client stopped taking it in at the ceiling: what the server could push out
        // meanwhile is the ceiling plus what the sockets hold, far from the whole body.
        if (caso.byte == enorme) {
            // Eight ceilings are 33554432 bytes, an eighth of the whole body, which leaves room
            // for socket buffers that vary between systems. A body of one byte over the ceiling
            // could not show this, since it may be sent whole before the refusal.
            EXPECT_LT(server->inviatiEnormi() - prima, 8 * tetto) << nome;
        }
    }

    // A head that announces too much ends the request at once, with no wait for a body
    // that never comes (the idle time-out and the deadline are far away).
    ClienteServer paziente(server->base(), 60'000ms);
    server->interviene("v1/io", {.annuncia = enorme});
    // The error is the same for each kind of transport failure; the diagnostic line tells which
    // one it was.
    qputenv("PV_DEBUG_RETE", "1");
    testing::internal::CaptureStderr();
    const auto e = chiama(paziente, "GET", "v1/io", std::nullopt, std::nullopt, 60'000ms);
    const std::string righe = testing::internal::GetCapturedStderr();
    qunsetenv("PV_DEBUG_RETE");
    // The client's limits are 60 s but chiama stops waiting after 8000 ms with a different error,
    // so getting rete() shows that the head alone ended the request.
    EXPECT_EQ(e.errore(), ErroreAccount::rete());
    // Compared whole: one line, and RETE instead of RETE2, so there was no second attempt.
    EXPECT_EQ(righe, "RETE risposta oltre 4194304 byte\n");
}
