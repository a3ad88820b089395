import QtQuick
import QtQuick3D
import Brontavia.Scena
import Brontavia.Scrigno
import "qrc:/Riflesso"

// The chest's 3D content: the chest with its moving groups (the whole chest, the body, the
// treasure, the lid on its hinge), the inner glow, the fountain's coins and the studio's
// three lights. The live view and the photographic studio both show it.
Node {
    id: radice
    required property Scrigno3D scrigno
    /// The cheap materials of a software rasteriser in place of the full ones.
    readonly property bool leggero: scrigno.graficaSoftware
    /// Light units of Qt Quick 3D for the chest's lights (as ratios of a studio's).
    readonly property real lux: 2.4
    /// The environment's exposure: the drawn pictures are dimmer than a studio's HDR, and
    /// polished gold and silver show what they reflect.
    readonly property real esposizione: 1.8 * scrigno.intensitaAmbiente

    component Parte: Model {
        id: parte
        required property Pezzo modelData
        readonly property Materiale m: modelData.materiale
        geometry: CopiaGeometria { sorgente: parte.modelData.geometria }
        castsShadows: false
        receivesShadows: false
        materials: m.costante ? [piatto] : radice.leggero ? [economico] : [pieno]
        Texture {
            id: figura
            textureData: CopiaTexture { sorgente: parte.m.mappa }
            generateMipmaps: true
            mipFilter: Texture.Linear
        }
        PrincipledMaterial {
            id: pieno
            baseColor: parte.m.colore
            baseColorMap: parte.m.mappa ? figura : null
            roughness: parte.m.ruvidezza
            metalness: parte.m.metallo
            clearcoatAmount: parte.m.vernice
            clearcoatRoughnessAmount: parte.m.verniceRuvidezza
            emissiveFactor: parte.m.emissione
        }
        PrincipledMaterial {
            id: piatto
            lighting: PrincipledMaterial.NoLighting
            baseColorMap: figura
            alphaMode: PrincipledMaterial.Blend
            depthDrawMode: Material.NeverDepthDraw
        }
        MaterialeRiflesso {
            id: economico
            ambiente: radice.scrigno.ambienteLeggero
            esposizioneSonda: radice.esposizione
            colore: parte.m.colore
            figura: parte.m.mappa
            ruvidezza: parte.m.ruvidezza
            metallo: parte.m.metallo
            vernice: parte.m.vernice
            ruvidezzaVernice: parte.m.verniceRuvidezza
            emissione: parte.m.emissione
        }
    }

    DirectionalLight {
        // The key light, high at the front right.
        position: Qt.vector3d(1.6, 3.2, 2.6)
        rotation: radice.scrigno.verso(position, Qt.vector3d(0, 0.3, 0))
        color: radice.scrigno.coloreChiave
        brightness: 0.95 * radice.lux
    }
    DirectionalLight {
        // The cool fill from behind on the left.
        position: Qt.vector3d(-2, 2, -2.5)
        rotation: radice.scrigno.verso(position, Qt.vector3d(0, 0.3, 0))
        color: Qt.rgba(0.6, 0.75, 1.0, 1)
        brightness: 0.65 * radice.lux
    }
    DirectionalLight {
        // The rim light low at the front left.
        position: Qt.vector3d(-2.4, 0.9, 2.2)
        rotation: radice.scrigno.verso(position, Qt.vector3d(0, 0.3, 0))
        color: radice.scrigno.coloreControluce
        brightness: 0.32 * radice.lux
    }

    Node {
        id: cassa
        position: radice.scrigno.posizioneRadice
        rotation: radice.scrigno.rotazioneRadice

        Repeater3D {
            model: radice.scrigno.pezziRadice
            delegate: Parte {}
        }
        Node {
            id: corpo
            position: Qt.vector3d(0, 0.055, 0)
            Repeater3D {
                model: radice.scrigno.pezziCorpo
                delegate: Parte {}
            }
            Node {
                visible: radice.scrigno.tesoroVisibile
                Repeater3D {
                    model: radice.scrigno.pezziTesoro
                    delegate: Parte {}
                }
            }
            Node {
                id: cerniera
                position: Qt.vector3d(0, 0.52, -0.32)
                rotation: radice.scrigno.rotazioneCoperchio
                Repeater3D {
                    model: radice.scrigno.pezziCoperchio
                    delegate: Parte {}
                }
            }
            PointLight {
                // The treasure's warm glow, lit as the lid opens.
                position: Qt.vector3d(0, 0.8, 0.05)
                color: Qt.rgba(1, 0.8, 0.4, 1)
                brightness: radice.scrigno.luceInterna / 210 * 1.3 * radice.lux
                visible: radice.scrigno.luceInterna > 0
                constantFade: 1
                linearFade: 0.6
                quadraticFade: 0.8
            }
        }

        Repeater3D {
            model: radice.scrigno.monete
            delegate: Node {
                id: moneta
                required property MonetaVolante modelData
                position: modelData.posizione
                rotation: modelData.rotazione
                opacity: modelData.opacita
                visible: modelData.visibile
                Model {
                    geometry: CopiaGeometria { sorgente: moneta.modelData.bordo }
                    materials: radice.leggero ? [bordoEconomico] : [bordoPieno]
                }
                Model {
                    geometry: CopiaGeometria { sorgente: moneta.modelData.facce }
                    materials: radice.leggero ? [facciaEconomica] : [facciaPiena]
                }
                PrincipledMaterial {
                    id: bordoPieno
                    baseColor: radice.scrigno.bordoVolante.colore
                    roughness: radice.scrigno.bordoVolante.ruvidezza
                    metalness: 1
                }
                Texture {
                    id: conio
                    textureData: CopiaTexture { sorgente: radice.scrigno.facciaVolante.mappa }
                    generateMipmaps: true
                    mipFilter: Texture.Linear
                }
                PrincipledMaterial {
                    id: facciaPiena
                    baseColorMap: conio
                    roughness: radice.scrigno.facciaVolante.ruvidezza
                    metalness: 1
                }
                MaterialeRiflesso {
                    id: bordoEconomico
                    ambiente: radice.scrigno.ambienteLeggero
                    esposizioneSonda: radice.esposizione
                    colore: radice.scrigno.bordoVolante.colore
                    ruvidezza: radice.scrigno.bordoVolante.ruvidezza
                    metallo: 1
                }
                MaterialeRiflesso {
                    id: facciaEconomica
                    ambiente: radice.scrigno.ambienteLeggero
                    esposizioneSonda: radice.esposizione
                    figura: radice.scrigno.facciaVolante.mappa
                    ruvidezza: radice.scrigno.facciaVolante.ruvidezza
                    metallo: 1
                }
            }
        }
    }
}
