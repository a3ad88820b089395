// CPU time of the match controller's frame step while the balls run, at the longest
// frame it accepts (1/30 s, 34 physics steps), with a silent scene and sound.
#include <benchmark/benchmark.h>

#include "Gioco.h"

namespace {
/// A two-player eight-ball match with the break struck at full power.
void spacca(Gioco& g, uint64_t seme) {
    Impostazioni i;
    i.modo = Modo::dueGiocatori;
    i.seme = seme;
    g.nuovaPartita(i);
    g.posaBianca();
    g.caricando(1);
    g.rilascia();
    while (g.fase() == Fase::tiro) g.fotogramma(1.0 / 30);
}

void fotogrammaSpaccata(benchmark::State& state) {
    Gioco g;
    uint64_t seme = 1;
    spacca(g, seme);
    int64_t fotogrammi = 0;
    for (auto _ : state) {
        g.fotogramma(0.1);  // held to 1/30 s
        ++fotogrammi;
        if (g.fase() != Fase::movimento) {
            state.PauseTiming();
            spacca(g, ++seme);
            state.ResumeTiming();
        }
    }
    state.counters["fotogrammi"] = static_cast<double>(fotogrammi);
}
BENCHMARK(fotogrammaSpaccata)->Unit(benchmark::kMicrosecond);

/// The first second of the break, the busiest frames of a match.
void primoSecondoDellaSpaccata(benchmark::State& state) {
    Gioco g;
    for (auto _ : state) {
        state.PauseTiming();
        spacca(g, 7);
        state.ResumeTiming();
        for (int k = 0; k < 30; ++k) g.fotogramma(1.0 / 30);
    }
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(primoSecondoDellaSpaccata)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
