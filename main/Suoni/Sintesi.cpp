/*
 * Builds short sound effects sample by sample from decaying sine waves and filtered noise. The
 * struck sounds shape a burst of seeded noise with an exponential decay, run it through `filtra`,
 * add tones and end in `buffer`, which sets the peak. The melodic ones sum sines directly and skip
 * that last step, so their own gains decide the level. Each noise recipe seeds its own `Caso`, so
 * the same variant gives the same samples on every call, provided the draws keep their order.
 */
#include "Sintesi.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace Sintesi {

namespace {

constexpr double duePi = 6.283185307179586;

// `r` is a decay rate per second: with 75, a tone falls to about 37% after 13 ms.
struct Tono {
    double a, f, fase, r;  // a · sin(2π·f·t + fase) · e^(−r·t)
};

// `tipo` takes the codes of `filtra`: 0 low-pass, 1 band-pass, any other value high-pass. `f` is
// in Hz, and `q` must not be zero because `filtra` divides by it.
struct Filtro {
    int tipo;
    double f, q;
};

// The shared shape of the ball, cushion and cue recipes.
Buffer ricetta(int n, uint64_t seme, double decadimento, std::initializer_list<Filtro> filtri,
               double guadagno, const std::vector<Tono>& toni, double rampa) {
    Caso caso{seme};
    std::vector<double> x = rumore(n, caso);
    for (int i = 0; i < n; ++i) {
        const double t = i / fc;
        // The decay comes before the filters, so their ringing can outlast the noise burst instead
        // of being cut by it.
        x[i] = x[i] * std::exp(-decadimento * t);
    }
    // The filters run in series, each on the previous one's output.
    for (const Filtro& f : filtri) x = filtra(x, f.tipo, f.f, f.q);
    std::vector<double> y(n);
    for (int i = 0; i < n; ++i) {
        const double t = i / fc;
        // `buffer` rescales the sum, so `guadagno` sets only the balance of noise against tones,
        // not the final loudness.
        double v = guadagno * x[i];
        for (const Tono& o : toni) v = v + o.a * std::sin(duePi * o.f * t + o.fase) * std::exp(-o.r * t);
        // Linear fade-in over `rampa` samples, against a click from tones with a nonzero phase:
        // with `rampa` 6, sample 0 is silent and sample 3 is halved.
        if (i / rampa < 1) v = v * i / rampa;
        y[i] = v;
    }
    return buffer(y);
}

// Fade-in over the first 40 samples, about 0.9 ms.
double attacco(int i) { return std::min(i / 40.0, 1.0); }

// `n` samples of notes (start in seconds, frequency) that ring on once struck: `voce`
// gives a note of frequency `f` at `u` seconds after its start.
template <size_t N, class Voce>
Buffer arpeggio(int n, const std::pair<double, double> (&note)[N], Voce voce) {
    Buffer b(n);
    for (int i = 0; i < n; ++i) {
        const double t = i / fc;
        double v = 0;
        for (auto [inizio, f] : note) {
            if (t < inizio) continue;
            v = v + voce(f, t - inizio);
        }
        // No normalisation here: `voce` must be quiet enough for overlapping notes to stay within
        // ±1.
        b[i] = static_cast<float>(v * attacco(i));
    }
    return b;
}

}  // namespace

// A xorshift generator: the top 53 bits of the state become a number in [0, 1), then stretched to
// [-1, 1). The state must never be zero, since the shifts would keep it there and every draw would
// be -1.
double Caso::r() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return static_cast<double>(s >> 11) * 0x1.0p-53 * 2 - 1;
}

// Advances the caller's `caso` by `n` draws, so whatever is drawn next depends on this length. A
// negative `n` gives an empty vector.
std::vector<double> rumore(int n, Caso& caso) {
    std::vector<double> x(std::max(n, 0));
    for (double& v : x) v = caso.r();
    return x;
}

