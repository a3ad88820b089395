// Frames per second and processor cores of the game on each scenario, by the game's own
// frame counter (PV_TEMPI): each run starts the program on a fresh profile folder with
// a self-test scenario, reads its "FOTOGRAMMI" lines and sums those of the scenario's
// measuring span, counted from the moment the content first shows. Prints each run and
// the minimum, median and maximum of each scenario, with the load average at its start.
// Run it under Xvfb (on a software rasteriser: LIBGL_ALWAYS_SOFTWARE=1 where a card is).
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tools/tempi/tempi_fps [-n RUNS] [-p PROGRAM] [-e] [SCENARIO...]
//
// With no scenario named, all of them; -l lists them. -e counts the frames from outside
// (the library contafotogrammi, loaded into the program), for a build of the game
// without a frame counter of its own.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Scenario {
    const char* nome;
    const char* descrizione;
    std::vector<std::pair<const char*, const char*>> ambiente;
    double da, a;  // the measuring span, seconds after the content first shows
};

const std::vector<Scenario>& scenari() {
    static const std::vector<Scenario> tutti = {
        {"partita", "partita, palle in corsa (computer contro computer)", {{"PV_PROVA", "partita-auto"}}, 5, 15},
        {"sigla", "sigla d'apertura", {{"PV_PROVA", "nessuna"}, {"PV_SIGLA", "1"}}, 1, 13},
        {"scrigno", "scrigno che si apre", {{"PV_PROVA", "scrigno-apri"}}, 1.6, 4.6},
        {"ruota", "ruota che gira", {{"PV_PROVA", "ruota-gira"}}, 1.5, 6},
        {"ingresso", "ingresso della carriera", {{"PV_PROVA", "carriera"}}, 0, 1},
        {"ingresso-home", "ingresso della home", {{"PV_PROVA", "nessuna"}}, 0, 1},
        {"ingresso-tornei", "ingresso dei tornei", {{"PV_PROVA", "tornei"}}, 0, 1},
        {"ingresso-eventi", "ingresso degli eventi", {{"PV_PROVA", "eventi"}}, 0, 1},
        {"ingresso-negozio", "ingresso del negozio", {{"PV_PROVA", "negozio"}}, 0, 1},
        {"home", "home con il tavolo vivo", {{"PV_PROVA", "nessuna"}}, 6, 16},
        {"carriera", "carriera, ferma", {{"PV_PROVA", "carriera"}}, 6, 16},
        {"tornei", "tornei, fermi", {{"PV_PROVA", "tornei"}}, 6, 16},
        {"eventi", "eventi, fermi", {{"PV_PROVA", "eventi"}}, 6, 16},
        {"negozio", "negozio, fermo", {{"PV_PROVA", "negozio"}}, 6, 16},
        {"porta", "porta d'accesso, ferma", {{"PV_PROVA", "codice"}}, 6, 16},
    };
    return tutti;
}

struct Riga {
    double t;
    int fotogrammi;
    double processore;
};

struct Esito {
    bool ok = false;
    double alSecondo = 0, nuclei = 0;
};

double carico() {
    double uno = -1;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &uno) != 1) uno = -1;
        std::fclose(f);
    }
    return uno;
}

int togli(const char* percorso, const struct stat*, int, FTW*) { return std::remove(percorso); }

