// The server under hostile and concurrent use: broken, oversized and endless bodies, wrong
// types, SQL and control characters in every text, slow clients and many connections, two
// devices saving at once, and SIGKILL in the middle of writes. After each, the server
// still answers and no profile is torn.
#include "Motori.h"

#include "Profilo.h"

#include <atomic>
#include <barrier>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using nlohmann::json;

namespace prova {
namespace {

// A bare socket to the local server, for requests that a proper HTTP client would not send. The
// caller must close it; -1 means that the connection failed.
int collega(int porta) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(porta));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(s);
        return -1;
    }
    return s;
}

/// Everything the server sends until it closes, or until `ms` pass without a byte.
std::string leggiTutto(int s, int ms) {
    std::string r;
    char b[8192];
    for (;;) {
        pollfd p{s, POLLIN, 0};
        // The wait starts again after each piece, so `ms` limits the silence and not the whole
        // read. A failed poll ends the loop like a time-out.
        if (poll(&p, 1, ms) <= 0) break;
        const ssize_t k = recv(s, b, sizeof b, 0);
        // Zero is an orderly close and a negative value an error such as a reset; either way, what
        // arrived before is returned, perhaps nothing.
        if (k <= 0) break;
        r.append(b, static_cast<size_t>(k));
    }
    return r;
}

// A single send may take only part of the data, so it goes on from where the last one stopped.
// MSG_NOSIGNAL makes a connection closed by the server return false here instead of killing the
// test process with SIGPIPE.
bool invia(int s, const std::string& dati) {
    size_t fatto = 0;
    while (fatto < dati.size()) {
        const ssize_t k = send(s, dati.data() + fatto, dati.size() - fatto, MSG_NOSIGNAL);
        if (k <= 0) return false;
        fatto += static_cast<size_t>(k);
    }
    return true;
}

// The prefix is nine characters long, so "HTTP/1.1 413 ..." is read from "413" and gives 413. An
// empty or different answer gives 0, which matches no expected status.
int statoDi(const std::string& risposta) {
    if (risposta.rfind("HTTP/1.1 ", 0) != 0) return 0;
    return std::atoi(risposta.c_str() + 9);
}

class Ostile : public SuOgniMotore {
protected:
    void ancoraVivo() {
        const auto r = cliente->get("v1/stato");
        EXPECT_EQ(r.stato, 200);
    }
};

