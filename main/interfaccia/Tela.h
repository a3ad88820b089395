#pragma once
// The base of the kit's painted figures: a QQuickPaintedItem that paints its figure into
// the layout rectangle (the item less `margine` on every side, room for shadows, glows and
// overhangs), under an optional soft shadow of the whole figure. A figure that moves with
// the clock (`animato`) paints again at every frame while it is visible; with `fermo` it
// shows the moment `istante` instead (tests, stills).
#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A property of a painted figure whose change repaints it.
#define TELA_PROPRIETA(T, nome, Nome, iniziale)                                   \
    Q_PROPERTY(T nome READ nome WRITE set##Nome NOTIFY nome##Changed)             \
public:                                                                           \
    T nome() const { return m_##nome; }                                           \
    void set##Nome(const T& v) {                                                  \
        if (m_##nome == v) return;                                                \
        m_##nome = v;                                                             \
        cambiato();                                                               \
        emit nome##Changed();                                                     \
        update();                                                                 \
    }                                                                             \
    Q_SIGNAL void nome##Changed();                                                \
                                                                                  \
private:                                                                          \
    T m_##nome = iniziale;

// The rest of a figure drawn from its properties alone: the base's constructors and the
// painting.
#define TELA_FIGURA                                                               \
public:                                                                           \
    using Tela::Tela;                                                             \
                                                                                  \
protected:                                                                        \
    void disegna(QPainter& p, const QRectF& r) override;

class Tela : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    TELA_PROPRIETA(qreal, margine, Margine, 0)
    TELA_PROPRIETA(QColor, coloreOmbra, ColoreOmbra, QColor(Qt::transparent))
    TELA_PROPRIETA(qreal, raggioOmbra, RaggioOmbra, 0)
    TELA_PROPRIETA(QPointF, spostamentoOmbra, SpostamentoOmbra, QPointF())
    TELA_PROPRIETA(bool, grigio, Grigio, false)
    TELA_PROPRIETA(bool, fermo, Fermo, false)
    TELA_PROPRIETA(double, istante, Istante, 0)

public:
    explicit Tela(QQuickItem* parent = nullptr);
    void paint(QPainter* p) final;

    /// The layout rectangle: the item less the margin.
    QRectF area() const;

protected:
    /// Paints the figure into `r`, the layout rectangle, in item coordinates.
    virtual void disegna(QPainter& p, const QRectF& r) = 0;
    /// Called on every property change, before the repaint, and once the component is
    /// complete (caches, implicit sizes).
    virtual void cambiato() {}
    /// Paints again at every frame while visible.
    void impostaAnimato(bool animato);
    /// Seconds since the figure was shown (bursts), or `istante` when `fermo`.
    double trascorso() const;
    /// Seconds since 2001-01-01 00:00 UTC (clock-bound figures), or `istante` when `fermo`.
    double orologio() const;
    void itemChange(ItemChange modifica, const ItemChangeData& dato) override;
    void componentComplete() override;

private:
    bool m_animato = false;
    double m_inizio = 0;
};
