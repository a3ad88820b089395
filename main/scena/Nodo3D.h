#pragma once
// One node of the table scene as the view sees it: the QML side binds a Model's or
// Node's transform, opacity and visibility to these properties.
#include <QColor>
#include <QObject>
#include <QQuaternion>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include "Azioni.h"

class QImage;
struct Maglia;
struct PixelTexture;

class TextureDisegnata;

class Nodo3D : public QObject, public Bersaglio {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table scene")
    Q_PROPERTY(QVector3D posizione READ posizione WRITE setPosizione NOTIFY posizioneChanged)
    Q_PROPERTY(QQuaternion rotazione READ rotazione WRITE setRotazione NOTIFY rotazioneChanged)
    Q_PROPERTY(QVector3D scala READ scala WRITE setScala NOTIFY scalaChanged)
    Q_PROPERTY(double opacita READ opacita WRITE setOpacita NOTIFY opacitaChanged)
    Q_PROPERTY(bool visibile READ visibile WRITE setVisibile NOTIFY visibileChanged)
    Q_PROPERTY(QColor colore READ colore WRITE setColore NOTIFY coloreChanged)
public:
    explicit Nodo3D(QObject* proprietario = nullptr) : QObject(proprietario) {}

    QVector3D posizione() const { return m_pos; }
    void setPosizione(QVector3D p);
    QQuaternion rotazione() const { return m_rot; }
    void setRotazione(QQuaternion q);
    QVector3D scala() const { return m_scala; }
    void setScala(QVector3D s);
    double opacita() const { return m_opacita; }
    void setOpacita(double o);
    bool visibile() const { return m_visibile; }
    void setVisibile(bool v);
    /// The colour of the node's first material (the ball-in-hand marker's, for one).
    QColor colore() const { return m_colore; }
    void setColore(const QColor& c);

    // Bersaglio
    QVector3D posizioneAz() const override { return m_pos; }
    void posizioneAz(QVector3D p) override { setPosizione(p); }
    float scalaAz() const override { return m_scala.x(); }
    void scalaAz(float s) override { setScala(QVector3D(s, s, s)); }
    float opacitaAz() const override { return float(m_opacita); }
    void opacitaAz(float o) override { setOpacita(o); }

signals:
    void posizioneChanged();
    void rotazioneChanged();
    void scalaChanged();
    void opacitaChanged();
    void visibileChanged();
    void coloreChanged();

private:
    QVector3D m_pos;
    QQuaternion m_rot;
    QVector3D m_scala{1, 1, 1};
    double m_opacita = 1;
    bool m_visibile = true;
    QColor m_colore = Qt::white;
};

class Geometria;

/// A ball: a node with its own mesh and texture. Each node owns them: Qt Quick 3D 6.4
/// loses a mesh or texture shared with a model that is destroyed. The texture shares the
/// prepared pixels it is given.
class NodoPalla : public Nodo3D {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table scene")
    Q_PROPERTY(int numero READ numero CONSTANT)
    Q_PROPERTY(TextureDisegnata* texture READ texture CONSTANT)
    Q_PROPERTY(TextureDisegnata* riflesso READ riflesso CONSTANT)
    Q_PROPERTY(Geometria* geometria READ geometria CONSTANT)
public:
    NodoPalla(int numero, const PixelTexture& pixel, const Maglia& maglia, QObject* proprietario);
    int numero() const { return m_numero; }
    TextureDisegnata* texture() const { return m_texture; }
    /// The environment picture that the ball's cheap material reflects (its own texture
    /// of the shared picture); null unless given.
    TextureDisegnata* riflesso() const { return m_riflesso; }
    void setRiflesso(const PixelTexture& pixel);
    Geometria* geometria() const { return m_geometria; }

private:
    int m_numero;
    TextureDisegnata* m_texture;
    TextureDisegnata* m_riflesso = nullptr;
    Geometria* m_geometria;
};
