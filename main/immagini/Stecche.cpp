/*
 * Paints cue textures as upright strips from lists of packed RGB colours. A list is also the key
 * to the catalogue: `livello` and `motivo` find a cue by its exact colours, and `completa`
 * replaces lists too short to draw. `trama` builds the decorated strip from back to front, with
 * grain from `venature` and `stendi`, a pattern from `decoro`, then rings, wrap and metal, while
 * `acero` paints a plain grained one. Grain and patterns come from seeded generators, so the order
 * of the draws is part of each picture. The catalogue in use is shared state that `usaCatalogo`
 * swaps.
 */
#include "Stecche.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <string>

#include "Disegni.h"
#include "Generatore.h"

namespace Stecche {

namespace {

// Copies the shop's cues into the form used here. The level is clamped to 0–8 while still 64 bits
// wide, so a huge value cannot wrap in the cast to int.
std::vector<Voce> dalNegozio() {
    std::vector<Voce> v;
    for (const Stecca& s : Negozio::stecche())
        v.push_back({std::vector<uint32_t>(s.colori.begin(), s.colori.end()), int(std::clamp<int64_t>(s.lavorazione, 0, 8)),
                     s.motivo});
    return v;
}

// The catalogue set from outside. No value means the shop's own; an empty list is still a
// catalogue, one in which nothing is found.
std::optional<std::vector<Voce>>& altro() {
    static std::optional<std::vector<Voce>> v;
    return v;
}

// The shop's first cue, for lists too short to draw when the catalogue in use is empty.
std::vector<uint32_t> primaDiRiserva() {
    const auto& c = Negozio::stecche().front().colori;
    return {c.begin(), c.end()};
}

// Matches the whole list, order included; the first of two equal entries wins. The pointer reaches
// into the catalogue in use, so it must not be kept across a `usaCatalogo` call.
const Voce* trova(const std::vector<uint32_t>& colori) {
    for (const Voce& v : catalogo())
        if (v.colori == colori) return &v;
    return nullptr;
}

QColor avorio() { return Disegni::colore(0.97, 0.95, 0.90); }
QColor quasiNero() { return Disegni::colore(0.05, 0.05, 0.05); }

void riempi(QPainter& p, const QPolygonF& forma, const QColor& c) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(forma);
    path.closeSubpath();
    p.fillPath(path, c);
}

// A grain line down the wood: a nearly upright polyline, `largo` wide, with square ends.
struct Vena {
    std::vector<QPointF> punti;
    double largo;
    QColor colore;
};

// Lays grain lines into the picture as antialiased strokes would, row by row. Hundreds of
// them run the whole height of the wood, and stroked through QPainter each one is split
// into a rasterising task per band of rows; here each row takes the line's centre where
// the row's middle crosses it and covers each pixel by how much of it the line's width
// spans (a line this upright covers a row as its horizontal cut does). The lines are
// gathered in a layer of their own, one over the other, which then goes over the picture
// once: the same as drawing each over the picture in turn.
void stendi(QPainter& p, const std::vector<Vena>& vene) {
    // Works on pixels directly, so it needs a painter on a QImage; on another device it lays no
    // grain.
    auto* img = dynamic_cast<QImage*>(p.device());
    if (!img || vene.empty()) return;
    const QTransform t = p.deviceTransform();
    // Pixels per design unit, measured along x. Line widths are scaled by it, so the transform has
    // to scale both axes alike.
    const double scala = std::hypot(t.m11(), t.m12());
    const int L = img->width(), A = img->height();
    QImage strato(L, A, QImage::Format_ARGB32_Premultiplied);
    strato.fill(Qt::transparent);
    std::vector<QPointF> d;
    for (const Vena& v : vene) {
        if (v.punti.empty()) continue;
        d.clear();
        for (const QPointF& q : v.punti) d.push_back(t.map(q));
        // The row loop walks downwards and needs rising y; under the flipped axis of `trama` the
        // mapped points come in the other order.
        if (d.front().y() > d.back().y()) std::reverse(d.begin(), d.end());
        const double w = v.largo * scala;
        const double alfa = v.colore.alphaF();
        const double sr = v.colore.redF() * alfa, sg = v.colore.greenF() * alfa, sb = v.colore.blueF() * alfa;
        const double inizio = d.front().y() - 0.5 * w, fine = d.back().y() + 0.5 * w;
        const int r0 = std::max(0, int(std::floor(inizio))), r1 = std::min(A, int(std::ceil(fine)));
        size_t s = 0;
        for (int r = r0; r < r1; ++r) {
            // Share of this row's height that the line covers, below 1 only at its ends: a line
            // ending at 10.3 covers row 10 by 0.3.
            const double copreRiga = std::min(fine, r + 1.0) - std::max(inizio, double(r));
            if (copreRiga <= 0) continue;
            // In the square ends the middle of the row can lie beyond the points; clamping holds x
            // at the end point there. The segment index `s` only moves forward, since the rows go
            // down, and stops while `s + 1` still exists.
            const double yc = std::clamp(r + 0.5, d.front().y(), d.back().y());
            while (s + 2 < d.size() && d[s + 1].y() < yc) ++s;
            double x = d[s].x();
            if (s + 1 < d.size()) {
                const double dy = d[s + 1].y() - d[s].y();
                if (dy > 0) x = d[s].x() + (d[s + 1].x() - d[s].x()) * ((yc - d[s].y()) / dy);
            }
            const double xa = x - 0.5 * w, xb = x + 0.5 * w;
            auto* riga = reinterpret_cast<QRgb*>(strato.scanLine(r));
            for (int c = std::max(0, int(std::floor(xa))), cf = std::min(L, int(std::ceil(xb))); c < cf; ++c) {
                // Width covered within this pixel, times the row's share: in a full row, a line
                // from 3.4 to 5 covers pixel 3 by 0.6 and pixel 4 fully.
                const double copre = copreRiga * (std::min(xb, c + 1.0) - std::max(xa, double(c)));
                if (copre <= 0) continue;
                const double resta = 1 - alfa * copre;
                const QRgb q = riga[c];
                auto canale = [&](double sorgente, int sotto) {
                    // Source-over on premultiplied channels: what lies below keeps 1 − alpha ×
                    // coverage. White at alpha 0.5 on an empty pixel gives about 128 in each
                    // channel, and a second such line about 192.
                    return std::clamp(int(std::lround(255 * sorgente * copre + sotto * resta)), 0, 255);
                };
                riga[c] = qRgba(canale(sr, qRed(q)), canale(sg, qGreen(q)), canale(sb, qBlue(q)), canale(alfa, qAlpha(q)));
            }
        }
    }
    p.save();
    // The layer is already in device pixels, so the painter's own scaling and flip must not apply
    // to it again.
    p.resetTransform();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(0, 0, strato);
    p.restore();
}

// Grain lines of the forearm and the sleeve.
void venature(QPainter& p, SistemaCasuale& casuale, uint32_t c0, double W, int quante, double ya, double yb) {
    // Each line takes six numbers in a fixed order. The caller's generator moves on by that much,
    // so changing `quante` also shifts whatever `trama` draws from it afterwards.
    std::vector<Vena> vene;
    vene.reserve(quante);
    for (int i = 0; i < quante; ++i) {
        const double x0 = W * casuale.u();
        const double k = 0.55 + 0.6 * casuale.u();
        const double a = casuale.u();
        const double largo = 0.5 + 1.6 * casuale.u();
        const double fase = 6 * casuale.u();
        const double ampiezza = 2 + 6 * casuale.u();
        Vena v{{QPointF(x0, ya)}, largo, colore(c0, k, 0.25 + 0.3 * a)};
        // A point every 16 units, swaying by half of `ampiezza`, 1 to 4 units each way. The first
        // one shares its height with the starting point, a flat step that the `dy > 0` test in
        // `stendi` allows for.
        for (double y = ya; y <= yb; y += 16) v.punti.emplace_back(x0 + 0.5 * ampiezza * std::sin(0.008 * y + fase), y);
        vene.push_back(std::move(v));
    }
    stendi(p, vene);
}

// Equal bands from `da` to `a`, near-black first, so an odd `quanti` also ends in near-black.
// Three rings between 0.42 and 0.45 of 2048 are 61.44 / 3 = 20.48 units each.
void anelli(QPainter& p, int quanti, double da, double a, double W, uint32_t c1) {
    const double spessore = (a - da) / quanti;
    for (int j = 0; j < quanti; ++j)
        p.fillRect(QRectF(0, da + j * spessore, W, spessore), j % 2 == 0 ? quasiNero() : colore(c1));
}

// Twelve dots, W / 12 apart and half a step in from the edges, so the spacing carries on from
// right edge to left: at W = 256 the first sits at 10.67 and the last at 245.33. Leaves the ivory
// brush and no pen set.
void puntini(QPainter& p, double y, double W) {
    p.setPen(Qt::NoPen);
    p.setBrush(avorio());
    for (int k = 0; k < 12; ++k) p.drawEllipse(QPointF(W / 24 + k * W / 12, y), 4.0, 4.0);
}

}  // namespace