TEST_P(Ostile, corpiEnormiInfinitiERotti) {
    const int porta = server->porta;
    {
        // Announced beyond the cap: refused before it is read.
        const int s = collega(porta);
        // 2097152 bytes, 2 MiB, are announced and none is sent, so an answer can only come from
        // the head.
        invia(s, "POST /v1/entra HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 2097152\r\n\r\n");
        const std::string r = leggiTutto(s, 5000);
        close(s);
        EXPECT_EQ(statoDi(r), 413) << r.substr(0, 200);
        EXPECT_NE(r.find("\"errore\":\"troppo\""), std::string::npos);
    }
    {
        // A chunked body without end: the server stops taking it at the cap.
        const int s = collega(porta);
        invia(s, "POST /v1/salva HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n");
        // Chunk sizes are hexadecimal: "10000" announces 65536 bytes, the same as the 0x10000
        // spaces that follow. The closing chunk of size zero is never sent, so the body has no
        // end.
        const std::string pezzo = "10000\r\n" + std::string(0x10000, ' ') + "\r\n";
        size_t mandati = 0;
        while (mandati < 64u * 1024 * 1024 && invia(s, pezzo)) mandati += 0x10000;
        const std::string r = leggiTutto(s, 5000);
        close(s);
        // The loop stops by itself at 64 MiB, or 1024 chunks; staying below shows that the server
        // broke the connection off.
        EXPECT_LT(mandati, 64u * 1024 * 1024);
        // Closing while data is still arriving can reset the connection and lose the answer, so an
        // empty one is allowed, but one that arrives must be a 413.
        if (!r.empty()) {
            EXPECT_EQ(statoDi(r), 413) << r.substr(0, 200);
        }
    }
    {
        // A body shorter than announced, then the connection closes.
        const int s = collega(porta);
        // Eight bytes of the hundred announced. Shutting only the writing side tells the server
        // that no more will come while its answer can still be read; that answer is not checked,
        // only that the server survives.
        invia(s, "POST /v1/entra HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{\"email\"");
        shutdown(s, SHUT_WR);
        leggiTutto(s, 5000);
        close(s);
    }
    ancoraVivo();
    // 400000 bytes of properly paired brackets, which could exhaust the stack of code that goes
    // down one call per level. It is tried both as the whole body and inside a profile.
    const std::string profondo = std::string(200000, '[') + std::string(200000, ']');
    for (const std::string& rotto : {std::string(), std::string("{"), std::string("[]"), std::string("nul"), std::string("{\"a\":}"),
                                     std::string("\xff\xfe{}"), std::string("{\"email\":\"\xc3\x28\"}"), profondo,
                                     "{\"rev\":0,\"profilo\":{\"a\":" + profondo + "}}"}) {
        for (const char* percorso : {"v1/registra", "v1/entra", "v1/salva"}) {
            // No token is passed, yet v1/salva must also answer 400: the broken body is reported
            // ahead of the missing sign-in. The bytes c3 28 in the list are invalid UTF-8, as c3
            // must be followed by a continuation byte.
            const auto r = cliente->postTesto(percorso, rotto);
            EXPECT_EQ(r.stato, 400) << percorso << " " << rotto.substr(0, 40);
            EXPECT_TRUE(r.oggetto.is_object() && r.oggetto["errore"].is_string() && r.oggetto["messaggio"].is_string());
        }
    }
    ancoraVivo();
}

TEST_P(Ostile, tipiSbagliati) {
    const std::string g = cliente->nuovoGiocatore("tipi@example.com")["gettone"];
    // Each case has one field of the wrong type or out of range. Among the revisions, 1e30 does
    // not fit 64 bits, and 18446744073709551615, which is 2^64 - 1, would turn into -1 if it were
    // forced into a signed integer.
    const std::vector<std::pair<std::string, json>> casi{
        {"v1/registra", {{"nome", 5}, {"email", "a@b.it"}, {"password", "password-1"}}},
        {"v1/registra", {{"nome", "Nome"}, {"email", json::array({"a@b.it"})}, {"password", "password-1"}}},
        {"v1/registra", {{"nome", "Nome"}, {"email", "a@b.it"}, {"password", true}}},
        {"v1/registra", {{"nome", "Nome"}, {"email", "a@b.it"}, {"password", "password-1"}, {"profilo", "{}"}}},
        {"v1/registra", {{"nome", "Nome"}, {"email", "a@b.it"}, {"password", "password-1"}, {"profilo", {{"monete", -5.5}}}}},
        {"v1/conferma", {{"email", "tipi@example.com"}, {"codice", 123456}}},
        {"v1/reinvia", {{"email", nullptr}}},
        {"v1/entra", {{"email", {{"$ne", ""}}}, {"password", "x"}}},
        {"v1/salva", {{"rev", -1}, {"profilo", profiloVero(1)}}},
        {"v1/salva", {{"rev", 0.5}, {"profilo", profiloVero(1)}}},
        {"v1/salva", {{"rev", 1e30}, {"profilo", profiloVero(1)}}},
        {"v1/salva", {{"rev", 18446744073709551615ULL}, {"profilo", profiloVero(1)}}},
        {"v1/salva", {{"rev", 0}, {"profilo", profiloVero(1).dump()}}},
        {"v1/elimina", {{"password", 12345678}}},
        {"v1/promo", {{"codice", json::object()}}},
        {"v1/acquisto", {{"pacco", "6"}, {"centesimi", 399}, {"accetto", true}}},
        {"v1/acquisto", {{"pacco", 6}, {"centesimi", 399}, {"accetto", "true"}}},
    };
    // The token goes with every case, so those that need a signed-in player get as far as their
    // fields. Any 4xx will do; a 5xx would mean that the wrong type was not caught as the client's
    // error.
    for (const auto& [percorso, corpo] : casi) {
        const auto r = cliente->post(percorso, corpo, g);
        EXPECT_GE(r.stato, 400) << percorso << " " << corpo;
        EXPECT_LT(r.stato, 500) << percorso << " " << corpo;
        EXPECT_TRUE(r.oggetto.is_object() && r.oggetto["messaggio"].is_string()) << r.corpo;
    }
    // Nothing was stored by any of them.
    const auto io = cliente->get("v1/io", g);
    // The case with revision 0 and a profile sent as text has the right revision, so it would have
    // raised this to 1 had it been taken.
    EXPECT_EQ(io.oggetto["rev"], 0);
    EXPECT_FALSE(io.oggetto.contains("profilo"));
    EXPECT_EQ(cliente->get("v1/io", g).stato, 200);
}

