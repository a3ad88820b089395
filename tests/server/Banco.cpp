/*
 * Gives the server's tests real counterparts to talk to. The server runs as a child process whose
 * standard output comes back through a pipe: the first line yields the port, and a thread gathers
 * the rest, where the e-mailed codes are then searched. One PostgreSQL cluster is started at the
 * first request, serves a new database to each caller and is stopped by a static object at exit. A
 * small HTTP client drives the server, while a provider on the loopback records checkout sessions
 * and signs the webhooks that the tests deliver.
 */
#include "Banco.h"

#include "Accanto.h"
#include "Profilo.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace prova {

Cartella::Cartella() {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char modello[] = "/tmp/brontavia-server-XXXXXX";
    percorso = mkdtemp(modello);
}
Cartella::~Cartella() {
    std::error_code e;
    // The overload with an error code does not throw, as a destructor must not.
    std::filesystem::remove_all(percorso, e);
}

// The condition is tried before the clock, so one that already holds succeeds even with a limit of
// 0. It runs on the caller's thread about every 10 ms, and must do its own locking for data that
// other threads write.
bool aspetta(const std::function<bool()>& condizione, int ms) {
    const auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!condizione()) {
        if (std::chrono::steady_clock::now() > fine) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

namespace {
// Starts the server with its standard output on a pipe and its errors appended to a file. The
// caller owns the read end put in *out and must wait for the returned process; when the pipe
// cannot be made the result is -1 and *out is left as it was.
pid_t lancia(const std::vector<std::string>& argomenti, int* out, const std::string& fileErrori) {
    int tubo[2];
    // Close-on-exec keeps the pipe out of other programs started meanwhile. One that inherited the
    // write end would hold it open, and the reader would not see the end of the output when the
    // server exits.
    if (pipe2(tubo, O_CLOEXEC) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        // The copy made by dup2 does not carry the close-on-exec flag, so descriptor 1 survives
        // execv while the two originals close.
        dup2(tubo[1], 1);
        const int e = open(fileErrori.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (e >= 0) dup2(e, 2);
        std::vector<char*> v;
        std::string programma = accanto(BRONTAVIA_SERVER);
        v.push_back(programma.data());
        for (const auto& a : argomenti) v.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null pointer.
        v.push_back(nullptr);
        execv(programma.c_str(), v.data());
        // Reached when execv fails. _exit skips the static destructors copied from the parent;
        // with a plain exit the child would run Spegni and stop the cluster the tests are using.
        _exit(127);
    }
    // The parent must give up its own write end, otherwise read would never report the end of the
    // output.
    close(tubo[1]);
    *out = tubo[0];
    return pid;
}

// Collects the child and turns its end into one number as a shell does: an exit with 3 gives 3,
// death by SIGKILL (9) gives 137.
int attendi(pid_t pid) {
    int st = 0;
    // A signal handled during the wait interrupts it without the child having ended, so the wait
    // is repeated.
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}
}  // namespace

ServerVivo::ServerVivo(std::vector<std::string> argomenti) {
    static int n = 0;
    // The process id keeps parallel test programs apart, and the counter separates the servers
    // within one program.
    fileErrori_ = "/tmp/brontavia-server-err-" + std::to_string(getpid()) + "-" + std::to_string(++n) + ".log";
    pid_ = lancia(argomenti, &fd_, fileErrori_);
    // The first line, a byte at a time so that nothing after it is taken here.
    std::string riga;
    // The loop also stops at the end of the pipe, so a server that dies early leaves a short or
    // empty line, which the prefix check turns into a failure with the server's own errors.
    char c = 0;
    while (read(fd_, &c, 1) == 1 && c != '\n') riga += c;
    const std::string prefisso = "in ascolto su http://127.0.0.1:";
    if (riga.rfind(prefisso, 0) != 0) {
        ADD_FAILURE() << "prima riga: '" << riga << "' errori: " << errori();
        // The port stays 0 after this, which is how a fixture can tell that the start failed; a
        // constructor has no status to return.
        uccidi();
        return;
    }
    // Reads the digits after the prefix: a line ending in ":40123" gives 40123.
    porta = std::atoi(riga.c_str() + prefisso.size());
    // Started after the first line is taken, so there is one reader at a time. It has to keep
    // draining for as long as the server lives, because a full pipe would block the server in its
    // next write.
    lettore_ = std::thread([this] {
        char b[4096];
        for (;;) {
            const ssize_t k = read(fd_, b, sizeof b);
            if (k <= 0) break;
            // The lock covers the append and not the blocking read, so uscita() does not wait for
            // the server to print something.
            std::lock_guard l(m_);
            uscita_.append(b, static_cast<size_t>(k));
        }
    });
}

// The order matters. Ending the server closes the write end, which lets the reader's loop finish;
// joining first would wait forever, and closing the descriptor first would pull it from under the
// reader.
ServerVivo::~ServerVivo() {
    if (pid_ > 0) termina();
    if (lettore_.joinable()) lettore_.join();
    if (fd_ >= 0) close(fd_);
    std::remove(fileErrori_.c_str());
}

void ServerVivo::uccidi() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    attendi(pid_);
    // Marks the process as collected, so that later calls and the destructor do not signal a
    // number the system may have given to another process.
    pid_ = -1;
}

// Gives -1 when the server has already been ended through this object, otherwise the status as
// attendi forms it.
int ServerVivo::termina() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    const int s = attendi(pid_);
    pid_ = -1;
    return s;
}

