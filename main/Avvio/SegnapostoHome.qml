import QtQuick
import Brontavia.Interfaccia

// Stands in for the home screen: the game's name and a match against the computer.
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
}
