#pragma once
// The named symbols of every screen ("star.fill", "flame.fill", "trophy.fill",
// "checkmark", …), each drawn here once as an outline, and the item that shows one: the
// outline is rasterised once per name and size into a coverage mask, kept, and tinted
// with the item's colours at every paint.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QStringList>
#include <QTransform>

#include "Tela.h"

namespace Simboli {

/// The outline of symbol `nome` in the square centred in `r` (side: the shorter side of
/// `r`), filled by its winding; empty for an unknown name. `spessore` above 0 sets the
/// stroke of the line symbols ("xmark", "checkmark", "chevron.left", "chevron.right",
/// "line.diagonal") as a fraction of the side; 0 keeps their own.
QPainterPath percorso(const QString& nome, const QRectF& r, double spessore = 0);

/// Every name `percorso` draws, sorted.
QStringList nomi();

/// The coverage of the symbol in the square `quadro` (item points) drawn `scala` pixels a
/// point, its top left corner `scarto` pixels (0 to 1) into the picture's first pixel:
/// white, premultiplied, as large as the square's pixels. Made once per name, stroke,
/// square, scale and offset and kept (any thread).
QImage maschera(const QString& nome, double spessore, const QRectF& quadro, double scala, QPointF scarto);
/// What carries the square's points onto the mask's pixels.
QTransform posa(const QRectF& quadro, double scala, QPointF scarto);

}  // namespace Simboli

/// A named symbol (see `Simboli`) in the square centred in the layout rectangle, filled
/// with `colore`, or top to bottom through `colore`, `coloreMezzo` (when set) and
/// `coloreBasso` when that is set; under the figure's own shadow or glow (`Tela`).
class TelaSimbolo : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QString, nome, Nome, QString())
    TELA_PROPRIETA(QColor, colore, Colore, QColor(Qt::white))
    TELA_PROPRIETA(QColor, coloreMezzo, ColoreMezzo, QColor())
    TELA_PROPRIETA(QColor, coloreBasso, ColoreBasso, QColor())
    TELA_PROPRIETA(qreal, spessore, Spessore, 0)
public:
    using Tela::Tela;
    /// The symbol's outline in `r` (see `Simboli::percorso`).
    static QPainterPath percorso(const QString& nome, const QRectF& r, double spessore = 0) {
        return Simboli::percorso(nome, r, spessore);
    }
protected:
    void disegna(QPainter& p, const QRectF& r) override;
};
