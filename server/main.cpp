// brontavia-server: the game server, and its administration commands.
#include "Archivio.h"
#include "GoogleVero.h"
#include "PagamentiStripe.h"
#include "Produttore.h"
#include "Posta.h"
#include "Segreti.h"
#include "ServerHttp.h"
#include "Servizio.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>

using namespace server;

namespace {

// Turns the command line into either one administration command or a running game server, both
// working through the same Servizio over the same storage. main reads the options, opens and
// migrates the storage, prepares mail and Google sign-in, and then, if any plain words were given,
// hands them to amministra and exits with its result. Otherwise it goes on to payments, the HTTP
// server and the thread that waits for termination signals. Exit status 2 means a wrong command
// line or configuration, 1 a failure while doing the work, 0 success.
const char* const uso =
    "uso: brontavia-server [--dati CARTELLA] [--porta N] [--ascolta INDIRIZZO] [--database postgresql://…]\n"
    "                      [--posta console|smtp://…|smtps://…] [--mittente \"Nome <indirizzo>\"] [--collaudo]\n"
    "                      [--tls-certificato FILE --tls-chiave FILE] [--google-id ID [--google-chiavi URL|FILE]]\n"
    "                      [--pagamenti-api URL] [--secondi-richiesta N]\n"
    "       card payments (Stripe Checkout) when the environment gives BRONTAVIA_STRIPE_CHIAVE (the secret\n"
    "       key) and BRONTAVIA_STRIPE_WEBHOOK (the signing secret of the webhook at /pagamenti/stripe)\n"
    "       brontavia-server [--dati …|--database …] promo aggiungi CODICE MONETE DIAMANTI [USI] [SCADENZA AAAA-MM-GG]\n"
    "       brontavia-server [--dati …|--database …] promo elenco\n"
    "       brontavia-server [--dati …|--database …] giocatori elenco\n"
    "       brontavia-server [--dati …|--database …] giocatori elimina EMAIL\n";

// Accepts a number only when stoll consumed the whole text: "12x" stops after two of three
// characters and gives none. Empty text and values beyond long long make stoll throw, which also
// ends as none, and so do negatives. Callers therefore check only their upper bound.
std::optional<std::int64_t> numero(const std::string& s) {
    try {
        size_t fine = 0;
        const long long n = std::stoll(s, &fine);
        if (fine != s.size() || n < 0) return std::nullopt;
        return n;
    } catch (...) {
        return std::nullopt;
    }
}

// The date becomes its last second in UTC, since timegm ignores the machine's time zone:
// 2024-03-05 gives 1709683199, that is 23:59:59 of that day.
std::optional<std::int64_t> giorno(const std::string& s) {
    std::tm tm{};
    if (!strptime(s.c_str(), "%Y-%m-%d", &tm)) return std::nullopt;
    tm.tm_hour = 23, tm.tm_min = 59, tm.tm_sec = 59;
    return static_cast<std::int64_t>(timegm(&tm));
}

// Reads the time in UTC like giorno, so an expiry prints as the day that was typed; in a zone east
// of Greenwich, local time would show the following day. Zero is the "never" of a promo's expiry
// and prints as a dash.
std::string data(std::int64_t t) {
    if (t == 0) return "-";
    char b[32];
    const std::time_t tt = t;
    std::tm tm{};
    gmtime_r(&tt, &tm);
    std::strftime(b, sizeof b, "%Y-%m-%d", &tm);
    return b;
}

// Each command is recognised by its words and their count, and whatever matches none of them falls
// through to the usage text. The result becomes the exit status of the process.
int amministra(Servizio& s, const std::vector<std::string>& a) {
    if (a.size() >= 5 && a[0] == "promo" && a[1] == "aggiungi") {
        Servizio::Promo p;
        p.codice = a[2];
        const auto monete = numero(a[3]), diamanti = numero(a[4]);
        // An omitted optional word yields a present 0 (no limit, no expiry), while a malformed one
        // yields an empty optional, so the check below can tell them apart. With "promo aggiungi X
        // 100 5 3" there are six words: usi is 3 and scade is 0.
        const auto usi = a.size() > 5 ? numero(a[5]) : std::optional<std::int64_t>(0);
        const auto scade = a.size() > 6 ? giorno(a[6]) : std::optional<std::int64_t>(0);
        if (!monete || !diamanti || !usi || !scade || p.codice.empty() || a.size() > 7) {
            std::fputs(uso, stderr);
            return 2;
        }
        p.monete = *monete, p.diamanti = *diamanti, p.usi = *usi, p.scade = *scade;
        s.aggiungiPromo(p);
        std::printf("codice %s: %lld monete, %lld diamanti\n", p.codice.c_str(), static_cast<long long>(p.monete),
                    static_cast<long long>(p.diamanti));
        return 0;
    }
    if (a.size() == 2 && a[0] == "promo" && a[1] == "elenco") {
        std::printf("%-20s %10s %10s %8s %8s %s\n", "codice", "monete", "diamanti", "usi", "usati", "scade");
        // The temporary string from to_string lives until the printf call ends, so its c_str()
        // stays valid there.
        for (const auto& p : s.elencoPromo())
            std::printf("%-20s %10lld %10lld %8s %8lld %s\n", p.codice.c_str(), static_cast<long long>(p.monete),
                        static_cast<long long>(p.diamanti), p.usi ? std::to_string(p.usi).c_str() : "-",
                        static_cast<long long>(p.usati), data(p.scade).c_str());
        return 0;
    }
    if (a.size() == 2 && a[0] == "giocatori" && a[1] == "elenco") {
        for (const auto& g : s.elencoGiocatori())
            std::printf("%lld\t%s\t%s\t%s\tcreato %s\trev %lld\n", static_cast<long long>(g.id), g.email.c_str(), g.nome.c_str(),
                        g.confermato ? "confermato" : "da confermare", data(g.creato).c_str(), static_cast<long long>(g.rev));
        return 0;
    }
    if (a.size() == 3 && a[0] == "giocatori" && a[1] == "elimina") {
        if (!s.eliminaGiocatore(a[2])) {
            std::fprintf(stderr, "nessun giocatore con l'email %s\n", a[2].c_str());
            return 1;
        }
        std::printf("giocatore %s eliminato\n", a[2].c_str());
        return 0;
    }
    std::fputs(uso, stderr);
    return 2;
}

}  // namespace