// The shop is read once, the first time this runs, and that copy serves for the rest of the run.
const std::vector<Voce>& catalogo() {
    static const std::vector<Voce> negozio = dalNegozio();
    return altro() ? *altro() : negozio;
}
// An empty optional brings back the shop's catalogue. References into a list replaced here are no
// longer valid.
void usaCatalogo(std::optional<std::vector<Voce>> v) { altro() = std::move(v); }

// Unpacks 0xRRGGBB and multiplies by the brightness `k`, each channel capped at 1: 0x804020 with k
// = 2 gives 1, 0.5 and 0.25, so strong brightening can also shift the hue.
QColor colore(uint32_t rgb, double k, double alpha) {
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    return Disegni::colore(std::min(r * k, 1.0), std::min(g * k, 1.0), std::min(b * k, 1.0), alpha);
}

// Level 0 stands for a cue outside the catalogue as well as for the plainest one. The clamp
// matters for lists from `usaCatalogo`, whose levels are stored as given.
int livello(const std::vector<uint32_t>& colori) {
    const Voce* v = trova(colori);
    return v ? std::clamp(v->lavorazione, 0, 8) : 0;
}

Motivo motivo(const std::vector<uint32_t>& colori) {
    const Voce* v = trova(colori);
    return v ? v->motivo : Motivo::classico;
}

