#pragma once
// The painted figures behind the kit's views. Each is drawn with QPainter from its
// properties alone; the QML views of the module lay them out and give them their names.
#include <QImage>
#include <QVariantList>

#include "Scritta.h"
#include "Simboli.h"
#include "Tela.h"

/// The diamond icon.
class TelaDiamante : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_FIGURA
};

/// The flat drawn ball.
class TelaPallina : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(int, numero, Numero, 0)
    TELA_FIGURA
};

/// A prepared picture: "moneta", "palla:<n>", "otto", "volto:<id>", or a cue by its
/// `colori`. It fills its rectangle grown by `ingrandimento` about the centre: stretched,
/// or to fit (`adatta`), or to fill and clipped to a circle (`cerchio`). A circle may
/// carry a rim `bordo` points wide in `coloreBordo`, or the gold rim when that is unset.
class TelaImmagine : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QString, chiave, Chiave, QString())
    TELA_PROPRIETA(QVariantList, colori, Colori, QVariantList())
    TELA_PROPRIETA(qreal, ingrandimento, Ingrandimento, 1)
    TELA_PROPRIETA(bool, adatta, Adatta, false)
    TELA_PROPRIETA(bool, cerchio, Cerchio, false)
    TELA_PROPRIETA(qreal, bordo, Bordo, 0)
    TELA_PROPRIETA(QColor, coloreBordo, ColoreBordo, QColor())
public:
    using Tela::Tela;
    /// The picture of a key (main thread; never fails: an unknown key is blank).
    static QImage prendi(const QString& chiave, const QVariantList& colori);
protected:
    void disegna(QPainter& p, const QRectF& r) override;
    void cambiato() override;
private:
    QImage m_immagine;
    QImage m_ridotta;
    QString m_presa;
};

/// The body of a capsule button: lip, body, sheen and inside border. `modo` 0 is the
/// capsule button, 1 the capsule modifier's own shades.
class TelaCapsula : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QColor, colore, Colore, QColor())
    TELA_PROPRIETA(bool, attivo, Attivo, true)
    TELA_PROPRIETA(int, modo, Modo, 0)
    TELA_FIGURA
};

/// The background, lattice, sheen and gold border of a modal panel.
class TelaPannello : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QColor, tinta, Tinta, QColor())
    TELA_FIGURA
};

/// The framed background of a card.
class TelaScheda : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QColor, colore, Colore, QColor())
    TELA_PROPRIETA(bool, sopra, Sopra, false)
    TELA_PROPRIETA(bool, acceso, Acceso, false)
    TELA_FIGURA
};

/// The gold diamond lattice of panels.
class TelaMotivo : public Tela {
    Q_OBJECT
    QML_ELEMENT
public:
    using Tela::Tela;
    /// The lattice in a W × H area (in `p`'s coordinates, from the origin).
    static void disegnaMotivo(QPainter& p, double larghezza, double altezza);
    /// The lattice's diamonds in a W × H area, one closed subpath each.
    static QPainterPath percorso(double larghezza, double altezza);
protected:
    void disegna(QPainter& p, const QRectF& r) override;
};

/// A screw head.
class TelaVite : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_FIGURA
};

/// The end of a ribbon: a rectangle with a V notch 30 % deep in its left side.
class TelaCodaNastro : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QColor, colore, Colore, QColor(Qt::black))
public:
    using Tela::Tela;
    static QPainterPath percorso(const QRectF& r);
protected:
    void disegna(QPainter& p, const QRectF& r) override;
};

/// The red ribbon banner with its two ends and its text (450 × 80 points).
class TelaNastro : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QString, testo, Testo, QString())
    TELA_FIGURA
};

/// Gold lettering: `copie` depth copies 1 point apart under the text filled with the gold
/// title gradient; with `lucido` the sheen of the logo. Its implicit size is the line's.
class TelaTitolo : public TelaRiga {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(qreal, dimensione, Dimensione, 46)
    TELA_PROPRIETA(int, copie, Copie, 3)
    TELA_PROPRIETA(bool, lucido, Lucido, false)
public:
    using TelaRiga::TelaRiga;
protected:
    void disegna(QPainter& p, const QRectF& r) override;
    QFont faccia() const override;
};

