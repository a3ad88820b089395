/*
 * Offers the shared painting tools of the figures: rounded paths, gradients, colour changes, rays,
 * blurs, shadows and greying. The shadow and grey helpers first render the caller's drawing into
 * an off-screen layer at the painter's own pixel density, then change its pixels and draw it back
 * at the area's corner. Both blurs run the same box pass three times along rows and columns, on
 * premultiplied pixels.
 */
#include "Pittura.h"

#include <algorithm>
#include <QRadialGradient>
#include <cmath>
#include <vector>

namespace Pittura {

QPainterPath capsula(const QRectF& r) { return tondo(r, std::min(r.width(), r.height()) / 2); }

QPainterPath tondo(const QRectF& r, double raggio) {
    QPainterPath p;
    // The radius is held between 0 and half the shorter side: 30 on a 100 × 20 rectangle becomes
    // 10, and a negative one gives square corners.
    const double q = std::max(0.0, std::min({raggio, r.width() / 2, r.height() / 2}));
    p.addRoundedRect(r, q, q);
    return p;
}

QLinearGradient lineare(QPointF da, QPointF a, std::initializer_list<QColor> colori) {
    QLinearGradient g(da, a);
    const int n = static_cast<int>(colori.size());
    int i = 0;
    // Colours are spread evenly, three of them at 0, 0.5 and 1; a single colour goes to 0, which
    // avoids dividing by zero.
    for (const QColor& c : colori) g.setColorAt(n > 1 ? double(i++) / (n - 1) : 0, c);
    return g;
}

QLinearGradient verticale(const QRectF& r, std::initializer_list<QColor> colori) {
    return lineare(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()), colori);
}

QConicalGradient conicaOraria(QPointF centro, double inizio, const QGradientStops& stop) {
    // Qt measures its start anticlockwise on screen and lays the stops anticlockwise:
    // a clockwise position p lies at 1 − p of Qt's turn from the negated start.
    QConicalGradient g(centro, -inizio * 180 / M_PI);
    // Walking the stops backwards keeps the mirrored positions ascending: 0, 0.25, 1 become 0,
    // 0.75, 1.
    QGradientStops rovescio;
    for (auto it = stop.rbegin(); it != stop.rend(); ++it) rovescio.append({1 - it->first, it->second});
    g.setStops(rovescio);
    return g;
}

QColor luminosita(const QColor& c, double delta) {
    // Adds the same amount to red, green and blue and clamps each, so 0.9 raised by 0.2 stops at
    // 1; alpha is kept.
    auto f = [delta](float v) { return float(std::clamp(double(v) + delta, 0.0, 1.0)); };
    return QColor::fromRgbF(f(c.redF()), f(c.greenF()), f(c.blueF()), c.alphaF());
}

QColor alfa(const QColor& c, double a) {
    QColor d = c;
    d.setAlphaF(float(a));
    return d;
}

void bordoInterno(QPainter& p, const QRectF& r, double raggio, const QBrush& pennello, double spessore) {
    // A pen straddles its path, so the path moves in by half the thickness to keep the whole
    // stroke inside r; the corner radius shrinks equally to stay concentric.
    const QRectF dentro = r.adjusted(spessore / 2, spessore / 2, -spessore / 2, -spessore / 2);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pennello, spessore));
    p.drawPath(tondo(dentro, raggio - spessore / 2));
    p.restore();
}

void raggi(QPainter& p, QPointF centro, double lunghezza, int numero, const QColor& colore) {
    constexpr double gradi = M_PI / 180;
    const QPointF M = centro;
    const double L = lunghezza;
    // Half a ray's angle in degrees, a ray filling 32 % of its step: 16 rays have steps of 22.5,
    // so h is 3.6 and each ray spans 7.2.
    const double h = 360.0 / numero * 0.32 * 0.5;
    // The light is already clear at 0.7 L and stays so beyond, which hides the straight outer
    // edges of the triangles.
    QRadialGradient luce(M, 0.7 * L);
    luce.setColorAt(0, alfa(colore, 0.32));
    luce.setColorAt(0.5, alfa(colore, 0.08));
    luce.setColorAt(1, alfa(colore, 0));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < numero; ++i) {
        const double a = double(i) / numero * 360;
        QPainterPath raggio;
        raggio.moveTo(M);
        raggio.lineTo(M + L * QPointF(std::cos((a - h) * gradi), std::sin((a - h) * gradi)));
        raggio.lineTo(M + L * QPointF(std::cos((a + h) * gradi), std::sin((a + h) * gradi)));
        raggio.closeSubpath();
        p.fillPath(raggio, luce);
    }
}

namespace {

// One box pass of width 2r + 1 over a line of n values spaced by `passo`.
void scatola(std::vector<float>& v, int n, int righe, int passo, int passoRiga, int r) {
    // The line is copied first because the results overwrite the values that the running sum still
    // has to subtract.
    std::vector<float> linea(n);
    const float k = 1.0f / float(2 * r + 1);
    for (int j = 0; j < righe; ++j) {
        float* base = v.data() + j * passoRiga;
        for (int i = 0; i < n; ++i) linea[i] = base[i * passo];
        float somma = 0;
        // Outside the picture everything is clear.
        for (int i = 0; i <= r && i < n; ++i) somma += linea[i];
        for (int i = 0; i < n; ++i) {
            base[i * passo] = somma * k;
            const int entra = i + r + 1, esce = i - r;
            if (entra < n) somma += linea[entra];
            if (esce >= 0) somma -= linea[esce];
        }
    }
}

}  // namespace

