#include "TelaHome.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <cmath>

#include "ContiHome.h"
#include "EventoSpeciale.h"
#include "FacciaRuota.h"
#include "FigureGioco.h"
#include "Figure.h"
#include "IconaTrofeo.h"
#include "Palle3D.h"
#include "Particelle.h"
#include "Pittura.h"

// ---- symbols ------------------------------------------------------------------------------

QPainterPath TelaSimboloHome::percorso(const QString& nome, const QRectF& r) {
    const double l = std::min(r.width(), r.height());
    const QPointF o(r.center().x() - l / 2, r.center().y() - l / 2);
    auto P = [&](double x, double y) { return o + QPointF(x * l, y * l); };
    auto R = [&](double x0, double y0, double x1, double y1) { return QRectF(P(x0, y0), P(x1, y1)); };
    auto tratto = [&](const QPainterPath& linee, double spessore, Qt::PenCapStyle capo = Qt::RoundCap) {
        QPainterPathStroker s;
        s.setWidth(spessore * l);
        s.setCapStyle(capo);
        s.setJoinStyle(Qt::RoundJoin);
        return s.createStroke(linee);
    };
    QPainterPath f;
    f.setFillRule(Qt::WindingFill);
    auto altoparlante = [&] {
        QPainterPath a;
        a.addRoundedRect(R(0.06, 0.36, 0.26, 0.64), 0.03 * l, 0.03 * l);
        QPainterPath cono;
        cono.moveTo(P(0.22, 0.36));
        cono.lineTo(P(0.46, 0.16));
        cono.lineTo(P(0.46, 0.84));
        cono.lineTo(P(0.22, 0.64));
        cono.closeSubpath();
        return a.united(cono);
    };
    if (nome == QLatin1String("speaker.wave.2.fill")) {
        f = altoparlante();
        QPainterPath onde;
        onde.arcMoveTo(R(0.38, 0.3, 0.78, 0.7), 50);
        onde.arcTo(R(0.38, 0.3, 0.78, 0.7), 50, -100);
        onde.arcMoveTo(R(0.3, 0.14, 1.0, 0.86), 48);
        onde.arcTo(R(0.3, 0.14, 1.0, 0.86), 48, -96);
        f = f.united(tratto(onde, 0.085));
    } else if (nome == QLatin1String("speaker.slash.fill")) {
        f = altoparlante();
        QPainterPath x;
        x.moveTo(P(0.6, 0.36));
        x.lineTo(P(0.88, 0.64));
        x.moveTo(P(0.88, 0.36));
        x.lineTo(P(0.6, 0.64));
        f = f.united(tratto(x, 0.09));
    } else if (nome == QLatin1String("music.note")) {
        QPainterPath testa;
        testa.addEllipse(P(0.34, 0.76), 0.17 * l, 0.13 * l);
        QPainterPath asta;
        asta.addRect(R(0.44, 0.14, 0.52, 0.76));
        QPainterPath bandiera;
        bandiera.moveTo(P(0.44, 0.12));
        bandiera.cubicTo(P(0.56, 0.2), P(0.78, 0.28), P(0.74, 0.52));
        bandiera.cubicTo(P(0.7, 0.38), P(0.6, 0.34), P(0.52, 0.34));
        bandiera.closeSubpath();
        f = testa.united(asta).united(bandiera);
    } else if (nome == QLatin1String("music.note.list")) {
        QPainterPath righe;
        righe.moveTo(P(0.08, 0.22));
        righe.lineTo(P(0.5, 0.22));
        righe.moveTo(P(0.08, 0.44));
        righe.lineTo(P(0.5, 0.44));
        righe.moveTo(P(0.08, 0.66));
        righe.lineTo(P(0.36, 0.66));
        f = tratto(righe, 0.08);
        QPainterPath testa;
        testa.addEllipse(P(0.66, 0.78), 0.13 * l, 0.1 * l);
        QPainterPath asta;
        asta.addRect(R(0.73, 0.16, 0.79, 0.78));
        QPainterPath bandiera;
        bandiera.moveTo(P(0.73, 0.14));
        bandiera.cubicTo(P(0.82, 0.2), P(0.98, 0.26), P(0.94, 0.44));
        bandiera.cubicTo(P(0.9, 0.34), P(0.84, 0.32), P(0.79, 0.32));
        bandiera.closeSubpath();
        f = f.united(testa).united(asta).united(bandiera);
    } else if (nome == QLatin1String("trophy.fill")) {
        QPainterPath coppa;
        coppa.moveTo(P(0.24, 0.1));
        coppa.lineTo(P(0.76, 0.1));
        coppa.cubicTo(P(0.76, 0.42), P(0.66, 0.58), P(0.5, 0.6));
        coppa.cubicTo(P(0.34, 0.58), P(0.24, 0.42), P(0.24, 0.1));
        coppa.closeSubpath();
        QPainterPath anse;
        anse.addEllipse(R(0.08, 0.14, 0.34, 0.42));
        anse.addEllipse(R(0.66, 0.14, 0.92, 0.42));
        f = coppa.united(tratto(anse, 0.07));
        f.addRect(R(0.45, 0.58, 0.55, 0.78));
        f.addRoundedRect(R(0.28, 0.78, 0.72, 0.92), 0.03 * l, 0.03 * l);
        f = f.simplified();
    } else if (nome == QLatin1String("star.fill")) {
        for (int k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5;
            const double rr = (k % 2 == 0 ? 0.5 : 0.2) * l;
            const QPointF v = r.center() + QPointF(std::cos(a) * rr, std::sin(a) * rr + 0.03 * l);
            if (k == 0) f.moveTo(v); else f.lineTo(v);
        }
        f.closeSubpath();
    } else if (nome == QLatin1String("building.columns.fill")) {
        f.moveTo(P(0.5, 0.06));
        f.lineTo(P(0.94, 0.3));
        f.lineTo(P(0.06, 0.3));
        f.closeSubpath();
        f.addRect(R(0.1, 0.34, 0.9, 0.4));
        for (int k = 0; k < 4; ++k) {
            const double x = 0.16 + k * 0.2;
            f.addRect(R(x, 0.43, x + 0.1, 0.8));
        }
        f.addRect(R(0.06, 0.83, 0.94, 0.94));
        f = f.simplified();
    } else if (nome == QLatin1String("circle.grid.3x3.fill")) {
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) f.addEllipse(P(0.17 + 0.33 * a, 0.17 + 0.33 * b), 0.14 * l, 0.14 * l);
    } else if (nome == QLatin1String("arrow.up.right.circle.fill")) {
        QPainterPath cerchio;
        cerchio.addEllipse(R(0.02, 0.02, 0.98, 0.98));
        QPainterPath freccia;
        freccia.moveTo(P(0.33, 0.67));
        freccia.lineTo(P(0.68, 0.32));
        freccia.moveTo(P(0.4, 0.3));
        freccia.lineTo(P(0.7, 0.3));
        freccia.lineTo(P(0.7, 0.6));
        f = cerchio.subtracted(tratto(freccia, 0.1));
    } else if (nome == QLatin1String("person.2.fill")) {
        auto persona = [&](double cx, double s) {
            QPainterPath testa;
            testa.addEllipse(P(cx, 0.3), 0.15 * s * l, 0.15 * s * l);
            QPainterPath busto;
            busto.addEllipse(R(cx - 0.27 * s, 0.54, cx + 0.27 * s, 0.54 + 0.7 * s));
            QPainterPath taglio;
            taglio.addRect(R(0, 0, 1, 0.9));
            return testa.united(busto.intersected(taglio));
        };
        const QPainterPath davanti = persona(0.38, 1);
        QPainterPath dietro = persona(0.7, 0.85);
        QPainterPathStroker alone;
        alone.setWidth(0.1 * l);
        dietro = dietro.subtracted(davanti.united(alone.createStroke(davanti)));
        f = davanti.united(dietro);
    } else if (nome == QLatin1String("chevron.right")) {
        QPainterPath v;
        v.moveTo(P(0.36, 0.14));
        v.lineTo(P(0.7, 0.5));
        v.lineTo(P(0.36, 0.86));
        f = tratto(v, 0.16);
    } else if (nome == QLatin1String("checklist")) {
        QPainterPath segni;
        QPainterPath righe;
        for (int k = 0; k < 3; ++k) {
            const double y = 0.2 + 0.3 * k;
            segni.moveTo(P(0.06, y));
            segni.lineTo(P(0.14, y + 0.08));
            segni.lineTo(P(0.3, y - 0.1));
            righe.moveTo(P(0.44, y));
            righe.lineTo(P(0.94, y));
        }
        f = tratto(segni, 0.08).united(tratto(righe, 0.09));
    } else if (nome == QLatin1String("flame.fill")) {
        f.moveTo(P(0.5, 0.96));
        f.cubicTo(P(0.24, 0.96), P(0.12, 0.78), P(0.14, 0.6));
        f.cubicTo(P(0.16, 0.42), P(0.3, 0.34), P(0.3, 0.18));
        f.cubicTo(P(0.42, 0.26), P(0.46, 0.36), P(0.44, 0.46));
        f.cubicTo(P(0.56, 0.38), P(0.6, 0.16), P(0.54, 0.02));
        f.cubicTo(P(0.76, 0.14), P(0.88, 0.4), P(0.86, 0.62));
        f.cubicTo(P(0.86, 0.82), P(0.72, 0.96), P(0.5, 0.96));
        f.closeSubpath();
    } else if (nome == QLatin1String("questionmark")) {
        QPainterPath q;
        q.moveTo(P(0.3, 0.32));
        q.cubicTo(P(0.3, 0.08), P(0.7, 0.08), P(0.7, 0.3));
        q.cubicTo(P(0.7, 0.46), P(0.5, 0.46), P(0.5, 0.64));
        f = tratto(q, 0.14);
        f.addEllipse(P(0.5, 0.86), 0.09 * l, 0.09 * l);
        f = f.simplified();
    } else if (nome == QLatin1String("xmark")) {
        QPainterPath x;
        x.moveTo(P(0.2, 0.2));
        x.lineTo(P(0.8, 0.8));
        x.moveTo(P(0.8, 0.2));
        x.lineTo(P(0.2, 0.8));
        f = tratto(x, 0.18);
    }
    return f;
}

