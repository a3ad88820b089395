import QtQuick
import QtQuick3D
import Brontavia.Scena

// A PrincipledMaterial made from one Materiale of the table scene.
PrincipledMaterial {
    id: mat
    required property Materiale m

    property Texture mappaDiffusa: Texture {
        textureData: CopiaTexture { sorgente: mat.m ? mat.m.mappa : null }
        scaleU: mat.m ? mat.m.scalaU : 1
        scaleV: mat.m ? mat.m.scalaV : 1
        tilingModeHorizontal: Texture.Repeat
        tilingModeVertical: Texture.Repeat
        generateMipmaps: true
        mipFilter: Texture.Linear
    }
    property Texture mappaNormale: Texture {
        textureData: CopiaTexture { sorgente: mat.m ? mat.m.mappaNormale : null }
        scaleU: mat.m ? mat.m.scalaDettaglioU : 1
        scaleV: mat.m ? mat.m.scalaDettaglioV : 1
        tilingModeHorizontal: Texture.Repeat
        tilingModeVertical: Texture.Repeat
        generateMipmaps: true
        mipFilter: Texture.Linear
    }
    property Texture mappaRuvida: Texture {
        textureData: CopiaTexture { sorgente: mat.m ? mat.m.mappaRuvidezza : null }
        scaleU: mat.m ? mat.m.scalaDettaglioU : 1
        scaleV: mat.m ? mat.m.scalaDettaglioV : 1
        tilingModeHorizontal: Texture.Repeat
        tilingModeVertical: Texture.Repeat
        generateMipmaps: true
        mipFilter: Texture.Linear
    }

    lighting: m.costante ? PrincipledMaterial.NoLighting : PrincipledMaterial.FragmentLighting
    baseColor: m.colore
    baseColorMap: m.mappa ? mappaDiffusa : null
    roughness: m.ruvidezza
    roughnessMap: m.mappaRuvidezza ? mappaRuvida : null
    roughnessChannel: Material.R
    metalness: m.metallo
    normalMap: m.mappaNormale ? mappaNormale : null
    normalStrength: m.forzaNormale
    emissiveFactor: m.emissione
    emissiveMap: m.emissioneDallaMappa && m.mappa ? mappaDiffusa : null
    clearcoatAmount: m.vernice
    clearcoatRoughnessAmount: m.verniceRuvidezza
    opacity: m.opacita
    depthDrawMode: m.scriveProfondita ? Material.OpaqueOnlyDepthDraw : Material.NeverDepthDraw
}