// Servizio keeps references and plain pointers to the objects made here, so main owns them for the
// whole run. Locals die in reverse order: http goes before the services it calls, and the storage
// goes last.
int main(int argc, char** argv) {
    std::string dati = ".", database, posta = "console", mittente = "Brontavia <noreply@brontavia.invalid>";
    std::string host = "127.0.0.1", certificato, chiave, idGoogle, chiaviGoogle = "https://www.googleapis.com/oauth2/v3/certs";
    std::string apiPagamenti = "https://api.stripe.com";
    int porta = 0, secondiRichiesta = 15;
    bool collaudo = false;
    std::vector<std::string> comando;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Advances the loop's own index, so the value is not read again as an option, even when it
        // begins with "--".
        auto valore = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "manca il valore di %s\n%s", a.c_str(), uso);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--dati") dati = valore();
        else if (a == "--porta") {
            const auto n = numero(valore());
            if (!n || *n > 65535) {
                std::fputs(uso, stderr);
                return 2;
            }
            porta = static_cast<int>(*n);
        } else if (a == "--secondi-richiesta") {
            const auto n = numero(valore());
            if (!n || *n < 1 || *n > 3600) {
                std::fputs(uso, stderr);
                return 2;
            }
            secondiRichiesta = static_cast<int>(*n);
        } else if (a == "--ascolta") host = valore();
        else if (a == "--database") database = valore();
        else if (a == "--posta") posta = valore();
        else if (a == "--mittente") mittente = valore();
        else if (a == "--collaudo") collaudo = true;
        else if (a == "--google-id") idGoogle = valore();
        else if (a == "--google-chiavi") chiaviGoogle = valore();
        else if (a == "--pagamenti-api") apiPagamenti = valore();
        else if (a == "--tls-certificato") certificato = valore();
        else if (a == "--tls-chiave") chiave = valore();
        else if (a == "--aiuto" || a == "--help") {
            std::fputs(uso, stdout);
            return 0;
        } else if (a.rfind("--", 0) == 0) {
            // Only a leading "--" marks an option; a word such as "-x" is kept as a command word
            // and ends in amministra's usage text.
            std::fprintf(stderr, "opzione sconosciuta: %s\n%s", a.c_str(), uso);
            return 2;
        } else comando.push_back(a);
    }
    if (!segreti::avvia()) {
        std::fputs("libsodium non parte\n", stderr);
        return 1;
    }
    // Termination signals are taken by one thread that stops the server: the requests in
    // flight are finished, then the process ends.
    sigset_t segnali;
    sigemptyset(&segnali);
    sigaddset(&segnali, SIGTERM);
    sigaddset(&segnali, SIGINT);
    // Threads inherit the signal mask, so blocking has to come before the server's threads start.
    // Otherwise a signal could reach one of them and end the process at once, with requests half
    // done.
    pthread_sigmask(SIG_BLOCK, &segnali, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of killing
    // the process.
    std::signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<Archivio> archivio;
    try {
        if (!database.empty()) {
            if (database.rfind("postgresql://", 0) != 0 && database.rfind("postgres://", 0) != 0) {
                std::fputs("--database vuole un indirizzo postgresql://\n", stderr);
                return 2;
            }
            archivio = Archivio::postgresql(database);
        } else {
            std::error_code e;
            std::filesystem::create_directories(dati, e);
            // Replaces the folder's permissions with owner-only access at each start on SQLite,
            // also when the folder already existed. These overloads report through the error code
            // and do not throw.
            std::filesystem::permissions(dati, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, e);
            archivio = Archivio::sqlite((std::filesystem::path(dati) / "brontavia.sqlite3").string());
        }
        // Runs for administration commands too, so they also work on a new or older database.
        archivio->migra();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "archivio non disponibile: %s\n", e.what());
        return 1;
    }
    auto uscita = Posta::da(posta, dati, mittente);
    if (!uscita) {
        std::fprintf(stderr, "--posta vuole console, smtp://… o smtps://…\n");
        return 2;
    }
    Servizio::Opzioni so;
    so.collaudo = collaudo;
    Servizio servizio(*archivio, *uscita, so);
    std::unique_ptr<GoogleVero> google;
    if (!idGoogle.empty()) {
        google = std::make_unique<GoogleVero>(idGoogle, chiaviGoogle);
        servizio.impostaGoogle(google.get());
    }
    if (!comando.empty()) return amministra(servizio, comando);

    // The provider's secrets come from the environment, never from the command line (which
    // every user of the machine can read), and are never printed.
    std::unique_ptr<PagamentiStripe> stripe;
    {
        const char* k = std::getenv("BRONTAVIA_STRIPE_CHIAVE");
        const char* w = std::getenv("BRONTAVIA_STRIPE_WEBHOOK");
        // A variable that is set but empty counts as absent. Having just one of the two stops the
        // start, so payments are either fully configured or off.
        const bool conK = k && *k, conW = w && *w;
        if (conK != conW) {
            std::fputs("i pagamenti vogliono sia BRONTAVIA_STRIPE_CHIAVE sia BRONTAVIA_STRIPE_WEBHOOK\n", stderr);
            return 2;
        }
        if (conK) {
            PagamentiStripe::Opzioni po;
            po.api = apiPagamenti;
            po.chiave = k;
            po.segretoWebhook = w;
            po.ospite = produttore::ospite;
            stripe = std::make_unique<PagamentiStripe>(std::move(po));
            servizio.impostaPagamenti(stripe.get());
        }
        // k and w point into the environment itself, so the removal must follow their last use.
        // After it, child processes no longer inherit the secrets.
        unsetenv("BRONTAVIA_STRIPE_CHIAVE");
        unsetenv("BRONTAVIA_STRIPE_WEBHOOK");
    }

    ServerHttp::Opzioni ho;
    ho.host = host;
    ho.porta = porta;
    ho.secondiRichiesta = secondiRichiesta;
    ho.certificato = certificato;
    ho.chiave = chiave;
    ServerHttp http(servizio, ho);
    // Without a provider the webhook path is not registered at all. The handler passes on only the
    // status and the JSON object of the reply.
    if (stripe)
        http.aggancia("pagamenti/stripe", [&servizio](const std::string& corpo, const std::function<std::string(const char*)>& h) {
            const Replica r = servizio.eventoPagamento(corpo, h);
            return std::make_pair(r.stato, r.oggetto.dump());
        });
    const int presa = http.apri();
    if (presa < 0) {
        std::fprintf(stderr, "non riesco ad ascoltare su %s:%d\n", host.c_str(), porta);
        return 1;
    }
    const std::string schema = certificato.empty() ? "http" : "https";
    // An IPv6 address needs brackets to keep its colons apart from the port: ::1 is printed as
    // [::1].
    const std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    std::printf("in ascolto su %s://%s:%d\n", schema.c_str(), h.c_str(), presa);
    // Output to a pipe or file is buffered, and servi() below blocks, so without the flush a
    // program waiting for this line might not see it.
    std::fflush(stdout);
    std::thread guardia([&] {
        int s = 0;
        sigwait(&segnali, &s);
        std::fprintf(stderr, "segnale %d: finisco le richieste in corso e chiudo\n", s);
        http.ferma();
    });
    // Detached rather than joined: if servi() returned without a signal, a join would wait forever
    // on sigwait.
    guardia.detach();
    http.servi();
    return 0;
}