TEST_P(Ostile, sqlECaratteriDiControlloInOgniTesto) {
    auto& c = *cliente;
    // Quotes, a semicolon, a comment mark, a non-ASCII letter and a final backslash: text that
    // breaks out of a statement built by joining strings. It must come back unchanged, neither cut
    // nor escaped.
    const std::string nome = "Robert'); DROP TABLE giocatori;-- \"ü\\";
    const std::string email = "o'brien+x\"--@example.com";
    const std::string password = "pa'ss\"; DELETE FROM gettoni; --\\";
    auto r = c.post("v1/registra", json{{"nome", nome}, {"email", email}, {"password", password}, {"dispositivo", "'; --"}}, {}, true);
    ASSERT_EQ(r.stato, 200) << r.corpo;
    r = c.post("v1/conferma", json{{"email", email}, {"codice", r.oggetto["codice"]}});
    ASSERT_EQ(r.stato, 200) << r.corpo;
    EXPECT_EQ(r.oggetto["giocatore"]["nome"], nome);
    EXPECT_EQ(r.oggetto["giocatore"]["email"], email);
    r = c.post("v1/entra", json{{"email", email}, {"password", password}});
    ASSERT_EQ(r.stato, 200);
    const std::string g = r.oggetto["gettone"];
    // The same text in the places that look things up.
    for (const std::string& t : {std::string("' OR '1'='1"), std::string("x'; DROP TABLE promo; --"), std::string("%"), std::string("_")}) {
        EXPECT_EQ(c.post("v1/promo", json{{"codice", t}}, g).stato, 404);
        EXPECT_EQ(c.post("v1/entra", json{{"email", t + "@x.it"}, {"password", t}}).stato, 401);
        const int reinvio = c.post("v1/reinvia", json{{"email", t + "@x.it"}}).stato;
        EXPECT_TRUE(reinvio == 404 || reinvio == 400) << reinvio;
        // Here the text goes where the token does. With POST the method is refused first, with
        // 405; with GET the text is looked up as a token and gives 401.
        EXPECT_EQ(c.postTesto("v1/io", "{}", t).stato, 405);
        EXPECT_EQ(c.get("v1/io", t).stato, 401);
    }
    // Control characters are refused in names, addresses and codes.
    for (const std::string& k : {std::string("\n"), std::string("\r"), std::string(1, '\0'), std::string("\x07"), std::string("\x7f"), std::string("\xc2\x85")}) {
        // The zero byte is built with a length, since a literal would end at it and give an empty
        // string. The last entry, c2 85, is the control character U+0085 in two bytes, so a check
        // for bytes below 32 would miss it.
        r = c.post("v1/registra", json{{"nome", "No" + k + "me"}, {"email", "ctl@example.com"}, {"password", "password-1"}});
        EXPECT_EQ(r.stato, 400) << r.corpo;
        r = c.post("v1/registra", json{{"nome", "Nome"}, {"email", "ctl" + k + "@example.com"}, {"password", "password-1"}});
        EXPECT_EQ(r.stato, 400) << r.corpo;
        // In a promo code, a control character gets the same 404 as an unknown code, not the 400
        // of names and addresses.
        EXPECT_EQ(c.post("v1/promo", json{{"codice", "A" + k}}, g).stato, 404);
    }
    // A password may hold anything.
    const std::string strana = std::string("pw\0\n\x7f'\"", 8) + "-lunga";
    // The length 8 takes in the seven characters written and the literal's own terminator, so the
    // password holds two zero bytes, at positions 2 and 7, before "-lunga".
    r = c.post("v1/registra", json{{"nome", "Zeta"}, {"email", "zeta@example.com"}, {"password", strana}}, {}, true);
    ASSERT_EQ(r.stato, 200);
    EXPECT_EQ(c.post("v1/conferma", json{{"email", "zeta@example.com"}, {"codice", r.oggetto["codice"]}}).stato, 200);
    EXPECT_EQ(c.post("v1/entra", json{{"email", "zeta@example.com"}, {"password", strana}}).stato, 200);
    // "pw" is what would remain of that password if it were cut at its first zero byte, so it must
    // not open the account.
    EXPECT_EQ(c.post("v1/entra", json{{"email", "zeta@example.com"}, {"password", "pw"}}).stato, 401);
    // Every table is still there.
    EXPECT_EQ(c.get("v1/io", g).oggetto["giocatore"]["nome"], nome);
    EXPECT_EQ(amministra({"promo", "elenco"}).first, 0);
}