std::string ServerVivo::uscita() {
    std::lock_guard l(m_);
    return uscita_;
}

// Reads the whole file afresh on each call. The child writes it directly, so the mutex plays no
// part.
std::string ServerVivo::errori() const {
    std::ifstream f(fileErrori_);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Searches the gathered output again on each try until the n-th message to this address has shown
// up, and gives nothing after five seconds without it.
std::optional<std::string> ServerVivo::codiceDi(const std::string& email, size_t n) {
    const std::string segno = "---- posta per " + email + ": Il tuo codice per Brontavia: ";
    std::optional<std::string> codice;
    aspetta([&] {
        const std::string u = uscita();
        size_t p = 0;
        for (size_t k = 0; k < n; ++k) {
            // The first search starts at 0 and the later ones just past the previous match; with n
            // = 2 the second pass therefore finds the second message and not the first again.
            p = u.find(segno, k == 0 ? 0 : p + 1);
            if (p == std::string::npos) return false;
        }
        codice = u.substr(p + segno.size(), 6);
        return true;
    }, 5000);
    return codice;
}

std::pair<int, std::string> esegui(const std::vector<std::string>& argomenti) {
    int fd = -1;
    const std::string err = "/tmp/brontavia-server-cmd-" + std::to_string(getpid()) + ".log";
    const pid_t pid = lancia(argomenti, &fd, err);
    std::string out;
    char b[4096];
    // The output is drained before the process is waited for: a command that printed more than the
    // pipe holds would otherwise block, and both sides would wait for each other.
    for (ssize_t k; (k = read(fd, b, sizeof b)) > 0;) out.append(b, static_cast<size_t>(k));
    close(fd);
    std::remove(err.c_str());
    return {attendi(pid), out};
}

// ---- PostgreSQL ------------------------------------------------------------------------

namespace {
const char* const binari = "/usr/lib/postgresql/15/bin";

// Binding to port 0, as the zeroed address asks, makes the system pick an unused port, and
// getsockname reads back which one it was.
int portaLibera() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t l = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
    close(s);
    return ntohs(a.sin_port);
}

// Runs a command as the `postgres` user when this process is root (PostgreSQL refuses
// to run as root), else as itself.
int comePostgres(const std::string& comando) {
    const std::string c = geteuid() == 0 ? "runuser -u postgres -- " + comando : comando;
    // The output is thrown away, so the status is all the caller learns; anything but 0 means
    // failure.
    return std::system((c + " >/dev/null 2>&1").c_str());
}

// Filled after a successful start and empty otherwise; ragione then holds the explanation.
std::unique_ptr<Postgres> istanza;
std::string ragione;
}  // namespace

// Its one object is a static inside avviato, made after istanza and so destroyed before it, which
// is why the cluster's folder can still be read here.
struct Spegni {
    ~Spegni() {
        if (!istanza) return;
        // Immediate mode skips the orderly shutdown, which is no loss because the data is deleted
        // next.
        comePostgres(std::string(binari) + "/pg_ctl -D " + istanza->cartella_ + "/dati -m immediate stop");
        std::error_code e;
        std::filesystem::remove_all(istanza->cartella_, e);
    }
};