void TelaSimboloHome::disegna(QPainter& p, const QRectF& r) {
    const QPainterPath s = percorso(m_nome, r);
    p.setPen(Qt::NoPen);
    if (m_coloreBasso.isValid() && m_coloreBasso.alpha() > 0) {
        const QRectF b = s.boundingRect();
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, m_colore);
        if (m_coloreMezzo.isValid() && m_coloreMezzo.alpha() > 0) g.setColorAt(0.5, m_coloreMezzo);
        g.setColorAt(1, m_coloreBasso);
        p.fillPath(s, g);
    } else {
        p.fillPath(s, m_colore);
    }
}

// ---- pictures -----------------------------------------------------------------------------

QImage TelaFiguraHome::prendi(const QString& chiave, const QVariantList& colori) {
    if (!colori.isEmpty()) return TelaImmagine::prendi(QString(), colori);
    if (chiave == QLatin1String("bianca")) return Palle3D::bianca();
    if (chiave == QLatin1String("coppia")) return Palle3D::coppia();
    if (chiave == QLatin1String("torneo")) return FigureGioco::torneo();
    if (chiave == QLatin1String("ruota")) return FacciaRuota::immagine(430, false);
    if (chiave.startsWith(QLatin1String("trofeo:"))) return IconaTrofeo::immagine(chiave.mid(7).toInt(), 64);
    if (chiave.startsWith(QLatin1String("evento:"))) {
        EventoSpeciale e;
        const QString nome = chiave.mid(7);
        for (auto r : {EventoSpeciale::Regola::senzaGuida, EventoSpeciale::Regola::lampo, EventoSpeciale::Regola::notte9,
                       EventoSpeciale::Regola::corsa})
            if (nome == QLatin1String(regola::raw(r).data(), static_cast<qsizetype>(regola::raw(r).size()))) e.regola = r;
        return FigureGioco::evento(e);
    }
    return TelaImmagine::prendi(chiave, {});
}

