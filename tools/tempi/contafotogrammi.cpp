// The frame counter for a build of the game that has none of its own (tempi_fps -e):
// loaded with LD_PRELOAD, it counts the window's buffer swaps and prints the same lines
// as the game with PV_TEMPI, every quarter of a second:
//   FOTOGRAMMI <seconds> <frames> <processor seconds>
// and "CONTENUTO <seconds>" at the first swap after the first pause of 0.3 s or more
// (the window shows its first frame, then builds its content before the next).
#include <dlfcn.h>
#include <pthread.h>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <unistd.h>

static std::atomic<int> conta{0};
static std::atomic<bool> contenuto{false};
static double ultimo = -1;

static double ora(clockid_t c) {
    struct timespec t;
    clock_gettime(c, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

static double inizio;

static void scambio(void) {
    const double t = ora(CLOCK_MONOTONIC) - inizio;
    if (!contenuto.load() && ultimo >= 0 && t - ultimo >= 0.3) {
        contenuto.store(true);
        fprintf(stderr, "CONTENUTO %.3f\n", t);
        fflush(stderr);
    }
    ultimo = t;
    ++conta;
}

extern "C" void glXSwapBuffers(void* schermo, unsigned long disegnabile) {
    static void (*vero)(void*, unsigned long);
    if (!vero) vero = reinterpret_cast<void (*)(void*, unsigned long)>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    vero(schermo, disegnabile);
    scambio();
}

extern "C" unsigned eglSwapBuffers(void* schermo, void* superficie) {
    static unsigned (*vero)(void*, void*);
    if (!vero) vero = reinterpret_cast<unsigned (*)(void*, void*)>(dlsym(RTLD_NEXT, "eglSwapBuffers"));
    const unsigned r = vero(schermo, superficie);
    scambio();
    return r;
}

static void* stampa(void*) {
    double cpu = ora(CLOCK_PROCESS_CPUTIME_ID);
    for (;;) {
        usleep(250000);
        const double c = ora(CLOCK_PROCESS_CPUTIME_ID);
        fprintf(stderr, "FOTOGRAMMI %.3f %d %.3f\n", ora(CLOCK_MONOTONIC) - inizio, conta.exchange(0),
                c - cpu);
        fflush(stderr);
        cpu = c;
    }
    return nullptr;
}

__attribute__((constructor)) static void avvia(void) {
    inizio = ora(CLOCK_MONOTONIC);
    pthread_t t;
    if (pthread_create(&t, nullptr, stampa, nullptr) == 0) pthread_detach(t);
}
