/*
 * Reduces the drawn environment picture to cheap lighting data, and supplies a small material
 * maker and a painted coin face. The first call of ambiente() pays for drawing the picture,
 * shrinking it and summing its light; every AmbienteLeggero then reads that one static result and
 * adds only a texture of its own. irradianza() does not read that shared result, so it works on
 * any equirectangular picture.
 */
#include "Materiale.h"

#include <QPainterPath>
#include <array>
#include <cmath>

#include "Disegni.h"
#include "Geometria.h"
#include "ScenaTavolo.h"

namespace {

struct Ambiente {
    PixelTexture riflesso;
    QVector3D cielo, terra;
};

// The drawn environment, reduced once for the whole program: reflections on balls a few
// dozen pixels wide need no more than 256 × 128.
const Ambiente& ambiente() {
    static const Ambiente a = [] {
        const QImage disegnato = Disegni::ambiente();
        Ambiente r;
        r.riflesso = TextureDisegnata::preparata(
            disegnato.scaled(256, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        r.cielo = AmbienteLeggero::irradianza(disegnato, false);
        r.terra = AmbienteLeggero::irradianza(disegnato, true);
        return r;
    }();
    return a;
}

}  // namespace

AmbienteLeggero::AmbienteLeggero(QObject* proprietario)
    : QObject(proprietario), m_riflesso(new TextureDisegnata(ambiente().riflesso, this)) {}

const PixelTexture& AmbienteLeggero::pixelRiflesso() { return ambiente().riflesso; }

bool AmbienteLeggero::attivo() const { return ScenaTavolo::graficaSoftware(); }
QVector3D AmbienteLeggero::cielo() const { return ambiente().cielo; }
QVector3D AmbienteLeggero::terra() const { return ambiente().terra; }

QVector3D AmbienteLeggero::irradianza(const QImage& ambiente, bool versoIlBasso) {
    const QImage img = ambiente.convertToFormat(QImage::Format_RGBA8888);
    const int w = img.width(), h = img.height();
    // With fewer than two rows the loop below would not run, and dividing by pesi would be 0/0.
    if (w < 1 || h < 2) return {};
    // The linear value of each of the 256 levels, worked out once.
    static const auto lineare = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            // sRGB decoding: level 128 gives about 0.216, not 0.5.
            t[size_t(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    double somma[3] = {0, 0, 0}, pesi = 0;
    for (int j = 0; j < h / 2; ++j) {
        const double theta = M_PI * (j + 0.5) / h;
        // The cosine weighs light by its slant to the surface, the sine by how a row's circle
        // shrinks towards the pole. Dividing by pesi at the end makes a uniform picture return its
        // own linear value, whatever its size.
        const double peso = std::cos(theta) * std::sin(theta);
        // For the downward surface theta counts from straight down: with h = 128, j = 0 reads row
        // 127.
        const uchar* riga = img.constScanLine(versoIlBasso ? h - 1 - j : j);
        double r[3] = {0, 0, 0};
        for (int i = 0; i < w; ++i)
            for (int k = 0; k < 3; ++k) r[k] += lineare[riga[4 * i + k]];
        for (int k = 0; k < 3; ++k) somma[k] += peso * r[k] / w;
        pesi += peso;
    }
    return QVector3D(float(somma[0] / pesi), float(somma[1] / pesi), float(somma[2] / pesi));
}

namespace Materiali {

MaterialePbr pbr(const QVariant& contenuto, double ruvido, double metallo) {
    MaterialePbr m;
    m.contenuto = contenuto;
    m.ruvido = ruvido;
    m.metallo = metallo;
    return m;
}

QColor nscol(double r, double g, double b) { return Disegni::colore(r, g, b, 1); }

const QImage& facciaMoneta() {
    static const QImage faccia = Disegni::immagine(256, 256, [](QPainter& p) {
        using Disegni::colore;
        p.setPen(Qt::NoPen);
        p.setBrush(colore(0.98, 0.78, 0.3));
        p.drawEllipse(QRectF(0, 0, 256, 256));
        // With the gold brush still set, the two rims would be drawn as filled discs.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colore(0.75, 0.52, 0.12), 12));
        p.drawEllipse(QRectF(20, 20, 216, 216));
        p.setPen(QPen(colore(1.0, 0.93, 0.62), 4));
        p.drawEllipse(QRectF(30, 30, 196, 196));
        auto stella = [](double x, double y) {
            QPainterPath s;
            s.setFillRule(Qt::WindingFill);
            for (int k = 0; k < 10; ++k) {
                // Even corners lie on the outer radius, odd ones on the inner, 36° apart: around
                // (128, 126) the first is (128, 196), the next about (110.7, 149.8).
                const double r = k % 2 == 0 ? 70 : 29.4;
                const double a = (90 + 36.0 * k) * M_PI / 180;
                const QPointF q(x + r * std::cos(a), y + r * std::sin(a));
                if (k == 0) s.moveTo(q); else s.lineTo(q);
            }
            s.closeSubpath();
            return s;
        };
        p.setPen(Qt::NoPen);
        // Order matters: the dark and the light star, shifted by (4, −4) and (−2, 2) from the last
        // one, show only as thin edges once it covers them.
        p.fillPath(stella(132, 122), colore(0.7, 0.46, 0.08));
        p.fillPath(stella(126, 128), colore(1.0, 0.9, 0.55));
        p.fillPath(stella(128, 126), colore(0.99, 0.82, 0.38));
    });
    return faccia;
}

}  // namespace Materiali
