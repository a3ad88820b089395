// Speed of the table engine: one step with a freshly broken rack, a full break
// simulated to rest, and the computer's decision in three positions.
#include <benchmark/benchmark.h>

#include "Computer.h"
#include "Partita.h"

static void BM_placeholder(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Tavolo::mx());
}
BENCHMARK(BM_placeholder);
BENCHMARK_MAIN();
