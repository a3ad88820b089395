#include "FigureCarriera.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "Figure.h"
#include "FigureGioco.h"
#include "FotoTavoli.h"

#include <QHash>

namespace {
QColor nero(double a) { return QColor::fromRgbF(0, 0, 0, float(a)); }
}  // namespace

void TelaOmbraSala::disegna(QPainter& p, const QRectF& r) {
    QLinearGradient v(r.topLeft(), r.bottomLeft());
    QColor mezzo = m_tinta;
    mezzo.setAlphaF(float(0.25 * m_tinta.alphaF()));
    v.setColorAt(0, nero(0.55));
    v.setColorAt(0.5, mezzo);
    v.setColorAt(1, nero(0.75));
    p.fillRect(r, v);
    const double lontano = 900;
    QRadialGradient velo(r.center(), lontano);
    velo.setColorAt(0, nero(0));
    velo.setColorAt(280 / lontano, nero(0));
    velo.setColorAt(1, nero(0.55));
    p.fillRect(r, velo);
}

void TelaOmbraSala::geometryChange(const QRectF& nuova, const QRectF& vecchia) {
    Tela::geometryChange(nuova, vecchia);
    setTextureSize(QSize(std::max(1, int(std::ceil(nuova.width() / riduzione))),
                         std::max(1, int(std::ceil(nuova.height() / riduzione)))));
}

QPainterPath TelaSimboloCarriera::percorso(const QString& nome, const QRectF& r) {
    const double l = std::min(r.width(), r.height());
    const QPointF o(r.center().x() - l / 2, r.center().y() - l / 2);
    auto P = [&](double x, double y) { return o + QPointF(x * l, y * l); };
    QPainterPath s;
    s.setFillRule(Qt::WindingFill);
    auto stella = [&](QPointF c, double fuori, double dentro, int punte) {
        QPainterPath q;
        for (int i = 0; i < 2 * punte; ++i) {
            const double a = -M_PI / 2 + i * M_PI / punte;
            const double raggio = (i % 2 ? dentro : fuori) * l;
            const QPointF v(c.x() + raggio * std::cos(a), c.y() + raggio * std::sin(a));
            i == 0 ? q.moveTo(v) : q.lineTo(v);
        }
        q.closeSubpath();
        return q;
    };
    auto tratto = [&](const QPainterPath& linee, double spessore) {
        QPainterPathStroker st;
        st.setWidth(spessore * l);
        st.setCapStyle(Qt::RoundCap);
        st.setJoinStyle(Qt::RoundJoin);
        return st.createStroke(linee);
    };
    if (nome == QLatin1String("star.fill")) {
        s = stella(P(0.5, 0.54), 0.5, 0.21, 5);
    } else if (nome == QLatin1String("crown.fill")) {
        s.moveTo(P(0.08, 0.3));
        s.lineTo(P(0.3, 0.52));
        s.lineTo(P(0.5, 0.18));
        s.lineTo(P(0.7, 0.52));
        s.lineTo(P(0.92, 0.3));
        s.lineTo(P(0.82, 0.78));
        s.lineTo(P(0.18, 0.78));
        s.closeSubpath();
        s.addRect(QRectF(P(0.18, 0.83), P(0.82, 0.92)));
    } else if (nome == QLatin1String("chevron.right")) {
        QPainterPath linee;
        linee.moveTo(P(0.36, 0.14));
        linee.lineTo(P(0.7, 0.5));
        linee.lineTo(P(0.36, 0.86));
        s = tratto(linee, 0.2);
    } else if (nome == QLatin1String("clock.fill")) {
        s.addEllipse(QRectF(P(0.04, 0.04), P(0.96, 0.96)));
        QPainterPath lancette;
        lancette.moveTo(P(0.5, 0.22));
        lancette.lineTo(P(0.5, 0.52));
        lancette.lineTo(P(0.7, 0.62));
        s = s.subtracted(tratto(lancette, 0.09));
    } else if (nome == QLatin1String("checkmark.circle.fill")) {
        s.addEllipse(QRectF(P(0.02, 0.02), P(0.98, 0.98)));
        QPainterPath segno;
        segno.moveTo(P(0.28, 0.52));
        segno.lineTo(P(0.44, 0.68));
        segno.lineTo(P(0.73, 0.34));
        s = s.subtracted(tratto(segno, 0.12));
    } else if (nome == QLatin1String("cpu")) {
        QPainterPath corpo;
        corpo.addRoundedRect(QRectF(P(0.2, 0.2), P(0.8, 0.8)), 0.08 * l, 0.08 * l);
        QPainterPath cuore;
        cuore.addRoundedRect(QRectF(P(0.35, 0.35), P(0.65, 0.65)), 0.04 * l, 0.04 * l);
        s = corpo.subtracted(cuore);
        QPainterPath piedini;
        for (double t : {0.33, 0.5, 0.67}) {
            piedini.moveTo(P(t, 0.06));
            piedini.lineTo(P(t, 0.2));
            piedini.moveTo(P(t, 0.8));
            piedini.lineTo(P(t, 0.94));
            piedini.moveTo(P(0.06, t));
            piedini.lineTo(P(0.2, t));
            piedini.moveTo(P(0.8, t));
            piedini.lineTo(P(0.94, t));
        }
        s = s.united(tratto(piedini, 0.06));
    } else if (nome == QLatin1String("lock.fill") || nome == QLatin1String("chevron.left")) {
        s = TelaSimbolo::percorso(nome, r, 0.16);
    } else {
        // The event rules: the game's own drawings in their 100 × 100 box.
        static const std::pair<const char*, EventoSpeciale::Regola> regole[] = {
            {"eye.slash.fill", EventoSpeciale::Regola::senzaGuida}, {"bolt.fill", EventoSpeciale::Regola::lampo},
            {"moon.stars.fill", EventoSpeciale::Regola::notte9}, {"stopwatch.fill", EventoSpeciale::Regola::corsa}};
        for (const auto& [n, regola] : regole)
            if (nome == QLatin1String(n)) {
                QTransform m;
                m.translate(o.x(), o.y());
                m.scale(l / 100, l / 100);
                s = m.map(FigureGioco::simbolo(regola));
            }
    }
    return s;
}