Postgres* Postgres::avviato(std::string* perche) {
    static Spegni spegni;
    static bool provato = false;
    if (!provato) {
        // Set before the attempt, so a failed start is not repeated for each test; later calls get
        // the stored reason at once.
        provato = true;
        if (!std::filesystem::exists(std::string(binari) + "/initdb") || !std::filesystem::exists(std::string(binari) + "/pg_ctl")) {
            ragione = "PostgreSQL 15 non è installato (manca " + std::string(binari) + "/initdb)";
        } else {
            auto p = std::make_unique<Postgres>();
            char modello[] = "/tmp/brontavia-pg-XXXXXX";
            p->cartella_ = mkdtemp(modello);
            // mkdtemp makes a folder that its owner alone can enter, so as root it must be handed
            // to the user that will run the cluster.
            if (geteuid() == 0) std::system(("chown postgres " + p->cartella_).c_str());
            p->porta_ = portaLibera();
            const std::string d = p->cartella_ + "/dati";
            if (comePostgres(std::string(binari) + "/initdb --no-sync -A trust -U postgres -D " + d) != 0) {
                // With -w the command returns once the cluster accepts connections, or fails after
                // 60 seconds. No TCP address is listened on, so the port just distinguishes the
                // socket file in the folder; fsync is off because the data need not survive a
                // crash.
                ragione = "initdb non è riuscito";
            } else if (comePostgres(std::string(binari) + "/pg_ctl -w -t 60 -D " + d + " -l " + p->cartella_ +
                                    "/log -o \"-p " + std::to_string(p->porta_) + " -k " + p->cartella_ +
                                    " -c listen_addresses='' -c fsync=off -c max_connections=300\" start") != 0) {
                ragione = "pg_ctl start non è riuscito";
            } else {
                istanza = std::move(p);
            }
            // After a failure p still owns the folder, and Spegni would not remove it because
            // istanza is empty.
            if (!istanza) {
                std::error_code e;
                std::filesystem::remove_all(p->cartella_, e);
            }
        }
    }
    if (!istanza && perche) *perche = ragione;
    return istanza.get();
}

// The process id and a rising number keep names apart, as in prova4321_1 and prova4321_2. In the
// address the host is a folder, which libpq takes as the place of the Unix socket.
std::string Postgres::nuovoDatabase() {
    const std::string nome = "prova" + std::to_string(getpid()) + "_" + std::to_string(++numero_);
    comePostgres(std::string(binari) + "/createdb -h " + cartella_ + " -p " + std::to_string(porta_) + " -U postgres " + nome);
    return "postgresql://postgres@/" + nome + "?host=" + cartella_ + "&port=" + std::to_string(porta_);
}

// An empty list means that PostgreSQL cannot run, and the fixtures skip the test on it. Any engine
// name other than "postgresql" gets the data folder alone.
std::vector<std::string> argomentiArchivio(const std::string& motore, const std::string& dati) {
    std::vector<std::string> a{"--dati", dati, "--collaudo"};
    if (motore == "postgresql") {
        std::string perche;
        Postgres* pg = Postgres::avviato(&perche);
        if (!pg) return {};
        a.push_back("--database");
        a.push_back(pg->nuovoDatabase());
    }
    return a;
}

// ---- HTTP ------------------------------------------------------------------------------

namespace {
Risposta leggi(const httplib::Result& r) {
    Risposta o;
    if (!r) return o;
    o.stato = r->status;
    o.corpo = r->body;
    // With exceptions turned off, a body that is not JSON gives a discarded value, which is then
    // replaced by a plain null.
    o.oggetto = nlohmann::json::parse(r->body, nullptr, false);
    if (o.oggetto.is_discarded()) o.oggetto = nullptr;
    return o;
}
}  // namespace

// Opens a new client for each request, so no connection state carries over between calls. An empty
// token sends no Authorization header at all.
Risposta Cliente::postTesto(const std::string& percorso, const std::string& corpo, const std::string& gettone, bool collaudo) {
    httplib::Client c("127.0.0.1", porta_);
    c.set_read_timeout(30, 0);
    httplib::Headers h;
    if (!gettone.empty()) h.emplace("Authorization", "Bearer " + gettone);
    if (collaudo) h.emplace("X-Collaudo", "si");
    return leggi(c.Post(("/" + percorso).c_str(), h, corpo, "application/json"));
}

Risposta Cliente::get(const std::string& percorso, const std::string& gettone) {
    httplib::Client c("127.0.0.1", porta_);
    c.set_read_timeout(30, 0);
    httplib::Headers h;
    if (!gettone.empty()) h.emplace("Authorization", "Bearer " + gettone);
    return leggi(c.Get(("/" + percorso).c_str(), h));
}

// Works in two steps: the registration sent with the test header brings the code back in its
// reply, and the confirmation spends it. A refused registration gives null, while a refused
// confirmation gives the body of that reply.
nlohmann::json Cliente::nuovoGiocatore(const std::string& email, const std::string& password, const nlohmann::json& profilo) {
    nlohmann::json corpo = {{"nome", "Giocatore"}, {"email", email}, {"password", password}, {"dispositivo", "prova"}};
    if (!profilo.is_null()) corpo["profilo"] = profilo;
    const auto r = post("v1/registra", corpo, {}, true);
    EXPECT_EQ(r.stato, 200) << r.corpo;
    if (r.stato != 200) return nullptr;
    const auto c = post("v1/conferma", nlohmann::json{{"email", email}, {"codice", r.oggetto.value("codice", "")}});
    EXPECT_EQ(c.stato, 200) << c.corpo;
    return c.oggetto;
}

