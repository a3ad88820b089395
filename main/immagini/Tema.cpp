/*
 * Keeps the themes in one fixed table and looks them up by position, with the first theme standing
 * in for an index out of range.
 */
#include "Tema.h"

const std::vector<Tema>& Tema::tutti() {
    // Built at the first call and kept until the program ends, so the references handed out stay
    // valid. A row inserted in the middle would shift the index of those after it.
    static const std::vector<Tema> lista = {
        {"Azzurro classico", {0.02, 0.42, 0.64}, {0.62, 0.045, 0.012}, {0.06, 0.12, 0.18}, {0.62, 0.65, 0.7}, true},
        {"Blu porto", {0.06, 0.3, 0.55}, {0.3, 0.17, 0.09}, {0.08, 0.12, 0.2}, {0.78, 0.78, 0.8}, false},
        {"Rosso corso", {0.55, 0.08, 0.1}, {0.2, 0.11, 0.06}, {0.18, 0.07, 0.07}, {0.8, 0.66, 0.38}, false},
        {"Riviera", {0.03, 0.47, 0.5}, {0.62, 0.46, 0.28}, {0.06, 0.16, 0.17}, {0.85, 0.85, 0.85}, false},
        {"Accademia", {0.2, 0.36, 0.14}, {0.13, 0.08, 0.05}, {0.1, 0.12, 0.08}, {0.72, 0.56, 0.28}, false},
        {"Regionale", {0.12, 0.22, 0.4}, {0.08, 0.08, 0.09}, {0.07, 0.09, 0.14}, {0.7, 0.72, 0.76}, false},
        {"Tricolore", {0.07, 0.4, 0.2}, {0.48, 0.1, 0.08}, {0.14, 0.1, 0.09}, {0.9, 0.9, 0.88}, false},
        {"Europa", {0.04, 0.22, 0.48}, {0.55, 0.4, 0.2}, {0.05, 0.08, 0.16}, {0.92, 0.78, 0.4}, false},
        {"Masters", {0.25, 0.27, 0.29}, {0.06, 0.06, 0.07}, {0.09, 0.09, 0.1}, {0.9, 0.74, 0.36}, false},
        {"Leggenda", {0.6, 0.4, 0.06}, {0.1, 0.06, 0.04}, {0.16, 0.11, 0.04}, {0.95, 0.8, 0.4}, false},
    };
    return lista;
}

const Tema& Tema::numero(long long indice) {
    const auto& t = tutti();
    // Tested before the cast, because −1 as size_t would be a huge index. Both −1 and 10 give
    // theme 0.
    if (indice < 0 || indice >= static_cast<long long>(t.size())) return t[0];
    return t[static_cast<size_t>(indice)];
}
