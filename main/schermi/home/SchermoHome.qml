import QtQuick
import Brontavia.Interfaccia

// Stands in for the home screen: the game's name, a match against the computer and the
// audio choice.
Rectangle {
    id: radice
    required property QtObject app

    color: Stile.inchiostro

    Column {
        anchors.centerIn: parent
        spacing: 36

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "BRONTAVIA"
            font: Stile.titolo(64)
            color: Stile.oro
        }
        PulsanteCapsula {
            objectName: "gioca"
            anchors.horizontalCenter: parent.horizontalCenter
            testo: "GIOCA CONTRO IL COMPUTER"
            larghezza: 420
            altezza: 56
            pulsa: true
            onAzione: {
                Suoni.tasto("avanti")
                radice.app.giocaVeloce(0.5, "Media", false)
            }
        }
    }

    PulsanteCapsula {
        id: audio
        objectName: "audio"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 18
        testo: "AUDIO"
        colore: Stile.oroScuro
        larghezza: 110
        altezza: 38
        onAzione: {
            Suoni.tasto("normale")
            scelta.visible = !scelta.visible
        }
    }
    SceltaAudio {
        id: scelta
        objectName: "sceltaAudio"
        anchors.right: parent.right
        anchors.top: audio.bottom
        anchors.margins: 18
        visible: false
        app: radice.app
    }
}
