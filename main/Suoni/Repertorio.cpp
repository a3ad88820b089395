/*
 * Computes a set of named effects, ten looping tracks and a hall murmur, and writes them out as
 * sound files. Mono signals are vectors of doubles at the rate FC: generators make them, per
 * shapes them and somma overlays them. An effect then goes through comeBuffer; a track is laid on
 * an Anello, whose placements wrap round, passes through riverbera and leaves through stereo.
 * Levels inside a sound are therefore relative, since that last step scales it to a chosen peak.
 * Random choices draw from generators with constant seeds, so adding or removing a draw alters
 * what follows it.
 */
#include "Repertorio.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <system_error>

namespace Repertorio {

namespace {

constexpr double FC = Sintesi::fc;
constexpr double duePi = 6.283185307179586;
constexpr double pi = duePi / 2;

using Seg = std::vector<double>;

// Rounds to the nearest sample: 0.25 s is 11025 and 0.0001 s, 4.41 samples, is 4. A negative time
// gives a negative count, which somma and Anello::metti clamp to 0.
int campioni(double secondi) { return static_cast<int>(std::lround(secondi * FC)); }

// Equal temperament from note 69 at 440 Hz: 12 more doubles the frequency, so 81 is 880 Hz and 60
// about 261.6 Hz.
double hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

// A mono signal of `secondi` whose sample at time u is f(u).
Seg genera(double secondi, const std::function<double(double)>& f) {
    Seg x(campioni(secondi));
    // Calls f once a sample in rising time. Callers such as ottone, boing and pad advance a phase
    // or a filter state inside f, so these calls must not be reordered, repeated or run in
    // parallel.
    for (size_t i = 0; i < x.size(); ++i) x[i] = f(i / FC);
    return x;
}

// Adds `b` into `a` from `inizio` seconds on, scaled by g; `a` grows as needed.
void somma(Seg& a, const Seg& b, double inizio, double g = 1) {
    // A negative start moves to 0 and `b` is still heard whole, not cut at the front.
    const size_t da = static_cast<size_t>(std::max(0, campioni(inizio)));
    // New samples are zero, so a start beyond the end leaves a silent gap. `b` must be a different
    // vector from `a`, as the resize would lengthen it too.
    if (a.size() < da + b.size()) a.resize(da + b.size());
    for (size_t i = 0; i < b.size(); ++i) a[da + i] += b[i] * g;
}

// The multiplication sends neighbouring seeds such as 200 and 201 far apart, and the offset gives
// 12345 for seed 0. Callers can thus number their noises in sequence.
Seg rumore(int n, uint64_t seme) {
    Sintesi::Caso c{seme * 2654435761u + 12345u};
    return Sintesi::rumore(n, c);
}

Seg rumoreFiltrato(double secondi, uint64_t seme, int tipo, double f, double q) {
    return Sintesi::filtra(rumore(campioni(secondi), seme), tipo, f, q);
}

// Multiplies a signal by an envelope of time.
Seg per(Seg x, const std::function<double(double)>& e) {
    // `x` is this function's own copy, so the caller's signal stays as it was. The envelope's time
    // runs from the start of the signal, not from where it is later mixed in.
    for (size_t i = 0; i < x.size(); ++i) x[i] *= e(i / FC);
    return x;
}

// A linear rise from 0 to 1 over `a` seconds: 0.001 s into a 0.004 s attack gives 0.25. A zero
// attack returns 1 without dividing.
double attacco(double u, double a) { return a > 0 && u < a ? u / a : 1.0; }

// Decaying partials: (ratio, amplitude, decay per second).
struct Parziale {
    double rapporto, ampiezza, decadimento;
};

// Each partial sounds at f times its ratio and fades at its own rate, under one shared attack.
// Amplitudes are not normalised, so the sum may pass 1 until a later step scales it.
Seg parziali(double f, double secondi, std::initializer_list<Parziale> p, double att = 0.002) {
    std::vector<Parziale> v(p);
    return genera(secondi, [&](double u) {
        double s = 0;
        for (const auto& q : v) s += q.ampiezza * std::sin(duePi * f * q.rapporto * u) * std::exp(-q.decadimento * u);
        return s * attacco(u, att);
    });
}

// A glockenspiel bar: the free-bar overtones 2.76, 5.40, 8.93.
Seg campana(double f, double secondi = 1.2, double decadimento = 3) {
    // Higher partials fade sooner: with decadimento 3 the rates are 3, 6.6, 12 and 18 per second,
    // which leaves a bright strike and a nearly pure tail.
    return parziali(f, secondi,
                    {{1, 1, decadimento}, {2.76, 0.35, decadimento * 2.2}, {5.40, 0.15, decadimento * 4},
                     {8.93, 0.06, decadimento * 6}},
                    0.001);
}

// A small coin: bright inharmonic partials and a tick of noise.
Seg moneta(double f, uint64_t seme, double secondi = 0.45) {
    Seg x = parziali(f, secondi, {{1, 1, 9}, {1.583, 0.7, 11}, {2.31, 0.45, 14}, {3.12, 0.3, 18}, {4.07, 0.15, 25}},
                     0.0005);
    // The tick has fallen to e^-4, about 0.02, when its 10 ms end, so it stops without an audible
    // step.
    Seg t = per(rumoreFiltrato(0.01, seme, 2, 5000, 0.7), [](double u) { return std::exp(-400 * u); });
    somma(x, t, 0, 0.4);
    return x;
}

// A brass-like tone: harmonics whose brightness swells with the attack, slight vibrato.
Seg ottone(double f, double durata, double brillantezza = 1) {
    double fase = 0;
    return genera(durata + 0.12, [&, f](double u) {
        const double vib = u > 0.15 ? 1 + 0.004 * std::sin(duePi * 5.5 * u) : 1;
        // The phase is summed sample by sample because the vibrato changes the frequency;
        // multiplying the momentary frequency by u would bend the pitch more and more as the note
        // goes on.
        fase += duePi * f * vib / FC;
        // With brillantezza 1 this rises from 0.35 at the start to 1 at 40 ms, then drops to 0.75
        // from 80 ms on: the bite of the attack, then a steadier tone.
        const double luce = brillantezza * (0.35 + 0.65 * std::min(1.0, u / 0.04)) * (u < 0.08 ? 1.0 : 0.75);
        double s = 0;
        // Harmonic k weighs luce^(k-1)/k, so a small luce leaves little but the fundamental. The
        // 12000 Hz limit drops high harmonics before they could alias: a 1000 Hz note gets 11 of
        // the 12.
        for (int k = 1; k <= 12 && k * f < 12000; ++k) s += std::sin(k * fase) * std::pow(luce, k - 1) / k;
        double e = attacco(u, 0.025);
        // The 0.12 s added to the length hold this release, which is down to e^-3.6, about 0.03,
        // at the end.
        if (u > durata) e *= std::exp(-(u - durata) * 30);
        return s * e;
    });
}

// Scales so that the largest absolute sample equals `picco`, whatever the levels used while
// mixing. A silent signal gets factor 0 rather than a division by zero.
Sintesi::Buffer comeBuffer(const Seg& x, double picco) {
    double p = 0;
    for (double v : x) p = std::max(p, std::fabs(v));
    const double k = p > 0 ? picco / p : 0;
    Sintesi::Buffer b(x.size());
    for (size_t i = 0; i < x.size(); ++i) b[i] = static_cast<float>(x[i] * k);
    // A gentle fade at the end, so nothing stops with a click.
    const size_t coda = std::min<size_t>(b.size(), 220);
    // i counts back from the last sample, which becomes exactly 0. 220 samples are about 5 ms; a
    // shorter buffer is faded along its whole length.
    for (size_t i = 0; i < coda; ++i) b[b.size() - 1 - i] *= static_cast<float>(i / 220.0);
    return b;
}

// ---- Effects ------------------------------------------------------------------------

Seg tic(double fTono, double fRumore, double secondi, uint64_t seme, double decadimento) {
    // A click made of a decaying sine and noise that dies 2.5 times as fast, so the noise marks
    // the contact and the tone remains. The closing 0.4 ms ramp covers both, because noise does
    // not start at zero by itself.
    Seg x = genera(secondi, [&](double u) { return std::sin(duePi * fTono * u) * std::exp(-decadimento * u); });
    Seg r = per(rumoreFiltrato(secondi, seme, 1, fRumore, 1.2), [&](double u) { return std::exp(-decadimento * 2.5 * u); });
    somma(x, r, 0, 1.2);
    return per(x, [](double u) { return attacco(u, 0.0004); });
}

// Two short notes starting `passo` seconds apart. At 0.055 they overlap by 35 ms, as a note lasts
// 90 ms. The order of f1 and f2 decides whether the pair rises or falls.
Seg blip(double f1, double f2, double passo) {
    Seg x;
    int k = 0;
    for (double f : {f1, f2}) {
        somma(x, parziali(f, 0.09, {{1, 1, 40}, {2, 0.2, 60}}, 0.003), passo * k++);
    }
    return x;
}

// Bell notes started `passo` seconds apart, each doubled an octave higher by a layer that fades
// 1.5 times as fast. A step of 0 stacks them into one chord, which the "livello" effect relies on.
Seg arpeggio(std::initializer_list<double> midi, double passo, double secondi, double decadimento,
             double ottava = 0.3) {
    Seg x;
    int k = 0;
    for (double m : midi) {
        Seg n = campana(hz(m), secondi, decadimento);
        somma(n, campana(hz(m + 12), secondi, decadimento * 1.5), 0, ottava);
        somma(x, n, passo * k++);
    }
    return x;
}

// Scatters short high tones at random. (r + 1) / 2 maps a draw from -1..1 to 0..1. A tone draws
// its time, its pitch and then its gain of 0.4 to 0.7, so swapping these lines changes the whole
// pattern.
Seg scintille(int quante, double durata, uint64_t seme, double fMin, double fMax) {
    Sintesi::Caso c{seme};
    Seg x(campioni(durata + 0.3));
    for (int i = 0; i < quante; ++i) {
        const double t = (c.r() + 1) / 2 * durata;
        const double f = fMin + (c.r() + 1) / 2 * (fMax - fMin);
        somma(x, parziali(f, 0.25, {{1, 1, 22}, {2.4, 0.3, 40}}, 0.0005), t, 0.4 + 0.3 * (c.r() + 1) / 2);
    }
    return x;
}

Seg pioggia(int quante, double durata, uint64_t seme) {
    Sintesi::Caso c{seme};
    Seg x(campioni(durata + 0.5));
    for (int i = 0; i < quante; ++i) {
        // The square crowds the starts towards the front: a draw of 0.5 lands at a quarter of the
        // duration, 0.35 s out of 1.4, so about half the coins fall before then.
        const double a = (c.r() + 1) / 2;
        const double t = a * a * durata;  // thick at first, then thinning out
        const double f = 2600 + (c.r() + 1) / 2 * 1600;
        // Adding i to the seed gives each coin its own noise tick, so the coins do not sound like
        // copies of one click.
        somma(x, moneta(f, seme + i), t, 0.35 + 0.35 * (c.r() + 1) / 2);
    }
    return x;
}

Seg fuochi() {
    // A short whistle, the bang, then crackles.
    double fase = 0;
    Seg x = genera(0.32, [&](double u) {
        // Sweeps from 900 to 3500 Hz in 0.32 s while the last factor on the next line brings the
        // level to 0, exactly when the bang starts.
        fase += duePi * (900 + 2600 * u / 0.32) / FC;
        return 0.12 * std::sin(fase) * attacco(u, 0.05) * (1 - u / 0.32);
    });
    Seg botto = per(rumoreFiltrato(0.9, 71, 0, 900, 0.6), [](double u) { return attacco(u, 0.002) * std::exp(-7 * u); });
    // A 60 Hz tone under the noise gives the bang its weight; it joins `botto` first so both move
    // together.
    somma(botto, genera(0.5, [](double u) { return std::sin(duePi * 60 * u) * std::exp(-10 * u); }), 0, 0.6);
    somma(x, botto, 0.32);
    Sintesi::Caso c{99};
    for (int i = 0; i < 40; ++i) {
        const double t = 0.4 + (c.r() + 1) / 2 * 0.9;
        Seg cr = per(rumoreFiltrato(0.02, 200 + i, 1, 3000 + 2000 * (c.r() + 1) / 2, 2),
                     [](double u) { return std::exp(-250 * u); });
        // Crackles start between 0.4 and 1.3 s, and their gain falls with their start time, from
        // 0.5 to about 0.08.
        somma(x, cr, t, 0.5 * std::exp(-(t - 0.4) * 2));
    }
    return x;
}

Seg rotola() {
    // The ball running down the return channel: a rumble that swells and fades,
    // ending against the balls already in the tray.
    Seg x = per(rumoreFiltrato(1.0, 31, 0, 180, 0.9), [](double u) {
        // Half a sine wave, highest at 0.425 s and back to zero at 0.85 s, where the min holds it.
        // The rumble is thus silent before the two knocks at 0.86 and 0.93 s.
        const double e = std::sin(std::min(u / 0.85, 1.0) * pi);
        // The flutter speeds up: a phase of 18u + 10u² turns at 18 + 20u Hz, from 18 at the start
        // to 35 at 0.85 s.
        return e * (1 + 0.35 * std::sin(duePi * (18 + 10 * u) * u));
    });
    Seg legno = per(rumoreFiltrato(1.0, 32, 1, 700, 1.5), [](double u) { return 0.25 * std::sin(std::min(u / 0.85, 1.0) * pi); });
    somma(x, legno, 0);
    std::vector<double> y(x.begin(), x.end());
    const auto p1 = Sintesi::palle(1), p3 = Sintesi::palle(3);
    // Sintesi's buffers hold floats, so they are copied into double vectors before somma can take
    // them.
    const Seg clac1(p1.begin(), p1.end()), clac2(p3.begin(), p3.end());
    somma(y, clac1, 0.86, 0.35);
    somma(y, clac2, 0.93, 0.18);
    return y;
}

Seg spaccata() {
    const auto colpo = Sintesi::stecca(2);
    Seg x(colpo.begin(), colpo.end());
    Sintesi::Caso c{5};
    for (int i = 0; i < 10; ++i) {
        const auto p = Sintesi::palle(i % 5);
        // Hits are 11 ms apart plus a random 0 to 8 ms, so neighbours may nearly merge. The next
        // line lowers them from 0.9 to about 0.12, and i % 5 uses each of five ball sounds twice.
        const double t = 0.012 + i * 0.011 + (c.r() + 1) * 0.004;
        somma(x, Seg(p.begin(), p.end()), t, 0.9 * std::exp(-i * 0.22));
    }
    somma(x, per(rumoreFiltrato(0.6, 8, 0, 300, 0.7), [](double u) { return std::exp(-9 * u); }), 0.01, 0.4);
    return x;
}

Seg boing() {
    double fase = 0;
    return genera(0.75, [&](double u) {
        // The base pitch climbs from 150 Hz to about 217 at 0.75 s, with a 13 Hz wobble of 18 per
        // cent that fades as the note goes on.
        const double f = 150 * (1 + 0.6 * u) * (1 + 0.18 * std::exp(-4 * u) * std::sin(duePi * 13 * u));
        fase += duePi * f / FC;
        return (std::sin(fase) + 0.25 * std::sin(2 * fase)) * attacco(u, 0.004) * std::exp(-3.2 * u);
    });
}

Seg soffio(double da, double a, double durata, uint64_t seme) {
    // Band-passed noise swept in time: filtered in short pieces with moving centres.
    Seg r = rumore(campioni(durata), seme);
    Seg y(r.size());
    double s1 = 0, s2 = 0;  // state of a state-variable band-pass
    for (size_t i = 0; i < r.size(); ++i) {
        const double u = i / FC;
        // The centre moves a little with each sample: from 400 to 1400 Hz it is at 900 halfway
        // through.
        const double fc = da + (a - da) * (u / durata);
        // The coefficient follows the centre while s1 and s2 carry over, so the sweep has no joins
        // that could click.
        const double f = 2 * std::sin(pi * fc / FC);
        const double basso = s2 + f * s1;
        const double alto = r[i] - basso - 0.9 * s1;
        const double banda = f * alto + s1;
        // The states are replaced after the high and band outputs are computed, because both need
        // the previous values.
        s1 = banda;
        s2 = basso;
        // Half a sine over the whole duration, so the breath starts and ends at zero and needs no
        // further fade.
        y[i] = banda * std::sin(pi * std::min(u / durata, 1.0));
    }
    return y;
}

Seg serratura() {
    Seg x = tic(1900, 3200, 0.06, 41, 90);
    // The second click comes 70 ms after the first, higher and quicker to fade, together with a
    // 120 Hz thud placed at the same instant.
    somma(x, tic(2300, 4200, 0.06, 42, 110), 0.07, 0.8);
    somma(x, genera(0.3, [](double u) { return std::sin(duePi * 120 * u) * attacco(u, 0.002) * std::exp(-22 * u); }),
          0.07, 0.9);
    return x;
}

Seg pop() {
    double fase = 0;
    Seg x = genera(0.12, [&](double u) {
        // The pitch drops from 1000 Hz towards 200, with about 494 left after 12 ms. That fast
        // fall is what makes the sound a pop instead of a tone.
        fase += duePi * (200 + 800 * std::exp(-u / 0.012)) / FC;
        return std::sin(fase) * attacco(u, 0.0008) * std::exp(-38 * u);
    });
    somma(x, per(rumoreFiltrato(0.02, 9, 1, 2500, 1), [](double u) { return std::exp(-300 * u); }), 0, 0.4);
    return x;
}

Seg giro() {
    Seg x = soffio(400, 1400, 0.8, 77);
    for (auto& v : x) v *= 0.5;
    double t = 0.05;
    for (int i = 0; i < 14; ++i) {
        somma(x, tic(2500, 4000, 0.02, 300 + i, 400), t, 0.5);
        // Gaps shrink by 3.5 ms a tick, from 75 ms down, so the ticking speeds up and the
        // fourteenth tick starts at about 0.75 s, inside the 0.8 s of breath. The gap would turn
        // negative from i = 22 on.
        t += 0.075 - i * 0.0035;
    }
    return x;
}

Seg vittoria() {
    // A fanfare: three quick notes up to a held major chord, with bells on top.
    Seg x;
    const double note[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) somma(x, ottone(hz(note[i]), 0.13), 0.14 * i, 0.8);
    // The chord enters at 0.42 s, three steps of 0.14 after the first note. Its top note is louder
    // than the rest, so the rising line stays on top.
    for (double m : {60.0, 64.0, 67.0, 72.0}) somma(x, ottone(hz(m), 1.3, 0.9), 0.42, m == 72 ? 0.8 : 0.45);
    somma(x, arpeggio({84, 88, 91, 96}, 0.07, 1.2, 3.5), 0.45, 0.25);
    // Fades the finished mix as a whole from 1.55 s, so brass and bells die away together.
    return per(x, [](double u) { return u > 1.55 ? std::exp(-(u - 1.55) * 8) : 1.0; });
}

Seg sconfitta() {
    // Four falling notes, the last one drooping with a slow wobble.
    Seg x;
    const double note[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) somma(x, ottone(hz(note[i]), 0.26, 0.7), 0.34 * i, 0.7);
    double fase = 0;
    Seg ultima = genera(1.1, [&](double u) {
        // Sinks by 3 per cent of the starting pitch a second, with a 6 Hz wobble of 1.2 per cent
        // around it.
        const double f = hz(64) * (1 - 0.03 * u) * (1 + 0.012 * std::sin(duePi * 6 * u));
        fase += duePi * f / FC;
        double s = 0;
        for (int k = 1; k <= 8; ++k) s += std::sin(k * fase) * std::pow(0.55, k - 1) / k;
        return s * attacco(u, 0.03) * (u > 0.8 ? std::exp(-(u - 0.8) * 12) : 1.0);
    });
    // 1.02 s is three steps of 0.34, so the long note follows the three short ones in time.
    somma(x, ultima, 1.02, 0.7);
    return x;
}

}  // namespace

// Builds the effects in memory, one after the other. The names become file names in scrivi, so
// they must be unique and usable as such; a repeated name would overwrite the earlier file.
std::vector<std::pair<std::string, Sintesi::Buffer>> effetti() {
    std::vector<std::pair<std::string, Sintesi::Buffer>> v;
    // The peak sets how loud an effect is next to the others, since comeBuffer discards the level
    // it was mixed at.
    auto metti = [&](const char* nome, const Seg& x, double picco) { v.emplace_back(nome, comeBuffer(x, picco)); };

    metti("tocco", tic(1800, 3000, 0.045, 1, 170), 0.6);
    metti("avanti", blip(hz(79), hz(84), 0.055), 0.5);
    metti("indietro", blip(hz(84), hz(77), 0.055), 0.5);
    metti("scheda", tic(1200, 2500, 0.05, 2, 140), 0.55);
    metti("clic", tic(2500, 4200, 0.018, 3, 420), 0.6);
    metti("rotola", rotola(), 0.7);
    metti("vittoria", vittoria(), 0.85);
    metti("sconfitta", sconfitta(), 0.8);
    metti("fuochi", fuochi(), 0.85);
    metti("havinto", arpeggio({72, 76, 79, 84}, 0.1, 1.3, 2.6), 0.75);
    {
        Seg t;
        const double f[] = {3100, 3700, 2900, 3500, 4100, 3300};
        const double q[] = {0, 0.05, 0.11, 0.16, 0.24, 0.31};
        // Six coins at uneven times, each 0.1 quieter than the one before, from 1 down to 0.5,
        // with its own seed for the tick.
        for (int i = 0; i < 6; ++i) somma(t, moneta(f[i], 10 + i), q[i], 1 - i * 0.1);
        metti("tintinnio", t, 0.8);
    }
    {
        Seg r = arpeggio({72, 74, 76, 79, 81, 84}, 0.07, 1.0, 3.5);
        somma(r, scintille(14, 0.7, 12, 4000, 8000), 0.3, 0.5);
        metti("regalo", r, 0.8);
    }
    metti("avviso", arpeggio({76, 72}, 0.16, 1.0, 3.0, 0.15), 0.65);
    {
        Seg b = arpeggio({84, 88, 91, 96}, 0.055, 0.6, 6.0);
        somma(b, scintille(8, 0.3, 13, 5000, 9000), 0.2, 0.4);
        metti("bonus", b, 0.8);
    }
    metti("pioggiamonete", pioggia(26, 1.4, 14), 0.8);
    {
        Seg l;
        const double note[] = {60, 64, 67, 72};
        for (int i = 0; i < 4; ++i) somma(l, ottone(hz(note[i] + 12), i == 3 ? 0.7 : 0.09, 0.8), 0.1 * i, 0.6);
        // With a step of 0 the three bells ring as one chord at 0.3 s, the moment the long fourth
        // brass note starts.
        somma(l, arpeggio({84, 88, 91}, 0.0, 1.4, 2.5), 0.3, 0.35);
        somma(l, scintille(12, 0.8, 15, 5000, 9000), 0.35, 0.35);
        metti("livello", l, 0.85);
    }
    {
        Seg t;
        for (auto [m, q] : {std::pair{79.0, 0.0}, std::pair{84.0, 0.12}})
            somma(t, parziali(hz(m), 0.45, {{1, 1, 9}, {4, 0.3, 30}, {10, 0.05, 60}}, 0.001), q);
        metti("turno", t, 0.6);
    }
    metti("spaccata", spaccata(), 0.9);
    metti("boing", boing(), 0.75);
    {
        // The envelope swings between 0.7 and 1.3 nine times a second, which makes the bell
        // shimmer.
        Seg s = per(campana(hz(96), 0.8, 4), [](double u) { return 1 + 0.3 * std::sin(duePi * 9 * u); });
        somma(s, scintille(6, 0.35, 16, 6000, 10000), 0.05, 0.5);
        metti("stella", s, 0.75);
    }
    metti("scintilla", scintille(10, 0.35, 17, 3500, 8500), 0.6);
    metti("giro", giro(), 0.7);
    metti("soffio", soffio(1600, 500, 0.4, 18), 0.6);
    {
        Seg w = arpeggio({72, 76, 79, 84, 79, 84, 88}, 0.09, 1.2, 3.0);
        somma(w, scintille(16, 0.9, 19, 4000, 9000), 0.4, 0.4);
        metti("vinciruota", w, 0.85);
    }
    {
        Seg j = arpeggio({72, 76, 79, 84, 88, 91, 96}, 0.06, 1.4, 2.8);
        somma(j, arpeggio({84, 88, 91, 96}, 0.06, 1.4, 2.2), 0.5, 0.8);
        somma(j, pioggia(30, 1.5, 20), 0.3, 0.6);
        metti("jackpot", j, 0.9);
    }
    metti("serratura", serratura(), 0.75);
    metti("pop", pop(), 0.7);
    return v;
}

// ---- Music --------------------------------------------------------------------------

namespace {

// A loop of stereo samples: whatever is placed past its end wraps to its start, so the
// loop plays without a seam.
struct Anello {
    std::vector<double> l, r;
    // r takes its length from l, which works because l is declared first and members are built in
    // that order. The ring needs at least one sample, as metti takes a remainder by its length.
    explicit Anello(double secondi) : l(campioni(secondi)), r(l.size()) {}
    void metti(const Seg& s, double t, double g, double pan = 0) {
        // Equal-power panning from -1, left, to 1, right. The root of 2 makes the centre gain 1 on
        // both sides; at either end one side gets about 1.41 and the other 0.
        const double gl = std::cos((pan + 1) * pi / 4) * std::sqrt(2.0);
        const double gr = std::sin((pan + 1) * pi / 4) * std::sqrt(2.0);
        const size_t n = l.size();
        // A negative time starts at 0, while a time past the end comes round again: 41 s on a ring
        // of 40 s starts at 1 s.
        size_t i = static_cast<size_t>(std::max(0, campioni(t))) % n;
        for (double v : s) {
            l[i] += v * g * gl;
            r[i] += v * g * gr;
            // Wraps as often as needed, so a signal longer than the ring is laid over itself and
            // nothing is lost.
            if (++i == n) i = 0;
        }
    }
};

// A small stereo room (parallel combs into all-passes), run twice round the loop so
// that its tail wraps into the start.
void riverbera(Anello& a, double mandata, double decadimento) {
    const size_t n = a.l.size();
    for (int lato = 0; lato < 2; ++lato) {
        std::vector<double>& x = lato == 0 ? a.l : a.r;
        // The right side's delays are 23 samples longer, and its all-passes 17, so the two tails
        // differ and the room sounds wide.
        const int pettini[] = {1116 + 23 * lato, 1188 + 23 * lato, 1277 + 23 * lato, 1356 + 23 * lato};
        std::vector<std::vector<double>> linee;
        for (int d : pettini) linee.emplace_back(d, 0.0);
        std::vector<size_t> pos(4, 0);
        std::vector<double> bassi(4, 0);
        const int passa[] = {556 + 17 * lato, 441 + 17 * lato};
        std::vector<std::vector<double>> ap;
        for (int d : passa) ap.emplace_back(d, 0.0);
        std::vector<size_t> pa(2, 0);
        std::vector<double> umido(n);
        // The first round fills the delay lines with what is still ringing at the end of the loop;
        // the second starts from that state, and its output is the one kept. With one round the
        // loop would start dry.
        for (int giro = 0; giro < 2; ++giro) {
            for (size_t i = 0; i < n; ++i) {
                const double in = x[i] * 0.015;
                double s = 0;
                for (int k = 0; k < 4; ++k) {
                    double& c = linee[k][pos[k]];
                    const double uscita = c;
                    bassi[k] = uscita * 0.7 + bassi[k] * 0.3;  // damping of the highs
                    // `decadimento` is the share fed back on each trip and must stay below 1, or
                    // the tail would grow instead of fading. The damping filter passes low tones
                    // at full level, so it gives no extra margin there.
                    c = in + bassi[k] * decadimento;
                    pos[k] = (pos[k] + 1) % linee[k].size();
                    s += uscita;
                }
                for (int k = 0; k < 2; ++k) {
                    double& c = ap[k][pa[k]];
                    const double b = c;
                    c = s + b * 0.5;
                    s = b - s * 0.5;
                    pa[k] = (pa[k] + 1) % ap[k].size();
                }
                if (giro == 1) umido[i] = s;
            }
        }
        // Added after both rounds, because the second must read the same dry signal as the first.
        for (size_t i = 0; i < n; ++i) x[i] += umido[i] * mandata * 12;
    }
}

// ---- Instruments: one note each, as a mono signal of its whole length.

Seg epiano(double f, double durata, double forza = 1) {
    return genera(durata + 0.35, [=](double u) {
        // Frequency modulation by a sine of the same pitch. The index falls from 1.85 to 0.25, so
        // the note starts bright and mellows into almost a plain sine.
        const double indice = 1.6 * std::exp(-4 * u) + 0.25;
        // High notes fade sooner: the rate is 1.1 plus f / 1800, so about 1.34 at 440 Hz and 2.1
        // at 1800.
        double e = attacco(u, 0.003) * std::exp(-u * (1.1 + f / 1800));
        if (u > durata) e *= std::exp(-(u - durata) * 18);
        const double corpo = std::sin(duePi * f * u + indice * std::sin(duePi * f * u));
        const double lamella = 0.12 * std::sin(duePi * f * 7.1 * u) * std::exp(-u * 40);
        return forza * (corpo + lamella) * e;
    });
}

Seg vibrafono(double f, double durata, double forza = 1) {
    return genera(durata + 0.8, [=](double u) {
        double s = std::sin(duePi * f * u) * std::exp(-1.1 * u) + 0.28 * std::sin(duePi * 4 * f * u) * std::exp(-5 * u) +
                   0.06 * std::sin(duePi * 10 * f * u) * std::exp(-12 * u);
        // Tremolo at 5.2 Hz between 0.75 and 1.25 of the level.
        s *= 1 + 0.25 * std::sin(duePi * 5.2 * u);
        if (u > durata) s *= std::exp(-(u - durata) * 5);
        return forza * s * attacco(u, 0.002);
    });
}

// Takes no duration: the note rings for 0.6 s and fades by itself. The tone at four times the
// pitch dies in a few hundredths of a second and leaves the fundamental.
Seg marimba(double f, double forza = 1) {
    return genera(0.6, [=](double u) {
        return forza * (std::sin(duePi * f * u) * std::exp(-6 * u) + 0.3 * std::sin(duePi * 4 * f * u) * std::exp(-22 * u)) *
               attacco(u, 0.001);
    });
}

// `luce` sets the overtones together: 0.45 gives the second, third and fourth harmonics about
// 0.45, 0.16 and 0.05 of the first. A low value makes a round bass, 0.8 a biting one.
Seg basso(double f, double durata, double forza = 1, double luce = 0.45) {
    return genera(durata + 0.08, [=](double u) {
        const double p = duePi * f * u;
        double s = std::sin(p) + luce * std::sin(2 * p) + luce * 0.35 * std::sin(3 * p) + luce * 0.12 * std::sin(4 * p);
        double e = attacco(u, 0.006) * (0.55 + 0.45 * std::exp(-u * 6)) * std::exp(-u * 0.8);
        if (u > durata) e *= std::exp(-(u - durata) * 40);
        return forza * s * e;
    });
}

Seg subBasso(double f, double durata, double forza = 1) {
    return genera(durata + 0.05, [=](double u) {
        // The level holds steady while the note lasts, unlike in basso, and the release is quick
        // enough to be nearly gone within the extra 0.05 s.
        double e = attacco(u, 0.004);
        if (u > durata) e *= std::exp(-(u - durata) * 60);
        return forza * (std::sin(duePi * f * u) + 0.15 * std::sin(duePi * 2 * f * u)) * e;
    });
}

// A plucked nylon string (Karplus–Strong).
Seg chitarra(double f, double durata, uint64_t seme, double forza = 1) {
    // The string's length in whole samples, so pitch is rounded: 440 Hz asks for 100.2 and gets
    // 100. At least 2 keeps the loop below meaningful for very high notes.
    const int periodo = std::max(2, static_cast<int>(std::lround(FC / f)));
    Seg x(campioni(durata + 0.5));
    Seg r = rumore(periodo, seme);
    // The pluck is one period of noise, softened by averaging neighbours; the remainder joins the
    // last sample to the first.
    for (int i = 0; i < periodo && i < static_cast<int>(x.size()); ++i) x[i] = (r[i] + r[(i + 1) % periodo]) * 0.5;
    const size_t fine = campioni(durata);
    // Reads as far back as periodo + 1 samples, so it cannot start sooner. Averaging two old
    // samples takes away a little treble on each trip, as a real string loses it.
    for (size_t i = periodo + 1; i < x.size(); ++i) {
        // After `durata` the string loses 7 per cent a trip instead of 0.4, like a hand laid on
        // it.
        const double smorza = i > fine ? 0.93 : 0.996;
        x[i] = 0.5 * (x[i - periodo] + x[i - periodo - 1]) * smorza;
    }
    return per(x, [=](double u) { return forza * attacco(u, 0.002); });
}

// Band-limited sawtooth by polyBLEP.
double blep(double t, double dt) {
    // `t` is the phase from 0 to 1 and `dt` its step a sample. The correction acts within one step
    // of the jump: it is -1 just after it and near +1 just before, and reaches 0 a step away.
    // Subtracted from a sawtooth, it pulls both edges to 0, which softens the aliasing of a bare
    // jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

Seg pad(double f, double durata, double forza = 1) {
    // Three sawtooths a few thousandths apart in pitch beat slowly against each other. Their
    // different starting phases keep them from opening as one loud wave.
    double fasi[3] = {0.0, 0.33, 0.66};
    const double stonature[3] = {0.996, 1.0, 1.005};
    Seg x = genera(durata + 0.7, [&](double u) {
        double s = 0;
        for (int k = 0; k < 3; ++k) {
            const double dt = f * stonature[k] / FC;
            s += 2 * fasi[k] - 1 - blep(fasi[k], dt);
            fasi[k] += dt;
            if (fasi[k] >= 1) fasi[k] -= 1;
        }
        // Swells for 0.4 s, so a pad held for less than that is released before it reaches full
        // level.
        double e = std::min(1.0, u / 0.4);
        if (u > durata) e *= std::exp(-(u - durata) * 5);
        return forza * s / 3 * e;
    });
    return Sintesi::filtra(Sintesi::filtra(x, 0, 1500, 0.7), 0, 2500, 0.7);
}

// A plucky square lead with a closing filter.
Seg pluck(double f, double durata, double forza = 1, double apertura = 3500) {
    double fase = 0, s1 = 0, s2 = 0;
    return genera(durata + 0.15, [&, f](double u) {
        const double dt = f / FC;
        // A square wave has two jumps: the rise at phase 0 adds the correction, the fall at 0.5
        // subtracts it. fmod shifts the phase by half so the same function serves both.
        double q = (fase < 0.5 ? 1.0 : -1.0) + blep(fase, dt) - blep(std::fmod(fase + 0.5, 1.0), dt);
        fase += dt;
        if (fase >= 1) fase -= 1;
        const double taglio = 400 + apertura * std::exp(-u * 14);
        // The cutoff falls from 400 + apertura towards 400 Hz. The cap at 8000 keeps the
        // coefficient near 1.08 at most, since this simple filter becomes unstable when it grows
        // too large.
        const double g = 2 * std::sin(pi * std::min(taglio, 8000.0) / FC);
        const double basso = s2 + g * s1;
        const double alto = q - basso - 0.6 * s1;
        s1 = g * alto + s1;
        s2 = basso;
        double e = attacco(u, 0.003) * std::exp(-u * 5);
        if (u > durata) e *= std::exp(-(u - durata) * 30);
        return forza * basso * e;
    });
}

// ---- Drums.

Seg cassa() {
    double fase = 0;
    Seg x = genera(0.45, [&](double u) {
        // The pitch drops from 143 to 48 Hz in about a tenth of a second, which is heard as the
        // beater's thump; the 6 ms of noise added below give the click.
        fase += duePi * (48 + 95 * std::exp(-u * 28)) / FC;
        return std::sin(fase) * attacco(u, 0.001) * std::exp(-u * 8);
    });
    somma(x, per(rumoreFiltrato(0.006, 50, 1, 3000, 0.8), [](double u) { return std::exp(-u * 500); }), 0, 0.3);
    return x;
}

// Noise for the wires over a 190 Hz tone for the skin. The tone fades faster, so the noise forms
// the tail.
Seg rullante(double seme = 51) {
    Seg x = per(rumoreFiltrato(0.25, static_cast<uint64_t>(seme), 1, 2200, 0.6), [](double u) { return attacco(u, 0.001) * std::exp(-u * 17); });
    somma(x, genera(0.2, [](double u) { return 0.45 * std::sin(duePi * 190 * u) * std::exp(-u * 28); }), 0);
    return x;
}

Seg spazzola(uint64_t seme, double lunghezza = 0.3) {
    // The exponent comes to -2.7 u / lunghezza, so a stroke of any length ends at about 0.07 of
    // its level.
    return per(rumoreFiltrato(lunghezza, seme, 1, 3500, 0.5),
               [=](double u) { return attacco(u, 0.015) * std::exp(-u * 9 / lunghezza * 0.3); });
}

Seg piatto(uint64_t seme, double decadimento) {
    // A fast decay means a closed cymbal, and 0.09 s are enough: at 45 it has fallen below 0.02 by
    // then. Slower ones, such as 8 or 9, get half a second to ring.
    Seg x = rumoreFiltrato(decadimento > 20 ? 0.09 : 0.5, seme, 2, 7000, 0.7);
    x = Sintesi::filtra(x, 2, 7000, 0.7);
    return per(x, [=](double u) { return attacco(u, 0.0005) * std::exp(-u * decadimento); });
}

Seg ride(uint64_t seme) {
    Seg x = per(Sintesi::filtra(rumoreFiltrato(1.0, seme, 2, 5000, 0.7), 2, 5000, 0.7),
                [](double u) { return 0.5 * std::exp(-u * 5) * attacco(u, 0.0005); });
    // Three partials with no whole-number relation, from 3170 Hz up, give the wash of noise the
    // ping of the stick.
    somma(x, parziali(3170, 1.0, {{1, 0.12, 5}, {1.47, 0.1, 6}, {2.03, 0.08, 7}}), 0);
    return x;
}

Seg rim() {
    Seg x = genera(0.06, [](double u) { return std::sin(duePi * 1700 * u) * std::exp(-u * 90); });
    somma(x, per(rumoreFiltrato(0.03, 52, 1, 2500, 1), [](double u) { return std::exp(-u * 150); }), 0, 0.8);
    return x;
}

Seg shaker(uint64_t seme) {
    // Swells for 20 ms before it fades, so the grains seem to slide rather than strike.
    return per(rumoreFiltrato(0.1, seme, 2, 5000, 0.7),
               [](double u) { return u < 0.02 ? u / 0.02 : std::exp(-(u - 0.02) * 45); });
}

Seg clap() {
    Seg x;
    for (int i = 0; i < 3; ++i)
        somma(x, per(rumoreFiltrato(0.02, 60 + i, 1, 1300, 1.0), [](double u) { return std::exp(-u * 140); }), 0.009 * i);
    // The long burst starts at 18 ms, together with the last of three short ones 9 ms apart:
    // several hands, then the room.
    somma(x, per(rumoreFiltrato(0.3, 63, 1, 1300, 0.8), [](double u) { return 0.6 * std::exp(-u * 16); }), 0.018);
    return x;
}

// ---- Harmony.

struct Accordo {
    int radice;                 // MIDI note of the root (any octave)
    std::vector<int> intervalli;  // from the root, in semitones
};

// The ninth chords leave out the fifth, so index 2 holds 10 or 11 there and 7 or 6 elsewhere, not
// a fifth in every chord. walking and jazzNotturno read that index, so a chord needs at least
// three notes.
const std::vector<int> maj7{0, 4, 7, 11}, min7{0, 3, 7, 10}, dom7{0, 4, 7, 10}, m7b5{0, 3, 6, 10}, maj{0, 4, 7},
    min{0, 3, 7}, dom9{0, 4, 10, 14}, min9{0, 3, 10, 14}, maj9{0, 4, 11, 14}, sus{0, 5, 7, 10}, sesta{0, 4, 7, 9};

// The chord's notes placed around `centro`, closest voicing.
std::vector<int> voci(const Accordo& a, int centro) {
    std::vector<int> v;
    for (int i : a.intervalli) {
        // Moved by octaves into the twelve notes from centro - 6 to centro + 5, where each pitch
        // has exactly one place. A seventh chord on 55 around 62 turns 55, 58, 62, 65 into 58, 62,
        // 65, 67, so successive chords move little.
        int n = a.radice + i;
        while (n < centro - 6) n += 12;
        while (n >= centro + 6) n -= 12;
        v.push_back(n);
    }
    // Callers that pick voices by index rely on this order, low to high.
    std::sort(v.begin(), v.end());
    return v;
}

int radiceBassa(const Accordo& a, int minimo = 36) {
    // Brings the root into the octave that starts at `minimo`: with 36, note 62 becomes 38 and 60
    // becomes 36.
    int n = a.radice;
    while (n < minimo) n += 12;
    while (n >= minimo + 12) n -= 12;
    return n;
}

// The timing of one track: bars of four beats, optional swing of the off-beat eighths.
struct Tempo {
    double bpm;
    double swing = 0.5;  // where the off-beat eighth falls within the beat
    double battito() const { return 60 / bpm; }
    double t(int battuta, double beat) const {
        double intero = std::floor(beat);
        double frazione = beat - intero;
        // Just the eighth between two beats is moved; sixteenths at 0.25 and 0.75 stay where they
        // are. With swing 0.64 at 118 beats a minute, beat 1.5 sounds at 1.64 beats, about 0.83 s.
        if (std::fabs(frazione - 0.5) < 1e-9) frazione = swing;
        return (battuta * 4 + intero + frazione) * battito();
    }
};

// A melody over the chords: a seeded walk on the chord tones and the scale, in phrases.
void melodia(Anello& a, const Tempo& tm, const std::vector<Accordo>& giro, int battute, uint64_t seme,
             const std::vector<int>& scala, int centro, const std::function<Seg(double, double)>& strumento,
             double g, double pan, double densita) {
    Sintesi::Caso c{seme};
    // Carried from bar to bar: each choice starts from the note before it, so the line stays
    // connected across chord changes.
    int nota = centro;
    for (int b = 0; b < battute; ++b) {
        const Accordo& acc = giro[b % giro.size()];
        if (b % 4 == 3) continue;  // breathe at the end of each phrase
        for (double beat = 0; beat < 4; beat += 0.5) {
            // `densita` is the chance of a note on an eighth. A rest uses up one draw and leaves
            // `nota` unchanged.
            if ((c.r() + 1) / 2 > densita) continue;
            // Strong beats land on chord tones; others step along the scale.
            std::vector<int> candidati;
            if (std::fmod(beat, 1.0) == 0) {
                // Voicing the chord around the last note keeps a leap within six semitones.
                for (int n : voci(acc, nota)) candidati.push_back(n);
            } else {
                // The scale counts from `centro`, not from the chord: 77 with the major scale is F
                // major. Three octaves are tried, and notes within four semitones of the last are
                // kept, itself included.
                for (int o = -12; o <= 12; o += 12)
                    for (int s : scala)
                        if (std::abs(centro + o + s - nota) <= 4) candidati.push_back(centro + o + s);
            }
            if (candidati.empty()) continue;
            // The remainder matters when a draw of exactly 1 would give an index one past the end.
            const int scelta = static_cast<int>((c.r() + 1) / 2 * candidati.size()) % static_cast<int>(candidati.size());
            // Keeps the walk within reach of `centro`. A choice outside is replaced by the limit
            // itself, which need not belong to the scale or the chord.
            nota = std::clamp(candidati[scelta], centro - 7, centro + 9);
            // A full beat on the last eighth of the bar or by a lucky draw, otherwise half. At 3.5
            // the draw is not taken at all, because || stops early.
            const double durata = tm.battito() * (beat == 3.5 || (c.r() > 0.4) ? 1.0 : 0.5);
            a.metti(strumento(hz(nota), durata * 0.9), tm.t(b, beat), g * (0.8 + 0.2 * (c.r() + 1) / 2), pan);
        }
    }
}

// A walking bass line: root, chord tone, scale tone, approach to the next root.
void walking(Anello& a, const Tempo& tm, const std::vector<Accordo>& giro, int battute, double g, double luce = 0.45) {
    for (int b = 0; b < battute; ++b) {
        const Accordo& acc = giro[b % giro.size()];
        const Accordo& dopo = giro[(b + 1) % giro.size()];
        const int r = radiceBassa(acc);
        const int prossima = radiceBassa(dopo);
        // The last note lies a semitone below the next root in even bars and above it in odd ones.
        // From a minor seventh on 55 to a chord on 60 that gives 43, 46, 50, 35, then 36. The next
        // chord wraps to the first, so the line also leads back into the loop.
        const int note[4] = {r, r + acc.intervalli[1], r + acc.intervalli[2], prossima + (b % 2 ? 1 : -1)};
        for (int k = 0; k < 4; ++k) a.metti(basso(hz(note[k]), tm.battito() * 0.85, 1, luce), tm.t(b, k), g * (k == 0 ? 1 : 0.85), -0.1);
    }
}

std::vector<float> stereo(Anello& a, double picco) {
    double p = 0;
    // One peak for both channels: scaling them separately would shift everything that was panned.
    for (size_t i = 0; i < a.l.size(); ++i) p = std::max({p, std::fabs(a.l[i]), std::fabs(a.r[i])});
    const double k = p > 0 ? picco / p : 0;
    std::vector<float> out(a.l.size() * 2);
    for (size_t i = 0; i < a.l.size(); ++i) {
        // Left and right alternate, the frame layout that scrivi hands to libsndfile with two
        // channels.
        out[2 * i] = static_cast<float>(a.l[i] * k);
        out[2 * i + 1] = static_cast<float>(a.r[i] * k);
    }
    return out;
}

std::vector<int> scalaMaggiore{0, 2, 4, 5, 7, 9, 11}, pentatonica{0, 2, 4, 7, 9}, dorica{0, 2, 3, 5, 7, 9, 10},
    minorePenta{0, 3, 5, 7, 10};

std::vector<float> jazzDaSala() {
    const Tempo tm{118, 0.64};
    const std::vector<Accordo> giro{{55, min7}, {60, dom7}, {65, maj7}, {65, maj7}, {62, min7}, {55, dom7}, {55, min7}, {60, dom7}};
    // Twice round the eight chords. Whole rounds let the last bar lead into the first when the
    // loop restarts.
    const int battute = 16;
    // The ring is exactly 64 beats, about 32.5 s, so the beat does not stumble at the seam.
    Anello a(battute * 4 * tm.battito());
    walking(a, tm, giro, battute, 0.55);
    // Drum sounds that do not change are rendered once and laid down many times.
    const Seg rd = ride(70), sp = spazzola(71);
    for (int b = 0; b < battute; ++b) {
        for (double beat : {0.0, 1.0, 1.5, 2.0, 3.0, 3.5}) a.metti(rd, tm.t(b, beat), beat == 1.5 || beat == 3.5 ? 0.1 : 0.16, 0.4);
        for (double beat : {1.0, 3.0}) a.metti(sp, tm.t(b, beat), 0.22, -0.2);
        const auto v = voci(giro[b % giro.size()], 62);
        const double quando[] = {1.5, 3.0};
        // Chords fall off the beat after two and on the fourth beat, leaving the first to the
        // bass.
        for (double q : quando)
            for (int n : v) a.metti(epiano(hz(n), tm.battito() * 0.7, 0.8), tm.t(b, q), 0.09, 0.15);
    }
    melodia(a, tm, giro, battute, 101, scalaMaggiore, 77, [](double f, double d) { return vibrafono(f, d); }, 0.16, -0.3, 0.55);
    riverbera(a, 0.25, 0.78);
    return stereo(a, 0.85);
}

std::vector<float> lobby() {
    const Tempo tm{78};
    const std::vector<Accordo> giro{{60, maj9}, {57, min9}, {62, min9}, {55, sus}};
    const int battute = 16;
    Anello a(battute * 4 * tm.battito());
    for (int b = 0; b < battute; ++b) {
        const Accordo& acc = giro[b % giro.size()];
        // n % 3 - 1 is -1, 0 or 1, so a note's own number places it left, centre or right and
        // spreads the chord.
        for (int n : voci(acc, 60)) a.metti(pad(hz(n), tm.battito() * 3.8, 0.7), tm.t(b, 0), 0.09, (n % 3 - 1) * 0.4);
        a.metti(basso(hz(radiceBassa(acc)), tm.battito() * 2.5, 1, 0.2), tm.t(b, 0), 0.5);
        a.metti(basso(hz(radiceBassa(acc) + 7), tm.battito() * 1.2, 0.8, 0.2), tm.t(b, 2.5), 0.4);
        for (int k = 0; k < 8; ++k) a.metti(shaker(80 + k), tm.t(b, k * 0.5), k % 2 ? 0.05 : 0.08, 0.5);
        const auto v = voci(acc, 72);
        // Plays the chord upwards one voice a beat, moving left to right; odd bars come half a
        // beat later.
        for (int k = 0; k < 4; ++k) a.metti(vibrafono(hz(v[k % v.size()]), 0.5, 0.7), tm.t(b, k + 0.5 * (b % 2)), 0.09, -0.4 + 0.25 * k);
    }
    melodia(a, tm, giro, battute, 202, pentatonica, 79, [](double f, double d) { return vibrafono(f, d); }, 0.14, 0.2, 0.35);
    riverbera(a, 0.35, 0.82);
    return stereo(a, 0.8);
}

std::vector<float> bossaNova() {
    const Tempo tm{136};
    const std::vector<Accordo> giro{{57, min7}, {62, dom7}, {55, maj7}, {60, maj7}, {54, m7b5}, {59, dom7}, {64, min7}, {64, min7}};
    const int battute = 16;
    Anello a(battute * 4 * tm.battito());
    const Seg rm = rim();
    // The bossa clave over two bars, in eighths.
    const double clave[] = {0, 1.5, 3, 5, 6.5};
    const double chitarraRitmo[] = {0, 1.5, 2.5, 3.5};
    for (int b = 0; b < battute; ++b) {
        const Accordo& acc = giro[b % giro.size()];
        const int r = radiceBassa(acc, 40);
        a.metti(basso(hz(r), tm.battito() * 1.4, 1, 0.25), tm.t(b, 0), 0.55, -0.1);
        a.metti(basso(hz(r + 7), tm.battito() * 0.9, 0.9, 0.25), tm.t(b, 1.5), 0.45, -0.1);
        a.metti(basso(hz(r + 7), tm.battito() * 1.4, 0.9, 0.25), tm.t(b, 2), 0.5, -0.1);
        a.metti(basso(hz(r), tm.battito() * 0.9, 0.9, 0.25), tm.t(b, 3.5), 0.45, -0.1);
        // The pattern counts eight beats over two bars. Even bars take 0, 1.5 and 3; odd bars take
        // 5 and 6.5, which become beats 1 and 2.5 of their own bar.
        for (double c : clave)
            if (c >= (b % 2) * 4 && c < (b % 2) * 4 + 4) a.metti(rm, tm.t(b, c - (b % 2) * 4), 0.12, 0.3);
        for (int k = 0; k < 8; ++k) a.metti(shaker(90 + k), tm.t(b, k * 0.5), k % 2 ? 0.06 : 0.035, 0.5);
        const auto v = voci(acc, 59);
        // The strings of a chord start 8 ms apart, low to high, as in a strum, and the seed
        // differs for each string and bar so the plucks are not identical.
        for (double q : chitarraRitmo)
            for (size_t i = 0; i < v.size(); ++i)
                a.metti(chitarra(hz(v[i]), tm.battito() * 0.8, 300 + b * 7 + i), tm.t(b, q) + i * 0.008, 0.14, -0.35);
    }
    melodia(a, tm, giro, battute, 303, scalaMaggiore, 74, [](double f, double d) { return epiano(f, d, 0.9); }, 0.18, 0.3, 0.35);
    riverbera(a, 0.22, 0.78);
    return stereo(a, 0.8);
}

std::vector<float> lounge() {
    const Tempo tm{94};
    const std::vector<Accordo> giro{{62, min9}, {55, dom9}, {60, maj9}, {57, dom7}};
    const int battute = 16;
    Anello a(battute * 4 * tm.battito());
    const Seg k = cassa(), cl = clap(), hh = piatto(110, 45);
    for (int b = 0; b < battute; ++b) {
        const Accordo& acc = giro[b % giro.size()];
        for (double beat : {0.0, 2.5}) a.metti(k, tm.t(b, beat), 0.35);
        for (double beat : {1.0, 3.0}) a.metti(cl, tm.t(b, beat), 0.14, 0.1);
        for (int e = 0; e < 8; ++e) a.metti(hh, tm.t(b, e * 0.5), e % 2 ? 0.1 : 0.06, 0.35);
        for (int n : voci(acc, 62)) a.metti(pad(hz(n), tm.battito() * 3.9, 0.6), tm.t(b, 0), 0.07, (n % 3 - 1) * 0.5);
        const int r = radiceBassa(acc);
        // The bass meets the kick on 0 and 2.5, and the piano chord on 1.5.
        for (double beat : {0.0, 1.5, 2.5}) a.metti(basso(hz(r), tm.battito() * 0.8, 1, 0.3), tm.t(b, beat), 0.5);
        for (int n : voci(acc, 65)) a.metti(epiano(hz(n), tm.battito() * 0.5, 0.7), tm.t(b, 1.5), 0.07, 0.2);
    }
    melodia(a, tm, giro, battute, 404, dorica, 74, [](double f, double d) { return epiano(f, d); }, 0.15, -0.2, 0.4);
    riverbera(a, 0.3, 0.8);
    return stereo(a, 0.8);
}

std::vector<float> swing() {
    const Tempo tm{168, 0.66};
    const std::vector<Accordo> giro{{58, sesta}, {55, dom7}, {60, min7}, {53, dom7}, {62, min7}, {55, dom7}, {60, min7}, {53, dom7}};
    const int battute = 16;
    Anello a(battute * 4 * tm.battito());
    walking(a, tm, giro, battute, 0.6, 0.5);
    const Seg rd = ride(120), hh = piatto(121, 40), k = cassa();
    for (int b = 0; b < battute; ++b) {
        for (double beat : {0.0, 1.0, 1.5, 2.0, 3.0, 3.5}) a.metti(rd, tm.t(b, beat), beat == 1.5 || beat == 3.5 ? 0.1 : 0.17, 0.35);
        for (double beat : {1.0, 3.0}) a.metti(hh, tm.t(b, beat), 0.14, 0.3);
        a.metti(k, tm.t(b, 0), 0.12);
        // The Charleston: on one and on the "and" of two.
        const auto v = voci(giro[b % giro.size()], 63);
        for (double q : {0.0, 1.5})
            for (int n : v) a.metti(epiano(hz(n), tm.battito() * 0.4, 0.9), tm.t(b, q), 0.09, -0.1);
    }
    melodia(a, tm, giro, battute, 505, scalaMaggiore, 79, [](double f, double d) { return ottone(f, d, 0.7); }, 0.1, 0.25, 0.6);
    riverbera(a, 0.2, 0.75);
    return stereo(a, 0.85);
}

std::vector<float> jazzNotturno() {
    const Tempo tm{68, 0.62};
    const std::vector<Accordo> giro{{60, min9}, {56, maj7}, {53, min9}, {55, dom7}};
    // Three rounds of the four chords. melodia is silent in the last bar of each round, which here
    // is the chord on 55.
    const int battute = 12;
    Anello a(battute * 4 * tm.battito());
    const Seg sp = spazzola(130, 0.6);
    for (int b = 0; b < battute; ++b) {
        const Accordo& acc = giro[b % giro.size()];
        const int r = radiceBassa(acc);
        a.metti(basso(hz(r), tm.battito() * 1.8, 1, 0.3), tm.t(b, 0), 0.55);
        // Index 2 is the fifth in the seventh chords but the seventh in the ninth chords: the
        // first bar goes from 36 to 46.
        a.metti(basso(hz(r + acc.intervalli[2]), tm.battito() * 1.8, 0.9, 0.3), tm.t(b, 2), 0.5);
        for (int beat = 0; beat < 4; ++beat) a.metti(sp, tm.t(b, beat), beat % 2 ? 0.16 : 0.1, 0.2);
        // Up to 30 ms of delay, taken from the note number, loosens the chord as fingers would.
        for (int n : voci(acc, 60)) a.metti(epiano(hz(n), tm.battito() * 2.5, 0.7), tm.t(b, 0) + 0.01 * (n % 4), 0.08, -0.15);
        for (int n : voci(acc, 60)) a.metti(epiano(hz(n), tm.battito() * 1.2, 0.5), tm.t(b, 2.5), 0.06, -0.15);
    }
    melodia(a, tm, giro, battute, 606, dorica, 75, [](double f, double d) { return vibrafono(f, d * 1.5); }, 0.15, 0.3, 0.3);
    riverbera(a, 0.4, 0.84);
    return stereo(a, 0.8);
}

std::vector<float> funky() {
    const Tempo tm{104};
    const std::vector<Accordo> giro{{64, dom9}, {64, dom9}, {69, dom9}, {64, dom9}};
    const int battute = 16;
    Anello a(battute * 4 * tm.battito());
    const Seg k = cassa(), sn = rullante(), hh = piatto(140, 50), ho = piatto(141, 9);
    // The bass riff in sixteenths: (step, semitones from the root).
    const std::pair<int, int> riff[] = {{0, 0}, {3, 0}, {6, 12}, {7, 10}, {8, 7}, {10, 0}, {11, 3}, {14, 4}};
    for (int b = 0; b < battute; ++b) {
        const Accordo& acc = giro[b % giro.size()];
        for (int s : {0, 6, 10}) a.metti(k, tm.t(b, s * 0.25), 0.4);
        for (int s : {4, 12}) a.metti(sn, tm.t(b, s * 0.25), 0.25, 0.05);
        for (int s = 0; s < 16; ++s) {
            // The open cymbal takes the place of the closed one at step 14, beat 3.5, as the two
            // are one instrument.
            if (s == 14) a.metti(ho, tm.t(b, s * 0.25), 0.08, 0.35);
            else a.metti(hh, tm.t(b, s * 0.25), s % 2 ? 0.06 : 0.1, 0.35);
        }
        const int r = radiceBassa(acc, 40);
        // A step is a quarter of a beat: {6, 12} is the octave at beat 1.5. The note is held
        // slightly shorter than a step, so neighbours such as 6 and 7 stay apart.
        for (auto [s, d] : riff) a.metti(basso(hz(r + d), tm.battito() * 0.22, 1, 0.8), tm.t(b, s * 0.25), 0.45, -0.05);
        const auto v = voci(acc, 67);
        for (int s : {2, 5, 9, 13})
            for (int n : v) a.metti(pluck(hz(n), tm.battito() * 0.15, 0.8, 2500), tm.t(b, s * 0.25), 0.06, -0.35);
    }
    melodia(a, tm, giro, battute, 707, minorePenta, 76, [](double f, double d) { return epiano(f, d); }, 0.13, 0.3, 0.45);
    riverbera(a, 0.15, 0.72);
    return stereo(a, 0.85);
}

std::vector<float> allegra() {
    const Tempo tm{126};
    const std::vector<Accordo> giro{{60, maj}, {55, maj}, {57, min}, {53, maj}};
    const int battute = 16;
    Anello a(battute * 4 * tm.battito());
    const Seg k = cassa(), cl = clap(), hh = piatto(150, 45), sh = shaker(151);
    for (int b = 0; b < battute; ++b) {
        const Accordo& acc = giro[b % giro.size()];
        for (int beat = 0; beat < 4; beat += 2) a.metti(k, tm.t(b, beat), 0.35);
        for (double beat : {1.0, 3.0}) a.metti(cl, tm.t(b, beat), 0.15, -0.1);
        for (int e = 0; e < 8; ++e) a.metti(e % 2 ? hh : sh, tm.t(b, e * 0.5), 0.07, 0.4);
        const int r = radiceBassa(acc, 40);
        for (double beat : {0.0, 1.0, 2.0, 2.5, 3.0})
            a.metti(basso(hz(beat == 2.5 ? r + 7 : r), tm.battito() * 0.45, 1, 0.5), tm.t(b, beat), 0.45);
        const auto v = voci(acc, 64);
        // With three voices the indices run 0, 2, 1, 0, 2, 1, 0, 2, a pattern of three against the
        // eighths. Notes 3 and 7 go up an octave.
        for (int e = 0; e < 8; ++e) a.metti(marimba(hz(v[(e * 2) % v.size()] + (e % 4 == 3 ? 12 : 0))), tm.t(b, e * 0.5), 0.1, -0.3);
    }
    // The bell ignores the duration that melodia offers and rings for 0.8 s.
    melodia(a, tm, giro, battute, 808, pentatonica, 79, [](double f, double) { return campana(f, 0.8, 3.5); }, 0.14, 0.3, 0.5);
    riverbera(a, 0.2, 0.75);
    return stereo(a, 0.85);
}

std::vector<float> ritmoDaClub() {
    const Tempo tm{122};
    const std::vector<Accordo> giro{{57, min7}, {53, maj7}, {60, maj}, {55, maj}};
    const int battute = 16;
    Anello a(battute * 4 * tm.battito());
    const Seg k = cassa(), cl = clap(), hh = piatto(160, 45), ho = piatto(161, 8);
    for (int b = 0; b < battute; ++b) {
        const Accordo& acc = giro[b % giro.size()];
        for (int beat = 0; beat < 4; ++beat) {
            a.metti(k, tm.t(b, beat), 0.45);
            a.metti(ho, tm.t(b, beat + 0.5), 0.08, 0.3);
            a.metti(hh, tm.t(b, beat + 0.25), 0.04, -0.3);
            a.metti(hh, tm.t(b, beat + 0.75), 0.04, -0.3);
        }
        for (double beat : {1.0, 3.0}) a.metti(cl, tm.t(b, beat), 0.16);
        const int r = radiceBassa(acc, 33);
        // Sub-bass falls half a beat after each kick, so the two low sounds take turns. This track
        // has no melody; the chords struck at the same offbeats carry it.
        for (int beat = 0; beat < 4; ++beat) a.metti(subBasso(hz(r), tm.battito() * 0.4), tm.t(b, beat + 0.5), 0.4);
        for (int n : voci(acc, 64)) {
            for (int beat = 0; beat < 4; ++beat) a.metti(pluck(hz(n), tm.battito() * 0.2, 0.7, 3000), tm.t(b, beat + 0.5), 0.05, 0.2);
            a.metti(pad(hz(n), tm.battito() * 3.8, 0.5), tm.t(b, 0), 0.05, -0.2);
        }
    }
    riverbera(a, 0.22, 0.78);
    return stereo(a, 0.85);
}

std::vector<float> elettronica() {
    const Tempo tm{126};
    const std::vector<Accordo> giro{{62, min}, {58, maj}, {60, maj}, {57, min}};
    const int battute = 16;
    Anello a(battute * 4 * tm.battito());
    const Seg k = cassa(), sn = rullante(171), hh = piatto(170, 50);
    for (int b = 0; b < battute; ++b) {
        const Accordo& acc = giro[b % giro.size()];
        for (int beat = 0; beat < 4; ++beat) a.metti(k, tm.t(b, beat), 0.45);
        for (double beat : {1.0, 3.0}) a.metti(sn, tm.t(b, beat), 0.2);
        for (int s = 0; s < 16; ++s) a.metti(hh, tm.t(b, s * 0.25), s % 4 == 2 ? 0.1 : 0.045, 0.3);
        const int r = radiceBassa(acc, 33);
        for (int s = 0; s < 16; s += 2) a.metti(subBasso(hz(r + (s == 14 ? 12 : 0)), tm.battito() * 0.35), tm.t(b, s * 0.25), 0.35);
        // The arpeggio: up and down the chord in sixteenths, its filter opening along the loop.
        const auto v = voci(acc, 69);
        const int ordine[] = {0, 1, 2, 1, 2, 0, 1, 2};
        for (int s = 0; s < 16; ++s) {
            const int n = v[ordine[s % 8] % v.size()] + (s >= 8 && s % 4 == 3 ? 12 : 0);
            // The filter opens from 1500 to 3250 over eight bars and starts again, so the loop
            // holds two rises. Steps alternate left and right.
            a.metti(pluck(hz(n), tm.battito() * 0.2, 0.8, 1500 + 250 * (b % 8)), tm.t(b, s * 0.25), 0.07, s % 2 ? 0.4 : -0.4);
        }
        for (int n : voci(acc, 57)) a.metti(pad(hz(n), tm.battito() * 3.9, 0.5), tm.t(b, 0), 0.05);
    }
    riverbera(a, 0.25, 0.8);
    return stereo(a, 0.85);
}

// ---- Hall ambience.

// One murmuring voice: a buzz at a wandering pitch through two moving vowel formants,
// in syllables and phrases with pauses.
void voce(Anello& a, uint64_t seme, double f0, double pan, double g) {
    Sintesi::Caso c{seme};
    // One second longer than the loop: the extra second wraps onto the start, fading
    // across it, so the murmur has no seam.
    const size_t giunta = static_cast<size_t>(FC);
    const size_t n = a.l.size() + giunta;
    const double vocali[5][2] = {{800, 1200}, {400, 2000}, {300, 2300}, {500, 900}, {350, 800}};
    Seg x(n);
    double fase = 0, s1[2] = {0, 0}, s2[2] = {0, 0};
    double f1 = 500, f2 = 1500, obiettivo1 = 500, obiettivo2 = 1500, altezza = f0;
    // The first phrase lasts between 0 and 4 s, so the voices of the crowd do not pause together.
    double sillaba = 0, durataSillaba = 0.2, frase = (c.r() + 1) * 2, pausa = 0;
    for (size_t i = 0; i < n; ++i) {
        const double dt = 1 / FC;
        sillaba += dt;
        // A new syllable of 0.12 to 0.28 s picks a vowel and a pitch within 12 per cent of f0. The
        // envelope is near zero here, which hides the jump in pitch.
        if (sillaba >= durataSillaba) {
            sillaba = 0;
            durataSillaba = 0.12 + (c.r() + 1) / 2 * 0.16;
            const int v = static_cast<int>((c.r() + 1) / 2 * 5) % 5;
            obiettivo1 = vocali[v][0];
            obiettivo2 = vocali[v][1];
            altezza = f0 * (1 + 0.12 * c.r());
        }
        frase -= dt;
        if (frase <= 0) {
            // Entered once at the end of a phrase, as `pausa` is then spent: it draws 0.4 to 2 s
            // of silence. When that has run down, a new phrase of 1.5 to 5.5 s begins.
            if (pausa <= 0) pausa = 0.4 + (c.r() + 1) * 0.8;
            pausa -= dt;
            if (pausa <= 0) frase = 1.5 + (c.r() + 1) * 2;
        }
        // The formants glide towards the vowel, covering about two thirds of the way in 500
        // samples, some 11 ms, instead of jumping.
        f1 += (obiettivo1 - f1) * 0.002;
        f2 += (obiettivo2 - f2) * 0.002;
        fase += altezza / FC;
        if (fase >= 1) fase -= 1;
        const double sorgente = 2 * fase - 1 - blep(fase, altezza / FC);
        double uscita = 0;
        const double fr[2] = {f1, f2};
        for (int k = 0; k < 2; ++k) {
            const double ff = 2 * std::sin(pi * fr[k] / FC);
            const double basso = s2[k] + ff * s1[k];
            // Two resonant filters in parallel, one for each formant. The small damping of 0.25
            // makes them ring narrowly enough to colour the buzz as a vowel.
            const double alto = sorgente - basso - 0.25 * s1[k];
            s1[k] = ff * alto + s1[k];
            s2[k] = basso;
            uscita += s1[k] * (k == 0 ? 1.0 : 0.6);
        }
        // Half a sine over each syllable, so syllables start and end in silence.
        const double inviluppo = std::sin(pi * sillaba / durataSillaba);
        const double parla = frase > 0 ? 1.0 : 0.0;
        x[i] = uscita * inviluppo * parla;
    }
    // Far away: the highs fade, the onsets soften.
    x = Sintesi::filtra(Sintesi::filtra(x, 0, 1800, 0.7), 0, 2400, 0.7);
    for (size_t i = 0; i < giunta; ++i) {
        const double k = static_cast<double>(i) / giunta;
        // A sine rise at the start and its mirror at the end. Where the extra second overlaps the
        // start, the gains are a sine and nearly a cosine, whose squares add up to 1, so the
        // loudness stays even.
        x[i] *= std::sin(k * pi / 2);
        x[n - 1 - i] *= std::sin(k * pi / 2);
    }
    a.metti(x, 0, g, pan);
}

}  // namespace

std::vector<float> brano(int indice) {
    // Out-of-range numbers play the nearest track: -3 gives 0 and 12 gives 9.
    switch (std::clamp(indice, 0, 9)) {
        case 0: return jazzDaSala();
        case 1: return lobby();
        case 2: return bossaNova();
        case 3: return lounge();
        case 4: return swing();
        case 5: return jazzNotturno();
        case 6: return funky();
        case 7: return allegra();
        case 8: return ritmoDaClub();
        default: return elettronica();
    }
}

std::vector<float> sala() {
    const double secondi = 40;
    Anello a(secondi);
    Sintesi::Caso c{2024};
    for (int i = 0; i < 14; ++i) {
        // Five of the fourteen voices are high, 150 to 230 Hz, and the others 90 to 140.
        const double f0 = i % 3 == 0 ? 190 + 40 * c.r() : 115 + 25 * c.r();
        voce(a, 1000 + i, f0, c.r() * 0.8, 0.5 + 0.3 * (c.r() + 1) / 2);
    }
    // The room itself: a low, soft rumble of air and footsteps.
    Seg stanza = Sintesi::filtra(rumore(static_cast<int>(a.l.size() + FC), 3000), 0, 250, 0.7);
    // The same one-second overlap as in voce, applied to noise one second longer than the ring.
    for (size_t i = 0; i < static_cast<size_t>(FC); ++i) {
        const double k = std::sin(i / FC * pi / 2);
        stanza[i] *= k;
        stanza[stanza.size() - 1 - i] *= k;
    }
    a.metti(stanza, 0, 0.6, 0);
    // Now and then a glass, a chair, a ball at a table across the hall.
    for (int i = 0; i < 9; ++i) {
        // Any moment of the loop will do, since a sound started near the end carries on at the
        // beginning.
        const double t = (c.r() + 1) / 2 * secondi;
        if (i % 3 == 0) {
            a.metti(moneta(2200 + 600 * c.r(), 4000 + i, 0.6), t, 0.05, c.r());
        } else {
            const auto p = Sintesi::palle(i % 5);
            a.metti(Sintesi::filtra(Seg(p.begin(), p.end()), 0, 2500, 0.7), t, 0.06, c.r());
        }
    }
    riverbera(a, 0.6, 0.85);
    return stereo(a, 0.5);
}

bool scrivi(const std::filesystem::path& cartella) {
    std::error_code ec;
    // An error is not examined here; without a folder the files fail to open and the result is
    // false.
    std::filesystem::create_directories(cartella, ec);
    auto scriviFile = [](const std::filesystem::path& p, int formato, int canali, const std::vector<float>& x) {
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = canali;
        info.format = formato;
        SNDFILE* f = sf_open(p.c_str(), SFM_WRITE, &info);
        if (!f) return false;
        if ((formato & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS) {
            // Has to be set before the first frames are written, when the encoder is configured.
            double qualita = 0.3;
            sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &qualita, sizeof qualita);
        }
        // In modest blocks: the Vorbis encoder does not take millions of frames at once.
        const sf_count_t fotogrammi = static_cast<sf_count_t>(x.size() / canali);
        bool ok = true;
        for (sf_count_t da = 0; da < fotogrammi && ok; da += 4096) {
            const sf_count_t n = std::min<sf_count_t>(4096, fotogrammi - da);
            // A short write ends the loop, and the file is still closed below.
            ok = sf_writef_float(f, x.data() + da * canali, n) == n;
        }
        // The close comes first in the expression so that it runs even after a failed write; an
        // error while finishing the file also counts as failure.
        return sf_close(f) == 0 && ok;
    };
    bool ok = true;
    // The call stands before `&& ok` on purpose: the other way round, one failure would skip the
    // files after it.
    for (const auto& [nome, b] : effetti())
        ok = scriviFile(cartella / (nome + ".caf"), SF_FORMAT_CAF | SF_FORMAT_FLOAT, 1, b) && ok;
    const char* file[] = {"musica", "musica1", "musica2", "musica3", "musica4",
                          "musica5", "musica6", "musica7", "musica8", "musica9"};
    // Track 0 has no digit in its name. Each track is rendered as its file is written and then
    // released, so two never share memory.
    for (int i = 0; i < 10; ++i)
        ok = scriviFile(cartella / (std::string(file[i]) + ".ogg"), SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, brano(i)) && ok;
    ok = scriviFile(cartella / "sala.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, sala()) && ok;
    return ok;
}

}  // namespace Repertorio
