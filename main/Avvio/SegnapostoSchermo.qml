import QtQuick
import Brontavia.Interfaccia
import Brontavia.Avvio

// Stands in for the shop screen until it is part of the program: its name and the way
// back home.
Rectangle {
    id: radice
    required property QtObject app
    color: Stile.inchiostro

    Column {
        anchors.centerIn: parent
        spacing: 24

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "NEGOZIO"
            font: Stile.titolo(40)
            color: Stile.oro
        }
        PulsanteCapsula {
            objectName: "tornaHome"
            anchors.horizontalCenter: parent.horizontalCenter
            testo: "MENU"
            larghezza: 170
            altezza: 44
            onAzione: {
                Suoni.tasto("indietro")
                radice.app.schermo = 0  // home
            }
        }
    }
}
