import QtQuick
import QtQuick3D
import Brontavia.Scena
import Brontavia.Sigla

// The film: the shared table scene seen through the director's camera, behind it the
// hall's picture when the bundle has one, on black. Every display frame goes to the
// director, the first one counted as 1/60 s; with no table scene the film is black while
// the director still runs.
Item {
    id: vista
    required property RegiaSigla regia

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Loader {
        anchors.fill: parent
        active: vista.regia.scena !== null
        sourceComponent: VistaTavolo {
            scena: vista.regia.scena
            inquadra: false
            cameraAttiva: occhio

            PerspectiveCamera {
                id: occhio
                position: vista.regia.posizioneOcchio
                rotation: vista.regia.rotazioneOcchio
                fieldOfView: vista.regia.campoOcchio
                fieldOfViewOrientation: PerspectiveCamera.Vertical
                clipNear: 0.02
                clipFar: 20
            }
            // The hall: an inside-out sphere wearing the picture, unlit and dimmed, so that
            // the table keeps the light it has in a match.
            Model {
                visible: vista.regia.sfondo && vista.regia.fileSala.toString() !== ""
                source: "#Sphere"
                scale: Qt.vector3d(0.3, 0.3, 0.3)
                castsShadows: false
                receivesShadows: false
                materials: PrincipledMaterial {
                    lighting: PrincipledMaterial.NoLighting
                    cullMode: Material.NoCulling
                    baseColor: Qt.rgba(vista.regia.luceSala, vista.regia.luceSala, vista.regia.luceSala, 1)
                    baseColorMap: Texture { source: vista.regia.fileSala }
                }
            }
        }
    }

    FrameAnimation {
        id: battito
        property bool primo: true
        running: vista.visible
        onTriggered: {
            vista.regia.passo(primo ? 1 / 60 : frameTime)
            primo = false
        }
    }
}
