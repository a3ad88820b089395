#include "Puntamento.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Tavolo.h"

namespace Puntamento {

namespace {
Vettore croce(const Vettore& a, const Vettore& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// v + 2w (q × v) + 2 q × (q × v), in double: the far plane lies 60 m away and the
// answer is wanted to well under a millimetre.
Vettore ruota(const QQuaternion& r, const Vettore& v) {
    const QQuaternion n = r.normalized();
    const Vettore q{n.x(), n.y(), n.z()};
    const double w = n.scalar();
    const Vettore a = croce(q, v);
    const Vettore b = croce(q, a);
    return {v.x + 2 * (w * a.x + b.x), v.y + 2 * (w * a.y + b.y), v.z + 2 * (w * a.z + b.z)};
}
}  // namespace

std::optional<Vettore> sulRaggio(QPointF punto, QSizeF vista, const Camera& camera, double profondita) {
    const double w = vista.width(), h = vista.height();
    if (!(w > 0) || !(h > 0)) return std::nullopt;
    // Normalised device coordinates; the view's y grows downwards, the projection's up.
    const double nx = 2 * punto.x() / w - 1;
    const double ny = 1 - 2 * punto.y() / h;
    const double t = std::tan(camera.campoVisivo * std::numbers::pi / 360);
    const double distanza = camera.vicino + profondita * (camera.lontano - camera.vicino);
    const Vettore locale{nx * t * (w / h) * distanza, ny * t * distanza, -distanza};
    const Vettore v = ruota(camera.rotazione, locale);
    return Vettore{camera.posizione.x() + v.x, camera.posizione.y() + v.y, camera.posizione.z() + v.z};
}

std::optional<V2> puntoTavolo(QPointF punto, QSizeF vista, const Camera& camera) {
    const auto vicino = sulRaggio(punto, vista, camera, 0);
    const auto lontano = sulRaggio(punto, vista, camera, 1);
    if (!vicino || !lontano) return std::nullopt;
    const Vettore& a = *vicino;
    const Vettore& b = *lontano;
    if (std::fabs(b.y - a.y) <= 1e-9) return std::nullopt;
    const double t = (Costanti::R - a.y) / (b.y - a.y);
    // The table's x is the scene's x, the table's y the scene's −z.
    return V2{a.x + t * (b.x - a.x), -(a.z + t * (b.z - a.z))};
}

double giroRotella(QPointF angolo, QPointF pixel, bool fine) {
    const bool preciso = !pixel.isNull();
    const double delta = preciso ? pixel.y() : angolo.y() / 120;
    const double passo = fine ? 0.02 : 0.08;
    const double fattore = preciso ? 0.25 : 1;
    return -delta * passo * fattore;
}

double giroFreccia(bool fine) { return fine ? 1 : 0.1; }

double tempoTrascinamento(double secondi) { return std::clamp(secondi, 0.004, 0.05); }

}  // namespace Puntamento
