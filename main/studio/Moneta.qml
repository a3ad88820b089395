import QtQuick
import QtQuick3D
import Brontavia.Scena
import "qrc:/Riflesso"

// The gold coin: a thin disc almost facing the camera, lit warm from the upper left.
Item {
    id: radice
    width: 256
    height: 256
    required property var bordo
    required property var sopra
    required property var sotto
    required property var faccia
    required property var ambiente
    required property string ambienteFile
    required property real esposizione
    /// The environment of the cheap materials (an AmbienteLeggero), used in place of the
    /// light probe on a software rasteriser.
    required property QtObject leggero
    required property quaternion luce1
    required property quaternion luce2

    View3D {
        anchors.fill: parent
        renderMode: View3D.Offscreen
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            lightProbe: radice.leggero.attivo ? null : radice.ambienteFile !== "" ? fileAmbiente : disegnoAmbiente
            probeExposure: radice.esposizione
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }
        Texture { id: fileAmbiente; source: radice.ambienteFile }
        Texture { id: disegnoAmbiente; textureData: CopiaTexture { sorgente: radice.ambiente } }

        camera: OrthographicCamera {
            position: Qt.vector3d(0, 0, 5)
            clipNear: 0.1
            clipFar: 20
            // 1.12 units from the centre to the top edge: 256 / 2.24 pixels a unit.
            horizontalMagnification: 256 / 2.24
            verticalMagnification: 256 / 2.24
        }
        // Directional lights aimed at the origin from their positions, a key and a
        // fill of about 2.5 : 1; bright enough that the gold reads as polished metal.
        DirectionalLight {
            position: Qt.vector3d(-2, 3, 4)
            rotation: radice.luce1
            brightness: 12
            color: Qt.rgba(1.0, 0.84, 0.69, 1)   // about 4200 K
        }
        DirectionalLight {
            position: Qt.vector3d(3, -1, 3)
            rotation: radice.luce2
            brightness: 3
            color: Qt.rgba(1.0, 0.8, 0.62, 1)    // about 3800 K
        }
        PrincipledMaterial {
            id: oro
            baseColor: Qt.rgba(0.85, 0.6, 0.18, 1)
            roughness: 0.3
            metalness: 1
        }
        PrincipledMaterial {
            id: conio
            baseColorMap: Texture {
                textureData: CopiaTexture { sorgente: radice.faccia }
                generateMipmaps: true
                mipFilter: Texture.Linear
            }
            roughness: 0.2
            metalness: 1
        }
        MaterialeRiflesso {
            id: oroLeggero
            ambiente: radice.leggero
            esposizioneSonda: radice.esposizione
            colore: oro.baseColor
            ruvidezza: oro.roughness
            metallo: 1
        }
        MaterialeRiflesso {
            id: conioLeggero
            ambiente: radice.leggero
            esposizioneSonda: radice.esposizione
            figura: radice.faccia
            ruvidezza: conio.roughness
            metallo: 1
        }
        Node {
            eulerRotation.x: (Math.PI / 2 - 0.22) * 180 / Math.PI
            Model {
                geometry: CopiaGeometria { sorgente: radice.bordo }
                materials: radice.leggero.attivo ? [oroLeggero] : [oro]
            }
            Model {
                geometry: CopiaGeometria { sorgente: radice.sopra }
                materials: radice.leggero.attivo ? [conioLeggero] : [conio]
            }
            Model {
                geometry: CopiaGeometria { sorgente: radice.sotto }
                materials: radice.leggero.attivo ? [conioLeggero] : [conio]
            }
        }
    }
}
