#pragma once
// The drawn figures of the career, tournament and event screens: the hall backdrop's
// darkening, the hall photographs, the cards' grounds and the gradient lettering (the
// symbols these screens name are the kit's `Simbolo`).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QtQml/qqmlregistration.h>

#include "Tela.h"

/// The darkening over the live table of the hall backdrop: top to bottom black 0.55,
/// `tinta` at 0.25, black 0.75, then a vignette clear within 280 points of the middle
/// and black 0.55 from 900 points on (absolute points, whatever the window's size); then,
/// when `velo` is above 0, an even black of that opacity over all of it (the screens that
/// want their hall darker get it in the same picture, not as one more layer over the window).
class TelaOmbraSala : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QColor, tinta, Tinta, QColor::fromRgbF(0.02f, 0.10f, 0.07f))
    TELA_PROPRIETA(qreal, velo, Velo, 0)
public:
    using Tela::Tela;
    /// The shade is nothing but broad gradients: it is painted at a quarter of the item's
    /// side and stretched with smooth filtering, which looks the same and spares a full
    /// window's picture in memory and again on the graphics card.
    static constexpr int riduzione = 4;
protected:
    void disegna(QPainter& p, const QRectF& r) override;
    void geometryChange(const QRectF& nuova, const QRectF& vecchia) override;
};

/// The photograph of a table theme filling the item (aspect kept, the overflow cut),
/// scaled by `ingrandimento` about the point (`fuocoX`, `fuocoY`) of the item; `spento`
/// shows it nearly grey (saturation 0.15) and blurred, as a closed hall does.
class TelaFotoSala : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(int, tema, Tema, 0)
    TELA_PROPRIETA(qreal, raggio, Raggio, 0)
    TELA_PROPRIETA(bool, spento, Spento, false)
    TELA_PROPRIETA(qreal, ingrandimento, Ingrandimento, 1)
    TELA_PROPRIETA(qreal, fuocoX, FuocoX, 0.5)
    TELA_PROPRIETA(qreal, fuocoY, FuocoY, 0.5)
public:
    using Tela::Tela;
    /// The photograph of theme `tema`, made once a run (the store renders a missing one
    /// again at every request), and its grey blurred form.
    static const QImage& foto(int tema, bool spento);
protected:
    void disegna(QPainter& p, const QRectF& r) override;
    void cambiato() override;
private:
    QImage m_foto;
};

/// A rounded rectangle (corner `raggio`) filled with `colore`, or top to bottom from
/// `colore` to `coloreBasso`, with a border `bordo` wide inside its edge, under the
/// figure's shadow: the cards' grounds, glows and drop shadows.
class TelaRiquadroCarriera : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(qreal, raggio, Raggio, 10)
    TELA_PROPRIETA(QColor, colore, Colore, QColor(Qt::black))
    TELA_PROPRIETA(QColor, coloreBasso, ColoreBasso, QColor())
    TELA_PROPRIETA(qreal, bordo, Bordo, 0)
    TELA_PROPRIETA(QColor, coloreBordo, ColoreBordo, QColor(Qt::transparent))
    TELA_PROPRIETA(QColor, coloreBordoBasso, ColoreBordoBasso, QColor())
    TELA_FIGURA
};

/// One line of text filled top to bottom from `colore` to `coloreBasso`, as large as it
/// needs.
class TelaScrittaCarriera : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QString, testo, Testo, QString())
    TELA_PROPRIETA(QFont, carattere, Carattere, QFont())
    TELA_PROPRIETA(QColor, colore, Colore, QColor(Qt::white))
    TELA_PROPRIETA(QColor, coloreBasso, ColoreBasso, QColor(Qt::white))
public:
    using Tela::Tela;
protected:
    void disegna(QPainter& p, const QRectF& r) override;
    void cambiato() override;
};