// Second-order recursive filter. It starts from silence on every call, so a signal must be passed
// whole: filtering it in pieces would lose the history at each join.
std::vector<double> filtra(const std::vector<double>& x, int tipo, double f, double q) {
    const double w0 = f * duePi / fc;
    const double alfa = std::sin(w0) / (2 * q);
    const double c = std::cos(w0);
    double b0, b1, b2;
    if (tipo == 0) {
        b0 = (1 - c) / 2;
        b1 = 1 - c;
        b2 = (1 - c) / 2;
    } else if (tipo == 1) {
        b0 = alfa;
        b1 = 0;
        b2 = -alfa;
    } else {
        b0 = (1 + c) / 2;
        b1 = -(1 + c);
        b2 = (1 + c) / 2;
    }
    const double a0 = 1 + alfa, a1 = -2 * c, a2 = 1 - alfa;
    std::vector<double> y(x.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        // Dividing by `a0` here normalises all the coefficients at once.
        const double v = (b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1;
        x1 = x[i];
        y2 = y1;
        y1 = v;
        y[i] = v;
    }
    return y;
}

// Scales the loudest sample to 0.95 in absolute value. The 1e-9 floor keeps an all-zero input from
// dividing by zero.
Buffer buffer(const std::vector<double>& x) {
    double picco = 0;
    for (double v : x) picco = std::max(picco, std::fabs(v));
    const double d = std::max(picco, 1e-9);
    Buffer b(x.size());
    for (size_t i = 0; i < x.size(); ++i) b[i] = static_cast<float>(x[i] / d * 0.95);
    return b;
}

Buffer palle(int variante) {
    const double v = variante;
    // Shifts the pitch by 3.5% per variant around variant 2: variant 0 gives 0.93, moving the 4200
    // Hz band to 3906 Hz. The variant also serves as the tones' starting phase, in radians.
    const double k = 1 + (v - 2) * 0.035;
    return ricetta(5292, static_cast<uint64_t>(variante) * 7919u + 47633u, 1800,
                   {{1, 4200 * k, 0.9}, {2, 900, 0.7}}, 1.6,
                   {{0.55, 3650 * k, v, 75}, {0.35, 5890 * k, v, 110}, {0.22, 8420 * k, v, 160},
                    {0.18, 2380 * k, v, 95}},
                   6);
}

// Higher variants sound brighter: the first low-pass and the low tone both rise with `variante`.
Buffer sponda(int variante) {
    const double v = variante;
    return ricetta(7938, static_cast<uint64_t>(variante) * 104729u + 23309u, 55,
                   {{0, 520 + 60 * v, 0.8}, {0, 700, 0.7}}, 2.4,
                   {{0.35, 145 + 12 * v, 0, 38}, {0.08, 2900, 0, 260}}, 20);
}

Buffer stecca(int variante) {
    const double v = variante;
    return ricetta(3969, static_cast<uint64_t>(variante) * 65537u + 22508u, 900,
                   {{1, 1650 + 120 * v, 1.1}}, 2,
                   {{0.3, 3650, 0, 95}, {0.16, 5890, 0, 130}, {0.22, 420, 0, 70}}, 8);
}

Buffer buca(int variante) {
    constexpr int n = 39690;
    // One generator feeds the first noise, the click gaps and the second noise, in that order.
    // Swapping or adding draws changes every later part of the sound.
    Caso caso{static_cast<uint64_t>(variante) * 31337u + 45258u};

    std::vector<double> x = rumore(n, caso);
    for (int i = 0; i < n; ++i) x[i] = x[i] * std::exp(-45 * (i / fc));
    const std::vector<double> z = filtra(x, 0, 380, 0.9);

    // Time of the low thud, in seconds: 0.07 for variant 0, 0.1 for variant 2. The rattle is timed
    // from it too.
    const double w = 0.07 + 0.015 * variante;

    // The rattle: each click a little later than the last, the gaps widening.
    std::vector<double> colpi;
    // Each step adds at least 0.018 s, so the loop ends. The first gap lies between 0.021 and
    // 0.071 s. Stopping before 0.85 leaves the last 0.03 s click room within the 0.9 s buffer.
    for (double a = w + 0.06; a < 0.85;) {
        colpi.push_back(a);
        const double d = caso.r();
        a = a + (a - w) * 0.05 + std::fabs(d) * 0.05 + 0.018;
    }
    const std::vector<double> e = filtra(rumore(n, caso), 1, 1400, 1.2);

    std::vector<double> y(n);
    for (int i = 0; i < n; ++i) {
        const double t = i / fc;
        double v = 2.2 * z[i];
        if (t >= w) {
            const double u = t - w;
            v = v + 0.9 * std::sin(duePi * 92 * u) * std::exp(-22 * u) +
                0.25 * std::sin(duePi * 210 * u) * std::exp(-30 * u);
        }
        // Gaps can be shorter than a click's 0.03 s, so neighbouring clicks may overlap and add
        // up.
        for (double p : colpi) {
            if (p <= t && t < p + 0.03) {
                const double u = t - p;
                // Later clicks are quieter: the first, 0.06 s after the thud, has a gain of about
                // 0.81.
                const double g = std::exp(-3.5 * (p - w));
                v = v + g * (0.9 * std::exp(-180 * u) * e[i]) +
                    g * (0.12 * std::sin(duePi * 760 * u) * std::exp(-120 * u));
            }
        }
        if (i / 20.0 < 1) v = v * i / 20.0;
        y[i] = v;
    }
    return buffer(y);
}

Buffer vinto() {
    constexpr std::pair<double, double> note[] = {{0, 523.25}, {0.16, 659.25}, {0.32, 783.99}, {0.48, 1046.5}};
    return arpeggio(57330, note, [](double f, double u) {
        return (std::sin(duePi * f * u) + 0.3 * std::sin(duePi * 2 * f * u)) * std::exp(-3.2 * u) * 0.22;
    });
}

Buffer perso() {
    constexpr std::pair<double, double> note[] = {{0, 392}, {0.22, 311.1}};
    return arpeggio(44100, note, [](double f, double u) { return std::sin(duePi * f * u) * std::exp(-3 * u) * 0.25; });
}

Buffer moneta() {
    constexpr int n = 15434;
    Buffer b(n);
    for (int i = 0; i < n; ++i) {
        const double t = i / fc;
        // The phase comes from the total time, not from the switch, yet the join is nearly smooth:
        // at 0.07 s the two tones are 0.295 and 0.285 of the way through a cycle.
        const double f = t < 0.07 ? 1318.5 : 1975.5;
        b[i] = static_cast<float>(std::sin(duePi * f * t) * std::exp(-9 * t) * 0.3 * attacco(i));
    }
    return b;
}

Buffer scrigno() {
    constexpr int n = 39690;
    Caso caso{0x1234567};
    Buffer b(n);
    for (int i = 0; i < n; ++i) {
        const double t = i / fc;
        const double d = caso.r();  // drawn for every sample, so the sparkle's noise follows the index
        // The phase grows with the square of `t`, so the pitch heard is 400 + 1800·t: it climbs
        // from 400 Hz to about 2020 Hz at 0.9 s.
        double v = std::sin(duePi * (400 + 900 * t) * t) * std::exp(-2.5 * t) * 0.18;
        if (t > 0.3) v = v + (0.05 * d + 0.12 * std::sin(duePi * 2637 * t)) * std::exp(-6 * (t - 0.3));
        b[i] = static_cast<float>(v * attacco(i));
    }
    return b;
}

}  // namespace Sintesi
