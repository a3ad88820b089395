import QtQuick
import QtQuick3D
import Brontavia.Scena

// The menus' backdrop: the live table seen from a camera circling it once every 140 s,
// redrawn 30 times a second while it is shown and not covered (on a software
// rasteriser 6 times a second, at 3/4 scale: it moves a pixel or two a step, and
// the hall's gradients lie over it). It goes without depth of field: on Qt
// Quick 3D 6.4 the blur effect corrupts memory when its view is torn down. It stands on a
// plain dark ground until the hall's gradients go over it.
Item {
    id: radice

    Rectangle {
        anchors.fill: parent
        color: "#05070a"
    }

    VistaTavolo {
        id: tavolo
        anchors.fill: parent
        scena: SalaMenu.sala
        // The backdrop keeps its own clock and never moves the match camera.
        orologio: false
        inquadra: false
        cameraAttiva: occhio
        scalaResa: Risparmio.scalaSfondo

        Node {
            eulerRotation.y: SalaMenu.giro
            PerspectiveCamera {
                id: occhio
                position: SalaMenu.posOcchio
                rotation: SalaMenu.giroOcchio
                fieldOfView: 34
                fieldOfViewOrientation: PerspectiveCamera.Vertical
                clipNear: 0.05
                clipFar: 30
            }
        }
    }

    Timer {
        interval: Risparmio.intervalloSala
        repeat: true
        running: radice.visible && !SalaMenu.coperta
        triggeredOnStart: true
        onTriggered: SalaMenu.battito()
    }
}
