// The start-up check of a stored sign-in and the reconciliation of the two copies of the profile.
#include "ArchivioAccesso.h"
#include "Banco.h"

#include <QTcpServer>

using nlohmann::json;

namespace {
// Runs Account against the fake server and checks which copy of the profile wins and which sign-in
// state results. daArchivio writes an encoded sign-in to disk and then builds the Account, in that
// order, because the Account is already in the controllo state when it is created. controlla asks
// v1/io and waits for the end of the check; a profile then either comes in through alProfilo and
// lands in ricevuti, or goes out to v1/salva. The two profiles here differ, so comparing by value
// tells which copy was used.
const Profilo locale = profiloCon(10);
const Profilo delServer = profiloCon(99);

class Controllo : public Banco {
protected:
    /// A stored sign-in of an account that the server knows, as a previous run left it.
    std::unique_ptr<Account> daArchivio(std::int64_t rev, bool daSalvare, std::optional<QString> gettone = std::nullopt) {
        // Created only if it is absent, so an account already on this server keeps its id,
        // revision and profile.
        if (!server->conto("lia@prova.it")) server->creaConto("Lia", "lia@prova.it", "segreta");
        const SchedaAccount g{server->conto("lia@prova.it")->id, "Lia", "lia@prova.it", 1'700'000'000, {}, {}};
        // gettonePer runs even when a token is passed in; the archive then holds the one passed
        // in.
        const QString t = gettone.value_or(server->gettonePer("lia@prova.it"));
        EXPECT_TRUE(ArchivioAccesso::scrivi(archivio(), ArchivioAccesso::codifica({t, rev, g, daSalvare})));
        auto a = nuovoAccount();
        EXPECT_EQ(a->stato(), Account::Stato::controllo);
        // Set before the check starts, since the server's profile is delivered through it.
        a->alProfilo = [this](const Profilo& p) { ricevuti.push_back(p); };
        return a;
    }
    void controlla(Account& a, const Profilo& profilo, bool soloDalServer = false) {
        bool fatto = false;
        a.controlla(profilo, [&] { fatto = true; }, soloDalServer);
        // The callback marks the end of the check, not of an upload that the check sets off; tests
        // wait for v1/salva themselves. A failed ASSERT leaves this helper only, and the calling
        // test goes on.
        ASSERT_TRUE(aspetta([&] { return fatto; }));
    }
    std::vector<Profilo> ricevuti;
};
}  // namespace

TEST_F(Controllo, RiconciliazioneDeiProfili) {
    struct Caso {
        const char* nome;
        std::int64_t revServer;
        std::optional<Profilo> profiloServer;  // none: the server holds none
        std::int64_t revLocale;
        bool daSalvare;
        bool riceve;   // the server's profile goes to the application
        bool carica;   // the local profile is uploaded at once
        bool soloDalServer = false;  // the local profile is a stand-in
    };
    // The higher revision wins: 5 on the server against 3 here brings the server's copy, even with
    // changes pending, while 3 against 5 uploads the local one. At equal revisions, pending
    // changes or differing profiles cause an upload. A server without a profile receives the local
    // one. With soloDalServer nothing is uploaded, and the server's copy wins even at 3 against 5.
    const Caso casi[] = {
        {"server più nuovo", 5, delServer, 3, false, true, false},
        {"server più nuovo anche con modifiche in sospeso", 5, delServer, 3, true, true, false},
        {"uguali e niente in sospeso", 5, locale, 5, false, false, false},
        {"uguali ma in sospeso", 5, locale, 5, true, false, true},
        {"stessa revisione ma diversi", 5, delServer, 5, false, false, true},
        {"locale più nuovo", 3, delServer, 5, false, false, true},
        {"server senza profilo", 5, std::nullopt, 5, false, false, true},
        {"ripiego: il server più vecchio vince", 3, delServer, 5, true, true, false, true},
        {"ripiego: server senza profilo, nulla caricato", 5, std::nullopt, 5, true, false, false, true},
    };
    for (const auto& caso : casi) {
        // A new server starts each case without accounts or recorded requests. It has to be in
        // place before daArchivio, which creates the account on it.
        server = std::make_unique<ServerFinto>();
        ricevuti.clear();
        auto a = daArchivio(caso.revLocale, caso.daSalvare);
        auto* c = server->conto("lia@prova.it");
        // Changes the fake server's account in place, after the archive was written and before the
        // check asks for it.
        c->rev = caso.revServer;
        c->profilo = caso.profiloServer ? inJson(*caso.profiloServer) : json();
        controlla(*a, locale, caso.soloDalServer);
        const auto io = server->richiesteA("v1/io");
        ASSERT_EQ(io.size(), 1u) << caso.nome;
        EXPECT_EQ(io[0].metodo, "GET");
        EXPECT_TRUE(io[0].intestazione("Authorization").startsWith("Bearer gettone-")) << caso.nome;
        EXPECT_EQ(a->stato(), Account::Stato::dentro) << caso.nome;
        // The server's revision is taken over even when the local one was higher, 5 becoming 3:
        // the upload names the revision it builds on, as checked below.
        EXPECT_EQ(a->rev(), caso.revServer) << caso.nome;
        EXPECT_EQ(ricevuti.size(), caso.riceve ? 1u : 0u) << caso.nome;
        if (caso.riceve) {
            EXPECT_EQ(ricevuti[0], delServer) << caso.nome;
        }
        // The result can be ignored here: if no upload came, the size check below fails with the
        // name of the case.
        if (caso.carica) aspetta([&] { return server->quante("v1/salva") > 0; });
        else pausa(60);  // an immediate upload would go out after 10 ms
        const auto salva = server->richiesteA("v1/salva");
        ASSERT_EQ(salva.size(), caso.carica ? 1u : 0u) << caso.nome;
        if (caso.carica) {
            EXPECT_EQ(salva[0].oggetto["profilo"], inJson(locale)) << caso.nome;
            EXPECT_EQ(salva[0].oggetto["rev"], caso.revServer) << caso.nome;
            // The server records a request before its answer gets back, so the flag needs a wait
            // of its own.
            EXPECT_TRUE(aspetta([&] { return !a->daSalvare(); })) << caso.nome;
        }
    }
}

TEST_F(Controllo, RispostaSenzaRevConfrontaIProfili) {
    auto a = daArchivio(5, false);
    // The reply has no rev. Since the two profiles are equal, the stored revision 5 stays and no
    // profile moves in either direction.
    const json risposta = {{"giocatore", {{"id", 1}, {"nome", "Lia"}, {"email", "lia@prova.it"}, {"creato", 1}}},
                           {"profilo", inJson(locale)}};
    server->interviene("v1/io", {.stato = 200, .corpo = QByteArray::fromStdString(risposta.dump())});
    controlla(*a, locale);
    EXPECT_EQ(a->stato(), Account::Stato::dentro);
    EXPECT_EQ(a->rev(), 5);
    pausa(60);
    EXPECT_EQ(server->quante("v1/salva"), 0);
    EXPECT_TRUE(ricevuti.empty());
}

TEST_F(Controllo, CopiaPiuNuovaSenzaProfiloNonVieneSovrascritta) {
    auto a = daArchivio(3, false);
    auto* c = server->conto("lia@prova.it");
    c->rev = 7;
    c->profilo = inJson(delServer);
    const QString gettone = *a->gettone();
    // The server says it holds revision 7 but sends no profile this time.
    server->interviene("v1/io", {.stato = 200, .corpo = QByteArray::fromStdString([&] {
                                     // Takes the server's normal reply and removes one key, so
                                     // that the revision and the player are still there.
                                     json r = server->rispostaAccesso(*c, gettone);
                                     r.erase("profilo");
                                     return r.dump();
                                 }())});
    controlla(*a, locale);
    EXPECT_EQ(a->stato(), Account::Stato::dentro);
    // Taking over 7 here would make the next upload look as if it were based on a copy this side
    // has never received, and the server's profile would be replaced.
    EXPECT_EQ(a->rev(), 3) << "the older local revision is kept";
    // The file has to agree with the object, because the next run starts from the file.
    EXPECT_EQ(ArchivioAccesso::leggi(archivio())->rev, 3);
    pausa(60);
    EXPECT_EQ(server->quante("v1/salva"), 0);

    // The next upload meets the conflict and brings the server's copy instead of replacing it.
    a->salva(profiloCon(11), true);
    ASSERT_TRUE(aspetta([&] { return ricevuti.size() == 1; }));
    EXPECT_EQ(ricevuti[0], delServer);
    EXPECT_EQ(c->profilo, inJson(delServer));
    EXPECT_EQ(c->rev, 7);
    // The revision moves to 7 only now, together with the profile that belongs to it.
    EXPECT_EQ(a->rev(), 7);
}

TEST_F(Controllo, EsitiSenzaAccesso) {
    struct Caso {
        const char* nome;
        std::optional<ServerFinto::Intervento> intervento;
        bool gettoneValido;
        Account::Stato stato;
        bool archivioResta;
    };
    // Only the server's own 401 with a readable body signs out and removes the archive. The other
    // rows keep it and end in senzaRete, so the check can be tried again. A 401 with an empty body
    // is one of them, because the client reports it as a network error. A 200 without a readable
    // player or with revision -2 is not trusted to overwrite anything either.
    const Caso casi[] = {
        {"401", std::nullopt, false, Account::Stato::fuori, false},
        {"403", ServerFinto::Intervento{.stato = 403, .corpo = R"({"errore":"no"})"}, true, Account::Stato::senzaRete, true},
        {"404", ServerFinto::Intervento{.stato = 404, .corpo = "{}"}, true, Account::Stato::senzaRete, true},
        {"401 con corpo vuoto", ServerFinto::Intervento{.stato = 401, .corpo = ""}, true, Account::Stato::senzaRete, true},
        {"503", ServerFinto::Intervento{.stato = 503, .corpo = "{}"}, true, Account::Stato::senzaRete, true},
        {"connessione persa due volte", ServerFinto::Intervento{.chiudi = true}, true, Account::Stato::senzaRete, true},
        {"200 senza giocatore", ServerFinto::Intervento{.stato = 200, .corpo = R"({"gettone":"t","rev":2})"}, true,
         Account::Stato::senzaRete, true},
        {"200 con giocatore illeggibile", ServerFinto::Intervento{.stato = 200, .corpo = R"({"giocatore":{"id":1}})"}, true,
         Account::Stato::senzaRete, true},
        {"200 con revisione assurda",
         ServerFinto::Intervento{.stato = 200,
                                 .corpo = R"({"rev":-2,"giocatore":{"id":1,"nome":"L","email":"l@p.it","creato":1}})"},
         true, Account::Stato::senzaRete, true},
    };
    for (const auto& caso : casi) {
        server = std::make_unique<ServerFinto>();
        // The server never issued the token "scaduto", so the first row gets a real refusal and
        // needs no scripted reply.
        auto a = daArchivio(2, true, caso.gettoneValido ? std::nullopt : std::optional<QString>("scaduto"));
        // Enough for both attempts: a lost GET is sent once more.
        for (int i = 0; caso.intervento && i < 2; ++i) server->interviene("v1/io", *caso.intervento);
        controlla(*a, locale);
        EXPECT_EQ(a->stato(), caso.stato) << caso.nome;
        EXPECT_EQ(archivioEsiste(), caso.archivioResta) << caso.nome;
        EXPECT_TRUE(ricevuti.empty()) << caso.nome;
        // The archive was written with changes pending, so an upload is due in each row; none may
        // go out without a confirmed sign-in.
        pausa(30);
        EXPECT_EQ(server->quante("v1/salva"), 0) << caso.nome;
    }

    // Unreachable.
    QTcpServer chiuso;
    chiuso.listen(QHostAddress::LocalHost, 0);
    auto o = opzioni();
    o.server = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(chiuso.serverPort()));
    chiuso.close();
    // The last row of the table leaves its archive behind, and this part starts from it.
    ASSERT_TRUE(archivioEsiste());
    auto a = nuovoAccount(o);
    controlla(*a, locale);
    EXPECT_EQ(a->stato(), Account::Stato::senzaRete);
    EXPECT_TRUE(archivioEsiste());

