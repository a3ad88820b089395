#pragma once
// The menus' animated backdrop: the live table scene under a camera that circles the
// table once every 140 s, shown by SfondoTavolo3D at 30 frames per second. One shared
// instance, made on first use; QML reaches it as the singleton SalaMenu.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuaternion>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
#include "ScenaTavolo.h"

class SalaMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ScenaTavolo* sala READ sala NOTIFY salaChanged)
    Q_PROPERTY(double giro READ giro NOTIFY giroChanged)
    Q_PROPERTY(QVector3D posOcchio READ posOcchio CONSTANT)
    Q_PROPERTY(QQuaternion giroOcchio READ giroOcchio CONSTANT)
    Q_PROPERTY(bool fermo READ fermo CONSTANT)
    Q_PROPERTY(bool coperta READ coperta WRITE impostaCoperta NOTIFY copertaChanged)

public:
    /// Seconds for one turn around the table, the pivot's turn at the start (radians) and
    /// the frame rate of the backdrop.
    static constexpr double periodo = 140, giroIniziale = 0.6, fotogrammi = 30;

    /// The shared backdrop: the match controller's scene when there is one, else a scene
    /// of its own with a rack of seed 8. Its aim guide, cue and hand ring are hidden.
    static SalaMenu* condivisa();
    /// The QML singleton: the shared instance, which the engine does not own.
    static SalaMenu* create(QQmlEngine*, QJSEngine*);

    /// The pivot's turn about the vertical (radians, 0 to 2π) `secondi` after the backdrop
    /// was made: 0.6 plus a whole turn every 140 s, or 0.6 for ever when standing still.
    static double angolo(double secondi, bool fermo);

    /// The scene shown. The controller's scene is borrowed, not owned: when it goes away
    /// with its application, the next read takes the scene current then (the next
    /// application's, or one of its own), and salaChanged tells the views.
    ScenaTavolo* sala();
    /// The pivot's turn now, in degrees (for the view).
    double giro() const { return m_giro; }
    /// The camera in the pivot's frame: at (0, 0.95, 2.35), looking at (0, −0.05, 0).
    QVector3D posOcchio() const;
    QQuaternion giroOcchio() const;
    /// PV_FERMO (any value) stops the circling.
    bool fermo() const { return m_fermo; }

    /// The backdrop lies under a window that hides nearly all of it: it stands still
    /// until uncovered (a turn nobody sees would cost the window a table's frame each
    /// time), then takes up the clock's turn again.
    bool coperta() const { return m_coperta; }
    void impostaCoperta(bool coperta) {
        if (coperta == m_coperta) return;
        m_coperta = coperta;
        emit copertaChanged();
    }

    /// One frame of the backdrop: turns the camera to the time elapsed and advances the
    /// scene's actions (effects still running) by the time since the last frame. The view
    /// calls it 30 times a second while it is shown.
    Q_INVOKABLE void battito();

signals:
    void giroChanged();
    void copertaChanged();
    void salaChanged();

private:
    SalaMenu();
    QPointer<ScenaTavolo> m_sala;
    ScenaTavolo* m_propria = nullptr;
    QElapsedTimer m_orologio;
    qint64 m_ultimo = 0;
    double m_giro;
    bool m_fermo;
    bool m_coperta = false;
};
