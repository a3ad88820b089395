#pragma once
// What the server's tests share: brontavia-server started as a child process (its first
// line read for the port, its output kept), a PostgreSQL cluster of the test's own made
// from Debian's package, and a small HTTP client.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace prova {

/// A scratch folder, removed at the end.
struct Cartella {
    Cartella();
    ~Cartella();
    std::string percorso;
};

/// Waits until `condizione` holds, at most `ms`.
bool aspetta(const std::function<bool()>& condizione, int ms = 10000);

class ServerVivo {
public:
    /// Starts the server with `argomenti` after the program's name; fails the test when it
    /// does not print its first line.
    explicit ServerVivo(std::vector<std::string> argomenti);
    ~ServerVivo();

    int porta = 0;
    std::string base() const { return "http://127.0.0.1:" + std::to_string(porta); }
    /// SIGKILL, then waits for the end.
    void uccidi();
    /// SIGTERM, then waits; the exit status.
    int termina();
    bool vivo() const { return pid_ > 0; }
    std::string uscita();
    std::string errori() const;
    /// The `n`-th code e-mailed to `email` (from 1) as printed on standard output, waiting
    /// a little for it to show.
    std::optional<std::string> codiceDi(const std::string& email, size_t n = 1);

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string fileErrori_;
    std::thread lettore_;
    std::mutex m_;
    std::string uscita_;
};

/// Runs brontavia-server to its end with these arguments (the admin commands); its status
/// and standard output.
std::pair<int, std::string> esegui(const std::vector<std::string>& argomenti);

/// A PostgreSQL cluster started once per test program under the `postgres` user, in a
/// scratch folder, on a free port with its socket in that folder; stopped at exit.
class Postgres {
public:
    /// None (with the reason) when the binaries are absent or the cluster cannot start.
    static Postgres* avviato(std::string* perche);
    /// A fresh database; its "postgresql://" address.
    std::string nuovoDatabase();

private:
    std::string cartella_;
    int porta_ = 0;
    int numero_ = 0;
    friend struct Spegni;
};

/// The engine of a parameterised test: "sqlite" or "postgresql". Gives the arguments
/// that put the server on a fresh store (skipping when PostgreSQL cannot run).
std::vector<std::string> argomentiArchivio(const std::string& motore, const std::string& dati);

struct Risposta {
    int stato = 0;  // 0: no HTTP reply
    nlohmann::json oggetto;  // null when the body is not JSON
    std::string corpo;
};

class Cliente {
public:
    explicit Cliente(int porta) : porta_(porta) {}
    Risposta postTesto(const std::string& percorso, const std::string& corpo, const std::string& gettone = {},
                  bool collaudo = false);
    Risposta post(const std::string& percorso, const nlohmann::json& corpo, const std::string& gettone = {},
                  bool collaudo = false) {
        return postTesto(percorso, corpo.dump(), gettone, collaudo);
    }
    Risposta get(const std::string& percorso, const std::string& gettone = {});

    /// Registers and confirms a player through the test header (the server runs with
    /// --collaudo); its sign-in reply.
    nlohmann::json nuovoGiocatore(const std::string& email, const std::string& password = "password-lunga",
                                  const nlohmann::json& profilo = nullptr);

private:
    int porta_;
};

/// A profile the game can read, as its own encoder writes it, with `monete` coins.
nlohmann::json profiloVero(std::int64_t monete);

/// A card-payment provider on the loopback: checkout sessions on its API as Stripe's
/// (the server's secret key required), and webhooks signed as Stripe signs them.
class FornitoreFinto {
public:
    static constexpr const char* chiave = "sk_test_chiave-di-prova-51Hk";
    static constexpr const char* segreto = "whsec_segreto-di-prova-9Qz";

    FornitoreFinto();
    ~FornitoreFinto();
    /// The address the server takes as `--pagamenti-api`.
    std::string api() const;
    /// The form fields a session was opened with (empty when unknown).
    std::map<std::string, std::string> sessione(const std::string& id);

    /// The "Stripe-Signature" header of `corpo` at time `t`, signed with `con`.
    static std::string firma(const std::string& corpo, std::int64_t t, const std::string& con = segreto);
    /// An event about a checkout session.
    static std::string evento(const std::string& id, const std::string& tipo, const std::string& sessione,
                              const std::string& pagamento = "paid");
    /// Delivers a webhook to the server as the provider does; the reply's status.
    static int consegna(int portaServer, const std::string& corpo, const std::string& intestazione);

    /// The next sessions fail with status 500.
    std::atomic<bool> guasto{false};

private:
    struct Dentro;
    std::unique_ptr<Dentro> d_;
};

}  // namespace prova
