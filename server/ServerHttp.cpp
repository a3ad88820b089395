#include "ServerHttp.h"

#include "Servizio.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <map>

#include <sys/socket.h>

namespace server {

struct ServerHttp::Dentro {
    Servizio& servizio;
    Opzioni o;
    std::unique_ptr<httplib::Server> http;
    std::map<std::string, Gancio> ganci;
    int presa = -1;  // the listening socket
};

namespace {
using Orologio = std::chrono::steady_clock;
thread_local Orologio::time_point inizio;

void scrivi(httplib::Response& res, const Replica& r) {
    res.status = r.stato;
    res.set_header("Cache-Control", "no-store");
    if (!r.tipo.empty()) res.set_content(r.testo, r.tipo.c_str());
    else res.set_content(r.oggetto.dump(), "application/json");
}
}  // namespace

ServerHttp::ServerHttp(Servizio& servizio, Opzioni opzioni) : d_(new Dentro{servizio, std::move(opzioni), nullptr, {}}) {
    if (!d_->o.certificato.empty() && !d_->o.chiave.empty())
        d_->http = std::make_unique<httplib::SSLServer>(d_->o.certificato.c_str(), d_->o.chiave.c_str());
    else
        d_->http = std::make_unique<httplib::Server>();
    auto& s = *d_->http;
    const int lavoratori = d_->o.lavoratori;
    s.new_task_queue = [lavoratori] { return new httplib::ThreadPool(static_cast<size_t>(lavoratori)); };
    s.set_payload_max_length(d_->o.corpoMassimo);
    s.set_read_timeout(d_->o.secondiInattivita, 0);
    s.set_write_timeout(d_->o.secondiInattivita, 0);
    s.set_keep_alive_timeout(d_->o.secondiInattivita);
    s.set_keep_alive_max_count(100);
    s.set_tcp_nodelay(true);
    s.set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        d_->presa = sock;
    });
    const size_t massimo = d_->o.corpoMassimo;
    s.set_pre_routing_handler([massimo](const httplib::Request& req, httplib::Response& res) {
        inizio = Orologio::now();
        // A body announced beyond the cap is refused at once, without waiting for it.
        if (req.has_header("Content-Length")) {
            const std::string n = req.get_header_value("Content-Length");
            if (n.size() > 18 || n.find_first_not_of("0123456789") != std::string::npos || std::stoull("0" + n) > massimo) {
                scrivi(res, Servizio::errore(413, "troppo", "La richiesta è troppo grande."));
                res.set_header("Connection", "close");
                return httplib::Server::HandlerResponse::Handled;
            }
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Only the method, the path (never its query), the status and the time: no token,
    // password, code or profile ever reaches the log.
    s.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        const auto ms = std::chrono::duration<double, std::milli>(Orologio::now() - inizio).count();
        std::string percorso = req.path.substr(0, 200);
        for (char& c : percorso)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        std::fprintf(stderr, "%s %s %d %.1f ms\n", req.method.substr(0, 10).c_str(), percorso.c_str(), res.status, ms);
    });
    s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        const char* codice = "richiesta";
        const char* messaggio = "La richiesta non è valida.";
        if (res.status == 413) codice = "troppo", messaggio = "La richiesta è troppo grande.";
        else if (res.status == 404) codice = "percorso", messaggio = "Questa richiesta non esiste.";
        else if (res.status == 408) codice = "tempo", messaggio = "La richiesta è arrivata troppo lentamente.";
        scrivi(res, Servizio::errore(res.status, codice, messaggio));
    });
    s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        scrivi(res, Servizio::errore(503, "servizio", "Il server ha un problema momentaneo. Riprova tra poco."));
    });

    auto domanda = [](const httplib::Request& req) {
        Domanda d;
        d.metodo = req.method;
        d.percorso = req.path.size() > 1 ? req.path.substr(1) : std::string();
        d.autorizzazione = req.get_header_value("Authorization");
        d.collaudo = req.has_header("X-Collaudo");
        d.indirizzo = req.remote_addr;
        return d;
    };
    s.Get(R"(/.*)", [this, domanda](const httplib::Request& req, httplib::Response& res) {
        Domanda d = domanda(req);
        // The sign-in page is also where the game's bridge looks for it on the maker's site.
        if (d.percorso == "giochi/brontavia/gioca/google.html") d.percorso = "google";
        scrivi(res, d_->servizio.gestisci(d));
    });
    s.Post(R"(/.*)", [this, domanda](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& leggi) {
        Domanda d = domanda(req);
        const auto scadenza = Orologio::now() + std::chrono::seconds(d_->o.secondiCorpo);
        bool lento = false, grande = false;
        const bool letto = leggi([&](const char* dati, size_t n) {
            if (Orologio::now() > scadenza) return !(lento = true);
            if (d.corpo.size() + n > d_->o.corpoMassimo) return !(grande = true);
            d.corpo.append(dati, n);
            return true;
        });
        if (grande) return scrivi(res, Servizio::errore(413, "troppo", "La richiesta è troppo grande."));
        if (lento) return scrivi(res, Servizio::errore(408, "tempo", "La richiesta è arrivata troppo lentamente."));
        if (!letto) return scrivi(res, Servizio::errore(400, "richiesta", "La richiesta non è arrivata intera."));
        if (const auto g = d_->ganci.find(d.percorso); g != d_->ganci.end()) {
            const auto [stato, testo] = g->second(d.corpo, [&req](const char* nome) { return req.get_header_value(nome); });
            res.status = stato;
            res.set_content(testo, "application/json");
            return;
        }
        scrivi(res, d_->servizio.gestisci(d));
    });
    // Other methods get a JSON refusal too.
    const auto rifiuta = [](const httplib::Request&, httplib::Response& res) {
        scrivi(res, Servizio::errore(405, "metodo", "Questa richiesta non si fa così."));
    };
    s.Put(R"(/.*)", httplib::Server::Handler(rifiuta));
    s.Delete(R"(/.*)", httplib::Server::Handler(rifiuta));
}

ServerHttp::~ServerHttp() = default;

void ServerHttp::aggancia(const std::string& percorso, Gancio g) { d_->ganci[percorso] = std::move(g); }

int ServerHttp::apri() {
    if (!d_->http->is_valid()) return -1;
    const int porta = d_->o.porta == 0 ? d_->http->bind_to_any_port(d_->o.host.c_str())
                                       : (d_->http->bind_to_port(d_->o.host.c_str(), d_->o.porta) ? d_->o.porta : -1);
    // The library listens with a backlog of 5: players connecting together overflow it, and
    // the kernel then drops their handshakes (a second's stall each, or a connection reset
    // under SYN cookies). Listening again on the bound socket only raises the backlog.
    if (porta > 0 && d_->presa >= 0) ::listen(d_->presa, SOMAXCONN);
    return porta;
}

void ServerHttp::servi() { d_->http->listen_after_bind(); }

void ServerHttp::ferma() { d_->http->stop(); }

}  // namespace server
