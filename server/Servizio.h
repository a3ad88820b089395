#pragma once
// The game-server protocol, apart from HTTP: one request in, one reply out. Every player
// state lives in the storage, so any number of processes can serve one database.
#include "Archivio.h"
#include "Pagamenti.h"
#include "Posta.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <mutex>
#include <condition_variable>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct Domanda {
    std::string metodo;         // "GET", "POST", …
    std::string percorso;       // without the leading "/", e.g. "v1/entra"
    std::string corpo;
    std::string autorizzazione;  // the "Authorization" header
    bool collaudo = false;       // the request carries "X-Collaudo"
    std::string indirizzo;       // the client's address
};

struct Replica {
    int stato = 200;
    nlohmann::json oggetto = nlohmann::json::object();
    /// A reply that is not JSON (the Google sign-in page): its type and text.
    std::string tipo, testo;
};

class Google;

class Servizio {
public:
    struct Opzioni {
        bool collaudo = false;            // "X-Collaudo" requests get the e-mail code back
        std::int64_t minutiCodice = 15;   // validity of an e-mail code
        std::int64_t tentativiCodice = 5;  // wrong tries that void a code
        std::int64_t giorniGettone = 90;  // a token unused this long is void
        /// Sign-in, registration and code requests allowed per window, per client address
        /// and per e-mail address.
        std::int64_t limiteIndirizzo = 300, limiteEmail = 10, finestraLimiti = 600;
        /// Argon2id hashes computed at once (each takes 64 MiB).
        int hashInsieme = 4;
        std::function<std::int64_t()> adesso;  // seconds since 1970; the system clock by default
    };

    Servizio(Archivio& archivio, Posta& posta, Opzioni opzioni);
    ~Servizio();

    Replica gestisci(const Domanda& d);

    void impostaGoogle(Google* g) { google_ = g; }
    /// The card-payment provider; none (the default) means card payments are off.
    void impostaPagamenti(Pagamenti* p) { pagamenti_ = p; }
    Archivio& archivio() { return archivio_; }

    // Administration.
    struct Promo {
        std::string codice;
        std::int64_t monete = 0, diamanti = 0, usi = 0, usati = 0, scade = 0;  // usi 0: no limit; scade 0: never
    };
    void aggiungiPromo(const Promo& p);
    std::vector<Promo> elencoPromo();
    struct Giocatore {
        std::int64_t id = 0;
        std::string nome, email;
        bool confermato = false;
        std::int64_t creato = 0, rev = 0, visto = 0;
    };
    std::vector<Giocatore> elencoGiocatori();
    bool eliminaGiocatore(const std::string& email);

    /// A webhook delivery of the payment provider (raw body and headers): only a verified
    /// one changes anything, and a repeated one changes nothing more.
    Replica eventoPagamento(const std::string& corpo, const Pagamenti::Intestazione& intestazione);
    /// Credits a paid checkout session once (the verified webhook); false when unknown.
    bool accreditaSessione(const std::string& evento, const std::string& sessione);
    /// A checkout that will never be paid (expired, failed) stops waiting; false when unknown.
    bool chiudiSessione(const std::string& sessione);

    static Replica errore(int stato, const std::string& codice, const std::string& messaggio);

private:
    std::int64_t adesso() const;
    bool oltreLimite(const std::string& chiave, std::int64_t massimo);
    /// The stored form of the request's token; none when it has no well-formed one.
    static std::optional<std::string> hashGettone(const Domanda& d);
    /// A token used since this needs no check beyond its existence: the one-statement
    /// save and heartbeat take it as it is.
    std::int64_t sogliaSvelta() const;
    std::optional<std::int64_t> autorizzato(Connessione& c, const Domanda& d);
    nlohmann::json rispostaAccesso(Connessione& c, std::int64_t id, const std::string& gettone);
    std::string nuovaSessione(Connessione& c, std::int64_t id, const nlohmann::json& corpo);
    std::string hash(const std::string& password);
    bool verifica(const std::string& hash, const std::string& password);

    Replica stato();
    Replica registra(const Domanda& d, const nlohmann::json& b);
    Replica conferma(const Domanda& d, const nlohmann::json& b);
    Replica reinvia(const Domanda& d, const nlohmann::json& b);
    Replica entra(const Domanda& d, const nlohmann::json& b);
    Replica conGoogle(const Domanda& d, const nlohmann::json& b);
    Replica paginaGoogle();
    Replica io(const Domanda& d);
    Replica salva(const Domanda& d, const nlohmann::json& b);
    Replica presente(const Domanda& d);
    Replica esci(const Domanda& d);
    Replica elimina(const Domanda& d, const nlohmann::json& b);
    Replica promo(const Domanda& d, const nlohmann::json& b);
    Replica acquisto(const Domanda& d, const nlohmann::json& b);
    Replica acquisti(const Domanda& d);

    bool mandaCodice(const std::string& email, const std::string& codice);
    void aggiornaAttesa(Connessione& c, std::int64_t giocatore);

    Archivio& archivio_;
    Posta& posta_;
    Opzioni o_;
    Google* google_ = nullptr;
    Pagamenti* pagamenti_ = nullptr;
    std::mutex hashM_;
    std::condition_variable hashCv_;
    int hashInCorso_ = 0;
};

}  // namespace server
