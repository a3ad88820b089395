#pragma once
// The chest window's sparks and confetti as scene-graph triangles, for a software
// rasteriser: the same particles as the kit's painted bursts (Particelle), at the moment
// `tempo` (seconds since the burst started; the caller drives it), without repainting and
// uploading a whole picture each frame. Edges are smoothed by a one-pixel fringe.
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Scrigno3D {

class Triangoli;

class ParticelleLeggere : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double tempo READ tempo WRITE setTempo NOTIFY tempoChanged)
    /// Seconds after the start when the last particle has gone.
    Q_PROPERTY(double fine READ fine CONSTANT)
public:
    explicit ParticelleLeggere(QQuickItem* parent = nullptr);
    double tempo() const { return m_tempo; }
    void setTempo(double t);
    virtual double fine() const = 0;
signals:
    void tempoChanged();
protected:
    QSGNode* updatePaintNode(QSGNode* vecchio, UpdatePaintNodeData*) override;
    /// Fills the triangles of the moment `tempo` on a canvas of the item's size.
    virtual void riempi(Triangoli& t) const = 0;
private:
    double m_tempo = 0;
};

/// The burst of warm sparks (the kit's Scintille).
class ScintilleLeggere : public ParticelleLeggere {
    Q_OBJECT
    QML_ELEMENT
public:
    using ParticelleLeggere::ParticelleLeggere;
    double fine() const override;
protected:
    void riempi(Triangoli& t) const override;
};

/// The confetti burst of `quanti` bits (the kit's Coriandoli).
class CoriandoliLeggeri : public ParticelleLeggere {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int quanti READ quanti WRITE setQuanti NOTIFY quantiChanged)
public:
    using ParticelleLeggere::ParticelleLeggere;
    int quanti() const { return m_quanti; }
    void setQuanti(int q);
    double fine() const override;
signals:
    void quantiChanged();
protected:
    void riempi(Triangoli& t) const override;
private:
    int m_quanti = 110;
};

}  // namespace Scrigno3D
