#pragma once
// The table view's working part: the only place where mouse and keyboard reach a match.
// It steps the match once per displayed frame (as the one frame driver of its
// controller), keeps the match camera fitted to its size, turns view points into table
// points and translates presses, drags, releases, the wheel and the keys into the
// controller's aiming, power, stroke and cue-ball operations. It decides nothing about
// the rules: the controller applies its own phase checks and limits.
//
// It draws nothing: VistaGioco.qml lays it over the scene's 3D view. View points are
// item coordinates (logical pixels, y downwards); times are seconds.
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "Gioco.h"
#include "Puntamento.h"

class ScenaTavolo;

class VistaTavolo : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The match controller (a Gioco), held weakly.
    Q_PROPERTY(QObject* gioco READ giocoOggetto WRITE setGioco NOTIFY giocoChanged)
    /// The controller's 3D table scene (a ScenaTavolo), none when it has another scene.
    Q_PROPERTY(QObject* scena READ scenaOggetto NOTIFY giocoChanged)
    /// This view should drive the match's frames (its frame animation runs).
    Q_PROPERTY(bool pilota READ pilota WRITE setPilota NOTIFY pilotaChanged)
    /// Frame steps per displayed frame: 1 in play; tests raise it to play faster than
    /// the renderer can draw.
    Q_PROPERTY(int acceleratore READ acceleratore WRITE setAcceleratore NOTIFY acceleratoreChanged)

public:
    explicit VistaTavolo(QQuickItem* parent = nullptr);
    ~VistaTavolo() override;

    Gioco* gioco() const { return m_gioco; }
    QObject* giocoOggetto() const { return m_gioco; }
    void setGioco(QObject* gioco);
    ScenaTavolo* scena() const;
    QObject* scenaOggetto() const;
    bool pilota() const { return m_pilota; }
    void setPilota(bool v);
    int acceleratore() const { return m_acceleratore; }
    void setAcceleratore(int v);

    /// The table point under a view point; none without a table scene, for an empty
    /// view or for a ray parallel to the table.
    std::optional<V2> puntoTavolo(QPointF punto) const;
    /// The camera the scene shows now (shake included).
    std::optional<Puntamento::Camera> camera() const;

    /// One displayed frame at time stamp `istante` (seconds, growing): the first frame
    /// after the driver starts passes 1/60 s, each later one the time since the last;
    /// the controller clamps it. Frames reach the match only while this view holds it.
    Q_INVOKABLE void passo(double istante);

    // The input as the window delivers it. Each does nothing without a controller.
    /// The pointer moved with no button held.
    void mossoMouse(QPointF p);
    /// The left button went down at `p` at time `tempo`.
    void premuto(QPointF p, double tempo);
    /// The pointer moved to `p` with the left button held; `fine` is Shift.
    void trascinato(QPointF p, double tempo, bool fine);
    /// The left button came up at `p`.
    void rilasciato(QPointF p);
    /// A wheel event (angle delta, pixel delta of precise devices); `fine` is Shift.
    void rotella(QPointF angolo, QPointF pixel, bool fine);
    /// A key press; false when the key is not the view's and goes on to its parents.
    bool tasto(int chiave, bool fine);

    // The aiming gesture, for tests.
    const std::optional<QPointF>& inizioCarica() const { return m_inizioCarica; }
    bool mosso() const { return m_mosso; }
    QPointF ultimoMouse() const { return m_ultimoMouse; }
    double ultimoEvento() const { return m_ultimoEvento; }

signals:
    void giocoChanged();
    void pilotaChanged();
    void acceleratoreChanged();

protected:
    void geometryChange(const QRectF& nuova, const QRectF& vecchia) override;
    void hoverMoveEvent(QHoverEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void inquadra();
    void aggancia();

    QPointer<Gioco> m_gioco;
    bool m_pilota = false;
    int m_acceleratore = 1;
    std::optional<QPointF> m_inizioCarica;
    bool m_mosso = false;
    QPointF m_ultimoMouse;
    double m_ultimoEvento = 0;
    std::optional<double> m_ultimoTempo;
};
