import QtQuick
import QtQuick3D
import Brontavia.Scena

// The stand-in of a PrincipledMaterial in the photographic studios on a software
// rasteriser: lit by the studio's lights, the environment taken from `ambiente` (an
// AmbienteLeggero) instead of a light probe.
CustomMaterial {
    id: mat
    /// The environment: riflesso (its picture), cielo and terra (its light).
    required property QtObject ambiente
    /// The light probe's exposure that the full material would have.
    property real esposizioneSonda: 1

    property color colore: "white"
    /// The picture over the colour (a TextureDisegnata), or null.
    property QtObject figura: null
    property vector2d scala: Qt.vector2d(1, 1)
    property real ruvidezza: 0.5
    property real metallo: 0
    property real vernice: 0
    property real ruvidezzaVernice: 0
    property vector3d emissione: Qt.vector3d(0, 0, 0)

    readonly property bool conMappa: figura !== null
    property vector3d cielo: ambiente.cielo
    property vector3d terra: ambiente.terra

    shadingMode: CustomMaterial.Shaded
    fragmentShader: "qrc:/Riflesso/riflesso.frag"

    // The textures are the material's own, given to the inputs through Ingressi (see
    // there: Qt Quick 3D 6.4 writes into freed memory at tear-down otherwise).
    property Texture texFigura: Texture {
        textureData: CopiaTexture { sorgente: mat.figura }
        tilingModeHorizontal: Texture.Repeat
        tilingModeVertical: Texture.Repeat
        generateMipmaps: true
        mipFilter: Texture.Linear
    }
    property Texture texRiflesso: Texture {
        textureData: CopiaTexture { sorgente: mat.ambiente.riflesso }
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