void TelaFiguraHome::componentComplete() {
    Tela::componentComplete();
    cambiato();
    update();
}

void TelaFiguraHome::cambiato() {
    if (!isComponentComplete()) return;
    impostaAnimato(m_gira != 0);
    QString voluta = m_chiave;
    for (const QVariant& v : m_colori) voluta += QLatin1Char(',') + v.toString();
    if (voluta == m_presa) return;
    m_presa = voluta;
    m_immagine = prendi(m_chiave, m_colori);
}

void TelaFiguraHome::disegna(QPainter& p, const QRectF& r) {
    if (m_immagine.isNull()) return;
    const QSizeF s = m_immagine.deviceIndependentSize();
    QSizeF d = s.scaled(r.size(), m_riempi ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    QRectF dove(QPointF(), d);
    dove.moveCenter(r.center());
    p.save();
    if (m_riempi) p.setClipRect(r);
    const double a = angoloA(m_gira, m_angolo, orologio());
    if (a != 0) {
        p.translate(r.center());
        p.rotate(std::fmod(a, 360.0));
        p.translate(-r.center());
    }
    p.drawImage(dove, m_immagine);
    p.restore();
}

// ---- tiles, discs, rings ------------------------------------------------------------------

namespace {

QColor conAlfa(const QColor& c, double a) { return Pittura::alfa(c, a); }
QColor bianco(double a) { return QColor::fromRgbF(1, 1, 1, static_cast<float>(a)); }
QColor nero(double a) { return QColor::fromRgbF(0, 0, 0, static_cast<float>(a)); }
const QColor oro = QColor::fromRgbF(0.95f, 0.71f, 0.20f);
const QColor oroScuro = QColor::fromRgbF(0.70f, 0.47f, 0.08f);
QColor mescola(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

}  // namespace

void TelaVoceHome::disegna(QPainter& p, const QRectF& r) {
    const double raggio = m_grande ? 22 : 16;
    const QPainterPath forma = Pittura::tondo(r, raggio);
    if (m_strato == 0) {
        // The shadow deepens with the pointer: radius 12 to 18, 7 to 10 points down.
        Pittura::soloOmbra(p, boundingRect(), nero(0.6), 12 + 6 * m_sopra, QPointF(0, 7 + 3 * m_sopra),
                           [&](QPainter& q) { q.fillPath(forma, Qt::black); });
        p.fillPath(forma, QColor::fromRgbF(0.035f, 0.045f, 0.055f, 0.94f));
        p.fillPath(forma, Pittura::lineare(r.topRight(), r.bottomLeft(),
                                           {conAlfa(m_colore, 0.85), conAlfa(m_colore, 0.35), QColor::fromRgbF(0.03f, 0.03f, 0.03f)}));
        p.fillPath(forma, nero(0.35));
        QRadialGradient bagliore(QPointF(r.left() + 0.82 * r.width(), r.top() + 0.25 * r.height()), m_grande ? 220 : 120);
        bagliore.setColorAt(0, conAlfa(m_colore, 0.55));
        bagliore.setColorAt(1, conAlfa(m_colore, 0));
        p.fillPath(forma, bagliore);
        return;
    }
    p.fillPath(forma, Pittura::lineare(r.topLeft() + QPointF(0, 0), QPointF(r.left(), r.center().y()),
                                       {bianco(0.16), bianco(0.02)}));
    const bool vivo = m_evidenzia;
    const double s = vivo ? 1 : m_sopra;
    QLinearGradient bordo(r.topLeft(), r.bottomLeft());
    bordo.setColorAt(0, mescola(conAlfa(oro, 0.85), QColor::fromRgbF(1, 0.9f, 0.55f), s));
    bordo.setColorAt(0.5, mescola(conAlfa(oroScuro, 0.6), oro, s));
    bordo.setColorAt(1, mescola(conAlfa(oroScuro, 0.35), oroScuro, s));
    Pittura::bordoInterno(p, r, raggio, bordo, 1.6 + 0.9 * m_sopra);
}

void TelaDiscoHome::disegna(QPainter& p, const QRectF& r) {
    QPainterPath disco;
    disco.addEllipse(r);
    if (m_acceso)
        Pittura::soloOmbra(p, boundingRect(), conAlfa(m_colore, 0.35 + 0.6 * m_respiro), 7 + 8 * m_respiro, QPointF(),
                           [&](QPainter& q) { q.fillPath(disco, Qt::black); });
    else
        Pittura::soloOmbra(p, boundingRect(), nero(0.6), 7, QPointF(0, 4), [&](QPainter& q) { q.fillPath(disco, Qt::black); });
    QRadialGradient fondo(QPointF(r.left() + 0.4 * r.width(), r.top() + 0.3 * r.height()), 50);
    fondo.setColorAt(0, m_colore);
    fondo.setColorAt(0.5, conAlfa(m_colore, 0.45));
    fondo.setColorAt(1, QColor::fromRgbF(0.04f, 0.04f, 0.04f));
    p.fillPath(disco, fondo);
    const QRectF dentro = r.adjusted(3, 3, -3, -3);
    QPainterPath lucido;
    lucido.addEllipse(dentro);
    p.fillPath(lucido, Pittura::lineare(dentro.topLeft(), QPointF(dentro.left(), dentro.center().y()), {bianco(0.22), bianco(0)}));
    QLinearGradient orlo(r.topLeft(), r.bottomLeft());
    orlo.setColorAt(0, QColor::fromRgbF(1, 0.92f, 0.6f));
    orlo.setColorAt(0.5, oro);
    orlo.setColorAt(1, oroScuro);
    Pittura::bordoInterno(p, r, r.width() / 2, orlo, 2.5);
}

void TelaArcoHome::disegna(QPainter& p, const QRectF& r) {
    const double f = std::clamp(static_cast<double>(m_frazione), 0.0, 1.0);
    const QRectF c = r.adjusted(m_spessore / 2, m_spessore / 2, -m_spessore / 2, -m_spessore / 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor::fromRgbF(1, 0.93f, 0.6f));
    g.setColorAt(1, oro);
    QPen penna(QBrush(g), m_spessore, Qt::SolidLine, Qt::RoundCap);
    p.setPen(penna);
    p.setBrush(Qt::NoBrush);
    // Qt's angles run anticlockwise from three o'clock, in sixteenths of a degree.
    p.drawArc(c, 90 * 16, -static_cast<int>(std::lround(f * 360 * 16)));
}

void TelaPostoVuoto::disegna(QPainter& p, const QRectF& r) {
    const QPainterPath forma = Pittura::tondo(r, 10);
    p.fillPath(forma, nero(0.35));
    QPen tratteggio(bianco(0.28), 1.5);
    tratteggio.setDashPattern({5 / 1.5, 4 / 1.5});
    p.setPen(tratteggio);
    p.setBrush(Qt::NoBrush);
    p.drawPath(Pittura::tondo(r.adjusted(0.75, 0.75, -0.75, -0.75), 9.25));
}

