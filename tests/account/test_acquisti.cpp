// The purchase and promo-code calls.
#include "ArchivioAccesso.h"
#include "Banco.h"

using nlohmann::json;

namespace {
// Turns the callback calls of Account into plain returned values, so a test can start a call, wait
// for its answer and compare it on one line.
class Acquisti : public Banco {
protected:
    // Hands the test a signed-in account with an empty request log. The pause lets requests that
    // follow the sign-in arrive before the log is cleared, so that a later richiesteA(...).at(0)
    // is the test's own call.
    std::unique_ptr<Account> dentro() {
        auto a = dentroConProfilo(Profilo(), 1);
        pausa(20);
        server->dimenticaRichieste();
        return a;
    }
    // T has to be named by the caller, since it appears only in the result; F is deduced. The
    // callback may run inside avvia or later from the event loop: both fill the same optional. If
    // no answer comes, the expectation fails and the "mai" error is returned in place of reading
    // an empty optional.
    template <class T, class F>
    static Esito<T> aspettaEsito(F avvia) {
        std::optional<Esito<T>> esito;
        avvia([&](const Esito<T>& e) { esito = e; });
        EXPECT_TRUE(aspetta([&] { return esito.has_value(); }));
        return esito.value_or(Esito<T>(ErroreAccount{"mai", "mai"}));
    }
    // The defaults serve tests that look at the answer alone; a test that checks the request body
    // passes other numbers.
    Esito<QUrl> compra(Account& a, std::int64_t pacco = 3, std::int64_t centesimi = 499) {
        return aspettaEsito<QUrl>([&](auto f) { a.compra(pacco, centesimi, f); });
    }
    Esito<Account::Comprati> comprati(Account& a) {
        return aspettaEsito<Account::Comprati>([&](auto f) { a.comprati(f); });
    }
    Esito<Account::Promo> promo(Account& a, const QString& codice) {
        return aspettaEsito<Account::Promo>([&](auto f) { a.riscattaPromo(codice, f); });
    }
};
}  // namespace

// Walks through three states: signed out and awaiting the check are refused with "accesso", while
// signed in but offline is let through to the server.
TEST_F(Acquisti, SoloDentroOSenzaRete) {
    const ErroreAccount perComprare{"accesso", "Per comprare devi essere dentro con il tuo account."};
    const ErroreAccount perIlCodice{"accesso", "Per usare un codice devi essere dentro con il tuo account."};
    auto fuori = nuovoAccount();
    ASSERT_EQ(fuori->stato(), Account::Stato::fuori);
    // There is no wait between the call and the check of this flag, so it proves that the refusal
    // is delivered before compra returns.
    bool subito = false;
    fuori->compra(3, 499, [&](const Esito<QUrl>& e) {
        subito = true;
        EXPECT_EQ(e.errore(), perComprare);
    });
    EXPECT_TRUE(subito);
    // Reset, or the promo check below would pass on the flag left by the purchase.
    subito = false;
    fuori->riscattaPromo("BENVENUTO", [&](const Esito<Account::Promo>& e) {
        subito = true;
        EXPECT_EQ(e.errore(), perIlCodice);
    });
    EXPECT_TRUE(subito);

    // A stored sign-in awaiting its check is not enough either…
    server->creaConto("Lia", "lia@prova.it", "segreta");
    // The file has to be in place before the next account is created, because the state is decided
    // from it at start. The token is one the server issued for Lia, so the refusal cannot be
    // blamed on a bad token.
    const SchedaAccount g{1, "Lia", "lia@prova.it", 1, {}, {}};
    ASSERT_TRUE(ArchivioAccesso::scrivi(archivio(), ArchivioAccesso::codifica({server->gettonePer("lia@prova.it"), 0, g, false})));
    auto controllo = nuovoAccount();
    ASSERT_EQ(controllo->stato(), Account::Stato::controllo);
    EXPECT_EQ(compra(*controllo).errore(), perComprare);
    // Gives a request sent by mistake the time to reach the server; checking at once could miss
    // it.
    pausa(30);
    EXPECT_TRUE(server->richieste().empty());

    // …but an unconfirmed one offline is.
    server->interviene("v1/io", {.stato = 503, .corpo = "{}"});
    bool fatto = false;
    controllo->controlla(Profilo(), [&] { fatto = true; });
    ASSERT_TRUE(aspetta([&] { return fatto; }));
    ASSERT_EQ(controllo->stato(), Account::Stato::senzaRete);
    EXPECT_TRUE(compra(*controllo).ok());
    // The code "promo" is the server's answer for an unknown code. A refusal made on the spot
    // would have carried "accesso", so this shows that the request really went out.
    EXPECT_TRUE(promo(*controllo, "NESSUNO").errore().codice == "promo");
}