nlohmann::json profiloVero(std::int64_t monete) {
    Profilo p;
    p.monete = monete;
    return nlohmann::json::parse(p.testoJson());
}

// ---- the payment provider --------------------------------------------------------------

struct FornitoreFinto::Dentro {
    httplib::Server http;
    std::thread filo;
    std::mutex m;
    // Filled on the HTTP server's threads and read by the tests, so m must be held around each
    // use.
    std::map<std::string, std::map<std::string, std::string>> sessioni;
    int porta = 0;
};

FornitoreFinto::FornitoreFinto() : d_(new Dentro) {
    d_->http.Post("/v1/checkout/sessions", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard l(d_->m);
        if (req.get_header_value("Authorization") != std::string("Bearer ") + chiave) {
            res.status = 401;
            res.set_content(R"({"error":{"message":"Invalid API Key provided"}})", "application/json");
            return;
        }
        // Looked at after the key, so a wrong key is still answered with 401 while failures are
        // switched on.
        if (guasto) {
            res.status = 500;
            res.set_content(R"({"error":{"message":"boom"}})", "application/json");
            return;
        }
        // Sessions are not removed, so the size plus one is a new number under the lock:
        // cs_test_1, then cs_test_2.
        const std::string id = "cs_test_" + std::to_string(d_->sessioni.size() + 1);
        auto& campi = d_->sessioni[id];
        for (const auto& [k, v] : req.params) campi[k] = v;
        res.set_content(nlohmann::json{{"id", id}, {"object", "checkout.session"}, {"url", "https://checkout.stripe.com/c/pay/" + id}}.dump(),
                        "application/json");
    });
    // Bound before the thread starts, so that api() has the real port as soon as the constructor
    // returns.
    d_->porta = d_->http.bind_to_any_port("127.0.0.1");
    d_->filo = std::thread([this] { d_->http.listen_after_bind(); });
}

FornitoreFinto::~FornitoreFinto() {
    // Makes the listening call return; without it the join would not end.
    d_->http.stop();
    d_->filo.join();
}

std::string FornitoreFinto::api() const { return "http://127.0.0.1:" + std::to_string(d_->porta); }

std::map<std::string, std::string> FornitoreFinto::sessione(const std::string& id) {
    std::lock_guard l(d_->m);
    const auto it = d_->sessioni.find(id);
    return it == d_->sessioni.end() ? std::map<std::string, std::string>{} : it->second;
}

// The signed text is the time, a dot and the exact body, so "{}" at time 100 is signed as
// "100.{}". Changing a byte of the body or the time in the header afterwards makes the signature
// wrong.
std::string FornitoreFinto::firma(const std::string& corpo, std::int64_t t, const std::string& con) {
    const std::string dati = std::to_string(t) + "." + corpo;
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    HMAC(EVP_sha256(), con.data(), static_cast<int>(con.size()), reinterpret_cast<const unsigned char*>(dati.data()), dati.size(), mac, &n);
    std::string hex;
    char b[3];
    for (unsigned i = 0; i < n; ++i) {
        // Two digits for every byte, with a leading zero where needed: 10 becomes "0a", and
        // SHA-256's 32 bytes give 64 digits.
        std::snprintf(b, sizeof b, "%02x", mac[i]);
        hex += b;
    }
    return "t=" + std::to_string(t) + ",v1=" + hex;
}

std::string FornitoreFinto::evento(const std::string& id, const std::string& tipo, const std::string& sessione,
                                   const std::string& pagamento) {
    return nlohmann::json{{"id", id}, {"object", "event"}, {"type", tipo},
                          {"data", {{"object", {{"id", sessione}, {"object", "checkout.session"}, {"payment_status", pagamento}}}}}}
        .dump();
}

// An empty header text sends none, for trying an unsigned delivery; 0 means that no reply came.
int FornitoreFinto::consegna(int portaServer, const std::string& corpo, const std::string& intestazione) {
    httplib::Client c("127.0.0.1", portaServer);
    httplib::Headers h;
    if (!intestazione.empty()) h.emplace("Stripe-Signature", intestazione);
    const auto r = c.Post("/pagamenti/stripe", h, corpo, "application/json");
    return r ? r->status : 0;
}

}  // namespace prova