/// The dark backdrop of the menus: ink, the tinted glow at the top, the still specks.
class TelaSfondo : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QColor, tinta, Tinta, QColor())
    TELA_FIGURA
};

/// The round portrait of an avatar: the name's colour, a face or the initials, the rim.
class TelaAvatar : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QString, nome, Nome, QString())
    TELA_PROPRIETA(QString, volto, Volto, QString())
    TELA_PROPRIETA(bool, aDestra, ADestra, false)
public:
    using Tela::Tela;
protected:
    void disegna(QPainter& p, const QRectF& r) override;
    void cambiato() override;
private:
    QImage m_faccia;
    QImage m_ridotta;
    QString m_presa;
    bool m_haPresa = false;
};

/// The generic player portrait.
class TelaRitratto : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_FIGURA
};

/// A figure painted once and turned as a whole with the clock on each frame: a figure
/// that only turns about its centre is the same picture turned, so no repaint or upload
/// is paid per frame. Every one on screen turns in step (the clock, or `istante` when
/// `fermo`).
class TelaCheGira : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
public:
    TelaCheGira(double gradiAlSecondo, QQuickItem* parent);
    /// The turn at the clock's present moment, in degrees clockwise (0 to 360).
    double giroOra() const;
protected:
    void itemChange(ItemChange modifica, const ItemChangeData& dato) override;
    void cambiato() override { gira(); }
private:
    void gira();
    double m_gradiAlSecondo;
    QMetaObject::Connection m_giro;
};

/// The turn ring of an avatar: one turn every 1.8 s with the clock.
class TelaAnello : public TelaCheGira {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QColor, colore, Colore, QColor(Qt::white))
public:
    explicit TelaAnello(QQuickItem* parent = nullptr);
protected:
    void disegna(QPainter& p, const QRectF& r) override;
};

/// Rays from the centre that turn with the clock at 8 degrees a second. They fade out
/// at the circle inscribed in the item, so the item can turn as a whole under a clipping
/// parent (`Raggi`) that is the rays' frame.
class TelaRaggi : public TelaCheGira {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QColor, colore, Colore, QColor())
    TELA_PROPRIETA(int, numero, Numero, 16)
public:
    explicit TelaRaggi(QQuickItem* parent = nullptr);
protected:
    void disegna(QPainter& p, const QRectF& r) override;
};

/// The slow rays, drawn once; the view turns the whole layer.
class TelaRaggiLenti : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(QColor, colore, Colore, QColor())
    TELA_PROPRIETA(int, numero, Numero, 14)
    TELA_FIGURA
};

/// The gold border of a rounded rectangle (corner `raggio`) with the glint at `fase`
/// of its clockwise turn (0 to 1).
class TelaBordo : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(qreal, raggio, Raggio, 0)
    TELA_PROPRIETA(qreal, spessore, Spessore, 2.5)
    TELA_PROPRIETA(qreal, fase, Fase, 0)
    TELA_FIGURA
};

/// The confetti burst.
class TelaCoriandoli : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(int, quanti, Quanti, 110)
public:
    explicit TelaCoriandoli(QQuickItem* parent = nullptr);
protected:
    void disegna(QPainter& p, const QRectF& r) override;
};

/// The burst of warm sparks.
class TelaScintille : public Tela {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TelaScintille(QQuickItem* parent = nullptr);
protected:
    void disegna(QPainter& p, const QRectF& r) override;
};

/// Star sparkles twinkling along the edges.
class TelaScintilleBordo : public Tela {
    Q_OBJECT
    QML_ELEMENT
    TELA_PROPRIETA(int, numero, Numero, 20)
public:
    explicit TelaScintilleBordo(QQuickItem* parent = nullptr);
protected:
    void disegna(QPainter& p, const QRectF& r) override;
};
