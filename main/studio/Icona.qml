import QtQuick
import QtQuick3D
import Brontavia.Scena
import "qrc:/Riflesso"

// The still life of the icon: three balls and a cue tip on cloth, under a warm key light
// with soft shadows and a cool fill, seen from low and close.
Item {
    id: radice
    required property int lato
    width: lato
    height: lato
    required property var panno
    required property var palle          // [{texture, posizione, rotazione}]
    required property var geoPalla
    required property var geoPanno
    required property var pezzi           // the cue's parts
    required property vector3d posStecca
    required property quaternion giroStecca
    required property vector3d scalaStecca
    required property var ambiente
    required property string ambienteFile
    required property string normaleFile
    required property real luminosita
    /// The camera's exposure offset in stops: every light and the environment scaled by
    /// 2^esposizione.
    required property real esposizione
    readonly property real guadagno: Math.pow(2, esposizione)
    /// The environment of the cheap materials (an AmbienteLeggero), used in place of the
    /// light probe on a software rasteriser.
    required property QtObject leggero
    required property real chiave
    required property vector3d posChiave
    required property quaternion giroChiave
    required property vector3d posRiempi
    required property quaternion giroRiempi
    required property vector3d posCamera
    required property quaternion giroCamera

    View3D {
        anchors.fill: parent
        renderMode: View3D.Offscreen
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: "black"
            lightProbe: radice.leggero.attivo ? null : radice.ambienteFile !== "" ? fileAmbiente : disegnoAmbiente
            probeExposure: radice.luminosita * radice.guadagno
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
            tonemapMode: SceneEnvironment.TonemapModeFilmic
        }
        Texture { id: fileAmbiente; source: radice.ambienteFile }
        Texture { id: disegnoAmbiente; textureData: CopiaTexture { sorgente: radice.ambiente } }

        camera: PerspectiveCamera {
            position: radice.posCamera
            rotation: radice.giroCamera
            fieldOfView: 22
            clipNear: 0.01
            clipFar: 10
        }
        DirectionalLight {
            position: radice.posChiave
            rotation: radice.giroChiave
            brightness: radice.chiave * radice.guadagno
            color: Qt.rgba(1.0, 0.89, 0.8, 1)      // about 4800 K
            castsShadow: true
            shadowMapQuality: Light.ShadowMapQualityVeryHigh
            shadowFactor: 62
            shadowFilter: 9
            shadowBias: 0.0002
            shadowMapFar: 3
        }
        DirectionalLight {
            position: radice.posRiempi
            rotation: radice.giroRiempi
            brightness: 0.42 * 2 * radice.guadagno
            color: Qt.rgba(0.88, 0.92, 1.0, 1)     // about 7200 K
        }
        MaterialeRiflesso {
            id: pannoLeggero
            ambiente: radice.leggero
            esposizioneSonda: radice.luminosita * radice.guadagno
            figura: radice.panno
            scala: Qt.vector2d(4, 4)
            ruvidezza: 0.93
        }
        Model {
            geometry: CopiaGeometria { sorgente: radice.geoPanno }
            receivesShadows: true
            materials: radice.leggero.attivo ? [pannoLeggero] : [pannoPieno]
            PrincipledMaterial {
                id: pannoPieno
                baseColorMap: Texture {
                    textureData: CopiaTexture { sorgente: radice.panno }
                    scaleU: 4; scaleV: 4
                    tilingModeHorizontal: Texture.Repeat
                    tilingModeVertical: Texture.Repeat
                    generateMipmaps: true
                    mipFilter: Texture.Linear
                }
                normalMap: radice.normaleFile !== "" ? normale : null
                normalStrength: 0.35
                roughness: 0.93
                metalness: 0
            }
            Texture {
                id: normale
                source: radice.normaleFile
                scaleU: 14; scaleV: 14
                tilingModeHorizontal: Texture.Repeat
                tilingModeVertical: Texture.Repeat
            }
        }
        Repeater3D {
            model: radice.palle
            delegate: Model {
                id: palla
                required property var modelData
                geometry: CopiaGeometria { sorgente: radice.geoPalla }
                position: modelData.posizione
                rotation: modelData.rotazione
                castsShadows: true
                receivesShadows: true
                materials: radice.leggero.attivo ? [pallaLeggera] : [pallaPiena]
                MaterialeRiflesso {
                    id: pallaLeggera
                    ambiente: radice.leggero
                    esposizioneSonda: radice.luminosita * radice.guadagno
                    figura: palla.modelData.texture
                    ruvidezza: 0.14
                    vernice: 1
                    ruvidezzaVernice: 0.02
                }
                PrincipledMaterial {
                    id: pallaPiena
                    baseColorMap: Texture {
                        textureData: CopiaTexture { sorgente: palla.modelData.texture }
                        generateMipmaps: true
                        mipFilter: Texture.Linear
                    }
                    roughness: 0.14
                    metalness: 0
                    clearcoatAmount: 1
                    clearcoatRoughnessAmount: 0.02
                }
            }
        }
        Node {
            position: radice.posStecca
            rotation: radice.giroStecca
            scale: radice.scalaStecca
            Repeater3D {
                model: radice.pezzi
                delegate: Model {
                    id: pezzo
                    required property var modelData
                    geometry: CopiaGeometria { sorgente: pezzo.modelData.geometria }
                    castsShadows: true
                    receivesShadows: true
                    materials: radice.leggero.attivo ? [pezzoLeggero] : [pezzoPieno]
                    MaterialeRiflesso {
                        id: pezzoLeggero
                        ambiente: radice.leggero
                        esposizioneSonda: radice.luminosita * radice.guadagno
                        colore: pezzo.modelData.materiale.colore
                        figura: pezzo.modelData.materiale.mappa
                        scala: Qt.vector2d(pezzo.modelData.materiale.scalaU, pezzo.modelData.materiale.scalaV)
                        ruvidezza: pezzo.modelData.materiale.ruvidezza
                        metallo: pezzo.modelData.materiale.metallo
                        vernice: pezzo.modelData.materiale.vernice
                        ruvidezzaVernice: pezzo.modelData.materiale.verniceRuvidezza
                    }
                    PrincipledMaterial {
                        id: pezzoPieno
                        baseColor: modelData.materiale.colore
                        baseColorMap: modelData.materiale.mappa ? mappa : null
                        roughness: modelData.materiale.ruvidezza
                        metalness: modelData.materiale.metallo
                        clearcoatAmount: modelData.materiale.vernice
                        clearcoatRoughnessAmount: modelData.materiale.verniceRuvidezza
                        property Texture mappa: Texture {
                            textureData: CopiaTexture { sorgente: pezzo.modelData.materiale.mappa }
                            scaleU: modelData.materiale.scalaU
                            scaleV: modelData.materiale.scalaV
                            tilingModeHorizontal: Texture.Repeat
                            tilingModeVertical: Texture.Repeat
                            generateMipmaps: true
                            mipFilter: Texture.Linear
                        }
                    }
                }
            }
        }
    }
}
