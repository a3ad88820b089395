import QtQuick
import Brontavia.Interfaccia

// Stands in for a window of the game that is not part of the program yet: its panel with
// its title and one way out, which gives the window's field of the application state
// back (`chiudi`).
PannelloGioco {
    id: radice

    larghezza: 520
    altezza: 280

    Column {
        anchors.centerIn: parent
        spacing: 22

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Presto disponibile."
            font: Stile.testo(18)
            color: Stile.crema
        }
        PulsanteCapsula {
            objectName: "chiudiSegnaposto"
            anchors.horizontalCenter: parent.horizontalCenter
            testo: "CHIUDI"
            larghezza: 170
            altezza: 44
            onAzione: radice.chiudiConClic()
        }
    }
}
