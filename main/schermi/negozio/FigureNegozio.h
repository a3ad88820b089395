#pragma once
// The shop's drawn cards (its symbols are the kit's `Simbolo`).
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QVariantList>

#include "Tela.h"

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
    TELA_FIGURA
};
