import QtQuick
import QtQuick3D
import Brontavia.Scena
import "qrc:/Riflesso"

// Glossy balls against a clear background, lit warm from the upper left and cool from
// behind on the right.
Item {
    id: radice
    required property int lato
    width: lato
    height: lato
    required property var palle          // balls: numero, texture, geometria, posizione, rotazione
    required property var ambiente
    required property string ambienteFile
    /// The environment of the cheap materials (an AmbienteLeggero): in use, in place of the
    /// light probe, where the renderer is a software rasteriser.
    required property QtObject leggero
    required property vector3d posCamera
    required property quaternion giroChiave
    required property quaternion giroRiempi

    View3D {
        anchors.fill: parent
        renderMode: View3D.Offscreen
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            lightProbe: radice.leggero.attivo ? null : radice.ambienteFile !== "" ? fileAmbiente : disegnoAmbiente
            probeExposure: 1.3
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }
        Texture { id: fileAmbiente; source: radice.ambienteFile }
        Texture { id: disegnoAmbiente; textureData: CopiaTexture { sorgente: radice.ambiente } }

        camera: PerspectiveCamera {
            position: radice.posCamera
            fieldOfView: 26
            clipNear: 0.1
            clipFar: 100
        }
        DirectionalLight {
            position: Qt.vector3d(-2, 4, 4)
            rotation: radice.giroChiave
            brightness: 3
            color: Qt.rgba(1.0, 0.87, 0.76, 1)     // about 4600 K
        }
        DirectionalLight {
            position: Qt.vector3d(4, 1, -2)
            rotation: radice.giroRiempi
            brightness: 1
            color: Qt.rgba(0.9, 0.93, 1.0, 1)      // about 7000 K
        }
        Repeater3D {
            model: radice.palle
            delegate: Model {
                id: palla
                required property var modelData
                geometry: CopiaGeometria { sorgente: modelData.geometria }
                position: modelData.posizione
                rotation: modelData.rotazione
                materials: radice.leggero.attivo ? [leggera] : [piena]
                PrincipledMaterial {
                    id: piena
                    baseColorMap: Texture {
                        textureData: CopiaTexture { sorgente: palla.modelData.texture }
                        generateMipmaps: true
                        mipFilter: Texture.Linear
                    }
                    roughness: 0.16
                    metalness: 0
                    clearcoatAmount: 1
                    clearcoatRoughnessAmount: 0.02
                }
                MaterialeRiflesso {
                    id: leggera
                    ambiente: radice.leggero
                    esposizioneSonda: 1.3
                    figura: palla.modelData.texture
                    ruvidezza: 0.16
                    vernice: 1
                    ruvidezzaVernice: 0.02
                }
            }
        }
    }
}
