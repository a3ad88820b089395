#pragma once
// Time attack's clock and score, and the counters of one match.
#include <algorithm>
#include <cstdint>

struct Corsa {
    static constexpr double tempoIniziale = 90;
    static constexpr double penaleBianca = 10;

    double tempo = tempoIniziale;  // seconds left
    int64_t punti = 0;
    int64_t palle = 0;
    int64_t serie = 0;   // consecutive scoring shots
    int64_t tavoli = 0;  // tables cleared

    struct Esito {
        int64_t punti = 0;
        double secondi = 0;
        bool bianca = false;
        bool operator==(const Esito&) const = default;
    };

    /// Seconds won per pocketed ball: 8 − tables cleared, at least 2.
    double secondiPerPalla() const { return static_cast<double>(std::max<int64_t>(8 - tavoli, 2)); }
    /// Multiplier of the next scoring shot: streak + 1, at most 5.
    int64_t moltiplicatore() const { return std::min<int64_t>(serie + 1, 5); }
    bool finita() const { return tempo <= 0; }

    void scorre(double secondi) { tempo = std::max(tempo - secondi, 0.0); }
    /// Scores one finished shot that pocketed `imbucate` object balls.
    Esito colpo(int64_t imbucate, bool bianca);

    bool operator==(const Corsa&) const = default;
};

/// The counters of one match, read by the profile when the match is recorded.
struct Conteggi {
    int64_t colpi = 0;
    int64_t palle = 0;
    int64_t doppiette = 0;
    int64_t serieMassima = 0;
    int64_t spaccateConPalla = 0;
    int64_t colpiForti = 0;
    bool operator==(const Conteggi&) const = default;
};
