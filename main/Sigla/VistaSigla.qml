import QtQuick
import QtQuick3D
import Brontavia.Scena
import Brontavia.Sigla

// The film: the shared table scene seen through the director's camera, behind it the
// hall's picture when the bundle has one, on black. Every display frame goes to the
// director, the first one counted as 1/60 s; with no table scene the film is black while
// the director still runs.
Item {
    id: film
    required property RegiaSigla regia
    // The director goes a moment before this view does: the view keeps the table scene
    // the director made for it.
    property ScenaTavolo scena: null
    Component.onCompleted: {
        scena = regia ? regia.scena : null
        if (regia) regia.affidaTavolo(film)
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    /// False once nothing of the film shows (the final black covers it): the table's view
    /// lets its pictures go and goes, before what lies under the film is made.
    property bool mostra: true
    onMostraChanged: {
        if (mostra)
            tavolo.tenuto = true
        else
            Congedo.poi(tavolo.item, () => { if (!film.mostra) tavolo.tenuto = false })
    }

    /// Nothing of the film's table is left: its view has let its pictures go and gone.
    readonly property bool congedata: !film.mostra && !tavolo.tenuto

    Loader {
        id: tavolo
        property bool tenuto: true
        anchors.fill: parent
        active: film.scena !== null && tenuto
        sourceComponent: VistaTavolo {
            scena: film.scena
            inquadra: false
            // On a software rasteriser drawn smaller, then stretched (Risparmio.scala).
            scalaResa: Risparmio.scala(height * rapportoPixel)
            cameraAttiva: occhio

            PerspectiveCamera {
                id: occhio
                position: film.regia?.posizioneOcchio ?? Qt.vector3d(0, 1, 1)
                rotation: film.regia?.rotazioneOcchio ?? Qt.quaternion(1, 0, 0, 0)
                fieldOfView: film.regia?.campoOcchio ?? 40
                fieldOfViewOrientation: PerspectiveCamera.Vertical
                clipNear: 0.02
                clipFar: 20
            }
            // The hall: an inside-out sphere wearing the picture, unlit and dimmed, so that
            // the table keeps the light it has in a match.
            Model {
                visible: (film.regia?.sfondo ?? false) && film.regia.fileSala.toString() !== ""
                source: "#Sphere"
                scale: Qt.vector3d(0.3, 0.3, 0.3)
                castsShadows: false
                receivesShadows: false
                materials: PrincipledMaterial {
                    lighting: PrincipledMaterial.NoLighting
                    cullMode: Material.NoCulling
                    baseColor: Qt.rgba(luce, luce, luce, 1)
                    readonly property real luce: film.regia?.luceSala ?? 0.26
                    baseColorMap: Texture { source: film.regia?.fileSala ?? "" }
                }
            }
        }
    }

    FrameAnimation {
        id: battito
        property bool primo: true
        running: film.visible && film.regia !== null
        onTriggered: {
            film.regia.passo(primo ? 1 / 60 : frameTime)
            primo = false
        }
    }
}