std::pair<QColor, QColor> metallo(int liv) {
    using Disegni::colore;
    // With the using line above, `colore` here takes fractions from 0 to 1, not a packed value.
    if (liv < 2) return {colore(0.93, 0.90, 0.82), colore(0.94, 0.91, 0.84)};
    if (liv <= 5) return {colore(0.82, 0.83, 0.85), colore(0.86, 0.87, 0.90)};
    return {colore(0.95, 0.76, 0.33), colore(1, 0.78, 0.36)};
}

// A short list is replaced whole, not padded: one colour where two are needed gives all the
// colours of another cue. The last fallback is returned without a length check, so the shop's
// first cue must have at least `quanti` colours.
std::vector<uint32_t> completa(const std::vector<uint32_t>& colori, size_t quanti) {
    if (colori.size() >= quanti) return colori;
    if (!catalogo().empty() && catalogo().front().colori.size() >= quanti) return catalogo().front().colori;
    return primaDiRiserva();
}

// The separator keeps apart lists that would otherwise run together: {1, 23} gives "1-23" and {12,
// 3} gives "12-3". Order counts.
std::string chiave(const std::vector<uint32_t>& colori) {
    std::string k;
    for (size_t i = 0; i < colori.size(); ++i) {
        if (i) k += '-';
        k += std::to_string(colori[i]);
    }
    return k;
}

