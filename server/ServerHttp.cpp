#include "ServerHttp.h"

#include "Servizio.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
// The request this worker serves ran past its deadline while it was being read.
thread_local bool scaduta = false;

/// A connection's stream with a deadline for each whole request: reading its head and
/// body, then writing its reply, each within `limite` of its start, besides the
/// inactivity time-out of every single read or write. Reads are buffered (the library
/// reads the head a byte at a time).
class Flusso : public httplib::Stream {
public:
    Flusso(int sock, std::chrono::milliseconds inattivita, std::chrono::milliseconds limite)
        : sock_(sock), inattivita_(inattivita), limite_(limite) {}

    /// A new request begins: its clock starts.
    void nuovaRichiesta() {
        scrivendo_ = false;
        scaduta = false;
        scadenza_ = Orologio::now() + limite_;
    }

    bool is_readable() const override { return pos_ < fine_ || pronto(POLLIN); }
    bool is_writable() const override { return pronto(POLLOUT); }

    ssize_t read(char* p, size_t n) override {
        if (pos_ == fine_) {
            if (!pronto(POLLIN)) {
                if (Orologio::now() >= scadenza_) scaduta = true;
                return -1;
            }
            const ssize_t k = ::recv(sock_, buffer_, sizeof buffer_, 0);
            if (k <= 0) return k;
            pos_ = 0, fine_ = static_cast<size_t>(k);
        }
        const size_t k = std::min(n, fine_ - pos_);
        std::memcpy(p, buffer_ + pos_, k);
        pos_ += k;
        return static_cast<ssize_t>(k);
    }

    ssize_t write(const char* p, size_t n) override {
        if (!scrivendo_) {
            // The reply has its own time, so that a slow request's 408 still goes out.
            scrivendo_ = true;
            scadenza_ = Orologio::now() + limite_;
        }
        if (!pronto(POLLOUT)) return -1;
        return ::send(sock_, p, n, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& porta) const override { indirizzo(true, ip, porta); }
    void get_local_ip_and_port(std::string& ip, int& porta) const override { indirizzo(false, ip, porta); }
    socket_t socket() const override { return sock_; }

private:
    // Waits for the socket within both the inactivity time-out and the request's deadline.
    bool pronto(short evento) const {
        // Rounded up, so that a wait cut by the deadline ends past it.
        const auto resto = std::chrono::ceil<std::chrono::milliseconds>(scadenza_ - Orologio::now());
        const auto attesa = std::min(inattivita_, resto);
        if (attesa.count() <= 0) return false;
        pollfd p{sock_, evento, 0};
        int r;
        while ((r = ::poll(&p, 1, static_cast<int>(attesa.count()))) < 0 && errno == EINTR) {
        }
        return r > 0 && (p.revents & (evento | POLLHUP | POLLERR));
    }
    void indirizzo(bool remoto, std::string& ip, int& porta) const {
        sockaddr_storage a{};
        socklen_t l = sizeof a;
        const int r = remoto ? getpeername(sock_, reinterpret_cast<sockaddr*>(&a), &l) : getsockname(sock_, reinterpret_cast<sockaddr*>(&a), &l);
        if (r != 0) return;
        char t[INET6_ADDRSTRLEN] = {};
        if (a.ss_family == AF_INET) {
            const auto* v4 = reinterpret_cast<sockaddr_in*>(&a);
            inet_ntop(AF_INET, &v4->sin_addr, t, sizeof t);
            porta = ntohs(v4->sin_port);
        } else if (a.ss_family == AF_INET6) {
            const auto* v6 = reinterpret_cast<sockaddr_in6*>(&a);
            inet_ntop(AF_INET6, &v6->sin6_addr, t, sizeof t);
            porta = ntohs(v6->sin6_port);
        }
        ip = t;
    }

    int sock_;
    std::chrono::milliseconds inattivita_, limite_;
    Orologio::time_point scadenza_ = Orologio::now();
    bool scrivendo_ = false;
    char buffer_[8192];
    size_t pos_ = 0, fine_ = 0;
};

/// The library's server with its connections served on `Flusso`: the same keep-alive
/// loop, each request on the clock of its own deadline.
class ServerConScadenza : public httplib::Server {
public:
    explicit ServerConScadenza(int secondiRichiesta) : limite_(std::chrono::seconds(secondiRichiesta)) {}

private:
    bool process_and_close_socket(socket_t sock) override {
        Flusso f(sock, std::chrono::seconds(read_timeout_sec_), limite_);
        bool ok = false;
        for (size_t resto = keep_alive_max_count_; resto > 0 && inAttesa(sock); --resto) {
            f.nuovaRichiesta();
            bool chiusa = false;
            ok = process_request(f, resto == 1, chiusa, nullptr);
            if (!ok || chiusa || scaduta) break;  // a request cut short leaves the stream unusable
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return ok;
    }
    // Waits for the next request of a kept-alive connection, while the server runs.
    bool inAttesa(int sock) const {
        const auto fine = Orologio::now() + std::chrono::seconds(keep_alive_timeout_sec_);
        while (svr_sock_ != INVALID_SOCKET) {
            pollfd p{sock, POLLIN, 0};
            const int r = ::poll(&p, 1, 100);
            if (r > 0) return true;
            if (r < 0 && errno != EINTR) return false;
            if (Orologio::now() >= fine) return false;
        }
        return false;
    }

    std::chrono::milliseconds limite_;
};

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
        d_->http = std::make_unique<ServerConScadenza>(d_->o.secondiRichiesta);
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
        if (scaduta) {
            // The head came too slowly: answered, and the connection closes.
            res.status = 408;
            res.set_header("Connection", "close");
        }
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
        bool grande = false;
        const bool letto = leggi([&](const char* dati, size_t n) {
            if (d.corpo.size() + n > d_->o.corpoMassimo) return !(grande = true);
            d.corpo.append(dati, n);
            return true;
        });
        if (grande) return scrivi(res, Servizio::errore(413, "troppo", "La richiesta è troppo grande."));
        if (!letto && scaduta) {
            res.set_header("Connection", "close");
            return scrivi(res, Servizio::errore(408, "tempo", "La richiesta è arrivata troppo lentamente."));
        }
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
