#include "Glifo.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QQuickWindow>
#include <QtMath>

#include <cmath>

#include "Figure.h"
#include "Pittura.h"

namespace {

QPainterPath tratto(const QPainterPath& linee, double spessore, Qt::PenCapStyle capo = Qt::RoundCap) {
    QPainterPathStroker s;
    s.setWidth(spessore);
    s.setCapStyle(capo);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(linee);
}

// A regular star of `punte` points about `c`.
QPainterPath stella(QPointF c, double fuori, double dentro, int punte = 5) {
    QPainterPath s;
    for (int k = 0; k < 2 * punte; ++k) {
        const double a = -M_PI / 2 + k * M_PI / punte;
        const double r = k % 2 ? dentro : fuori;
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (k == 0) s.moveTo(q);
        else s.lineTo(q);
    }
    s.closeSubpath();
    return s;
}

QPainterPath disco(QPointF c, double r) {
    QPainterPath d;
    d.addEllipse(c, r, r);
    return d;
}

}  // namespace

QStringList Glifo::nomi() {
    return {QStringLiteral("xmark"), QStringLiteral("checkmark"), QStringLiteral("lock.fill"), QStringLiteral("person.fill"),
            QStringLiteral("wifi.slash"), QStringLiteral("envelope.fill"), QStringLiteral("envelope.badge.fill"),
            QStringLiteral("tray.full.fill"), QStringLiteral("star.circle.fill"), QStringLiteral("star.fill"),
            QStringLiteral("calendar"), QStringLiteral("arrow.triangle.2.circlepath"),
            QStringLiteral("checkmark.icloud.fill"), QStringLiteral("trophy.fill"), QStringLiteral("xmark.seal.fill"),
            QStringLiteral("chart.line.uptrend.xyaxis"), QStringLiteral("flame.fill"),
            QStringLiteral("circle.inset.filled"), QStringLiteral("bolt.fill"), QStringLiteral("line.diagonal"),
            QStringLiteral("shippingbox.fill"), QStringLiteral("circle.fill"), QStringLiteral("diamond.fill"),
            QStringLiteral("arrow.up.right.circle.fill"), QStringLiteral("ticket")};
}