// A strip of 256 × 2048 design units in colour `c` with darker grain, the same lines for every
// colour. `scala` is held between 1/16 and 1, so the picture measures from 16 × 128 to 256 × 2048
// pixels.
QImage acero(uint32_t c, double scala) {
    const double k = std::clamp(scala, 1.0 / 16, 1.0);
    return Disegni::immagine(int(std::lround(256 * k)), int(std::lround(2048 * k)), [c, k](QPainter& p) {
        p.scale(k, k);
        p.fillRect(QRectF(0, 0, 256, 2048), colore(c));
        SistemaCasuale casuale(8);
        std::vector<Vena> vene;
        vene.reserve(160);
        for (int i = 0; i < 160; ++i) {
            const double x0 = 256 * casuale.u();
            // Brightness of this line; it hides the outer `k`, the picture's scale.
            const double k = 0.82 + 0.1 * casuale.u();
            const double largo = 0.6 + 1.4 * casuale.u();
            const double fase = casuale.u();
            Vena v{{QPointF(x0, 0)}, largo, colore(c, k, 0.35)};
            for (int y = 0; y <= 2048; y += 32) v.punti.emplace_back(x0 + 3 * std::sin(0.003 * y + 6 * fase), y);
            vene.push_back(std::move(v));
        }
        stendi(p, vene);
    });
}

