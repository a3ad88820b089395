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
#include "Tela.h"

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
class SimboloGoogle : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_FIGURA
};

/// An indeterminate circular spinner in `colore`, turning once a second while visible.
class Rotella : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QColor, colore, Colore, QColor(Qt::white))
    TELA_FIGURA
};

/// A rounded rectangle's border stroked inside its edge, in a top-to-bottom gradient of
/// `colori` evenly spaced (one colour: plain). A radius beyond half the shorter side
/// makes a capsule.
class Contorno : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(qreal, raggio, Raggio, 0)
    TELA_PROPRIETA(qreal, spessore, Spessore, 1)
    TELA_PROPRIETA(QVariantList, colori, Colori, QVariantList())
    TELA_FIGURA
};

/// The sign-in card's body: a rounded rectangle (radius 26) filled with the green radial
/// glow and the white sheen at the top, under its soft black shadow. The card fills the
/// item less `margine` on every side (room for the shadow).
class FondoCarta : public Tela {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FondoCarta(QQuickItem* parent = nullptr);
protected:
    void disegna(QPainter& p, const QRectF& r) override;
};
