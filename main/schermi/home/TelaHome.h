#pragma once
// The home screen's painted figures: the tiles' bodies and rings, and the prepared pictures
// its tiles and cards show (balls, the tournament cup, an event's symbol, a trophy medal, the
// wheel's face, a cue). Its symbols are the kit's; its fireflies are items of their own.
#include <QImage>
#include <QVariantList>

#include "Tela.h"

/// A prepared picture fitted to the item: "bianca", "coppia", "otto", "moneta",
/// "torneo", "evento:<rule>", "trofeo:<grade>", "ruota" (the ordinary wheel's face), or a
/// cue from `colori`. `gira` degrees a second turn it with the clock (about the centre);
/// still, it is turned by `angolo`.
class TelaFiguraHome : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QString, chiave, Chiave, QString())
    TELA_PROPRIETA(QVariantList, colori, Colori, QVariantList())
    TELA_PROPRIETA(qreal, gira, Gira, 0)
    TELA_PROPRIETA(qreal, angolo, Angolo, 0)
    TELA_PROPRIETA(bool, riempi, Riempi, false)
public:
    using Tela::Tela;
    /// The picture of a key (main thread; an unknown key is blank).
    static QImage prendi(const QString& chiave, const QVariantList& colori);
    /// The turn in degrees at clock time `t` (seconds since 2001).
    static double angoloA(double gira, double angolo, double t) { return gira != 0 ? t * gira : angolo; }
protected:
    void disegna(QPainter& p, const QRectF& r) override;
    void cambiato() override;
private:
    QImage m_immagine;
    QString m_presa;
};

/// The body of a home tile. `strato` 0: the soft shadow and the four fills (dark base,
/// diagonal tint, shade, glow at the upper right); 1: the gloss and the gold border,
/// laid over the figure and the texts. `sopra` runs from 0 to 1 as the pointer comes.
class TelaVoceHome : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(int, strato, Strato, 0)
    TELA_PROPRIETA(QColor, colore, Colore, QColor())
    TELA_PROPRIETA(bool, grande, Grande, false)
    TELA_PROPRIETA(bool, evidenzia, Evidenzia, false)
    TELA_PROPRIETA(qreal, sopra, Sopra, 0)
    TELA_FIGURA
};

/// The glossy disc of a round home card, with its rim and its shadow: a glow of `colore`
/// (`respiro` from 0 to 1 swells it) when `acceso`, else a dark drop.
class TelaDiscoHome : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QColor, colore, Colore, QColor())
    TELA_PROPRIETA(bool, acceso, Acceso, false)
    TELA_PROPRIETA(qreal, respiro, Respiro, 0)
    TELA_FIGURA
};

/// The level ring of the player plate: the circle's outline from the top, clockwise, over
/// `frazione` of a turn, 4 points wide with round caps, light gold to gold top to bottom.
class TelaArcoHome : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(qreal, frazione, Frazione, 0)
    TELA_PROPRIETA(qreal, spessore, Spessore, 4)
    TELA_FIGURA
};

/// The dashed empty place of a missing cue piece: a dark rounded rectangle with a dashed
/// white border inside its edge.
class TelaPostoVuoto : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_FIGURA
};