TEST_F(Acquisti, PaginaDiPagamento) {
    auto a = dentro();
    // Values different from the helper's defaults, so the body check below proves that both
    // arguments are passed on.
    const auto e = compra(*a, 6, 1999);
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e.valore().scheme(), "https");
    const auto inviata = server->richiesteA("v1/acquisto").at(0);
    EXPECT_EQ(inviata.oggetto, json({{"pacco", 6}, {"centesimi", 1999}, {"accetto", true}}));
    EXPECT_TRUE(inviata.intestazione("Authorization").startsWith("Bearer "));

    struct Caso {
        int stato;
        QByteArray corpo;
        std::optional<ErroreAccount> errore;  // none: accepted
    };
    // A page is accepted only as a valid https address. With status 200 and an unusable address,
    // an error and message in the body win (the "insicuro" row); without them the result is the
    // generic richiesta(). The 409 row keeps the server's own words, and a bare 503 becomes
    // rete().
    const Caso casi[] = {
        {200, R"({"url":"https://checkout.example/c/pay/cs_1"})", std::nullopt},
        {200, R"({"url":"http://checkout.example/c/pay"})", ErroreAccount::richiesta()},
        {200, R"({"url":"http://checkout.example/","errore":"insicuro","messaggio":"Pagina non sicura."})",
         ErroreAccount{"insicuro", "Pagina non sicura."}},
        {200, R"({"url":5})", ErroreAccount::richiesta()},
        {200, "{}", ErroreAccount::richiesta()},
        {200, R"({"url":"https://exa mple.it/%zz"})", ErroreAccount::richiesta()},
        {409, R"({"errore":"preso","messaggio":"Questo pacco l'hai già preso."})",
         ErroreAccount{"preso", "Questo pacco l'hai già preso."}},
        {503, "{}", ErroreAccount::rete()},
    };
    for (const auto& caso : casi) {
        server->interviene("v1/acquisto", {.stato = caso.stato, .corpo = caso.corpo});
        const auto r = compra(*a);
        if (caso.errore) {
            // Must stop here on a mismatch: the next line reads the error, which an accepted
            // result does not have.
            ASSERT_FALSE(r.ok()) << caso.corpo.toStdString();
            EXPECT_EQ(r.errore(), *caso.errore) << caso.corpo.toStdString();
        } else {
            ASSERT_TRUE(r.ok()) << caso.corpo.toStdString();
            EXPECT_EQ(r.valore(), QUrl("https://checkout.example/c/pay/cs_1"));
        }
    }
}

TEST_F(Acquisti, TotaliComprati) {
    using C = Account::Comprati;
    struct Caso {
        QByteArray corpo;
        std::optional<C> atteso;
        // Read only in rows without an expected value, so those with one leave it out.
        ErroreAccount errore = ErroreAccount::richiesta();
    };
    // "comprati" must be present and a number; the other fields fall back to zero or false when
    // missing or of the wrong type. The fourth value is true when the list holds the integer 6:
    // [2,6] gives true, but "6", 6.0 or a list with one stray text gives false. A number out of
    // range, such as -1 or 1000000000001, discards the whole answer as rete().
    const Caso casi[] = {
        {R"({"comprati":120,"unici":[2,6]})", C{120, 0, 0, true, false}},
        {R"({"comprati":5,"monete":100,"scrigni":2,"attesa":true,"unici":[1]})", C{5, 100, 2, false, true}},
        {R"({"comprati":5,"unici":["6"]})", C{5, 0, 0, false, false}},
        {R"({"comprati":5,"unici":[6,"x"]})", C{5, 0, 0, false, false}},
        {R"({"comprati":5,"unici":[6.0]})", C{5, 0, 0, false, false}},
        {R"({"comprati":5,"unici":6,"monete":"7","attesa":1})", C{5, 0, 0, false, false}},
        {R"({"monete":3})", std::nullopt},
        {R"({"comprati":"12"})", std::nullopt},
        {R"({"comprati":-1})", std::nullopt, ErroreAccount::rete()},
        {R"({"comprati":1,"monete":1000000000001})", std::nullopt, ErroreAccount::rete()},
        {R"({"comprati":1,"unici":[-6]})", std::nullopt, ErroreAccount::rete()},
    };
    auto a = dentro();
    for (const auto& caso : casi) {
        server->interviene("v1/acquisti", {.stato = 200, .corpo = caso.corpo});
        const auto r = comprati(*a);
        if (caso.atteso) {
            ASSERT_TRUE(r.ok()) << caso.corpo.toStdString();
            EXPECT_EQ(r.valore(), *caso.atteso) << caso.corpo.toStdString();
        } else {
            ASSERT_FALSE(r.ok()) << caso.corpo.toStdString();
            EXPECT_EQ(r.errore(), caso.errore) << caso.corpo.toStdString();
        }
    }
    const auto richiesta = server->richiesteA("v1/acquisti").at(0);
    EXPECT_EQ(richiesta.metodo, "GET");
    EXPECT_TRUE(richiesta.corpo.isEmpty());

    // What the server confirms after a payment.
    auto* c = server->conto("lia@prova.it");
    // Written straight into the server's own account. The scripted answers were used up one per
    // call in the loop, so the next call is answered from these fields.
    c->diamanti = 500;
    c->monete = 20000;
    c->scrigni = 1;
    c->unici = {6};
    const auto r = comprati(*a);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.valore(), (C{500, 20000, 1, true, false}));

    // Asked whatever the state: signed out, it simply goes without a token.
    QFile::remove(archivio());
    // Created after the file is removed, so it starts signed out; the first account is still
    // signed in, in memory.
    auto fuori = nuovoAccount();
    ASSERT_EQ(fuori->stato(), Account::Stato::fuori);
    server->dimenticaRichieste();
    // The same code as a refused purchase, but here it comes from the server: the next line finds
    // the request in the log.
    EXPECT_EQ(comprati(*fuori).errore().codice, "accesso");
    EXPECT_FALSE(server->richiesteA("v1/acquisti").at(0).ha("Authorization"));
}

TEST_F(Acquisti, CodiciPromo) {
    // Coins first, then diamonds, the same order as in Account::Promo.
    server->aggiungiPromo("BENVENUTO", 500, 10);
    auto a = dentro();
    auto r = promo(*a, "BENVENUTO");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.valore(), (Account::Promo{500, 10}));
    EXPECT_EQ(server->richiesteA("v1/promo").at(0).oggetto, json({{"codice", "BENVENUTO"}}));

    r = promo(*a, "BENVENUTO");
    EXPECT_EQ(r.errore(), (ErroreAccount{"promo_usato", "Hai già usato questo codice."}));
    // Spaces and lower case are not tidied up by the client, so the server sees a different code
    // and does not know it, though "BENVENUTO" exists.
    r = promo(*a, " benvenuto ");
    EXPECT_EQ(r.errore(), (ErroreAccount{"promo", "Questo codice non esiste."}));
    EXPECT_EQ(server->richiesteA("v1/promo").back().oggetto, json({{"codice", " benvenuto "}})) << "sent as given";

    struct Caso {
        int stato;
        QByteArray corpo;
        std::optional<Account::Promo> atteso;
        ErroreAccount errore = ErroreAccount::richiesta();
    };
    // A missing or mistyped amount counts as zero, so "100" and 2.5 together still make an
    // accepted Promo{0, 0}, while an amount that is too large rejects the answer. With 503 the
    // error in the body is ignored and the result stays rete().
    const Caso casi[] = {
        {200, R"({"diamanti":5})", Account::Promo{0, 5}},
        {200, R"({"monete":"100","diamanti":2.5})", Account::Promo{0, 0}},
        {200, R"({"monete":10000000000000})", std::nullopt, ErroreAccount::rete()},
        {404, "{}", std::nullopt},
        {503, R"({"errore":"x","messaggio":"y"})", std::nullopt, ErroreAccount::rete()},
    };
    for (const auto& caso : casi) {
        server->interviene("v1/promo", {.stato = caso.stato, .corpo = caso.corpo});
        const auto e = promo(*a, "X");
        if (caso.atteso) {
            ASSERT_TRUE(e.ok()) << caso.corpo.toStdString();
            EXPECT_EQ(e.valore(), *caso.atteso);
        } else {
            ASSERT_FALSE(e.ok()) << caso.corpo.toStdString();
            EXPECT_EQ(e.errore(), caso.errore) << caso.corpo.toStdString();
        }
    }
}

