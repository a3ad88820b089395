#pragma once
// The painted pieces of the reward windows: the wheel face's segments (a picture drawn
// once per scheme and kept), the wheel's frame, bulbs, glint and pointer, the chest icon,
// the trophy and the halo; the windows' symbols are the kit's `Simbolo`.
#include <QImage>
#include <QPainterPath>

#include "Scritta.h"
#include "Tela.h"

namespace FacciaRuota {
/// The face of the wheel without its labels, `d` points across at three pixels a point:
/// drawn once per scheme and kept for the run (a second call returns the first picture
/// whatever `d` it asks for). A picture shipped as "ruota"/"ruota-mega" takes its place.
QImage immagine(double d, bool mega = false);
/// The light and dark colour of segment pair `k` (0 to 7) of a scheme.
std::pair<QColor, QColor> colori(int k, bool mega);
/// The segment shape of segment `indice` in `r`.
QPainterPath spicchio(int indice, const QRectF& r);
/// Whether segment `i` carries the glow and sparkles of the two biggest prizes.
inline bool brilla(int i) { return i % 8 >= 6; }
}  // namespace FacciaRuota

namespace Ruota {
/// The pointer's outline in `r`: a round head at the top and a point at the bottom.
QPainterPath lancetta(const QRectF& r);
/// The easel's three pieces in `r`.
QPainterPath cavalletto(const QRectF& r);
}  // namespace Ruota

namespace IconaScrignoImmagine {
/// The still picture of a chest kind (0 wood, 1 silver, 2 gold), as the picture caches
/// keep it.
QImage immagine(int tipo);
}  // namespace IconaScrignoImmagine

/// The wheel's face picture, fitted to the item.
class TelaFacciaRuota : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(bool, mega, Mega, false)
    TELA_FIGURA
};

/// The pulsing light over one segment.
class TelaSpicchio : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(int, indice, Indice, 0)
    TELA_PROPRIETA(QColor, colore, Colore, QColor(Qt::white))
    TELA_FIGURA
};

/// The wheel's still frame around a face of diameter `d`: easel, cast shadow, rim with
/// its bevel and screws, bulb backing and gold ring.
class TelaCorniceRuota : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(qreal, d, D, 430)
    TELA_FIGURA
};

/// The ring of bulbs at step `passo` of their pattern.
class TelaLampadine : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(int, numero, Numero, 32)
    TELA_PROPRIETA(double, passo, Passo, 0)
    TELA_PROPRIETA(bool, festa, Festa, false)
    TELA_FIGURA
};

/// The rim's glint: a bright arc, added to what lies below; the view turns it.
class TelaRiflesso : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_FIGURA
};

/// The red pointer with its gold edge and knob.
class TelaLancetta : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_FIGURA
};

/// A chest kind's still picture, fitted to the item with its proportions kept. The
/// picture is fetched on the GUI thread (it may come from the 3D chest) before the frame
/// that shows it, and handed to the painting when the scene syncs: painting may run on
/// the render thread.
class TelaIconaScrigno : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(int, tipo, Tipo, 0)
    TELA_PROPRIETA(bool, spento, Spento, false)
public:
    explicit TelaIconaScrigno(QQuickItem* parent = nullptr);
protected:
    void disegna(QPainter& p, const QRectF& r) override;
    void cambiato() override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* nodo, UpdatePaintNodeData* dati) override;
private:
    QImage m_immagine;          // the picture of `m_tipoPreso`, GUI thread
    int m_tipoPreso = -1;
    QImage m_immagineDipinta;   // what the painting draws, set at the sync
};

/// The trophy cup of a grade (0 to 3), fitted to the item.
class TelaTrofeo : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(int, grado, Grado, 0)
    TELA_FIGURA
};

/// A round halo: `colore` at the centre fading to clear at the edge of the item's circle.
class TelaAlone : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QColor, colore, Colore, QColor(Qt::white))
    TELA_FIGURA
};

/// A line of text filled with a vertical gradient from `sopra` (the top of its line) to
/// `colore` (the bottom).
class TelaScrittaSfumata : public TelaScritta {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QColor, sopra, Sopra, QColor(Qt::white))
public:
    using TelaScritta::TelaScritta;
protected:
    void disegna(QPainter& p, const QRectF& r) override;
};
