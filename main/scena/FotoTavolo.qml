import QtQuick
import QtQuick3D
import Brontavia.Scena

// The studio of the table photographs: the hidden table scene seen from a fixed camera
// at the head of the table, looking along it towards the rack.
Item {
    id: radice
    required property ScenaTavolo scena
    required property vector3d posCamera
    required property quaternion giroCamera

    VistaTavolo {
        id: tavolo
        anchors.fill: parent
        scena: radice.scena
        orologio: false
        inquadra: false
        cameraAttiva: occhio
        PerspectiveCamera {
            id: occhio
            position: radice.posCamera
            rotation: radice.giroCamera
            fieldOfView: 30
            fieldOfViewOrientation: PerspectiveCamera.Vertical
            clipNear: 0.05
            clipFar: 30
        }
    }

    // A still is one frame: it takes the full materials even where the live view spares
    // them (a view that has no such choice is left as it is).
    Component.onCompleted: if ("leggero" in tavolo) tavolo.leggero = false
}
