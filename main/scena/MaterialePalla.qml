import QtQuick
import QtQuick3D
import Brontavia.Scena

// The cheap stand-in of a ball's varnished material for a software rasteriser: the same
// picture, roughness and varnish as the full material, lit by the spot in a few
// operations, the environment given as two matte colours and a small picture to reflect.
CustomMaterial {
    id: mat
    required property TextureDisegnata figura
    required property AmbienteLeggero ambiente
    /// The environment picture to reflect: each ball its own texture of the shared
    /// picture (Qt Quick 3D 6.4 corrupts memory tearing down a texture shared by models).
    required property TextureDisegnata figuraRiflesso
    /// The light probe's exposure that the full material would have.
    property real esposizioneSonda: 1
    /// Below 1 the ball is blended over what lies behind it (a pocketed ball fading).
    property real opacita: 1

    // The spot light, as MaterialeLeggero takes it.
    property vector3d posizioneSpot
    property vector3d direzioneSpot
    property color coloreSpot
    property real forzaSpot: 1
    property real cono: 90
    property real conoInterno: 0
    property color luceAmbiente: "black"
    readonly property real cosEsterno: Math.cos(cono / 2 * Math.PI / 180)
    readonly property real cosInterno: Math.cos(conoInterno / 2 * Math.PI / 180)

    // The match camera's finish (see MaterialeLeggero).
    property real guadagno: 1
    property real vignettatura: 0
    property vector2d origine: Qt.vector2d(0, 0)
    property vector2d dimensione: Qt.vector2d(1, 1)

    property real ruvidezza: 0.18
    property real ruvidezzaVernice: 0.02
    property vector3d cielo: ambiente.cielo
    property vector3d terra: ambiente.terra

    shadingMode: CustomMaterial.Unshaded
    vertexShader: "leggero.vert"
    fragmentShader: "palla.frag"
    sourceBlend: opacita < 1 ? CustomMaterial.SrcAlpha : CustomMaterial.NoBlend
    destinationBlend: opacita < 1 ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend

    // The textures are the material's own, given to the inputs through Ingressi once
    // they hang from the material (see there: Qt Quick 3D 6.4 writes into freed memory
    // at tear-down otherwise).
    property Texture texFigura: Texture {
        textureData: CopiaTexture { sorgente: mat.figura }
        generateMipmaps: true
        mipFilter: Texture.Linear
    }
    property Texture texRiflesso: Texture {
        textureData: CopiaTexture { sorgente: mat.figuraRiflesso }
        tilingModeHorizontal: Texture.Repeat
        tilingModeVertical: Texture.ClampToEdge
        generateMipmaps: true
        mipFilter: Texture.Linear
    }
    property TextureInput mappa: TextureInput {}
    property TextureInput riflesso: TextureInput {}
    Component.onCompleted: {
        Ingressi.collega(mappa, texFigura)
        Ingressi.collega(riflesso, texRiflesso)
    }
}
