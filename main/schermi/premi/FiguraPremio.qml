import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// Any prize as a square figure `lato` points a side: a heap of coins with the amount, a
// diamond with the count, a chest, a slanted cue, a cloth swatch, a cue piece or a face.
Item {
    id: radice

    // The prize, as the application state hands prizes to the views.
    property var premio: ({ tipo: "monete", quantita: 0 })
    property real lato: 70
    readonly property string tipo: premio ? premio.tipo : ""
    readonly property real quantita: premio ? premio.quantita : 0

    implicitWidth: lato
    implicitHeight: lato
    width: lato
    height: lato
    clip: tipo === "stecca"

    Column {
        visible: radice.tipo === "monete"
        anchors.centerIn: parent
        MucchioMonete {
            anchors.horizontalCenter: parent.horizontalCenter
            dimensione: 0.48 * radice.lato
            quante: Ricompense.moneteFigura(radice.quantita)
        }
        TestoOmbra {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Ricompense.raggruppato(radice.quantita)
            font: Stile.titolo(0.3 * radice.lato)
            color: Stile.oro
            spostamento: 1.5
        }
    }
    Column {
        visible: radice.tipo === "diamanti"
        anchors.centerIn: parent
        Diamante {
            anchors.horizontalCenter: parent.horizontalCenter
            dimensione: 0.56 * radice.lato
        }
        TestoOmbra {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "×" + Ricompense.raggruppato(radice.quantita)
            font: Stile.titolo(0.3 * radice.lato)
            color: Qt.rgba(0.55, 0.86, 1.0, 1)
            spostamento: 1.5
        }
    }
    IconaScrigno {
        visible: radice.tipo === "scrigno"
        anchors.centerIn: parent
        width: 0.95 * radice.lato
        height: 0.95 * radice.lato
        tipo: radice.premio ? radice.premio.scrigno : 0
        coloreOmbra: Qt.rgba(0, 0, 0, 0.5)
        raggioOmbra: 3
        spostamentoOmbra: Qt.point(0, 2)
    }
    // The cue moved to the left, then turned about the figure's centre.
    Item {
        visible: radice.tipo === "stecca"
        anchors.fill: parent
        rotation: -38
        DisegnoStecca {
            width: 2.6 * radice.lato
            height: 0.2 * radice.lato
            x: (radice.lato - width) / 2 - 0.72 * radice.lato
            y: (radice.lato - height) / 2
            colori: parent.visible ? Ricompense.stecca(radice.premio.id).colori : []
        }
    }
    PezzoStecca {
        visible: radice.tipo === "pezzo"
        anchors.centerIn: parent
        width: 0.95 * radice.lato
        height: 0.62 * radice.lato
        idStecca: visible ? radice.premio.id : ""
    }
    FiguraVolto {
        visible: radice.tipo === "volto"
        anchors.centerIn: parent
        lato: 0.9 * radice.lato
        volto: visible ? radice.premio.id : ""
    }
    Rectangle {
        visible: radice.tipo === "panno"
        anchors.centerIn: parent
        width: 0.8 * radice.lato
        height: 0.5 * radice.lato
        radius: 6
        color: visible ? Ricompense.tema(radice.quantita).colore : "transparent"
    }
}
