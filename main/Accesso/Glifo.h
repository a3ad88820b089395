#pragma once
// The drawn figures of the sign-in screens and the personal area, so that no picture file
// is needed: `SimboloGoogle` the four-colour mark, `Rotella` the waiting spinner, the
// border and the card's body. Their named symbols are the kit's (`Glifo` looks them up).
#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Simboli.h"

/// The sign-in screens draw the kit's symbols (`Simboli`, shown by `TelaSimbolo`); these
/// look them up by the sign-in screens' own signature.
struct Glifo {
    /// The symbol's outline in the square of side `l` at `o`; empty for an unknown name.
    static QPainterPath percorso(const QString& nome, QPointF o, double l) {
        return Simboli::percorso(nome, QRectF(o, QSizeF(l, l)));
    }
    /// Every name `percorso` draws.
    static QStringList nomi() { return Simboli::nomi(); }
};

/// The Google mark: four arcs and the bar, at the size of the shorter side, centred.
class SimboloGoogle : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SimboloGoogle(QQuickItem* parent = nullptr);
    void paint(QPainter* p) override;
    /// Draws the mark into `w` × `h` at the origin.
    static void disegna(QPainter& p, double w, double h);
};

/// An indeterminate circular spinner in `colore`, turning once a second while visible.
class Rotella : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colore READ colore WRITE impostaColore NOTIFY coloreChanged)
public:
    explicit Rotella(QQuickItem* parent = nullptr);
    QColor colore() const { return colore_; }
    void impostaColore(const QColor& c);
    void paint(QPainter* p) override;
signals:
    void coloreChanged();

private:
    QColor colore_ = Qt::white;
};

/// A rounded rectangle's border stroked inside its edge, in a top-to-bottom gradient of
/// `colori` evenly spaced (one colour: plain). A radius beyond half the shorter side
/// makes a capsule.
class Contorno : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal raggio READ raggio WRITE impostaRaggio NOTIFY cambiato)
    Q_PROPERTY(qreal spessore READ spessore WRITE impostaSpessore NOTIFY cambiato)
    Q_PROPERTY(QVariantList colori READ colori WRITE impostaColori NOTIFY cambiato)
public:
    explicit Contorno(QQuickItem* parent = nullptr);
    qreal raggio() const { return raggio_; }
    void impostaRaggio(qreal r);
    qreal spessore() const { return spessore_; }
    void impostaSpessore(qreal s);
    QVariantList colori() const { return colori_; }
    void impostaColori(const QVariantList& c);
    void paint(QPainter* p) override;
signals:
    void cambiato();

private:
    qreal raggio_ = 0;
    qreal spessore_ = 1;
    QVariantList colori_;
};

/// The sign-in card's body: a rounded rectangle (radius 26) filled with the green radial
/// glow and the white sheen at the top, under its soft black shadow. The card fills the
/// item less `margine` on every side (room for the shadow).
class FondoCarta : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal margine READ margine WRITE impostaMargine NOTIFY margineChanged)
public:
    explicit FondoCarta(QQuickItem* parent = nullptr);
    qreal margine() const { return margine_; }
    void impostaMargine(qreal m);
    void paint(QPainter* p) override;
signals:
    void margineChanged();

private:
    qreal margine_ = 0;
};