    // No stored sign-in: signed out, nothing sent.
    QFile::remove(archivio());
    server->dimenticaRichieste();
    // Built with the normal options, which point to the running server: an empty record means
    // nothing was sent, not that it could not arrive.
    auto b = nuovoAccount();
    controlla(*b, locale);
    EXPECT_EQ(b->stato(), Account::Stato::fuori);
    EXPECT_TRUE(server->richieste().empty());
}

TEST_F(Controllo, RispostaTardivaDopoLUscitaIgnorata) {
    auto a = daArchivio(2, false);
    // The reply takes 300 ms and dimentica comes after about 50, so the sign-out falls while the
    // request is still open.
    server->interviene("v1/io", {.ritardo = 300});
    bool fatto = false;
    a->controlla(locale, [&] { fatto = true; });
    pausa(50);
    a->dimentica();
    // The end is reported even though the reply is ignored, so whoever waits for the check is not
    // left hanging.
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    EXPECT_EQ(a->stato(), Account::Stato::fuori);
    EXPECT_FALSE(a->gettone());
    // The late reply is for a valid token; acting on it would sign the user in again and write the
    // file back.
    EXPECT_FALSE(archivioEsiste());
    EXPECT_EQ(server->quante("v1/presente"), 0);
}

TEST_F(Controllo, DaSenzaReteSiRiprova) {
    auto a = daArchivio(2, false);
    // Scripted once, so the second check meets the server's normal answer. The same Account can be
    // checked again because senzaRete keeps its token.
    server->interviene("v1/io", {.stato = 503, .corpo = "{}"});
    controlla(*a, locale);
    ASSERT_EQ(a->stato(), Account::Stato::senzaRete);
    controlla(*a, locale);
    EXPECT_EQ(a->stato(), Account::Stato::dentro);
}