QPainterPath Glifo::percorso(const QString& nome, QPointF o, double l) {
    auto P = [&](double x, double y) { return o + QPointF(x * l, y * l); };
    auto R = [&](double x0, double y0, double x1, double y1) { return QRectF(P(x0, y0), P(x1, y1)); };
    const QString n = nome;
    if (n == QLatin1String("xmark") || n == QLatin1String("checkmark") || n == QLatin1String("lock.fill") || n == QLatin1String("person.fill"))
        return TelaSimbolo::percorso(n, QRectF(o, QSizeF(l, l)), 0.16);

    if (n == QLatin1String("wifi.slash")) {
        QPainterPath archi;
        for (double r : {0.62, 0.4}) {
            archi.arcMoveTo(QRectF(P(0.5 - r, 0.84 - r), P(0.5 + r, 0.84 + r)), 138);
            archi.arcTo(QRectF(P(0.5 - r, 0.84 - r), P(0.5 + r, 0.84 + r)), 138, -96);
        }
        QPainterPath segno = tratto(archi, 0.11 * l).united(disco(P(0.5, 0.82), 0.09 * l));
        QPainterPath barra;
        barra.moveTo(P(0.12, 0.1));
        barra.lineTo(P(0.88, 0.9));
        // A gap round the slash keeps it readable over the arcs.
        segno = segno.subtracted(tratto(barra, 0.22 * l));
        return segno.united(tratto(barra, 0.09 * l)).simplified();
    }
    if (n == QLatin1String("envelope.fill") || n == QLatin1String("envelope.badge.fill")) {
        const bool bollino = n == QLatin1String("envelope.badge.fill");
        QPainterPath busta;
        busta.addRoundedRect(R(0.06, 0.2, 0.94, 0.82), 0.09 * l, 0.09 * l);
        QPainterPath lembo;
        lembo.moveTo(P(0.1, 0.26));
        lembo.lineTo(P(0.5, 0.56));
        lembo.lineTo(P(0.9, 0.26));
        busta = busta.subtracted(tratto(lembo, 0.07 * l));
        if (bollino) {
            busta = busta.subtracted(disco(P(0.86, 0.22), 0.2 * l));
            busta = busta.united(disco(P(0.86, 0.22), 0.14 * l));
        }
        return busta.simplified();
    }
    if (n == QLatin1String("tray.full.fill")) {
        QPainterPath vassoio;
        vassoio.moveTo(P(0.05, 0.58));
        vassoio.lineTo(P(0.18, 0.3));
        vassoio.lineTo(P(0.82, 0.3));
        vassoio.lineTo(P(0.95, 0.58));
        vassoio.lineTo(P(0.95, 0.86));
        vassoio.lineTo(P(0.05, 0.86));
        vassoio.closeSubpath();
        QPainterPath incavo;
        incavo.moveTo(P(0.1, 0.58));
        incavo.lineTo(P(0.34, 0.58));
        incavo.quadTo(P(0.5, 0.72), P(0.66, 0.58));
        incavo.lineTo(P(0.9, 0.58));
        vassoio = vassoio.subtracted(tratto(incavo, 0.06 * l));
        QPainterPath fogli;
        fogli.addRoundedRect(R(0.26, 0.08, 0.74, 0.14), 0.03 * l, 0.03 * l);
        fogli.addRoundedRect(R(0.22, 0.19, 0.78, 0.25), 0.03 * l, 0.03 * l);
        return vassoio.united(fogli).simplified();
    }
    if (n == QLatin1String("star.circle.fill")) return disco(P(0.5, 0.5), 0.47 * l).subtracted(stella(P(0.5, 0.53), 0.31 * l, 0.13 * l));
    if (n == QLatin1String("star.fill")) return stella(P(0.5, 0.54), 0.48 * l, 0.2 * l);
    if (n == QLatin1String("calendar")) {
        QPainterPath foglio;
        foglio.addRoundedRect(R(0.08, 0.14, 0.92, 0.9), 0.12 * l, 0.12 * l);
        QPainterPath dentro;
        dentro.addRect(R(0.16, 0.34, 0.84, 0.82));
        foglio = foglio.subtracted(dentro);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                QPainterPath q;
                q.addRoundedRect(R(0.24 + c * 0.2, 0.44 + r * 0.18, 0.36 + c * 0.2, 0.56 + r * 0.18), 0.02 * l, 0.02 * l);
                foglio = foglio.united(q);
            }
        QPainterPath anelli;
        anelli.addRoundedRect(R(0.26, 0.06, 0.34, 0.24), 0.04 * l, 0.04 * l);
        anelli.addRoundedRect(R(0.66, 0.06, 0.74, 0.24), 0.04 * l, 0.04 * l);
        return foglio.united(anelli).simplified();
    }
    if (n == QLatin1String("arrow.triangle.2.circlepath")) {
        QPainterPath archi;
        const QRectF cerchio = R(0.16, 0.16, 0.84, 0.84);
        archi.arcMoveTo(cerchio, 160);
        archi.arcTo(cerchio, 160, -130);
        archi.arcMoveTo(cerchio, -20);
        archi.arcTo(cerchio, -20, -130);
        QPainterPath s = tratto(archi, 0.1 * l, Qt::FlatCap);
        auto punta = [&](double gradi, double verso) {
            const double a = qDegreesToRadians(gradi);
            const QPointF c(cerchio.center().x() + 0.34 * l * std::cos(a), cerchio.center().y() - 0.34 * l * std::sin(a));
            const QPointF t(std::sin(a) * verso, std::cos(a) * verso);  // along the turn
            const QPointF r(std::cos(a), -std::sin(a));                 // outwards
            QPainterPath tri;
            tri.moveTo(c + t * (0.16 * l));
            tri.lineTo(c + r * (0.14 * l));
            tri.lineTo(c - r * (0.14 * l));
            tri.closeSubpath();
            return tri;
        };
        s = s.united(punta(30, 1)).united(punta(210, 1));
        return s.simplified();
    }
    if (n == QLatin1String("checkmark.icloud.fill")) {
        QPainterPath nuvola = disco(P(0.36, 0.56), 0.2 * l)
                                  .united(disco(P(0.56, 0.44), 0.26 * l))
                                  .united(disco(P(0.76, 0.6), 0.17 * l));
        QPainterPath base;
        base.addRoundedRect(R(0.12, 0.52, 0.92, 0.78), 0.13 * l, 0.13 * l);
        nuvola = nuvola.united(base);
        QPainterPath spunta;
        spunta.moveTo(P(0.4, 0.58));
        spunta.lineTo(P(0.5, 0.67));
        spunta.lineTo(P(0.67, 0.46));
        return nuvola.subtracted(tratto(spunta, 0.07 * l)).simplified();
    }
    if (n == QLatin1String("trophy.fill")) {
        QPainterPath coppa;
        coppa.moveTo(P(0.24, 0.1));
        coppa.lineTo(P(0.76, 0.1));
        coppa.lineTo(P(0.74, 0.38));
        coppa.quadTo(P(0.7, 0.6), P(0.5, 0.62));
        coppa.quadTo(P(0.3, 0.6), P(0.26, 0.38));
        coppa.closeSubpath();
        QPainterPath manici;
        manici.addEllipse(R(0.08, 0.14, 0.34, 0.42));
        manici.addEllipse(R(0.66, 0.14, 0.92, 0.42));
        QPainterPath anelli = tratto(manici, 0.06 * l);
        QPainterPath gambo;
        gambo.addRect(R(0.45, 0.6, 0.55, 0.76));
        gambo.addRoundedRect(R(0.28, 0.76, 0.72, 0.9), 0.03 * l, 0.03 * l);
        return coppa.united(anelli).united(gambo).simplified();
    }
    if (n == QLatin1String("xmark.seal.fill")) {
        QPainterPath sigillo = stella(P(0.5, 0.5), 0.48 * l, 0.4 * l, 12);
        QPainterPath x;
        x.moveTo(P(0.36, 0.36));
        x.lineTo(P(0.64, 0.64));
        x.moveTo(P(0.64, 0.36));
        x.lineTo(P(0.36, 0.64));
        return sigillo.subtracted(tratto(x, 0.08 * l)).simplified();
    }
    if (n == QLatin1String("chart.line.uptrend.xyaxis")) {
        QPainterPath assi;
        assi.moveTo(P(0.1, 0.08));
        assi.lineTo(P(0.1, 0.9));
        assi.lineTo(P(0.92, 0.9));
        QPainterPath linea;
        linea.moveTo(P(0.2, 0.74));
        linea.lineTo(P(0.42, 0.5));
        linea.lineTo(P(0.58, 0.62));
        linea.lineTo(P(0.86, 0.26));
        QPainterPath punta;
        punta.moveTo(P(0.92, 0.18));
        punta.lineTo(P(0.9, 0.4));
        punta.lineTo(P(0.72, 0.26));
        punta.closeSubpath();
        return tratto(assi, 0.07 * l).united(tratto(linea, 0.08 * l)).united(punta).simplified();
    }
    if (n == QLatin1String("flame.fill")) {
        QPainterPath f;
        f.moveTo(P(0.5, 0.04));
        f.cubicTo(P(0.56, 0.24), P(0.86, 0.38), P(0.84, 0.64));
        f.cubicTo(P(0.82, 0.84), P(0.66, 0.96), P(0.5, 0.96));
        f.cubicTo(P(0.3, 0.96), P(0.16, 0.82), P(0.16, 0.62));
        f.cubicTo(P(0.16, 0.46), P(0.26, 0.36), P(0.32, 0.3));
        f.cubicTo(P(0.34, 0.42), P(0.38, 0.48), P(0.42, 0.5));
        f.cubicTo(P(0.4, 0.3), P(0.46, 0.16), P(0.5, 0.04));
        f.closeSubpath();
        QPainterPath cuore;
        cuore.moveTo(P(0.5, 0.5));
        cuore.cubicTo(P(0.58, 0.62), P(0.66, 0.7), P(0.64, 0.8));
        cuore.cubicTo(P(0.62, 0.88), P(0.56, 0.9), P(0.5, 0.9));
        cuore.cubicTo(P(0.42, 0.9), P(0.36, 0.84), P(0.36, 0.76));
        cuore.cubicTo(P(0.36, 0.66), P(0.46, 0.6), P(0.5, 0.5));
        cuore.closeSubpath();
        return f.subtracted(cuore).simplified();
    }
    if (n == QLatin1String("circle.inset.filled"))
        return disco(P(0.5, 0.5), 0.47 * l).subtracted(disco(P(0.5, 0.5), 0.38 * l)).united(disco(P(0.5, 0.5), 0.28 * l));
    if (n == QLatin1String("bolt.fill")) {
        QPainterPath b;
        b.moveTo(P(0.58, 0.02));
        b.lineTo(P(0.16, 0.56));
        b.lineTo(P(0.46, 0.56));
        b.lineTo(P(0.38, 0.98));
        b.lineTo(P(0.84, 0.42));
        b.lineTo(P(0.53, 0.42));
        b.closeSubpath();
        return b;
    }
    if (n == QLatin1String("line.diagonal")) {
        QPainterPath d;
        d.moveTo(P(0.14, 0.86));
        d.lineTo(P(0.86, 0.14));
        return tratto(d, 0.1 * l);
    }
    if (n == QLatin1String("shippingbox.fill")) {
        QPainterPath sopra;
        sopra.moveTo(P(0.5, 0.06));
        sopra.lineTo(P(0.92, 0.26));
        sopra.lineTo(P(0.5, 0.46));
        sopra.lineTo(P(0.08, 0.26));
        sopra.closeSubpath();
        QPainterPath sinistra;
        sinistra.moveTo(P(0.08, 0.32));
        sinistra.lineTo(P(0.47, 0.51));
        sinistra.lineTo(P(0.47, 0.96));
        sinistra.lineTo(P(0.08, 0.76));
        sinistra.closeSubpath();
        QPainterPath destra;
        destra.moveTo(P(0.92, 0.32));
        destra.lineTo(P(0.53, 0.51));
        destra.lineTo(P(0.53, 0.96));
        destra.lineTo(P(0.92, 0.76));
        destra.closeSubpath();
        return sopra.united(sinistra).united(destra).simplified();
    }
    if (n == QLatin1String("circle.fill")) return disco(P(0.5, 0.5), 0.46 * l);
    if (n == QLatin1String("diamond.fill")) {
        QPainterPath d;
        d.moveTo(P(0.5, 0.04));
        d.lineTo(P(0.9, 0.5));
        d.lineTo(P(0.5, 0.96));
        d.lineTo(P(0.1, 0.5));
        d.closeSubpath();
        return d;
    }
    if (n == QLatin1String("arrow.up.right.circle.fill")) {
        QPainterPath freccia;
        freccia.moveTo(P(0.34, 0.66));
        freccia.lineTo(P(0.64, 0.36));
        freccia.moveTo(P(0.4, 0.34));
        freccia.lineTo(P(0.66, 0.34));
        freccia.lineTo(P(0.66, 0.6));
        return disco(P(0.5, 0.5), 0.47 * l).subtracted(tratto(freccia, 0.09 * l)).simplified();
    }
    if (n == QLatin1String("ticket")) {
        // The outline of a ticket with a half-round notch in each short side, and the
        // perforation towards its right end, as the shop's filled ticket has it.
        QPainterPath biglietto;
        biglietto.addRoundedRect(R(0.06, 0.24, 0.94, 0.76), 0.1 * l, 0.1 * l);
        biglietto = biglietto.subtracted(disco(P(0.06, 0.5), 0.11 * l)).subtracted(disco(P(0.94, 0.5), 0.11 * l));
        QPainterPath strappo;
        for (double y : {0.36, 0.5, 0.64}) {
            strappo.moveTo(P(0.66, y - 0.03));
            strappo.lineTo(P(0.66, y + 0.03));
        }
        return tratto(biglietto, 0.08 * l).united(tratto(strappo, 0.07 * l)).simplified();
    }
    return {};
}