TEST_F(Acquisti, OgniChiamataHaLaSuaScadenza) {
    // The payment page and the purchase totals have deadlines of their own; a promo code
    // waits as long as any request.
    server->aggiungiPromo("LENTO", 1, 0);
    auto o = opzioni();
    // The server will answer after 1500 ms: too late for the totals (150) and the payment page
    // (600), well in time for the general limit (6000).
    o.tempi.attesaAcquisti = Tempi::ms(150);
    o.tempi.attesaAcquisto = Tempi::ms(600);
    o.tempi.attesa = Tempi::ms(6000);
    o.tempi.inattivita = Tempi::ms(6000);
    server->creaConto("Lia", "lia@prova.it", "segreta");
    auto a = nuovoAccount(o);
    entra(*a, "lia@prova.it", "segreta");
    // Set after signing in, so the sign-in itself is not slowed down.
    for (const char* percorso : {"v1/acquisti", "v1/acquisto", "v1/promo"}) server->interviene(percorso, {.ritardo = 1500});

    QElapsedTimer t;
    t.start();
    EXPECT_EQ(comprati(*a).errore(), ErroreAccount::rete());
    // The windows tell the deadlines apart. The totals must give up between 120 and 550 ms, before
    // the 600 of the payment page; the page between 550 and 1450, before the delayed answer could
    // arrive.
    EXPECT_GE(t.elapsed(), 120);
    EXPECT_LT(t.elapsed(), 550);

    t.restart();
    EXPECT_EQ(compra(*a).errore(), ErroreAccount::rete());
    EXPECT_GE(t.elapsed(), 550);
    EXPECT_LT(t.elapsed(), 1450);

    std::optional<Esito<Account::Promo>> esito;
    a->riscattaPromo("LENTO", [&](const Esito<Account::Promo>& e) { esito = e; });
    // Waits by hand because a longer limit is needed: 8000 ms is beyond the 6000 of the request,
    // so even a timeout would be reported as an answer here.
    ASSERT_TRUE(aspetta([&] { return esito.has_value(); }, 8000));
    EXPECT_TRUE(esito->ok());
}
