/*
 * Decides whether the views economise, from the rasteriser or a forced value, through one instance
 * that is never deleted.
 */
#include "Risparmio.h"

#include <QJSEngine>
#include <algorithm>

#include "ScenaTavolo.h"

Risparmio* Risparmio::condiviso() {
    static Risparmio* r = new Risparmio;
    return r;
}

Risparmio* Risparmio::create(QQmlEngine*, QJSEngine*) {
    Risparmio* r = condiviso();
    QJSEngine::setObjectOwnership(r, QJSEngine::CppOwnership);
    return r;
}

bool Risparmio::attivo() const { return m_forzato ? *m_forzato : ScenaTavolo::graficaSoftware(); }

double Risparmio::scala(double altezza) const {
    if (!attivo() || !(altezza > 0)) return 1;
    // 720 rows give 0.75, 2160 stop at 0.5 and 400 stay at 1.
    return std::clamp(righeMinime / altezza, 0.5, 1.0);
}

void Risparmio::forza(std::optional<bool> attivo) {
    // The resulting state is compared, so forcing what already holds emits nothing.
    const bool prima = this->attivo();
    m_forzato = attivo;
    if (this->attivo() != prima) emit attivoChanged();
}