TEST_P(Ostile, clientiLentiEMolteConnessioni) {
    const int porta = server->porta;
    const std::string g = cliente->nuovoGiocatore("lento@example.com")["gettone"];
    // Connections that send nothing, and some that stop halfway through their head.
    std::vector<int> lente;
    for (int i = 0; i < 30; ++i) lente.push_back(collega(porta));
    for (int i = 0; i < 10; ++i) {
        const int s = collega(porta);
        // Stops inside a header name, so the server can't tell that the head is over and has to
        // keep waiting.
        invia(s, "POST /v1/entra HTTP/1.1\r\nHost: x\r\nContent-Le");
        lente.push_back(s);
    }
    // Meanwhile many players at once still get their answers.
    std::atomic<int> buone{0};
    std::vector<std::thread> fili;
    for (int i = 0; i < 16; ++i)
        fili.emplace_back([&, i] {
            Cliente c(porta);
            for (int k = 0; k < 10; ++k) {
                // The sum alternates the two requests, so at each step half of the sixteen threads
                // ask for the public state and half for the player. All must succeed: 16 * 10 =
                // 160.
                const auto r = (i + k) % 2 ? c.get("v1/stato") : c.get("v1/io", g);
                if (r.stato == 200) ++buone;
            }
        });
    for (auto& f : fili) f.join();
    EXPECT_EQ(buone, 160);
    // The silent ones are closed by the server after its idle time.
    for (int s : lente) {
        // Neither poll nor recv blocks here, so aspetta can repeat the check until its limit.
        // Bytes that the server sends before closing are read and thrown away, and a later round
        // finds the close. A connection that had failed would be -1, which poll ignores, and the
        // check would fail.
        const bool chiusa = aspetta([&] {
            pollfd p{s, POLLIN, 0};
            if (poll(&p, 1, 0) <= 0) return false;
            char b[512];
            return recv(s, b, sizeof b, MSG_DONTWAIT) <= 0;
        }, 20000);
        EXPECT_TRUE(chiusa);
        close(s);
    }
    ancoraVivo();
}

