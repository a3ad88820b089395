#pragma once
// The built-in sounds, made from noise and sines at start-up: ball clicks, cushion
// thuds, the pocket drop, the cue strike and four short tonal sounds. Every recipe is
// deterministic: its noise comes from a generator seeded by the variant number.
#include <cstdint>
#include <vector>

namespace Sintesi {

/// Samples per second of every buffer.
inline constexpr double fc = 44100;

/// A mono buffer at `fc`, 32-bit floating point.
using Buffer = std::vector<float>;

/// The recipes' own noise source: xorshift (13, 7, 17) on 64 bits.
struct Caso {
    uint64_t s;
    /// Uniform in [−1, 1) from the 53 high bits of one step.
    double r();
};

/// n successive draws of `caso.r()`.
std::vector<double> rumore(int n, Caso& caso);

/// One second-order section (Audio EQ Cookbook) at `fc`, from a zero state:
/// `tipo` 0 low-pass, 1 band-pass (0 dB peak), anything else high-pass.
std::vector<double> filtra(const std::vector<double>& x, int tipo, double f, double q);

/// The list scaled so that its peak is 0.95 (a silent list stays silent).
Buffer buffer(const std::vector<double>& x);

/// Ball on ball, 0.12 s; the engine uses variants 0 to 4 (different pitch and phase).
Buffer palle(int variante);
/// Ball on a cushion, 0.18 s; variants 0 to 2.
Buffer sponda(int variante);
/// A ball dropping into a pocket and rattling in it, 0.9 s; variant 0.
Buffer buca(int variante);
/// The cue tip striking the cue ball, 0.09 s; variants 0 to 3.
Buffer stecca(int variante);

/// A rising major arpeggio with its octave, 1.3 s.
Buffer vinto();
/// A falling pair of notes, 1 s.
Buffer perso();
/// A two-tone coin ping, just under 0.35 s.
Buffer moneta();
/// A rising sweep with a sparkle after 0.3 s, 0.9 s.
Buffer scrigno();

}  // namespace Sintesi
