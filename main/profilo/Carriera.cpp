/*
 * Holds the career table and turns a level number into its hall, opponent and computer skill, so
 * level 7 is hall 1 with opponent 2, "Nando".
 */
#include "Carriera.h"

#include <algorithm>
#include <cmath>

namespace Carriera {

const std::vector<Sala>& sale() {
    static const std::vector<Sala> tutte{
        {"Bar dello Sport", 0, 60, 0, {"Tonino", "Gigi", "Rosa", "Peppe", "Il Barista"}},
        {"Circolo del Porto", 50, 150, 1, {"Marinella", "Capitan Leo", "Nando", "Lucia", "L'Ammiraglio"}},
        {"Sala Biliardi Corso", 100, 280, 2, {"Franco", "Ivana", "Dario", "Teresa", "Il Professore"}},
        {"Club Riviera", 200, 520, 3, {"Sandro", "Giada", "Matteo", "Elena", "Il Conte"}},
        {"Accademia del Colpo", 350, 900, 4, {"Bruno", "Chiara", "Fabio", "Serena", "Il Maestro"}},
        {"Torneo Regionale", 600, 1500, 5, {"Raffaele", "Paola", "Ettore", "Marta", "Il Campione Regionale"}},
        {"Campionato Italiano", 1000, 2500, 6, {"Vittorio", "Giulia", "Alessio", "Federica", "Il Tricolore"}},
        {"Gran Premio d'Europa", 1800, 4400, 7, {"Klaus", "Amélie", "Sven", "Inés", "Il Re d'Europa"}},
        {"Masters", 3000, 7500, 8, {"Diego", "Ingrid", "Tomás", "Hana", "Il Mito"}},
        {"Leggenda", 5000, 13000, 9, {"Ombra", "Fulmine", "Zero Errori", "La Volpe", "La Leggenda"}},
    };
    return tutte;
}

const Sala& sala(int64_t l) {
    // Levels from 50 up stay in the last hall, and negative ones are raised to 0 before dividing.
    const int64_t h = std::min(std::max<int64_t>(l, 0) / livelliPerSala, static_cast<int64_t>(sale().size()) - 1);
    return sale()[static_cast<size_t>(h)];
}

const std::string& avversario(int64_t l) {
    // The remainder is not capped as the hall is: level 52 meets opponent 2 of the last hall.
    return sala(l).avversari[static_cast<size_t>(std::max<int64_t>(l, 0) % livelliPerSala)];
}

double bravura(int64_t l) {
    // Level 0 gives 0.04 and level 49 gives 0.96; the hall's final level adds 0.04, which brings
    // level 49 to 1.
    double x = 0.92 * std::pow(static_cast<double>(l) / static_cast<double>(totaleLivelli - 1), 0.85) + 0.04;
    if (l % livelliPerSala == 4) x += 0.04;
    return std::min(x, 1.0);
}

}  // namespace Carriera
