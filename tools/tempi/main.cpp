// Starts the game N times (default 5) on the current display with PV_TEMPI set and
// reports the minimum and median seconds to its first frame and the peak resident
// memory of each run. Each run goes on for a few seconds after the first frame (the
// match starts and its textures are all on the card) before it is stopped.
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tools/tempi/tempi_avvio [N] [seconds after] [program]
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

struct Esito {
    double primo = -1;   // seconds to the first frame, as the game reports it
    double cpu = -1;     // processor seconds spent by then, all threads together
    double piccoMb = 0;  // peak resident memory
};

// Processor seconds used so far by a running process (user and system, all threads).
double processore(pid_t pid) {
    char nome[64];
    std::snprintf(nome, sizeof nome, "/proc/%d/stat", int(pid));
    FILE* f = std::fopen(nome, "r");
    if (!f) return -1;
    char riga[2048];
    const size_t n = std::fread(riga, 1, sizeof riga - 1, f);
    std::fclose(f);
    riga[n] = 0;
    const char* p = std::strrchr(riga, ')');
    if (!p) return -1;
    // After the name come fields 3, 4, …: utime and stime are fields 14 and 15.
    unsigned long long utime = 0, stime = 0;
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime, &stime) != 2) return -1;
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

Esito unaVolta(const char* programma, double dopo) {
    int tubo[2];
    if (pipe(tubo) != 0) return {};
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        dup2(tubo[1], STDERR_FILENO);
        close(tubo[0]);
        close(tubo[1]);
        setenv("PV_TEMPI", "1", 1);
        if (!getenv("ALSOFT_DRIVERS")) setenv("ALSOFT_DRIVERS", "null", 1);
        execl(programma, programma, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(tubo[1]);
    Esito e;
    std::string testo;
    using Orologio = std::chrono::steady_clock;
    const auto inizio = Orologio::now();
    auto scadenza = inizio + std::chrono::seconds(180);
    bool chiuso = false;
    while (Orologio::now() < scadenza && !chiuso) {
        pollfd p{tubo[0], POLLIN, 0};
        const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(scadenza - Orologio::now()).count());
        if (poll(&p, 1, std::max(ms, 0)) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(tubo[0], buf, sizeof buf);
        if (n <= 0) {
            chiuso = true;
            break;
        }
        testo.append(buf, size_t(n));
        if (e.primo < 0) {
            const auto pos = testo.find("PRIMO FOTOGRAMMA ");
            if (pos != std::string::npos && testo.find('\n', pos) != std::string::npos) {
                e.primo = std::atof(testo.c_str() + pos + 17);
                e.cpu = processore(pid);
                scadenza = Orologio::now() + std::chrono::milliseconds(long(dopo * 1000));
            }
        }
    }
    close(tubo[0]);
    kill(pid, SIGTERM);
    int stato = 0;
    rusage uso{};
    while (wait4(pid, &stato, 0, &uso) < 0 && errno == EINTR) {
    }
    e.piccoMb = double(uso.ru_maxrss) / 1024.0;  // kilobytes on Linux
    if (e.primo < 0) std::fprintf(stderr, "nessun fotogramma; il programma ha scritto:\n%s\n", testo.c_str());
    return e;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int volte = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const double dopo = argc > 2 ? std::max(0.0, std::atof(argv[2])) : 5.0;
    const char* programma = argc > 3 ? argv[3] : PROGRAMMA_GIOCO;
    std::vector<double> tempi, cpu, memoria;
    for (int i = 0; i < volte; ++i) {
        const Esito e = unaVolta(programma, dopo);
        std::printf("avvio %d: primo fotogramma %.3f s (%.2f s di processore), memoria di picco %.0f MB\n", i + 1,
                    e.primo, e.cpu, e.piccoMb);
        std::fflush(stdout);
        if (e.primo < 0) return 1;
        tempi.push_back(e.primo);
        cpu.push_back(e.cpu);
        memoria.push_back(e.piccoMb);
    }
    std::printf("primo fotogramma: minimo %.3f s, mediana %.3f s (processore: mediana %.2f s); "
                "memoria di picco: mediana %.0f MB, massimo %.0f MB\n",
                *std::min_element(tempi.begin(), tempi.end()), mediana(tempi), mediana(cpu), mediana(memoria),
                *std::max_element(memoria.begin(), memoria.end()));
    return 0;
}
