/*
 * Turns one finished shot into points and seconds, updating the streak and totals; the returned
 * seconds are the unclamped change, while the clock stops at 0.
 */
#include "Corsa.h"

Corsa::Esito Corsa::colpo(int64_t n, bool b) {
    int64_t p = 0;
    double s = 0;
    if (n <= 0) {
        serie = 0;
        s = b ? -penaleBianca : 0;
    } else if (b) {
        serie = 0;
        p = 10 * n;
        s = -penaleBianca;
    } else {
        serie += 1;
        // Two balls on the third scoring shot running give 10 * 2 * 3 = 60.
        p = 10 * n * std::min<int64_t>(serie, 5);
        s = static_cast<double>(n) * secondiPerPalla();
    }
    punti += p;
    palle += std::max<int64_t>(n, 0);
    tempo = std::max(tempo + s, 0.0);
    return {p, s, b};
}