Glifo::Glifo(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void Glifo::impostaNome(const QString& n) {
    if (nome_ == n) return;
    nome_ = n;
    emit nomeChanged();
    update();
}
void Glifo::impostaColore(const QColor& c) {
    if (colore_ == c) return;
    colore_ = c;
    emit coloreChanged();
    update();
}
void Glifo::impostaAlone(const QColor& c) {
    if (alone_ == c) return;
    alone_ = c;
    emit aloneChanged();
    update();
}
void Glifo::impostaRaggioAlone(qreal r) {
    if (raggioAlone_ == r) return;
    raggioAlone_ = r;
    emit raggioAloneChanged();
    update();
}
void Glifo::impostaMargine(qreal m) {
    if (margine_ == m) return;
    margine_ = m;
    emit margineChanged();
    update();
}

void Glifo::paint(QPainter* p) {
    const QRectF r = boundingRect().adjusted(margine_, margine_, -margine_, -margine_);
    const double l = std::min(r.width(), r.height());
    if (l <= 0) return;
    const QPainterPath s = percorso(nome_, QPointF(r.center().x() - l / 2, r.center().y() - l / 2), l);
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    const auto disegno = [&](QPainter& q) { q.fillPath(s, colore_); };
    if (alone_.alpha() > 0 && raggioAlone_ > 0)
        Pittura::conOmbra(*p, boundingRect(), alone_, raggioAlone_, QPointF(), disegno);
    else
        disegno(*p);
}

SimboloGoogle::SimboloGoogle(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void SimboloGoogle::disegna(QPainter& p, double w, double h) {
    const QPointF c(w / 2, h / 2);
    const double m = std::min(w, h);
    const double r = 0.39 * m;
    const double s = 0.22 * m;
    const QColor blu = QColor::fromRgbF(0.26f, 0.52f, 0.96f);
    struct Arco {
        QColor colore;
        double da, a;
    };
    const Arco archi[] = {{blu, 0, 45},
                          {QColor::fromRgbF(0.2f, 0.66f, 0.33f), 45, 135},
                          {QColor::fromRgbF(0.98f, 0.74f, 0.02f), 135, 200},
                          {QColor::fromRgbF(0.92f, 0.26f, 0.21f), 200, 318}};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cerchio(c.x() - r, c.y() - r, 2 * r, 2 * r);
    for (const Arco& a : archi) {
        QPen penna(a.colore, s, Qt::SolidLine, Qt::FlatCap);
        p.setPen(penna);
        // Angles grow clockwise on screen; Qt's arcs grow anticlockwise, in 1/16 degree.
        p.drawArc(cerchio, qRound(-a.da * 16), qRound(-(a.a - a.da) * 16));
    }
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(QPointF(w / 2, h / 2 - s / 2), QPointF(w / 2 + r + s / 2, h / 2 + s / 2)), blu);
    p.restore();
}

void SimboloGoogle::paint(QPainter* p) { disegna(*p, width(), height()); }

Rotella::Rotella(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void Rotella::impostaColore(const QColor& c) {
    if (colore_ == c) return;
    colore_ = c;
    emit coloreChanged();
    update();
}

void Rotella::paint(QPainter* p) {
    // Twelve spokes, fading behind the leading one; the item itself is turned by the view.
    const double l = std::min(width(), height());
    const QPointF c(width() / 2, height() / 2);
    p->setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        QColor col = colore_;
        col.setAlphaF(float(0.15 + 0.85 * k / 11.0));
        QPen penna(col, 0.09 * l, Qt::SolidLine, Qt::RoundCap);
        p->setPen(penna);
        const QPointF d(std::cos(a), std::sin(a));
        p->drawLine(c + d * (0.24 * l), c + d * (0.44 * l));
    }
}

Contorno::Contorno(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void Contorno::impostaRaggio(qreal r) {
    if (raggio_ == r) return;
    raggio_ = r;
    emit cambiato();
    update();
}
void Contorno::impostaSpessore(qreal s) {
    if (spessore_ == s) return;
    spessore_ = s;
    emit cambiato();
    update();
}
void Contorno::impostaColori(const QVariantList& c) {
    if (colori_ == c) return;
    colori_ = c;
    emit cambiato();
    update();
}

void Contorno::paint(QPainter* p) {
    if (colori_.isEmpty()) return;
    const QRectF r = boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const int n = static_cast<int>(colori_.size());
    for (int k = 0; k < n; ++k) g.setColorAt(n == 1 ? 0 : double(k) / (n - 1), colori_[k].value<QColor>());
    p->setRenderHint(QPainter::Antialiasing);
    Pittura::bordoInterno(*p, r, raggio_, QBrush(g), spessore_);
}

FondoCarta::FondoCarta(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void FondoCarta::impostaMargine(qreal m) {
    if (margine_ == m) return;
    margine_ = m;
    emit margineChanged();
    update();
}

void FondoCarta::paint(QPainter* p) {
    const QRectF r = boundingRect().adjusted(margine_, margine_, -margine_, -margine_);
    if (r.width() <= 0 || r.height() <= 0) return;
    const QPainterPath forma = Pittura::tondo(r, 26);
    p->setRenderHint(QPainter::Antialiasing);
    Pittura::conOmbra(*p, boundingRect(), QColor::fromRgbF(0, 0, 0, 0.7f), 28, QPointF(0, 12), [&](QPainter& q) {
        // The glow: from radius 10 to 460 about (0.5, 0.2) of the card.
        const QPointF centro(r.left() + 0.5 * r.width(), r.top() + 0.2 * r.height());
        QRadialGradient alone(centro, 460);
        const QColor chiaro = QColor::fromRgbF(0.1f, 0.3f, 0.2f);
        const QColor scuro = QColor::fromRgbF(0.03f, 0.1f, 0.07f);
        alone.setColorAt(0, chiaro);
        alone.setColorAt(10.0 / 460, chiaro);
        alone.setColorAt(1, scuro);
        q.fillPath(forma, alone);
        QLinearGradient lucido(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.top() + 0.22 * r.height()));
        lucido.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.1f));
        lucido.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
        q.fillPath(forma, lucido);
    });
}
