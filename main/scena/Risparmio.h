#pragma once
// What the views spare a software rasteriser, where the processor draws every frame of
// the whole window: windows that cover a screen show a still picture of it, the looping
// ornaments hold still, the menus' table turns at a few frames a second and the 3D
// views that allow it draw at a smaller scale. On a graphics card nothing of this
// applies. QML reaches the one instance as the singleton Risparmio.
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QJSEngine;
class QQmlEngine;

class Risparmio : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool attivo READ attivo NOTIFY attivoChanged)
    Q_PROPERTY(int intervalloSala READ intervalloSala NOTIFY attivoChanged)
    Q_PROPERTY(double scalaSfondo READ scalaSfondo NOTIFY attivoChanged)

public:
    /// Milliseconds between two frames of the menus' circling table: 30 frames a second
    /// on a graphics card, 6 on a software rasteriser (the camera moves a pixel or two
    /// from one to the next).
    static constexpr int intervalloPieno = 33, intervalloLento = 166;
    /// The rows of pixels a 3D view keeps at least when drawn smaller.
    static constexpr double righeMinime = 540;

    static Risparmio* condiviso();
    static Risparmio* create(QQmlEngine*, QJSEngine*);

    /// True on a software rasteriser, unless forced otherwise.
    bool attivo() const;
    int intervalloSala() const { return attivo() ? intervalloLento : intervalloPieno; }

    /// The scale a 3D view `altezza` pixels high is drawn at before it is stretched to
    /// its size: 1 on a graphics card; on a software rasteriser as little as keeps 540
    /// rows of pixels (the balls' numbers stay clean), never below 1/2.
    Q_INVOKABLE double scala(double altezza) const;
    /// The scale of the menus' circling table: 3/4 on a software rasteriser, else 1. It
    /// draws a few times a second there, so the pixels cost little; at 1/2 the rails'
    /// edges, drawn without antialiasing, came out stepped once stretched.
    double scalaSfondo() const { return attivo() ? scalaSala : 1; }
    static constexpr double scalaSala = 0.75;

    /// Tests: forces the software path on or off; none: the rasteriser decides.
    void forza(std::optional<bool> attivo);

signals:
    void attivoChanged();

private:
    Risparmio() = default;
    std::optional<bool> m_forzato;
};
