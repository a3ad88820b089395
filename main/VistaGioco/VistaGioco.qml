import QtQuick
import Brontavia.Scena as Scena
import Brontavia.VistaGioco

// The table view of a match: the controller's 3D table scene, and over it the item that
// takes the mouse and the keys and steps the match once per displayed frame. The frame
// animation runs only while this view is visible, and only this view's frames step the
// match; hidden, it lets another view take them. Given the focus, the keys go to the
// input item.
FocusScope {
    id: radice
    /// The match controller (a Gioco).
    required property QtObject gioco
    /// Frame steps per displayed frame (tests only).
    property alias acceleratore: tavolo.acceleratore
    readonly property alias tavolo: tavolo
    /// The scene's drawing (VistaTavolo of Brontavia.Scena), once it exists.
    readonly property Item disegno: disegno.item

    Loader {
        id: disegno
        anchors.fill: parent
        active: tavolo.scena !== null
        sourceComponent: Scena.VistaTavolo {
            scena: tavolo.scena
            // The camera is fitted by the input item, which knows the controller.
            inquadra: false
            // Nothing opaque lies under the table, so a software rasteriser may draw it
            // straight into the window instead of through a texture of its own.
            diretta: true
        }
    }

    VistaTavolo {
        id: tavolo
        anchors.fill: parent
        gioco: radice.gioco
        focus: true
        pilota: battito.running
    }

    FrameAnimation {
        id: battito
        running: radice.visible && tavolo.gioco !== null
        onTriggered: tavolo.passo(elapsedTime)
    }
}