void TelaSimboloCarriera::disegna(QPainter& p, const QRectF& r) {
    const QPainterPath s = percorso(m_nome, r);
    if (s.isEmpty()) return;
    p.setPen(Qt::NoPen);
    if (m_coloreBasso.isValid()) {
        const QRectF b = s.boundingRect();
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, m_colore);
        g.setColorAt(1, m_coloreBasso);
        p.fillPath(s, g);
    } else {
        p.fillPath(s, m_colore);
    }
}

const QImage& TelaFotoSala::foto(int tema, bool spento) {
    static QHash<int, QImage> accese, spente;
    const int t = FotoTavoli::temaValido(tema);
    auto& cache = spento ? spente : accese;
    auto it = cache.find(t);
    if (it != cache.end()) return *it;
    if (!spento) return *cache.insert(t, FotoTavoli::immagine(t).convertToFormat(QImage::Format_RGBA8888_Premultiplied));
    QImage a = foto(t, false);
    if (a.isNull()) return *cache.insert(t, a);
    // Saturation 0.15: each pixel moves 85% of the way to its grey.
    QImage g = a.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < g.height(); ++y) {
        uchar* riga = g.scanLine(y);
        for (int x = 0; x < g.width(); ++x) {
            uchar* px = riga + 4 * x;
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

void TelaFotoSala::componentComplete() {
    Tela::componentComplete();
    cambiato();
    update();
}

void TelaFotoSala::cambiato() {
    if (!isComponentComplete()) return;
    m_foto = foto(m_tema, m_spento);
}

void TelaFotoSala::disegna(QPainter& p, const QRectF& r) {
    if (m_foto.isNull()) return;
    const QSizeF d = QSizeF(m_foto.size()).scaled(r.size(), Qt::KeepAspectRatioByExpanding);
    QRectF dove(QPointF(), d);
    dove.moveCenter(r.center());
    p.save();
    QPainterPath bordo;
    bordo.addRoundedRect(r, m_raggio, m_raggio);
    p.setClipPath(bordo);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF fuoco(r.left() + m_fuocoX * r.width(), r.top() + m_fuocoY * r.height());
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
    s.addText(QPointF(r.left(), r.top() + m.ascent()), m_carattere, m_testo);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, m_colore);
    g.setColorAt(1, m_coloreBasso);
    p.setPen(Qt::NoPen);
    p.fillPath(s, g);
}