// `liv` comes from the caller and decides the structure, while the motif is looked up by the list
// as given: a short list that `completa` replaces takes the colours of another cue but not its
// motif.
QImage trama(const std::vector<uint32_t>& lista, int liv, double scala) {
    const std::vector<uint32_t> colori = completa(lista, 2);
    const int level = std::clamp(liv, 0, 8);
    const Motivo mot = motivo(lista);
    const double k = std::clamp(scala, 1.0 / 16, 1.0);
    return Disegni::immagine(int(std::lround(256 * k)), int(std::lround(2048 * k)), [&](QPainter& p) {
        p.scale(k, k);
        const double W = 256, H = 2048;
        // Flips the axis, so y = 0 is the bottom edge of the picture and the fractions of H below
        // count up from there.
        p.translate(0, H);
        p.scale(1, -1);  // y down from the joint end
        const uint32_t c0 = colori[0], c1 = colori[1];
        const QColor met = metallo(level).first;
        // Seeded by level alone: cues of one level share their grain, whatever their colours.
        SistemaCasuale casuale(uint64_t(level) + 31);

        // Length of the forearm, painted first: 70 percent on the plain level 0, 42 percent where
        // rings, wrap and sleeve follow.
        const double P = level == 0 ? 0.7 : 0.42;
        p.fillRect(QRectF(0, 0, W, P * H), colore(c0));
        venature(p, casuale, c0, W, 220, 0, P * H);

        if (level == 0) {
            p.fillRect(QRectF(0, 0.7 * H, W, 0.015 * H), colore(c1));
            p.fillRect(QRectF(0, 0.715 * H, W, 0.285 * H), colore(c0));
            venature(p, casuale, c0, W, 120, 0.715 * H, H);
        } else {
            if (mot != Motivo::classico) decoro(p, mot, 0.02, 0.42, W, H, c0, c1, met, uint64_t(level));
            if (mot == Motivo::classico) {
                const int n = level < 7 ? 4 : 6;
                const double w = W / n, base = 0.42 * H;
                auto triangolo = [&](double x, double apice, double h, const QColor& c) {
                    riempi(p, QPolygonF({QPointF(x, apice), QPointF(x + h, base), QPointF(x - h, base)}), c);
                };
                for (int i = 0; i < n; ++i) {
                    const double x = (i + 0.5) * w;
                    if (level <= 3) {
                        triangolo(x, 0.12 * H, 0.3 * w, quasiNero());
                        triangolo(x, 0.1224 * H, 0.3 * w - 0.0036 * W, colore(c1));
                    } else {
                        // Nested points, the widest first: each next apex lies 0.0024 × 2048 ≈ 4.9
                        // units further from the joint and half the base is 0.9 narrower, so a
                        // thin edge of the colour beneath stays visible.
                        triangolo(x, 0.05 * H, 0.36 * w, avorio());
                        triangolo(x, 0.0524 * H, 0.36 * w - 0.0036 * W, quasiNero());
                        triangolo(x, 0.0548 * H, 0.36 * w - 0.0072 * W, colore(c1, 0.8));
                        triangolo(x, 0.0572 * H, 0.36 * w - 0.0108 * W, colore(c1));
                    }
                    if (level >= 7) {
                        const double y = 0.34 * H;
                        riempi(p, QPolygonF({QPointF(x, y - 30), QPointF(x + 8, y), QPointF(x, y + 30), QPointF(x - 8, y)}),
                               met);
                    }
                }
            }
            const int r = level < 4 ? 3 : 5;
            anelli(p, r, 0.42 * H, 0.45 * H, W, c1);
            const double w0 = 0.45 * H, w1 = 0.74 * H;
            if (level < 5) {
                p.fillRect(QRectF(0, w0, W, w1 - w0), level < 3 ? Disegni::colore(0.1, 0.1, 0.11) : colore(c1, 0.35));
                const QColor chiaro = Disegni::colore(1, 1, 1, 0.1), scuro = Disegni::colore(0, 0, 0, 0.25);
                // Flecks for the wrap, light or dark at even odds. Each takes three numbers from
                // the shared generator, so their count also affects the sleeve's grain.
                for (int i = 0; i < 7000; ++i) {
                    const double x = W * casuale.u();
                    const double y = w0 + 0.29 * H * casuale.u();
                    const bool tono = casuale.u() < 0.5;
                    p.fillRect(QRectF(x, y, 3, 1.2), tono ? chiaro : scuro);
                }
            } else {
                puntini(p, 0.435 * H, W);
                p.fillRect(QRectF(0, w0, W, w1 - w0),
                           level < 7 ? Disegni::colore(0.2, 0.11, 0.06) : Disegni::colore(0.06, 0.05, 0.05));
                // `puntini` leaves an ivory brush, which would fill the rectangles below.
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(Disegni::colore(1, 1, 1, 0.1), 2));
                // Only the horizontal lines show, as the sides lie past the picture's edges. Rows
                // of 23 do not divide the wrap's 593.92 evenly: the 26th ends about 4 units too
                // far, and the rings painted next cover that.
                for (double y = w0; y < w1; y += 23) p.drawRect(QRectF(-2, y, W + 4, 23));
                p.setPen(Qt::NoPen);
                const QColor punto = colore(c1, 1, 0.8);
                for (double y = w0 + 11.5; y < w1; y += 23)
                    for (double x = 4; x < W; x += 12) p.fillRect(QRectF(x, y - 1, 5, 2), punto);
            }
            anelli(p, r, 0.74 * H, 0.77 * H, W, c1);
            if (level >= 5) puntini(p, 0.755 * H, W);
            p.fillRect(QRectF(0, 0.77 * H, W, 0.23 * H), colore(c0));
            venature(p, casuale, c0, W, 90, 0.77 * H, H);
            const int n = level < 6 ? 4 : 6;
            const double J = level <= 2 ? 45 : 75, yc = 0.885 * H;
            for (int i = 0; i < n; ++i) {
                const double x = (i + 0.5) * W / n;
                const QPolygonF rombo({QPointF(x, yc - J), QPointF(x + 11, yc), QPointF(x, yc + J), QPointF(x - 11, yc)});
                riempi(p, rombo, level < 6 ? colore(c1) : met);
                if (level != 1) {
                    QPainterPath bordo;
                    bordo.addPolygon(rombo);
                    bordo.closeSubpath();
                    p.strokePath(bordo, QPen(avorio(), 1.5));
                }
            }
            p.fillRect(QRectF(0, 0.985 * H, W, 0.015 * H), met);
        }
        p.fillRect(QRectF(0, 0, W, 0.012 * H), met);
    });
}