// Two tokens of one account save from the same revision at the same moment, fifteen times. Exactly
// one must win each time; two 200s would mean that one save silently covered the other.
TEST_P(Ostile, dueDispositiviSalvanoInsieme) {
    const auto a = cliente->nuovoGiocatore("due@example.com", "password-due");
    const std::string g1 = a["gettone"];
    const std::string g2 = cliente->post("v1/entra", json{{"email", "due@example.com"}, {"password", "password-due"}}).oggetto["gettone"];
    std::int64_t rev = 0;
    for (int giro = 0; giro < 15; ++giro) {
        // Each thread first builds its client and then waits for the other, so the two requests
        // leave together and not one after the setup of the other.
        std::barrier via(2);
        Risposta r1, r2;
        // The coins run from 1000 to 1014 on one side and from 2000 to 2014 on the other, so a
        // profile always tells which device and which round wrote it.
        const json p1 = profiloVero(1000 + giro), p2 = profiloVero(2000 + giro);
        std::thread t1([&] {
            Cliente c(server->porta);
            via.arrive_and_wait();
            r1 = c.post("v1/salva", json{{"rev", rev}, {"profilo", p1}}, g1);
        });
        std::thread t2([&] {
            Cliente c(server->porta);
            via.arrive_and_wait();
            r2 = c.post("v1/salva", json{{"rev", rev}, {"profilo", p2}}, g2);
        });
        t1.join();
        t2.join();
        ASSERT_TRUE((r1.stato == 200 && r2.stato == 409) || (r1.stato == 409 && r2.stato == 200))
            << r1.stato << " " << r2.stato << " " << r1.corpo << r2.corpo;
        const Risposta& vinta = r1.stato == 200 ? r1 : r2;
        const Risposta& persa = r1.stato == 200 ? r2 : r1;
        const json& vincitore = r1.stato == 200 ? p1 : p2;
        EXPECT_EQ(vinta.oggetto["rev"], rev + 1);
        // The loser is given the new revision and the winner's profile in the refusal itself, so
        // it can go on from there without another request.
        EXPECT_EQ(persa.oggetto["rev"], rev + 1);
        EXPECT_EQ(persa.oggetto["profilo"], vincitore);
        // Both threads read `rev` by reference, so it changes only here, after they are joined.
        ++rev;
    }
}

TEST_P(Ostile, sigkillDuranteLeScritture) {
    constexpr int giocatori = 6;
    std::vector<std::string> gettoni;
    for (int i = 0; i < giocatori; ++i)
        gettoni.push_back(cliente->nuovoGiocatore("kill" + std::to_string(i) + "@example.com")["gettone"]);
    // Each player saves over and over; a save carries its revision in its coins, so the
    // stored profile tells which save it is.
    struct Stato {
        std::atomic<std::int64_t> confermata{0};
    };
    // Made at its full size because atomics can be neither copied nor moved, so the vector could
    // not grow. Each thread writes its own element only.
    std::vector<Stato> stati(giocatori);
    std::atomic<int> totale{0};
    std::atomic<bool> basta{false};
    std::vector<std::thread> fili;
    for (int i = 0; i < giocatori; ++i)
        fili.emplace_back([&, i] {
            Cliente c(server->porta);
            std::int64_t rev = 0;
            while (!basta) {
                // The coins hold the revision this save will get, not the one it starts from: with
                // `rev` 0 they are 1 and the name is all 'a'; with `rev` 1 they are 2 and the name
                // is all 'b'.
                json p = profiloVero(rev + 1);
                // Big enough that a torn write would show.
                p["nome"] = std::string(20000, static_cast<char>('a' + rev % 26));
                const auto r = c.post("v1/salva", json{{"rev", rev}, {"profilo", p}}, gettoni[static_cast<size_t>(i)]);
                if (r.stato != 200) break;
                rev = r.oggetto["rev"];
                // Set only once the 200 has arrived, so it never runs ahead of what the server
                // promised to keep.
                stati[static_cast<size_t>(i)].confermata = rev;
                ++totale;
            }
        });
    ASSERT_TRUE(aspetta([&] { return totale >= 150; }, 60000));
    // The kill comes before `basta` so that the writers are still sending when the process dies.
    // The other way round they could all have stopped between two saves, and nothing would be
    // interrupted.
    server->uccidi();
    basta = true;
    // With every writer finished before the restart, none can save to the new process, and the
    // confirmed revisions no longer change.
    for (auto& f : fili) f.join();
    avvia();
    for (int i = 0; i < giocatori; ++i) {
        const auto r = cliente->get("v1/io", gettoni[static_cast<size_t>(i)]);
        ASSERT_EQ(r.stato, 200);
        const std::int64_t rev = r.oggetto["rev"];
        const std::int64_t confermata = stati[static_cast<size_t>(i)].confermata;
        // Every acknowledged save is there; at most the one in flight went further.
        EXPECT_GE(rev, confermata);
        // A save may have been stored while its answer was lost. After a confirmed 41 the revision
        // may be 41 or 42: 40 would be a lost save, and 43 one that was never sent.
        EXPECT_LE(rev, confermata + 1);
        const auto profilo = Profilo::daJson(r.oggetto["profilo"]);
        ASSERT_TRUE(profilo);
        EXPECT_EQ(profilo->monete, rev);
        // The save that made revision `rev` was sent from `rev` - 1, hence the subtraction:
        // revision 27 has (27 - 1) % 26 = 0, so 'a'. Coins and name must point to the same save,
        // or two profiles have been mixed.
        EXPECT_EQ(r.oggetto["profilo"]["nome"], std::string(20000, static_cast<char>('a' + (rev - 1) % 26)));
    }
}

