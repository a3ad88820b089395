// Speed of the table engine: one step with a freshly broken rack, a full break
// simulated to rest, and the computer's decision in three positions.
#include <benchmark/benchmark.h>

#include "Computer.h"
#include "Partita.h"

namespace {

using Costanti::R;

// A full-power break struck from the head spot at the foot spot.
Mondo spaccataForte() {
    Generatore g(1);
    Mondo m = Mondo::rastrelliera(g);
    m.colpisci((Tavolo::puntoPiede() - Tavolo::puntoTesta()).angolo(), 1.0, 0, 0);
    return m;
}

// The break 120 ms after the strike: the cue ball has opened the rack and all 16 balls move.
Mondo rastrellieraInMoto() {
    Mondo m = spaccataForte();
    EsitoColpo e;
    while (m.tempo < 0.12) m.passo(e);
    return m;
}

void passoSediciPalle(benchmark::State& s) {
    const Mondo base = rastrellieraInMoto();
    int moto = 0;
    for (auto& b : base.palle) moto += !b.ferma();
    constexpr int passi = 100;
    for (auto _ : s) {
        Mondo m = base;
        EsitoColpo e;
        for (int i = 0; i < passi; ++i) m.passo(e);
        benchmark::DoNotOptimize(m.palle.data());
    }
    s.SetItemsProcessed(s.iterations() * passi);
    s.counters["palleInMoto"] = moto;
    s.counters["ns/passo"] = benchmark::Counter(static_cast<double>(s.iterations() * passi),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(passoSediciPalle)->Unit(benchmark::kMicrosecond);

void spaccataFinoAFermo(benchmark::State& s) {
    const Mondo base = spaccataForte();
    double durata = 0;
    for (auto _ : s) {
        Mondo m = base;
        EsitoColpo e = m.simulaTutto();
        durata = e.durata;
        benchmark::DoNotOptimize(e);
    }
    s.counters["secondiSimulati"] = durata;
}
BENCHMARK(spaccataFinoAFermo)->Unit(benchmark::kMillisecond);

// The break position: ball in hand behind the head string.
Partita posizioneSpaccata() { return Partita(1, Specialita::palla8); }

// An open table after a break that pocketed nothing and passed the turn.
Partita posizioneTavoloAperto() {
    for (uint64_t seme = 1;; ++seme) {
        Partita p(seme, Specialita::palla8);
        Generatore g(seme);
        Colpo c = Computer::scegli(p, Bravura(1.0), g);
        if (c.posizioneBianca) p.mettiBianca(*c.posizioneBianca);
        p.mondo.colpisci(c.direzione, c.forza, c.lato, c.alto);
        Risultato r = p.valuta(p.mondo.simulaTutto());
        if (r.tipo == Risultato::Tipo::cambio) return p;
    }
}

// Ball in hand, seven solids to play, every pot blocked: the solids stand frozen
// along the foot cushion with the stripes and the 8 in the hollows in front of them,
// so the computer has no candidate and must search for a safety.
Partita posizioneDifesa() {
    const double s = 0.05735;
    const double x0 = Tavolo::mx() - R - 0.0005;
    std::vector<Palla> palle;
    palle.emplace_back(0, Tavolo::puntoTesta());
    for (int i = 0; i < 7; ++i) palle.emplace_back(i + 1, V2{x0, (i - 3) * s});
    const int davanti[8] = {9, 10, 11, 12, 13, 14, 15, 8};
    for (int i = 0; i < 8; ++i) palle.emplace_back(davanti[i], V2{x0 - s * 0.8660254037844386, (i - 3.5) * s});
    Partita p;
    p.mondo = Mondo(std::move(palle));
    p.gruppi = {Gruppo::piene, Gruppo::rigate};
    p.spaccata = false;
    p.soloZonaTesta = false;
    p.pallaInMano = true;
    return p;
}

void decisione(benchmark::State& s, Partita (*posizione)(), double livello) {
    const Partita p = posizione();
    const Bravura b(livello);
    for (auto _ : s) {
        Generatore g(7);
        benchmark::DoNotOptimize(Computer::scegli(p, b, g));
    }
    s.counters["candidati"] = static_cast<double>(Computer::candidati(p).size());
}
BENCHMARK_CAPTURE(decisione, spaccata_bravura0, posizioneSpaccata, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decisione, spaccata_bravura1, posizioneSpaccata, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decisione, aperto_bravura0, posizioneTavoloAperto, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decisione, aperto_bravura1, posizioneTavoloAperto, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decisione, difesa_bravura0, posizioneDifesa, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decisione, difesa_bravura1, posizioneDifesa, 1.0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