// Only the picture's alpha is used: it is blurred as coverage from 0 to 1 and then filled with
// `colore`, so the picture's own colours play no part.
QImage sagomaSfocata(const QImage& immagine, const QColor& colore, double raggio) {
    const QImage src = immagine.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = src.width(), h = src.height();
    std::vector<float> a(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* riga = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) a[size_t(y) * w + x] = float(qAlpha(riga[x])) / 255.0f;
    }
    // The deviation is half the radius, in device pixels: a radius of 8 at a ratio of 2 gives 8,
    // and then r = 8, a box 17 wide. Up to 0.3 the blur is skipped.
    const double sigma = raggio * src.devicePixelRatio() / 2;
    if (sigma > 0.3) {
        // Three box passes of this width match a Gaussian of that deviation.
        const int r = std::max(1, int(std::lround(std::sqrt(4 * sigma * sigma + 1) / 2 - 0.5)));
        for (int k = 0; k < 3; ++k) {
            // The first call runs along the rows, the second along the columns, by swapping the
            // step between values with the step between lines.
            scatola(a, w, h, 1, w, r);
            scatola(a, h, w, w, 1, r);
        }
    }
    QImage fuori(w, h, QImage::Format_ARGB32_Premultiplied);
    // The new picture starts with a ratio of 1, so the source's must be copied for both to be
    // drawn at the same size in points.
    fuori.setDevicePixelRatio(src.devicePixelRatio());
    const float cr = colore.redF(), cg = colore.greenF(), cb = colore.blueF(), ca = colore.alphaF();
    for (int y = 0; y < h; ++y) {
        QRgb* riga = reinterpret_cast<QRgb*>(fuori.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float al = std::clamp(a[size_t(y) * w + x] * ca, 0.0f, 1.0f);
            // The format is premultiplied, so each colour channel is scaled by the final alpha
            // before rounding.
            riga[x] = qRgba(int(cr * al * 255 + 0.5f), int(cg * al * 255 + 0.5f), int(cb * al * 255 + 0.5f),
                            int(al * 255 + 0.5f));
        }
    }
    return fuori;
}

QImage sfocata(const QImage& immagine, double raggio) {
    QImage img = immagine.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width(), h = img.height();
    const double sigma = raggio * img.devicePixelRatio() / 2;
    if (sigma <= 0.3) return img;
    const int r = std::max(1, int(std::lround(std::sqrt(4 * sigma * sigma + 1) / 2 - 0.5)));
    // All four channels are blurred in premultiplied form, so clear pixels add no colour of their
    // own to the edges.
    std::vector<float> canali[4];
    for (auto& c : canali) c.resize(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* riga = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            canali[0][i] = float(qRed(riga[x]));
            canali[1][i] = float(qGreen(riga[x]));
            canali[2][i] = float(qBlue(riga[x]));
            canali[3][i] = float(qAlpha(riga[x]));
        }
    }
    for (auto& c : canali)
        for (int k = 0; k < 3; ++k) {
            scatola(c, w, h, 1, w, r);
            scatola(c, h, w, w, 1, r);
        }
    for (int y = 0; y < h; ++y) {
        QRgb* riga = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            auto v = [&](int k) { return std::clamp(int(canali[k][i] + 0.5f), 0, 255); };
            riga[x] = qRgba(v(0), v(1), v(2), v(3));
        }
    }
    return img;
}

namespace {

QImage strato(QPainter& p, const QRectF& area, const std::function<void(QPainter&)>& disegno) {
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // The root of the determinant is the mean scale of the painter's transform: doubling both axes
    // gives 4, hence 2, while a rotation leaves 1. Only the density is taken from it; the
    // transform itself applies when the layer is drawn back.
    const double scala = dpr * std::sqrt(std::abs(p.worldTransform().determinant()));
    const double s = scala > 0 ? scala : 1;
    QImage img(std::max(1, int(std::ceil(area.width() * s))), std::max(1, int(std::ceil(area.height() * s))),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    img.setDevicePixelRatio(s);
    QPainter q(&img);
    q.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // Moves the area's corner to the layer's origin, so `disegno` can keep its usual coordinates;
    // whatever falls outside the area is cut off.
    q.translate(-area.topLeft());
    disegno(q);
    q.end();
    return img;
}

}  // namespace

// Draws the shadow without the figure. The area must leave room around the figure for the blur,
// which is cut at the layer's edges.
void soloOmbra(QPainter& p, const QRectF& area, const QColor& colore, double raggio, QPointF spostamento,
               const std::function<void(QPainter&)>& disegno) {
    if (colore.alpha() == 0) return;
    const QImage img = strato(p, area, disegno);
    p.drawImage(area.topLeft() + spostamento, sagomaSfocata(img, colore, raggio));
}

void conOmbra(QPainter& p, const QRectF& area, const QColor& colore, double raggio, QPointF spostamento,
              const std::function<void(QPainter&)>& disegno) {
    if (colore.alpha() == 0) {
        disegno(p);
        return;
    }
    // The figure is rendered once and serves twice, as the shadow's shape and as the picture laid
    // over it.
    const QImage img = strato(p, area, disegno);
    p.drawImage(area.topLeft() + spostamento, sagomaSfocata(img, colore, raggio));
    p.drawImage(area.topLeft(), img);
}

void inGrigio(QPainter& p, const QRectF& area, bool grigio, const std::function<void(QPainter&)>& disegno) {
    if (!grigio) {
        disegno(p);
        return;
    }
    QImage img = strato(p, area, disegno);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* riga = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Rec. 709 luma, as a saturation of 0 leaves it.
            const QRgb c = riga[x];
            // The weights add up to 1, so white stays white, while full red gives 54. Being
            // linear, the sum works on premultiplied channels directly and alpha carries over
            // unchanged.
            const int l = int(0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c) + 0.5);
            riga[x] = qRgba(l, l, l, qAlpha(c));
        }
    }
    p.drawImage(area.topLeft(), img);
}

}  // namespace Pittura
