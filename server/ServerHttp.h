#pragma once
// The HTTP side: a bounded pool of workers, read and write time-outs, a cap on the size
// of a request body, a deadline for each whole request, JSON errors, one log line per
// request.
#include <functional>
#include <memory>
#include <string>

namespace server {

class Servizio;

class ServerHttp {
public:
    struct Opzioni {
        std::string host = "127.0.0.1";
        int porta = 0;                       // 0: a free port
        size_t corpoMassimo = 1024 * 1024;   // bytes of a request body
        int lavoratori = 64;                 // requests served at once
        int secondiInattivita = 5;           // a connection silent this long is closed
        /// A request's head and body must arrive within this from its first byte, and its
        /// reply must be taken within this too; a slower one is cut (plain http; behind
        /// TLS the inactivity time-out only).
        int secondiRichiesta = 15;
        std::string certificato, chiave;     // TLS from these PEM files when both are given
    };
    /// Extra routes outside the protocol (the payment webhook): path, handler of the raw
    /// body and headers giving status and JSON text.
    using Gancio = std::function<std::pair<int, std::string>(const std::string& corpo,
                                                             const std::function<std::string(const char*)>& intestazione)>;

    ServerHttp(Servizio& servizio, Opzioni opzioni);
    ~ServerHttp();

    void aggancia(const std::string& percorso, Gancio g);
    /// Binds; the port taken, or -1.
    int apri();
    /// Serves until `ferma()`; requests in flight are finished first.
    void servi();
    void ferma();

private:
    struct Dentro;
    std::unique_ptr<Dentro> d_;
};

}  // namespace server
