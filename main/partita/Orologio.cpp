#include "Orologio.h"

#include <algorithm>
#include <cmath>
#include <limits>

Orologio::Orologio(QObject* parent) : QObject(parent) {}

void Orologio::setAttivo(bool v) {
    if (v == m_attivo) return;
    m_attivo = v;
    emit attivoChanged();
}

void Orologio::mostra(double restante, double totale) {
    double f = restante / std::max(totale, 0.001);
    f = std::min(f, 1.0);
    f = f >= 0 ? f : 0;  // also turns a fraction that is not a number into 0
    if ((std::fabs(f - m_frazione) > 0.003 || f == 0) && f != m_frazione) {
        m_frazione = f;
        emit frazioneChanged();
    }

    // The whole seconds must fit an int whatever the caller passes.
    double c = std::ceil(restante);
    if (std::isnan(c)) c = 0;
    constexpr double alto = std::numeric_limits<int>::max();
    constexpr double basso = std::numeric_limits<int>::min();
    c = std::clamp(c, basso, alto);
    const int s = static_cast<int>(c);
    if (s != m_secondi) {
        m_secondi = s;
        emit secondiChanged();
    }
}