Esito unaVolta(const char* programma, const Scenario& s, double periodo, const char* esterno) {
    char modello[] = "/tmp/tempi_fps.XXXXXX";
    const char* casa = mkdtemp(modello);
    if (!casa) return {};
    int tubo[2];
    if (pipe(tubo) != 0) return {};
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        dup2(tubo[1], STDERR_FILENO);
        close(tubo[0]);
        close(tubo[1]);
        const std::string c = casa;
        setenv("HOME", c.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (c + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (c + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (c + "/cache").c_str(), 1);
        if (esterno) setenv("LD_PRELOAD", esterno, 1);
        else setenv("PV_TEMPI", std::to_string(periodo).c_str(), 1);
        if (!getenv("ALSOFT_DRIVERS")) setenv("ALSOFT_DRIVERS", "null", 1);
        for (const auto& [k, v] : s.ambiente) setenv(k, v, 1);
        execl(programma, programma, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(tubo[1]);
    const double durata = s.a - s.da;
    std::string testo;
    std::vector<Riga> righe;
    double contenuto = -1, inizio = -1;
    using Orologio = std::chrono::steady_clock;
    const auto scadenza = Orologio::now() + std::chrono::seconds(240);
    bool fatto = false;
    while (!fatto && Orologio::now() < scadenza) {
        pollfd p{tubo[0], POLLIN, 0};
        const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(scadenza - Orologio::now()).count());
        if (poll(&p, 1, std::max(ms, 0)) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(tubo[0], buf, sizeof buf);
        if (n <= 0) break;
        testo.append(buf, size_t(n));
        size_t fine;
        while ((fine = testo.find('\n')) != std::string::npos) {
            const std::string riga = testo.substr(0, fine);
            testo.erase(0, fine + 1);
            if (contenuto < 0 && std::sscanf(riga.c_str(), "CONTENUTO %lf", &contenuto) == 1) continue;
            Riga r{};
            if (std::sscanf(riga.c_str(), "FOTOGRAMMI %lf %d %lf", &r.t, &r.fotogrammi, &r.processore) != 3) continue;
            righe.push_back(r);
            if (contenuto < 0) continue;
            // The span starts with the first frame drawn from its start on (a window still
            // being built draws none), or at its start when none comes within 30 s.
            if (inizio < 0 && righe.size() > 1 && r.fotogrammi > 0 && righe[righe.size() - 2].t >= contenuto + s.da)
                inizio = righe[righe.size() - 2].t;
            if (inizio < 0 && r.t >= contenuto + s.da + 30) inizio = contenuto + s.da;
            if (inizio >= 0 && r.t >= inizio + durata) fatto = true;
        }
    }
    close(tubo[0]);
    kill(pid, SIGTERM);
    int stato = 0;
    while (waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
    }
    nftw(casa, togli, 16, FTW_DEPTH | FTW_PHYS);
    Esito e;
    if (!fatto) return e;
    // The lines whose period lies inside the span.
    int fotogrammi = 0;
    double processore = 0, ultimo = -1;
    for (const Riga& r : righe) {
        if (r.t <= inizio || r.t > inizio + durata + 0.01) continue;
        ultimo = r.t;
        fotogrammi += r.fotogrammi;
        processore += r.processore;
    }
    if (ultimo <= inizio) return e;
    e.ok = true;
    e.alSecondo = fotogrammi / (ultimo - inizio);
    e.nuclei = processore / (ultimo - inizio);
    return e;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int volte = 3;
    const char* programma = PROGRAMMA_GIOCO;
    const char* esterno = nullptr;
    std::vector<const Scenario*> scelti;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-n" && i + 1 < argc) {
            volte = std::max(1, std::atoi(argv[++i]));
        } else if (a == "-p" && i + 1 < argc) {
            programma = argv[++i];
        } else if (a == "-e") {
            esterno = CONTATORE_ESTERNO;
        } else if (a == "-l") {
            for (const Scenario& s : scenari()) std::printf("%-10s %s\n", s.nome, s.descrizione);
            return 0;
        } else {
            const auto it = std::find_if(scenari().begin(), scenari().end(), [&](const Scenario& s) { return a == s.nome; });
            if (it == scenari().end()) {
                std::fprintf(stderr, "scenario sconosciuto: %s (-l li elenca)\n", a.c_str());
                return 2;
            }
            scelti.push_back(&*it);
        }
    }
    if (scelti.empty())
        for (const Scenario& s : scenari()) scelti.push_back(&s);
    std::printf("%-10s %28s %28s %s\n", "scenario", "fotogrammi/s min/med/max", "nuclei min/med/max", "carico");
    int guasti = 0;
    for (const Scenario* s : scelti) {
        const double c = carico();
        std::vector<double> fps, nuclei;
        for (int i = 0; i < volte; ++i) {
            const Esito e = unaVolta(programma, *s, 0.25, esterno);
            if (!e.ok) {
                std::fprintf(stderr, "%s: nessuna misura (corsa %d)\n", s->nome, i + 1);
                continue;
            }
            fps.push_back(e.alSecondo);
            nuclei.push_back(e.nuclei);
        }
        if (fps.empty()) {
            ++guasti;
            continue;
        }
        std::printf("%-10s %8.1f %8.1f %8.1f   %8.2f %8.2f %8.2f   %.1f-%.1f\n", s->nome,
                    *std::min_element(fps.begin(), fps.end()), mediana(fps), *std::max_element(fps.begin(), fps.end()),
                    *std::min_element(nuclei.begin(), nuclei.end()), mediana(nuclei),
                    *std::max_element(nuclei.begin(), nuclei.end()), c, carico());
        std::fflush(stdout);
    }
    return guasti ? 1 : 0;
}
