import QtQuick
import QtQuick3D
import QtQuick3D.Effects
import Brontavia.Scena

// The menus' backdrop: the live table seen from a camera circling it once every 140 s,
// redrawn 30 times a second while it is shown, with depth of field on a hardware
// renderer. It stands on a plain dark ground until the hall's gradients go over it.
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

        // Sharp at the table's middle, 2.3 m from the camera, softening towards the near
        // rail and the far end.
        DepthOfFieldHQBlur {
            id: fuoco
            focusDistance: 2.3
            focusRange: 0.9
            blurAmount: 3
        }
    }

    Timer {
        interval: 33  // 30 frames a second
        repeat: true
        running: radice.visible
        triggeredOnStart: true
        onTriggered: SalaMenu.battito()
    }

    Component.onCompleted: if (SalaMenu.profondita) tavolo.vista.environment.effects = [fuoco]
}
