import QtQuick
import QtQuick3D
import Brontavia.Scena

// The cheap stand-in of MaterialeTavolo for a software rasteriser, which pays most of
// its frame for the physically based lighting and the light probe on the table's large
// surfaces: same colour, picture, roughness, metalness and varnish, lit by the spot in
// a few operations, the environment's light given as one colour.
CustomMaterial {
    id: mat
    required property Materiale m
    /// The environment's light on a matte surface (linear RGB, exposure applied).
    property vector3d ambiente
    /// The spot light: place, direction, colour, strength, cone (degrees, as SpotLight's)
    /// and the light it adds everywhere.
    property vector3d posizioneSpot
    property vector3d direzioneSpot
    property color coloreSpot
    property real forzaSpot: 1
    property real cono: 90
    property real conoInterno: 0
    property color luceAmbiente: "black"

    /// The match camera's finish: exposure gain and darkened corners (as RitoccoCamera
    /// with its power of 0.7), over a frame of `dimensione` pixels from `origine`.
    property real guadagno: 1
    property real vignettatura: 0
    property vector2d origine: Qt.vector2d(0, 0)
    property vector2d dimensione: Qt.vector2d(1, 1)

    readonly property real cosEsterno: Math.cos(cono / 2 * Math.PI / 180)
    readonly property real cosInterno: Math.cos(conoInterno / 2 * Math.PI / 180)

    shadingMode: CustomMaterial.Unshaded
    vertexShader: "leggero.vert"
    fragmentShader: "leggero.frag"
    property color colore: m.colore
    property bool conMappa: m.mappa !== null
    property vector2d scala: Qt.vector2d(m.scalaU, m.scalaV)
    property real ruvidezza: m.ruvidezza
    property real metallo: m.metallo
    property real vernice: m.vernice
    property real ruvidezzaVernice: m.verniceRuvidezza
    property vector3d emissione: m.emissione
    // The texture is the material's own, given to its input through Ingressi (see there:
    // Qt Quick 3D 6.4 writes into freed memory at tear-down otherwise).
    property Texture texMappa: Texture {
        textureData: CopiaTexture { sorgente: mat.m.mappa }
        tilingModeHorizontal: Texture.Repeat
        tilingModeVertical: Texture.Repeat
        generateMipmaps: true
        mipFilter: Texture.Linear
    }
    property TextureInput mappa: TextureInput {}
    Component.onCompleted: Ingressi.collega(mappa, texMappa)
}
