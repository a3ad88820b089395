import QtQuick
import QtQuick.Window
import Brontavia.VistaGioco

// The one window: the table view of the match, and the match's message on a plain line.
Window {
    id: finestra
    /// The match controller (a Gioco).
    required property QtObject gioco

    title: "Brontavia"
    width: 1100
    height: 700
    minimumWidth: 1100
    minimumHeight: 700
    color: "black"
    visible: true

    VistaGioco {
        id: vista
        objectName: "vistaGioco"
        anchors.fill: parent
        gioco: finestra.gioco
        focus: true
    }

    Text {
        objectName: "messaggio"
        anchors.top: parent.top
        anchors.topMargin: 28
        anchors.horizontalCenter: parent.horizontalCenter
        text: finestra.gioco.messaggio
        color: "white"
        font.pixelSize: 22
    }
}
