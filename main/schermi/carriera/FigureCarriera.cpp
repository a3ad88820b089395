/*
 * Paints the figures of these screens from the properties declared in the header. `disegna` does
 * the painting, while `cambiato` prepares what depends on the properties: the photograph to show
 * or the size of the lettering. The photographs come from two caches shared by all items, one of
 * plain pictures and one of grey blurred pictures made from them.
 */
#include "FigureCarriera.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "FotoTavoli.h"

#include <QHash>

namespace {
QColor nero(double a) { return QColor::fromRgbF(0, 0, 0, float(a)); }
}  // namespace

void TelaOmbraSala::disegna(QPainter& p, const QRectF& r) {
    QLinearGradient v(r.topLeft(), r.bottomLeft());
    QColor mezzo = m_tinta;
    // The tint's own opacity counts as a factor: an opaque tint gives 0.25, a half transparent one
    // 0.125.
    mezzo.setAlphaF(float(0.25 * m_tinta.alphaF()));
    v.setColorAt(0, nero(0.55));
    v.setColorAt(0.5, mezzo);
    v.setColorAt(1, nero(0.75));
    p.fillRect(r, v);
    const double lontano = 900;
    QRadialGradient velo(r.center(), lontano);
    velo.setColorAt(0, nero(0));
    // Stops are fractions of the radius: 280 / 900 is about 0.31, and up to there the vignette
    // stays clear.
    velo.setColorAt(280 / lontano, nero(0));
    velo.setColorAt(1, nero(0.55));
    p.fillRect(r, velo);
    if (m_velo > 0) p.fillRect(r, nero(std::min<qreal>(m_velo, 1)));
}

void TelaOmbraSala::geometryChange(const QRectF& nuova, const QRectF& vecchia) {
    Tela::geometryChange(nuova, vecchia);
    // Rounded up, so 1001 points give 251 pixels; the minimum of 1 avoids an empty texture for an
    // item without size.
    setTextureSize(QSize(std::max(1, int(std::ceil(nuova.width() / riduzione))),
                         std::max(1, int(std::ceil(nuova.height() / riduzione)))));
}

const QImage& TelaFotoSala::foto(int tema, bool spento) {
    static QHash<int, QImage> accese, spente;
    const int t = FotoTavoli::temaValido(tema);
    auto& cache = spento ? spente : accese;
    auto it = cache.find(t);
    if (it != cache.end()) return *it;
    if (!spento) return *cache.insert(t, FotoTavoli::immagine(t).convertToFormat(QImage::Format_RGBA8888_Premultiplied));
    QImage a = foto(t, false);
    // A missing photograph is cached as null too, and skips the filter.
    if (a.isNull()) return *cache.insert(t, a);
    // Saturation 0.15: each pixel moves 85% of the way to its grey.
    QImage g = a.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < g.height(); ++y) {
        uchar* riga = g.scanLine(y);
        for (int x = 0; x < g.width(); ++x) {
            uchar* px = riga + 4 * x;
            // The grey is taken before any channel changes. Pure red (255, 0, 0) has grey 54.2 and
            // becomes (84, 46, 46).
            const double l = 0.2126 * px[0] + 0.7152 * px[1] + 0.0722 * px[2];
            for (int c = 0; c < 3; ++c) px[c] = uchar(std::lround(l + 0.15 * (px[c] - l)));
        }
    }
    // A soft blur of a few points: down to a quarter and smoothly back.
    const QSize s = g.size();
    g = g.scaled(s / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return *cache.insert(t, g.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
}

void TelaFotoSala::cambiato() {
    if (!isComponentComplete()) return;
    m_foto = foto(m_tema, m_spento);
}

void TelaFotoSala::disegna(QPainter& p, const QRectF& r) {
    if (m_foto.isNull()) return;
    // Covers the item: a 1200 by 800 photograph in a 400 by 400 item becomes 600 by 400, losing
    // 100 points on each side.
    const QSizeF d = QSizeF(m_foto.size()).scaled(r.size(), Qt::KeepAspectRatioByExpanding);
    QRectF dove(QPointF(), d);
    dove.moveCenter(r.center());
    p.save();
    QPainterPath bordo;
    bordo.addRoundedRect(r, m_raggio, m_raggio);
    // Clipped before the zoom is applied, so the rounded corners stay put while the picture grows.
    p.setClipPath(bordo);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF fuoco(r.left() + m_fuocoX * r.width(), r.top() + m_fuocoY * r.height());
    // Scales about `fuoco`, which stays still: with the focus at 200 and a zoom of 2, x = 100
    // lands on 0.
    p.translate(fuoco);
    p.scale(m_ingrandimento, m_ingrandimento);
    p.translate(-fuoco);
    p.drawImage(dove, m_foto);
    p.restore();
}

void TelaRiquadroCarriera::disegna(QPainter& p, const QRectF& r) {
    auto pennello = [&](const QColor& alto, const QColor& basso) -> QBrush {
        if (!basso.isValid()) return alto;
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, alto);
        g.setColorAt(1, basso);
        return g;
    };
    QPainterPath forma;
    forma.addRoundedRect(r, m_raggio, m_raggio);
    p.setPen(Qt::NoPen);
    p.fillPath(forma, pennello(m_colore, m_coloreBasso));
    if (m_bordo > 0) {
        QPainterPath dentro;
        const double b = m_bordo;
        // The inner corner shrinks with the border, 10 and 2 giving 8, and stops at 0 when the
        // border is wider than the radius.
        dentro.addRoundedRect(r.adjusted(b, b, -b, -b), std::max(0.0, m_raggio - b), std::max(0.0, m_raggio - b));
        p.fillPath(forma.subtracted(dentro), pennello(m_coloreBordo, m_coloreBordoBasso));
    }
}

void TelaScrittaCarriera::cambiato() {
    const QFontMetricsF m(m_carattere);
    setImplicitWidth(m.horizontalAdvance(m_testo) + 2 * margine());
    setImplicitHeight(m.height() + 2 * margine());
}

void TelaScrittaCarriera::disegna(QPainter& p, const QRectF& r) {
    const QFontMetricsF m(m_carattere);
    QPainterPath s;
    // addText places the baseline, hence the ascent added to the top.
    s.addText(QPointF(r.left(), r.top() + m.ascent()), m_carattere, m_testo);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, m_colore);
    g.setColorAt(1, m_coloreBasso);
    p.setPen(Qt::NoPen);
    p.fillPath(s, g);
}
