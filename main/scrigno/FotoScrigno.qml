import QtQuick
import QtQuick3D
import Brontavia.Scena
import Brontavia.Scrigno

// The studio of the chest's pictures: the chest as it is posed, from its camera, on a
// clear background. The picture is taken at twice its size and reduced, which smooths the
// edges where the renderer spares multisampling.
Item {
    id: foto
    required property Scrigno3D scrigno
    /// The camera's vertical field of view (degrees): the still pictures frame the chest
    /// a little wider than the chest window does.
    property real campo: 32

    View3D {
        anchors.fill: parent
        camera: occhio
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            lightProbe: foto.scrigno.graficaSoftware ? null
                        : foto.scrigno.fileAmbiente.toString() !== "" ? ambienteFile : ambienteDisegnato
            probeExposure: 1.8 * foto.scrigno.intensitaAmbiente
        }
        Texture { id: ambienteFile; source: foto.scrigno.fileAmbiente }
        Texture { id: ambienteDisegnato; textureData: CopiaTexture { sorgente: foto.scrigno.texAmbiente } }

        PerspectiveCamera {
            id: occhio
            position: foto.scrigno.posizioneCamera
            rotation: foto.scrigno.rotazioneCamera
            fieldOfView: foto.campo
            fieldOfViewOrientation: PerspectiveCamera.Vertical
            clipNear: 1
            clipFar: 8
        }
        CorpoScrigno { scrigno: foto.scrigno }
    }
}
