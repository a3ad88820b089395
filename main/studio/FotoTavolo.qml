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

    // The materials are the live view's: on a software rasteriser the full ones would
    // cost the still half a minute of light-probe filtering.
}
