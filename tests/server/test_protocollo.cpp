// Every request of the protocol against the real server, on SQLite and on PostgreSQL:
// replies, statuses and the {"errore", "messaggio"} form the game reads.
#include "Motori.h"

#include "Profilo.h"

#include <sqlite3.h>

#include <fstream>

using nlohmann::json;

namespace prova {
namespace {

// Adds nothing to SuOgniMotore but its own suite name. Each TEST_P body below runs once for each
// engine listed in the instantiation at the end, so a reply that differs between the two databases
// fails under one parameter only.
class Protocollo : public SuOgniMotore {};

// Follows one account from registration through the mailed code to two sign-ins and a sign-out.
// The steps depend on each other: the confirmation needs the code from the mail, and the sign-out
// check needs two live tokens of the same account.
TEST_P(Protocollo, registrazioneCodiceEAccesso) {
    auto& c = *cliente;
    // The whole object is compared, so an extra field in the reply would fail here as well.
    EXPECT_EQ(c.get("v1/stato").oggetto, (json{{"google", ""}}));

    // Without the test header the code stays out of the reply; it is in the mail.
    auto r = c.post("v1/registra", json{{"nome", " Anna "}, {"email", "Anna@Example.com"}, {"password", "segreta-123"},
                                        {"dispositivo", "pc"}, {"profilo", profiloVero(777)}});
    ASSERT_EQ(r.stato, 200) << r.corpo;
    // Equality with the whole object is what proves that the reply has no code in it. The address
    // was sent with capitals and comes back in lower case.
    EXPECT_EQ(r.oggetto, (json{{"email", "anna@example.com"}, {"minuti", 15}}));
    const auto codice = server->codiceDi("anna@example.com");
    ASSERT_TRUE(codice);
    EXPECT_EQ(codice->size(), 6u);

    // A wrong code, then the right one: signed in with the profile sent at registration.
    r = c.post("v1/conferma", json{{"email", "anna@example.com"}, {"codice", *codice == "000000" ? "111111" : "000000"}});
    // The code just sent is 000000 unless that is the real one, when it is 111111, so the refusal
    // can't fail by chance.
    EXPECT_EQ(r.stato, 400);
    EXPECT_EQ(r.oggetto["errore"], "codice_errato");
    EXPECT_EQ(r.oggetto["messaggio"], "Il codice non è giusto.");
    // The capitals must still find the pending registration, and the one wrong attempt above must
    // not have cancelled the code.
    r = c.post("v1/conferma", json{{"email", "ANNA@example.com"}, {"codice", *codice}});
    ASSERT_EQ(r.stato, 200) << r.corpo;
    const std::string gettone = r.oggetto["gettone"];
    EXPECT_EQ(gettone.size(), 43u);
    // A profile sent at registration counts as the first save. An account made without one starts
    // at 0, as salvataggioConRevisione checks.
    EXPECT_EQ(r.oggetto["rev"], 1);
    // The name was sent as " Anna ", so the spaces around it are trimmed.
    EXPECT_EQ(r.oggetto["giocatore"]["nome"], "Anna");
    EXPECT_EQ(r.oggetto["giocatore"]["email"], "anna@example.com");
    EXPECT_TRUE(r.oggetto["giocatore"]["id"].is_number_integer());
    EXPECT_TRUE(r.oggetto["giocatore"]["creato"].is_number_integer());
    EXPECT_FALSE(r.oggetto["giocatore"].contains("senzaPassword"));
    EXPECT_EQ(r.oggetto["profilo"]["monete"], 777);
    // The code is used up.
    EXPECT_EQ(c.post("v1/conferma", json{{"email", "anna@example.com"}, {"codice", *codice}}).stato, 400);

    // r still holds the confirmation reply, since the check of the used code did not assign it.
    // The same object, token included, must come back from v1/io.
    EXPECT_EQ(c.get("v1/io", gettone).oggetto, r.oggetto);
    // The address is taken now.
    r = c.post("v1/registra", json{{"nome", "Altra"}, {"email", "anna@example.com"}, {"password", "segreta-456"}});
    EXPECT_EQ(r.stato, 409);
    EXPECT_EQ(r.oggetto, (json{{"errore", "email_usata"}, {"messaggio", "Esiste già un account con questa email."}}));

    r = c.post("v1/entra", json{{"email", "anna@example.com"}, {"password", "sbagliata-99"}});
    EXPECT_EQ(r.stato, 401);
    EXPECT_EQ(r.oggetto, (json{{"errore", "credenziali"}, {"messaggio", "Email o password sbagliate."}}));
    r = c.post("v1/entra", json{{"email", "nessuno@example.com"}, {"password", "segreta-123"}});
    // An unknown address gets the same status as a wrong password.
    EXPECT_EQ(r.stato, 401);
    r = c.post("v1/entra", json{{"email", "anna@example.com"}, {"password", "segreta-123"}, {"dispositivo", "altro"}});
    ASSERT_EQ(r.stato, 200);
    const std::string secondo = r.oggetto["gettone"];
    // A second sign-in adds a token and leaves the first one valid, so the sign-out below can show
    // that it ends one of the two and spares the other.
    EXPECT_NE(secondo, gettone);

    // Signing out revokes only that token.
    EXPECT_EQ(c.postTesto("v1/esci", "{}", gettone).stato, 200);
    EXPECT_EQ(c.get("v1/io", gettone).oggetto, (json{{"errore", "accesso"}, {"messaggio", "Accedi di nuovo."}}));
    EXPECT_EQ(c.get("v1/io", gettone).stato, 401);
    EXPECT_EQ(c.get("v1/io", secondo).stato, 200);
    EXPECT_EQ(c.postTesto("v1/presente", "{}", secondo).stato, 200);
    EXPECT_EQ(c.postTesto("v1/presente", "{}", gettone).stato, 401);
}

// The last argument of post, true, asks for the code in the reply. Each one is compared with the
// mail of the same position, counted from 1, so the reply and the mail must carry the same code.
TEST_P(Protocollo, codiciConTestataDiCollaudoEUnNuovoAnnullaIlVecchio) {
    auto& c = *cliente;
    auto r = c.post("v1/registra", json{{"nome", "Bea"}, {"email", "bea@example.com"}, {"password", "password-bea"}}, {}, true);
    ASSERT_EQ(r.stato, 200);
    const std::string primo = r.oggetto["codice"];
    EXPECT_EQ(server->codiceDi("bea@example.com", 1), primo);
    r = c.post("v1/reinvia", json{{"email", "bea@example.com"}}, {}, true);
    ASSERT_EQ(r.stato, 200);
    EXPECT_EQ(r.oggetto["minuti"], 15);
    const std::string secondo = r.oggetto["codice"];
    r = c.post("v1/reinvia", json{{"email", "bea@example.com"}});
    ASSERT_EQ(r.stato, 200);
    // This resend left the test header out, so the third code can be read from the mail only.
    EXPECT_FALSE(r.oggetto.contains("codice"));
    EXPECT_EQ(server->codiceDi("bea@example.com", 2), secondo);
    // value_or avoids reading an empty optional if the third mail is not there.
    const std::string terzo = server->codiceDi("bea@example.com", 3).value_or("");
    // Two codes can turn out equal by chance. The older one would then rightly be accepted, so the
    // refusal is checked only when they differ.
    if (secondo != terzo) {
        EXPECT_EQ(c.post("v1/conferma", json{{"email", "bea@example.com"}, {"codice", secondo}}).stato, 400);
    }
    EXPECT_EQ(c.post("v1/conferma", json{{"email", "bea@example.com"}, {"codice", terzo}}).stato, 200);
    // The confirmation used up the pending code, so there is nothing left to send again.
    EXPECT_EQ(c.post("v1/reinvia", json{{"email", "bea@example.com"}}).oggetto,
              (json{{"errore", "codice"}, {"messaggio", "Nessun codice in attesa per questa email."}}));
    (void)primo;
}

// The limit counts wrong attempts against one code: after five of them even the right code is
// refused, until a resend makes a new one.
TEST_P(Protocollo, cinqueErroriAnnullanoIlCodice) {
    auto& c = *cliente;
    auto r = c.post("v1/registra", json{{"nome", "Ciro"}, {"email", "ciro@example.com"}, {"password", "password-ciro"}}, {}, true);
    const std::string codice = r.oggetto["codice"];
    // Always differs from the real code: 999999 becomes 999998, and for any other code 999999 is
    // wrong already.
    const std::string sbagliato = codice == "999999" ? "999998" : "999999";
    for (int i = 0; i < 5; ++i) {
        r = c.post("v1/conferma", json{{"email", "ciro@example.com"}, {"codice", sbagliato}});
        EXPECT_EQ(r.stato, 400);
        // The fifth attempt still answers codice_errato. The cancellation shows only on the next
        // request, as codice_scaduto.
        EXPECT_EQ(r.oggetto["errore"], "codice_errato");
    }
    r = c.post("v1/conferma", json{{"email", "ciro@example.com"}, {"codice", codice}});
    EXPECT_EQ(r.stato, 400);
    EXPECT_EQ(r.oggetto["errore"], "codice_scaduto");
    // A new code works again.
    r = c.post("v1/reinvia", json{{"email", "ciro@example.com"}}, {}, true);
    EXPECT_EQ(c.post("v1/conferma", json{{"email", "ciro@example.com"}, {"codice", r.oggetto["codice"]}}).stato, 200);
}

// A save names the revision it started from. The server stores the profile only if that is still
// the current one, and answers with the next number: 0 becomes 1 here, and a second save from 0 is
// a conflict.
TEST_P(Protocollo, salvataggioConRevisione) {
    auto& c = *cliente;
    const auto a = c.nuovoGiocatore("dario@example.com");
    const std::string g = a["gettone"];
    EXPECT_EQ(a["rev"], 0);
    EXPECT_FALSE(a.contains("profilo"));
    auto r = c.post("v1/salva", json{{"rev", 0}, {"profilo", profiloVero(10)}}, g);
    ASSERT_EQ(r.stato, 200) << r.corpo;
    EXPECT_EQ(r.oggetto, (json{{"rev", 1}}));
    // A stale revision: 409 with the sign-in reply carrying the stored profile.
    r = c.post("v1/salva", json{{"rev", 0}, {"profilo", profiloVero(20)}}, g);
    EXPECT_EQ(r.stato, 409);
    EXPECT_EQ(r.oggetto["rev"], 1);
    // The stored 10 comes back and not the 20 just sent, so the refused save overwrote nothing.
    EXPECT_EQ(r.oggetto["profilo"], profiloVero(10));
    EXPECT_EQ(r.oggetto["giocatore"]["email"], "dario@example.com");
    // Profiles the game could not read are refused and change nothing.
    for (const json& cattivo : {json{{"monete", "molte"}}, json{{"stecche", 5}}, json::array()}) {
        // Revision 1 is the current one, so the 400 can come only from the profile and not from a
        // conflict.
        r = c.post("v1/salva", json{{"rev", 1}, {"profilo", cattivo}}, g);
        EXPECT_EQ(r.stato, 400) << cattivo;
        EXPECT_TRUE(r.oggetto["messaggio"].is_string());
    }
    // The revision must be a JSON number; the same value as a string is refused.
    EXPECT_EQ(c.post("v1/salva", json{{"rev", "1"}, {"profilo", profiloVero(1)}}, g).stato, 400);
    EXPECT_EQ(c.post("v1/salva", json{{"rev", 1}, {"profilo", profiloVero(1)}}, "x").stato, 401);
    r = c.get("v1/io", g);
    EXPECT_EQ(r.oggetto["rev"], 1);
    EXPECT_EQ(r.oggetto["profilo"], profiloVero(10));
    // Stops the test here if the profile can't be parsed, because the next line dereferences the
    // result.
    ASSERT_TRUE(Profilo::daJson(r.oggetto["profilo"]));
    EXPECT_EQ(Profilo::daJson(r.oggetto["profilo"])->monete, 10);
}

// Deletion needs the password as well as a valid token. Both refused attempts must leave the
// account in place, or the third could not succeed.
TEST_P(Protocollo, eliminazione) {
    auto& c = *cliente;
    const std::string g = c.nuovoGiocatore("elena@example.com", "password-elena")["gettone"];
    // A second token for the same account, kept to show that deletion ends every session and not
    // just the one that asked.
    const std::string altro = c.post("v1/entra", json{{"email", "elena@example.com"}, {"password", "password-elena"}}).oggetto["gettone"];
    auto r = c.post("v1/elimina", json{{"password", "sbagliata"}}, g);
    EXPECT_EQ(r.stato, 403);
    EXPECT_EQ(r.oggetto, (json{{"errore", "password"}, {"messaggio", "La password non è giusta."}}));
    EXPECT_EQ(c.post("v1/elimina", json{{"credenziale", "a.b.c"}}, g).stato, 403);
    EXPECT_EQ(c.post("v1/elimina", json{{"password", "password-elena"}}, g).stato, 200);
    // Every token of the account is gone, and the address is free again.
    EXPECT_EQ(c.get("v1/io", g).stato, 401);
    EXPECT_EQ(c.get("v1/io", altro).stato, 401);
    EXPECT_EQ(c.post("v1/entra", json{{"email", "elena@example.com"}, {"password", "password-elena"}}).stato, 401);
    // Revision 0 shows a new account that inherits nothing from the deleted one.
    EXPECT_EQ(c.nuovoGiocatore("elena@example.com", "password-nuova")["rev"], 0);
}

TEST_P(Protocollo, codiciPromozionali) {
    // After the code come the coins and the diamonds, then optionally how many times it can be
    // redeemed and its expiry date. BENVENUTO has no limit given and is taken by both players;
    // UNO, limited to 1, is refused to the second.
    ASSERT_EQ(amministra({"promo", "aggiungi", "benvenuto", "500", "5"}).first, 0);
    ASSERT_EQ(amministra({"promo", "aggiungi", "UNO", "1", "0", "1"}).first, 0);
    ASSERT_EQ(amministra({"promo", "aggiungi", "VECCHIO", "1", "1", "0", "2020-01-01"}).first, 0);
    const auto [stato, elenco] = amministra({"promo", "elenco"});
    EXPECT_EQ(stato, 0);
    // Added in lower case but listed in capitals; the redemptions below also match whatever the
    // case.
    EXPECT_NE(elenco.find("BENVENUTO"), std::string::npos) << elenco;
    EXPECT_NE(elenco.find("2020-01-01"), std::string::npos) << elenco;
    // Exit status 2 marks a malformed argument, while 1, further down, marks a player who was not
    // found.
    EXPECT_EQ(amministra({"promo", "aggiungi", "X", "molte", "1"}).first, 2);

    auto& c = *cliente;
    const std::string a = c.nuovoGiocatore("fabio@example.com")["gettone"];
    const std::string b = c.nuovoGiocatore("gina@example.com")["gettone"];
    auto r = c.post("v1/promo", json{{"codice", "Benvenuto"}}, a);
    EXPECT_EQ(r.stato, 200);
    EXPECT_EQ(r.oggetto, (json{{"monete", 500}, {"diamanti", 5}}));
    r = c.post("v1/promo", json{{"codice", "BENVENUTO"}}, a);
    // The first redemption was spelled "Benvenuto", so the one-use rule for each player ignores
    // case too.
    EXPECT_EQ(r.stato, 409);
    EXPECT_EQ(r.oggetto, (json{{"errore", "promo_usato"}, {"messaggio", "Hai già usato questo codice."}}));
    EXPECT_EQ(c.post("v1/promo", json{{"codice", "BENVENUTO"}}, b).stato, 200);
    EXPECT_EQ(c.post("v1/promo", json{{"codice", "UNO"}}, a).stato, 200);
    // A code with no redemptions left answers 410, unlike an expired or unknown one, which answers
    // 404.
    EXPECT_EQ(c.post("v1/promo", json{{"codice", "UNO"}}, b).stato, 410);
    r = c.post("v1/promo", json{{"codice", "VECCHIO"}}, a);
    EXPECT_EQ(r.stato, 404);
    EXPECT_EQ(r.oggetto["errore"], "promo");
    EXPECT_EQ(c.post("v1/promo", json{{"codice", "NESSUNO"}}, a).stato, 404);
    EXPECT_EQ(c.post("v1/promo", json{{"codice", "BENVENUTO"}}).stato, 401);

    // Players listed and deleted by the admin command.
    const auto giocatori = amministra({"giocatori", "elenco"});
    EXPECT_NE(giocatori.second.find("gina@example.com"), std::string::npos);
    EXPECT_EQ(amministra({"giocatori", "elimina", "gina@example.com"}).first, 0);
    EXPECT_EQ(amministra({"giocatori", "elimina", "gina@example.com"}).first, 1);
    // Deletion by the administrator also ends the player's sessions on the running server.
    EXPECT_EQ(c.get("v1/io", b).stato, 401);
}

// With no provider set up, a valid purchase is refused with 403, while reading the purchases still
// works and gives zeros.
TEST_P(Protocollo, acquistiSenzaFornitore) {
    auto& c = *cliente;
    const std::string g = c.nuovoGiocatore("ugo@example.com")["gettone"];
    auto r = c.post("v1/acquisto", json{{"pacco", 6}, {"centesimi", 399}, {"accetto", true}}, g);
    EXPECT_EQ(r.stato, 403);
    EXPECT_EQ(r.oggetto, (json{{"errore", "pagamenti"}, {"messaggio", "I pagamenti con carta non sono attivi su questo server."}}));
    // Packs and prices are checked against the game's catalogue.
    for (const json& b : {json{{"pacco", 6}, {"centesimi", 1}, {"accetto", true}}, json{{"pacco", 99}, {"centesimi", 99}, {"accetto", true}}}) {
        // The answer is 400 and not the 403 above, so the catalogue is checked before the
        // provider. Pack 6 fails here only because its price is 1 instead of 399.
        r = c.post("v1/acquisto", b, g);
        EXPECT_EQ(r.stato, 400) << b;
        EXPECT_EQ(r.oggetto["errore"], "pacco");
    }
    EXPECT_EQ(c.post("v1/acquisto", json{{"pacco", 0}, {"centesimi", 99}}, g).stato, 400);
    EXPECT_EQ(c.post("v1/acquisto", json{{"pacco", 0}, {"centesimi", 99}, {"accetto", true}}).stato, 401);
    r = c.get("v1/acquisti", g);
    EXPECT_EQ(r.oggetto, (json{{"comprati", 0}, {"monete", 0}, {"scrigni", 0}, {"unici", json::array()}, {"attesa", false}}));
    EXPECT_EQ(c.get("v1/acquisti").stato, 401);
    // Google sign-in is off without a client id.
    r = c.post("v1/google", json{{"credenziale", "a.b.c"}});
    EXPECT_EQ(r.stato, 403);
    EXPECT_EQ(r.oggetto["errore"], "google");
}

// An unknown path answers 404, while a known path with the wrong method answers 405: v1/entra
// takes POST and v1/io takes GET.
TEST_P(Protocollo, percorsiEMetodiSconosciuti) {
    auto& c = *cliente;
    auto r = c.get("v1/nulla");
    EXPECT_EQ(r.stato, 404);
    EXPECT_EQ(r.oggetto, (json{{"errore", "percorso"}, {"messaggio", "Questa richiesta non esiste."}}));
    r = c.get("v1/entra");
    EXPECT_EQ(r.stato, 405);
    EXPECT_TRUE(r.oggetto["messaggio"].is_string());
    r = c.postTesto("v1/io", "{}");
    EXPECT_EQ(r.stato, 405);
}

TEST_P(Protocollo, limitiDeiTentativi) {
    auto& c = *cliente;
    c.nuovoGiocatore("ivo@example.com", "password-ivo");
    int stato = 0;
    // Only the last status is kept, so the eleventh attempt at the latest must be refused; the
    // exact threshold is left open.
    for (int i = 0; i < 11; ++i) stato = c.post("v1/entra", json{{"email", "ivo@example.com"}, {"password", "sbagliata-00"}}).stato;
    EXPECT_EQ(stato, 429);
    // While the limit holds, even the right password is refused.
    const auto r = c.post("v1/entra", json{{"email", "ivo@example.com"}, {"password", "password-ivo"}});
    EXPECT_EQ(r.stato, 429);
    EXPECT_EQ(r.oggetto, (json{{"errore", "troppi"}, {"messaggio", "Troppi tentativi. Aspetta qualche minuto e riprova."}}));
    // Another address is not held back.
    c.nuovoGiocatore("lia@example.com", "password-lia");
    // The same client makes this request, so a limit counted only by caller would fail here.
    EXPECT_EQ(c.post("v1/entra", json{{"email", "lia@example.com"}, {"password", "password-lia"}}).stato, 200);
}

// Looks for secrets in two places: the server's log on both engines, and the stored columns on
// SQLite.
TEST_P(Protocollo, iSegretiNonRestanoInChiaroNeNeiRegistri) {
    auto& c = *cliente;
    const auto a = c.nuovoGiocatore("mia@example.com", "password-di-mia", profiloVero(4242));
    const std::string g = a["gettone"];
    // The reply is not checked here; the log line expected below includes its status 200. Revision
    // 1 is right because the account was created with a profile.
    c.post("v1/salva", json{{"rev", 1}, {"profilo", profiloVero(4343)}}, g);
    // This registration is never confirmed, so its code is still pending when the database is
    // read.
    const std::string codice = c.post("v1/registra", json{{"nome", "Noa"}, {"email", "noa@example.com"}, {"password", "password-di-noa"}}, {}, true)
                                   .oggetto["codice"];
    server->termina();
    const std::string registro = server->errori();
    // Proves that the log was really captured. Without it the searches below would pass on an
    // empty text.
    EXPECT_NE(registro.find("POST /v1/salva 200"), std::string::npos) << registro;
    for (const std::string& segreto : {g, std::string("password-di-mia"), codice, std::string("4343"), std::string("4242")})
        EXPECT_EQ(registro.find(segreto), std::string::npos) << segreto;
    // Only the SQLite database is a file the test can open directly, so the PostgreSQL run ends
    // here.
    if (GetParam() != "sqlite") return;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dati.percorso + "/brontavia.sqlite3").c_str(), &db), SQLITE_OK);
    std::string tutto;
    // The values of all three columns are joined into one text, each followed by a newline.
    for (const char* q : {"SELECT hash FROM gettoni", "SELECT password FROM giocatori", "SELECT hash FROM codici"}) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, q, -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) tutto += std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) + "\n";
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    EXPECT_EQ(tutto.find(g), std::string::npos);
    EXPECT_EQ(tutto.find("password-di"), std::string::npos);
    // Shows that password rows were really read, so the absences checked above mean something, and
    // that they hold Argon2id hashes.
    EXPECT_NE(tutto.find("$argon2id$"), std::string::npos);
    // The newline ties the match to the end of a value, so the same six digits in the middle of a
    // hash don't count.
    EXPECT_EQ(tutto.find(codice + "\n"), std::string::npos);
}

// Each mail is a file in the posta folder. The address and the code must be in the same file, and
// in exactly one, so a mail sent twice would fail.
TEST_P(Protocollo, posteConsoleInFileEml) {
    cliente->post("v1/registra", json{{"nome", "Olga"}, {"email", "olga@example.com"}, {"password", "password-olga"}});
    const auto codice = server->codiceDi("olga@example.com");
    ASSERT_TRUE(codice);
    int trovati = 0;
    for (const auto& f : std::filesystem::directory_iterator(dati.percorso + "/posta")) {
        std::ifstream in(f.path());
        // Stream buffer iterators copy the file as it is, without skipping white space, so the
        // header's spaces survive for the search.
        const std::string t((std::istreambuf_iterator<char>(in)), {});
        if (t.find("To: <olga@example.com>") != std::string::npos && t.find(*codice) != std::string::npos) ++trovati;
    }
    EXPECT_EQ(trovati, 1);
}

// The lambda uses the engine's name as the test suffix, as in
// Motori/Protocollo.eliminazione/sqlite. GoogleTest accepts only letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(Motori, Protocollo, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& i) { return i.param; });

}  // namespace
}  // namespace prova
