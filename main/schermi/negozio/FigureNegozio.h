#pragma once
// The shop's drawn symbols: the tickets of the promo code, the puzzle piece of the cue
// slots, the diamond and the coin of the prize columns, the card, the seal, the warning
// triangle and the way back; the gift, the box, the lock, the tick and the cross are the
// reward windows' own. Each is filled in `colore`, or with a vertical gradient down to
// `coloreBasso` when that is set, over an optional hard shadow.
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QVariantList>

#include "Tela.h"

class TelaSimboloNegozio : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QString, nome, Nome, QString())
    TELA_PROPRIETA(QColor, colore, Colore, QColor(Qt::white))
    TELA_PROPRIETA(QColor, coloreBasso, ColoreBasso, QColor())
public:
    using Tela::Tela;
    /// The symbol's outline in a 100 × 100 box, filled by its winding; empty for an
    /// unknown name.
    static QPainterPath percorso(const QString& nome);
protected:
    void disegna(QPainter& p, const QRectF& r) override;
};

/// The rounded card of the shop's offers and collections: a base colour, a vertical (or
/// `orizzontale`) wash of evenly spaced colours, a white sheen from the top fading out at
/// `finoLucido` of the height, and an inner border stroked with a vertical gradient of
/// `bordo`'s colours (one colour: a plain stroke). The shadow is the base figure's.
class TelaCartaNegozio : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(qreal, raggio, Raggio, 18)
    TELA_PROPRIETA(QColor, fondo, Fondo, QColor(Qt::transparent))
    TELA_PROPRIETA(QVariantList, lavaggio, Lavaggio, {})
    TELA_PROPRIETA(bool, orizzontale, Orizzontale, false)
    TELA_PROPRIETA(qreal, lucido, Lucido, 0)
    TELA_PROPRIETA(qreal, finoLucido, FinoLucido, 0.28)
    TELA_PROPRIETA(QVariantList, bordo, Bordo, {})
    TELA_PROPRIETA(qreal, larghezzaBordo, LarghezzaBordo, 0)
public:
    using Tela::Tela;
protected:
    void disegna(QPainter& p, const QRectF& r) override;
};