// Fills the band from `a` to `b`, fractions of H, with one motif. `base` colours only the scales,
// `acc` is the accent, `met` trims some motifs, and `seme` fixes the random shapes. Drawing is
// clipped to the band, so shapes may overshoot it, and the painter's state is restored on return.
void decoro(QPainter& p, Motivo motivo, double a, double b, double W, double H, uint32_t base, uint32_t acc,
            const QColor& met, uint64_t seme) {
    if (motivo == Motivo::classico) return;
    const double y0 = a * H, y1 = b * H, h = y1 - y0;
    const QColor avorioBianco = Disegni::colore(0.98, 0.97, 0.94);
    const QColor ca = colore(acc);
    // A generator of its own, so a motif does not disturb the sequence that `trama` draws its
    // grain from.
    SistemaCasuale casuale(seme + 500);
    auto u = [&] { return casuale.u(); };
    p.save();
    p.setClipRect(QRectF(0, y0, W, h));
    p.setPen(Qt::NoPen);
    switch (motivo) {
    case Motivo::classico: break;
    case Motivo::onde:
        for (int q = 0; q <= 8; ++q) {
            const double yq = y0 + (q + 0.6) * h / 9, fase = 0.9 * q;
            QPainterPath path;
            path.moveTo(-4, yq);
            // 4π over W makes two whole waves, so the line has the same height at the left and
            // right edges.
            for (double x = 0; x <= W + 4; x += 4) path.lineTo(x, yq + 20 * std::sin(4 * M_PI * x / W + fase));
            QPen pen(q % 2 == 0 ? ca : avorioBianco, q % 2 == 0 ? 13 : 5);
            pen.setCapStyle(Qt::RoundCap);
            p.strokePath(path, pen);
            p.strokePath(path, QPen(Disegni::colore(0, 0, 0, 0.35), 1.5));
        }
        break;
    case Motivo::fiamme: {
        const QColor strati[3] = {colore(acc, 0.62), ca, Disegni::colore(1, 0.93, 0.55)};
        const double alti[3] = {1, 0.72, 0.42}, larghi[3] = {0.85, 0.6, 0.33};
        for (int s = 0; s < 3; ++s) {
            SistemaCasuale fiamma(77);  // every layer draws the same numbers, so they nest
            for (int j = 0; j < 10; ++j) {
                const double x = (j + 0.5) * W / 10 + 10 * (fiamma.u() - 0.5);
                // Flame height as a share of the band, scaled by layer: with h = 819.2 the back
                // layer reaches 369 to 778 units and the front one 155 to 327.
                const double L = (0.45 + 0.5 * fiamma.u()) * h * alti[s];
                const double sl = larghi[s] * W / 10;
                const double d = 26 * (fiamma.u() - 0.5);
                QPainterPath path;
                path.setFillRule(Qt::WindingFill);
                path.moveTo(x - sl, y1 + 4);
                path.cubicTo(x - 1.3 * sl, y1 - 0.45 * L, x + 0.6 * sl, y1 - 0.6 * L, x + d, y1 - L);
                path.cubicTo(x - 0.2 * sl, y1 - 0.55 * L, x + 1.4 * sl, y1 - 0.35 * L, x + sl, y1 + 4);
                path.closeSubpath();
                p.fillPath(path, strati[s]);
            }
        }
        break;
    }
    case Motivo::stelle: {
        for (int i = 0; i < 70; ++i) {
            const double al = 0.25 + 0.5 * u();
            const double d = 1 + 2.2 * u();
            const double x = W * u(), y = y0 + h * u();
            p.setBrush(Disegni::colore(1, 1, 1, al));
            p.drawEllipse(QPointF(x, y), d / 2, d / 2);
        }
        const double ya = y0 + 20, ha = h - 40;
        for (int i = 0; i < 54; ++i) {
            const double x = W * u(), y = ya + ha * u();
            const double R = 8 + 17 * u(), th = 6 * u();
            QPainterPath stella;
            stella.setFillRule(Qt::WindingFill);
            for (int m = 0; m < 10; ++m) {
                const double r = m % 2 == 0 ? R : 0.42 * R, ang = th + m * M_PI / 5;
                const QPointF q(x + r * std::cos(ang), y + r * std::sin(ang));
                if (m == 0) stella.moveTo(q); else stella.lineTo(q);
            }
            stella.closeSubpath();
            p.fillPath(stella, ca);
            p.strokePath(stella, QPen(Disegni::colore(0, 0, 0, 0.4), 1));
        }
        break;
    }
    case Motivo::tricolore: {
        // Each third is one unit longer than it needs to be, so rounding leaves no gap; the next
        // stripe or the clip hides the excess.
        p.fillRect(QRectF(0, y0, W, h / 3 + 1), Disegni::colore(0.04, 0.55, 0.27));
        p.fillRect(QRectF(0, y0 + h / 3, W, h / 3 + 1), avorioBianco);
        p.fillRect(QRectF(0, y0 + 2 * h / 3, W, h / 3 + 1), Disegni::colore(0.8, 0.07, 0.16));
        p.fillRect(QRectF(0, y0 + h / 3 - 4, W, 8), met);
        p.fillRect(QRectF(0, y0 + 2 * h / 3 - 4, W, 8), met);
        const QPen pelo(Disegni::colore(0, 0, 0, 0.06), 1);
        for (int i = 0; i < 60; ++i) {
            const double x = W * u();
            const double dx = 8 * (u() - 0.5);
            QPainterPath linea;
            linea.moveTo(x, y0);
            linea.lineTo(x + dx, y1);
            p.strokePath(linea, pelo);
        }
        break;
    }
    case Motivo::fulmini:
        for (int k = 0; k < 5; ++k) {
            double x = (k + 0.5) * W / 5, y = y0 + 20;
            QPainterPath fulmine;
            fulmine.moveTo(x, y);
            while (y < y1 - 20) {
                // Steps of 40 to 90 along the band and up to 30 sideways. The point is capped 10
                // units before the band's end, while `y` itself runs on and ends the loop.
                y += 40 + 50 * u();
                x += 60 * (u() - 0.5);
                fulmine.lineTo(x, std::min(y, y1 - 10));
            }
            // The same path three times, wide to narrow, which leaves a dark edge of 3 on each
            // side of the coloured stroke and a white core.
            for (auto [c, largo] : {std::pair{Disegni::colore(0.04, 0.04, 0.045), 15.0}, std::pair{ca, 9.0},
                                    std::pair{Disegni::colore(1, 1, 1, 0.9), 2.5}}) {
                QPen pen(c, largo);
                pen.setJoinStyle(Qt::MiterJoin);
                p.strokePath(fulmine, pen);
            }
        }
        break;
    case Motivo::scaglie: {
        const double c = W / 6;
        const double R = ((base >> 16) & 0xFF) / 255.0, G = ((base >> 8) & 0xFF) / 255.0, B = (base & 0xFF) / 255.0;
        int riga = 0;
        // Rows are 30 apart and scales 62 high, so each row covers part of the one before;
        // starting before the band and ending after it leaves no bare strip.
        for (double y = y0 - 10; y < y1 + 30; y += 30, ++riga) {
            const double sposta = riga % 2 == 0 ? 0.5 : 0;
            for (int k = -1; k <= 6; ++k) {
                const double s = 0.75 + 0.75 * u();
                const double x = (k + sposta) * c;
                QPainterPath scaglia;
                scaglia.addEllipse(QRectF(x - 0.56 * c, y - 34, 1.12 * c, 62));
                p.fillPath(scaglia, Disegni::colore(std::min(s * R, 1.0), std::min(s * G, 1.0), std::min(s * B, 1.0)));
                p.strokePath(scaglia, QPen(colore(acc, 1, 0.95), 3));
                p.setBrush(Disegni::colore(1, 1, 1, 0.14));
                p.drawEllipse(QRectF(x - 8, y + 6, 16, 12));
            }
        }
        break;
    }
    case Motivo::carbonio: {
        p.fillRect(QRectF(0, y0, W, h), Disegni::colore(0.07, 0.075, 0.085));
        int r = 0;
        for (double y = y0; y < y1; y += 16, ++r) {
            for (int j = 0; j < int(W / 16); ++j) {
                // Alternate cells are lighter, and their bar lies flat where the others' stands
                // upright, which gives the look of a weave.
                const bool pari = (j + r) % 2 == 0;
                p.fillRect(QRectF(16 * j + 1, y + 1, 14, 14), Disegni::colore(1, 1, 1, pari ? 0.1 : 0.03));
                p.fillRect(QRectF(16 * j + 2, y + 2, pari ? 12 : 3, pari ? 3 : 12), Disegni::colore(1, 1, 1, 0.07));
            }
        }
        for (double f : {0.2, 0.5, 0.8}) {
            const double y = y0 + f * h;
            QPainterPath diag;
            diag.moveTo(-10, y - 60);
            diag.lineTo(W + 10, y + 60);
            p.strokePath(diag, QPen(ca, 7));
        }
        break;
    }
    case Motivo::ghiaccio: {
        for (int i = 0; i < 70; ++i) {
            const double x = W * u(), y = y0 + h * u();
            const double ay = y - 20 - 70 * u();
            const double bx = x + 8 + 26 * u(), by = y + 30 * u();
            const double cx = x - 8 - 26 * u(), cy = y + 10 + 40 * u();
            const bool bianco = u() < 0.5;
            const double forza = u();
            riempi(p, QPolygonF({QPointF(x, ay), QPointF(bx, by), QPointF(cx, cy)}),
                   bianco ? Disegni::colore(1, 1, 1, 0.12 + 0.38 * forza) : colore(acc, 1, 0.15 + 0.35 * forza));
        }
        const QPen crepa(Disegni::colore(1, 1, 1, 0.85), 1.6);
        for (int i = 0; i < 16; ++i) {
            double x = W * u();
            double y = y0 + h * u();
            QPainterPath path;
            path.moveTo(x, y);
            for (int k = 0; k < 5; ++k) {
                x += 50 * (u() - 0.5);
                y += 20 + 40 * u();
                path.lineTo(x, y);
            }
            p.strokePath(path, crepa);
        }
        break;
    }
    case Motivo::tigre: {
        double y = y0 + 16;
        while (y < y1 - 10) {
            const double t = 7 + 15 * u(), fase = 6 * u(), l = 0.55 + 0.5 * u(), x0 = W * u();
            // A stripe may run past the right edge; the copy one width to the left brings the rest
            // back in: from x0 = 200 with l = 0.8 it ends at 404.8, and the copy spans −56 to
            // 148.8.
            for (double spost : {0.0, -W}) {
                QPainterPath striscia;
                striscia.setFillRule(Qt::WindingFill);
                for (int j = 0; j <= 24; ++j) {
                    const double f = j / 24.0;
                    // One edge going out, the other coming back; the sine takes the thickness from
                    // 0 at the tips to `t` in the middle.
                    const QPointF q(x0 + f * W * l + spost, y + 12 * std::sin(5 * f + fase) - 0.5 * t * std::sin(M_PI * f));
                    if (j == 0) striscia.moveTo(q); else striscia.lineTo(q);
                }
                for (int j = 24; j >= 0; --j) {
                    const double f = j / 24.0;
                    striscia.lineTo(x0 + f * W * l + spost, y + 12 * std::sin(5 * f + fase) + 0.5 * t * std::sin(M_PI * f));
                }
                striscia.closeSubpath();
                p.fillPath(striscia, ca);
            }
            y = y + 26 + 30 * u();
        }
        break;
    }
    case Motivo::gemme:
        for (int m = 0; m < 4; ++m) {
            const double cy = y0 + (m + 0.5) * h / 4;
            p.fillRect(QRectF(0, cy - h / 8, W, 5), met);
            const double o = m % 2 == 0 ? 0.5 : 0;
            for (int k = 0; k < 4; ++k) {
                // The copy one width to the right completes the diamond that the left edge cuts at
                // x = 0.
                for (double x : {(k + o) * W / 4, (k + o) * W / 4 + W}) {
                    const QPolygonF rombo({QPointF(x, cy - 62), QPointF(x + 22, cy), QPointF(x, cy + 62), QPointF(x - 22, cy)});
                    riempi(p, rombo, ca);
                    riempi(p, QPolygonF({QPointF(x, cy - 62), QPointF(x, cy), QPointF(x - 22, cy)}), Disegni::colore(1, 1, 1, 0.38));
                    riempi(p, QPolygonF({QPointF(x, cy + 62), QPointF(x, cy), QPointF(x + 22, cy)}), Disegni::colore(0, 0, 0, 0.28));
                    QPainterPath bordo;
                    bordo.addPolygon(rombo);
                    bordo.closeSubpath();
                    p.strokePath(bordo, QPen(met, 3.5));
                }
            }
        }
        break;
    }
    p.restore();
}

}  // namespace Stecche
