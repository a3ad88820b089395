import QtQuick
import QtQuick3D
import Brontavia.Scena
import Brontavia.Scrigno

// The live 3D chest on a clear background: it waits with its idle motion (unless
// PV_FERMO is set) until apri() shakes it and flings its lid open; dopo() is signalled
// when the lid begins to swing up, 0.46 s after apri(), once.
Item {
    id: vista
    /// The kind: 0 wood, 1 silver, 2 gold.
    property int tipo: 0
    /// The chest shown: its own of kind `tipo` unless another is given.
    property Scrigno3D scrigno: proprio
    readonly property bool aperto: scrigno.aperto
    signal dopo()

    /// Starts the opening; a chest already opened ignores it.
    function apri() { scrigno.apri() }

    implicitWidth: 560
    implicitHeight: 400

    Scrigno3D {
        id: proprio
        tipo: vista.tipo
    }
    Connections {
        target: vista.scrigno
        function onDopo() { vista.dopo() }
    }
    Component.onCompleted: if (!scrigno.fermo) scrigno.attesa()

    FrameAnimation {
        running: vista.visible
        onTriggered: vista.scrigno.avanza(frameTime)
    }

    View3D {
        anchors.fill: parent
        camera: occhio
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            // No light probe on a software rasteriser: the cheap materials take the
            // environment themselves (the probe's filtering would cost half a minute).
            lightProbe: vista.scrigno.graficaSoftware ? null
                        : vista.scrigno.fileAmbiente.toString() !== "" ? ambienteFile : ambienteDisegnato
            probeExposure: 1.8 * vista.scrigno.intensitaAmbiente
            antialiasingMode: vista.scrigno.graficaSoftware ? SceneEnvironment.NoAA : SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }
        Texture { id: ambienteFile; source: vista.scrigno.fileAmbiente }
        Texture { id: ambienteDisegnato; textureData: CopiaTexture { sorgente: vista.scrigno.texAmbiente } }

        PerspectiveCamera {
            id: occhio
            position: vista.scrigno.posizioneCamera
            rotation: vista.scrigno.rotazioneCamera
            fieldOfView: 32
            fieldOfViewOrientation: PerspectiveCamera.Vertical
            clipNear: 1
            clipFar: 8
        }
        CorpoScrigno { scrigno: vista.scrigno }
    }
}
