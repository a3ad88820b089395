import QtQuick
import QtQuick3D
import Brontavia.Scena
import "qrc:/Riflesso"

// The wide picture of a cue: the model lying across an orthographic view, a little
// turned towards the light.
Item {
    id: radice
    width: 2900
    height: 180
    required property var pezzi
    required property TextureDisegnata ambiente
    required property quaternion luce
    /// The environment of the cheap materials, used in place of the light probe on a
    /// software rasteriser.
    required property AmbienteLeggero leggero

    View3D {
        anchors.fill: parent
        renderMode: View3D.Offscreen
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            lightProbe: radice.leggero.attivo ? null : sonda
            probeExposure: 1.1
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }
        Texture { id: sonda; textureData: CopiaTexture { sorgente: radice.ambiente } }
        camera: OrthographicCamera {
            position: Qt.vector3d(0, 0, 0.5)
            clipNear: 0.01
            clipFar: 2
            // 2000 pixels a metre: the 1.45 m cue across 2900 pixels.
            horizontalMagnification: 2000
            verticalMagnification: 2000
        }
        DirectionalLight {
            position: Qt.vector3d(0.3, 2, 2)
            rotation: radice.luce
            brightness: 1.4
        }
        Node {
            position: Qt.vector3d(-0.725, 0, 0)
            scale: Qt.vector3d(1, 2.6, 2.6)
            eulerRotation.x: -0.5 * 180 / Math.PI
            Repeater3D {
                model: radice.pezzi
                delegate: Model {
                    id: pezzo
                    required property PezzoTavolo modelData
                    readonly property Materiale m: modelData.materiale
                    geometry: CopiaGeometria { sorgente: pezzo.modelData.geometria }
                    materials: radice.leggero.attivo ? [leggero] : [pieno]
                    MaterialeTavolo { id: pieno; m: pezzo.m }
                    MaterialeRiflesso {
                        id: leggero
                        ambiente: radice.leggero
                        esposizioneSonda: 1.1
                        colore: pezzo.m.colore
                        figura: pezzo.m.mappa
                        scala: Qt.vector2d(pezzo.m.scalaU, pezzo.m.scalaV)
                        ruvidezza: pezzo.m.ruvidezza
                        metallo: pezzo.m.metallo
                        vernice: pezzo.m.vernice
                        ruvidezzaVernice: pezzo.m.verniceRuvidezza
                        emissione: pezzo.m.emissione
                    }
                }
            }
        }
    }
}
