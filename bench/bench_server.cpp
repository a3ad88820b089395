// Load on brontavia-server, per engine: simulated players saving a real profile and
// sending heartbeats at rising concurrency (requests per second, p50 and p99 latency), and
// sign-ins on their own (Argon2id bounds them). PostgreSQL runs on a cluster started here
// from Debian's package, or on BENCH_DATABASE when set; it is left out when neither works.
#include <benchmark/benchmark.h>

#include "Banco.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

using nlohmann::json;
using Orologio = std::chrono::steady_clock;

namespace {

// A simulated player's state between requests. `rev` holds the revision returned by its last
// accepted save and outlives a single benchmark, since all runs on the same engine share these
// players.
struct Giocatore {
    std::string email, gettone;
    std::int64_t rev = 0;
};

// What the benchmarks of one engine share. Members are destroyed in reverse order, so the server
// goes before the directory whose path it was given.
struct Banco {
    prova::Cartella dati;
    std::unique_ptr<prova::ServerVivo> server;
    std::vector<Giocatore> giocatori;
    std::string profilo;
};

// Keyed by engine name and filled on first use, so that starting the server and registering the
// players happen once per engine, outside the measured times.
std::map<std::string, std::unique_ptr<Banco>> banchi;

// Returns the engine's bench, building it at the first call, or null when it cannot be started.
// The map entry is filled only at the end, so after a failure it stays null and the next benchmark
// of that engine tries again.
Banco* banco(const std::string& motore) {
    auto& b = banchi[motore];
    if (b) return b.get();
    auto n = std::make_unique<Banco>();
    std::vector<std::string> a;
    if (motore == "postgresql" && std::getenv("BENCH_DATABASE")) a = {"--dati", n->dati.percorso, "--collaudo", "--database", std::getenv("BENCH_DATABASE")};
    else a = prova::argomentiArchivio(motore, n->dati.percorso);
    if (a.empty()) return nullptr;
    n->server = std::make_unique<prova::ServerVivo>(a);
    if (n->server->porta == 0) return nullptr;
    // A real profile with a bit of history, as a player's save carries it.
    json p = prova::profiloVero(12345);
    // Serialised once and reused by every save. `dump()` without indentation puts no space after
    // the colon, which the search for `"rev":0` in `carico` relies on.
    n->profilo = json{{"rev", 0}, {"profilo", p}}.dump();
    // Sized before the threads start, because they keep references to the elements and a later
    // growth would invalidate them. 64 is also the highest concurrency `carico` is registered
    // with.
    n->giocatori.resize(64);
    std::vector<std::thread> fili;
    std::atomic<size_t> prossimo{0};
    for (int t = 0; t < 8; ++t)
        fili.emplace_back([&] {
            prova::Cliente c(n->server->porta);
            // The atomic increment hands each index to exactly one of the 8 threads, so every
            // player is written by a single thread and needs no lock.
            for (size_t i; (i = prossimo++) < n->giocatori.size();) {
                auto& g = n->giocatori[i];
                g.email = "carico" + std::to_string(i) + "@example.com";
                g.gettone = c.nuovoGiocatore(g.email, "password-di-carico").value("gettone", "");
            }
        });
    for (auto& f : fili) f.join();
    b = std::move(n);
    return b.get();
}

// Picks the element at rank floor(q·n), held to the last index: for 6001 samples p50 is index 3000
// and p99 index 5940. `nth_element` reorders `v` without sorting it fully, which does not disturb
// a second call on the same vector. An empty vector gives 0.
double percentile(std::vector<double>& v, double q) {
    if (v.empty()) return 0;
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

/// The machine's load over the last minute: other builds share it, so every figure
/// carries it.
double caricoMacchina() {
    double l[1] = {0};
    return getloadavg(l, 1) == 1 ? l[0] : -1;
}

/// Why a request failed: its status, or the client's error.
std::string motivo(const httplib::Result& r) {
    if (!r) return "errore client " + httplib::to_string(r.error());
    return "stato " + std::to_string(r->status);
}

/// `richieste` requests from `concorrenza` players at once, each on its own keep-alive
/// connection: a save of the profile, then a heartbeat, and again.
void carico(benchmark::State& state, const std::string& motore) {
    Banco* b = banco(motore);
    if (!b) {
        state.SkipWithError("motore non disponibile");
        return;
    }
    const int concorrenza = static_cast<int>(state.range(0));
    // Splits about 6000 requests among the threads, rounding up through the +1: 1 thread sends
    // 6001, 32 send 188 each (6016 in all), 64 send 94 each (6016).
    const int perFilo = 6000 / concorrenza + 1;
    for (auto _ : state) {
        std::vector<std::vector<double>> tempi(static_cast<size_t>(concorrenza));
        std::atomic<int> errori{0};
        std::mutex mm;
        std::map<std::string, int> motivi;
        std::vector<std::thread> fili;
        // Read before the threads start, so the figure describes the machine as this run found it.
        const double caricoPrima = caricoMacchina();
        const auto inizio = Orologio::now();
        for (int t = 0; t < concorrenza; ++t)
            fili.emplace_back([&, t] {
                httplib::Client c("127.0.0.1", b->server->porta);
                c.set_keep_alive(true);
                c.set_tcp_nodelay(true);
                c.set_read_timeout(30, 0);
                // With at most 64 threads each one has a player to itself, which is why `g.rev` is
                // read and written without a lock. A higher concurrency would make two threads
                // share a player and race on it.
                auto& g = b->giocatori[static_cast<size_t>(t) % b->giocatori.size()];
                const httplib::Headers h{{"Authorization", "Bearer " + g.gettone}};
                // Each thread fills its own vector, reserved in advance, so recording a time needs
                // neither a lock nor a reallocation while requests run.
                auto& mie = tempi[static_cast<size_t>(t)];
                mie.reserve(static_cast<size_t>(perFilo));
                for (int k = 0; k < perFilo; ++k) {
                    const auto t0 = Orologio::now();
                    const auto r = [&] {
                        if (k % 2 != 0) return c.Post("/v1/presente", h, "{}", "application/json");
                        std::string corpo = b->profilo;
                        // Overwrites the 7 characters `"rev":0` with this player's current
                        // revision, for instance `"rev":12`.
                        corpo.replace(corpo.find("\"rev\":0"), 7, "\"rev\":" + std::to_string(g.rev));
                        auto s = c.Post("/v1/salva", h, corpo, "application/json");
                        // Moves on only when the save was accepted; after a failure the next save
                        // sends the same revision again.
                        if (s && s->status == 200) g.rev = json::parse(s->body)["rev"];
                        return s;
                    }();
                    // Failed requests are timed too, so they count in the throughput and in the
                    // percentiles as well as in `errori`.
                    mie.push_back(std::chrono::duration<double, std::milli>(Orologio::now() - t0).count());
                    if (!r || r->status != 200) {
                        ++errori;
                        std::lock_guard l(mm);
                        ++motivi[(k % 2 == 0 ? "salva: " : "presente: ") + motivo(r)];
                    }
                }
            });
        // After the joins `tempi` and `motivi` have no writers left and are read without the lock.
        for (auto& f : fili) f.join();
        const double secondi = std::chrono::duration<double>(Orologio::now() - inizio).count();
        // The benchmarks are registered with `UseManualTime`, so the reported time is this one:
        // thread start and requests, without the merging and sorting below.
        state.SetIterationTime(secondi);
        std::vector<double> tutti;
        // Percentiles are taken over all requests together, since those of single threads could
        // not be averaged into a true p99.
        for (auto& v : tempi) tutti.insert(tutti.end(), v.begin(), v.end());
        state.counters["richieste_s"] = static_cast<double>(tutti.size()) / secondi;
        state.counters["p50_ms"] = percentile(tutti, 0.50);
        state.counters["p99_ms"] = percentile(tutti, 0.99);
        state.counters["errori"] = static_cast<double>(errori.load());
        state.counters["load1"] = caricoPrima;
        for (const auto& [m, n] : motivi) std::fprintf(stderr, "%s/%d: %d x %s\n", motore.c_str(), concorrenza, n, m.c_str());
        if (!motivi.empty()) {
            // The server's own account of its failures.
            std::istringstream registro(b->server->errori());
            for (std::string riga; std::getline(registro, riga);)
                if (riga.rfind("errore", 0) == 0) std::fprintf(stderr, "  server: %s\n", riga.c_str());
        }
    }
}

/// Sign-ins by password, 8 at once.
void accessi(benchmark::State& state, const std::string& motore) {
    Banco* b = banco(motore);
    if (!b) {
        state.SkipWithError("motore non disponibile");
        return;
    }
    for (auto _ : state) {
        std::vector<double> tempi;
        std::mutex m;
        std::vector<std::thread> fili;
        const double caricoPrima = caricoMacchina();
        const auto inizio = Orologio::now();
        for (int t = 0; t < 8; ++t)
            fili.emplace_back([&, t] {
                httplib::Client c("127.0.0.1", b->server->porta);
                for (int k = 0; k < 4; ++k) {
                    // Gives the 32 sign-ins of a pass 32 different players: thread 0 takes 0 to 3,
                    // thread 7 takes 28 to 31. No account is used by two threads at once.
                    const auto& g = b->giocatori[static_cast<size_t>(t * 4 + k)];
                    const auto t0 = Orologio::now();
                    c.Post("/v1/entra", json{{"email", g.email}, {"password", "password-di-carico"}}.dump(), "application/json");
                    std::lock_guard l(m);
                    tempi.push_back(std::chrono::duration<double, std::milli>(Orologio::now() - t0).count());
                }
            });
        for (auto& f : fili) f.join();
        const double secondi = std::chrono::duration<double>(Orologio::now() - inizio).count();
        state.SetIterationTime(secondi);
        state.counters["accessi_s"] = static_cast<double>(tempi.size()) / secondi;
        state.counters["p50_ms"] = percentile(tempi, 0.50);
        state.counters["p99_ms"] = percentile(tempi, 0.99);
        state.counters["load1"] = caricoPrima;
    }
}

}  // namespace

// The argument is the number of concurrent players. One iteration is enough because it already
// sends thousands of requests; the useful results are the counters.
BENCHMARK_CAPTURE(carico, sqlite, std::string("sqlite"))->Arg(1)->Arg(32)->Arg(64)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(carico, postgresql, std::string("postgresql"))->Arg(1)->Arg(32)->Arg(64)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(accessi, sqlite, std::string("sqlite"))->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(accessi, postgresql, std::string("postgresql"))->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Destroys the benches and their servers while `main` still runs, rather than during static
    // destruction, whose order across source files is not fixed.
    banchi.clear();
    return 0;
}
