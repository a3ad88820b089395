import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The small logo of the home's top bar: the 8-ball and the game's name in gold letters
// three points deep.
Row {
    spacing: 9

    FiguraHome {
        anchors.verticalCenter: parent.verticalCenter
        width: 50
        height: 50
        chiave: "otto"
        ombra: 0.7
        raggio: 6
        giu: 4
    }
    Item {
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: nome.misura.width
        implicitHeight: nome.misura.height
        width: implicitWidth
        height: implicitHeight
        TelaTitolo {
            id: nome
            anchors.fill: parent
            anchors.margins: -margine
            margine: 24
            testo: "Brontavia"
            dimensione: 46
            copie: 3
            coloreOmbra: Qt.rgba(0, 0, 0, 0.85)
            raggioOmbra: 8
            spostamentoOmbra: Qt.point(0, 5)
        }
    }
}