// A client that drips its request, each piece well within the inactivity time-out, is cut
// at the deadline of the whole request: in its head and in its body.
TEST(Scadenza, richiestaGocciolataTagliata) {
    Cartella dati;
    // Two seconds for a whole request, so that the cut comes long before the client gives up.
    ServerVivo server({"--dati", dati.percorso, "--secondi-richiesta", "2"});
    ASSERT_GT(server.porta, 0);
    struct Caso {
        const char* nome;
        std::string inizio, goccia;
    };
    // Neither request can complete by itself. The head never gets its empty line, and 240 drops of
    // ten bytes add 2400 to a body announced as 100000.
    const std::vector<Caso> casi{
        {"testata", "POST /v1/entra HTTP/1.1\r\nHost: x\r\n", "X-Goccia: 1\r\n"},
        {"corpo", "POST /v1/entra HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n{\"a\":\"",
         "aaaaaaaaaa"},
    };
    std::vector<std::thread> fili;
    for (const auto& k : casi)
        fili.emplace_back([&server, k] {
            const int s = collega(server.porta);
            ASSERT_GE(s, 0);
            invia(s, k.inizio);
            // Four drops a second for a minute, unless the server answers first.
            int gocce = 0;
            for (; gocce < 240; ++gocce) {
                pollfd p{s, POLLIN, 0};
                // The poll does two jobs: its 250 ms set the pace of the drops, and it ends the
                // loop as soon as the server answers or closes. With a limit of two seconds that
                // should be after about eight drops, far from the 240 that would take a minute.
                if (poll(&p, 1, 250) > 0 || !invia(s, k.goccia)) break;
            }
            const std::string r = leggiTutto(s, 10000);
            close(s);
            EXPECT_LT(gocce, 240) << k.nome;
            EXPECT_EQ(statoDi(r), 408) << k.nome << ": " << r.substr(0, 300);
            EXPECT_NE(r.find("\"errore\":\"tempo\""), std::string::npos) << k.nome;
            EXPECT_NE(r.find("Connection: close"), std::string::npos) << k.nome;
        });
    for (auto& f : fili) f.join();
    // A new client is served after both cuts, so the dripping connections have not taken the
    // server down.
    EXPECT_EQ(Cliente(server.porta).get("v1/stato").stato, 200);
}

INSTANTIATE_TEST_SUITE_P(Motori, Ostile, ::testing::Values("sqlite", "postgresql"), [](const auto& i) { return i.param; });

}  // namespace
}  // namespace prova
