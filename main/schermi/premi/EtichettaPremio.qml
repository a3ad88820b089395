import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The compact label of a coin or chest prize, in two sizes; any other prize leaves an
// empty column of the label's width.
Column {
    id: radice

    property var premio: ({ tipo: "monete", quantita: 0 })
    property bool grande: false
    readonly property string tipo: premio ? premio.tipo : ""

    width: grande ? 110 : 90
    spacing: grande ? 0 : 2

    MucchioMonete {
        visible: radice.tipo === "monete"
        anchors.horizontalCenter: parent.horizontalCenter
        quante: Ricompense.moneteEtichetta(radice.premio.quantita)
        dimensione: radice.grande ? 34 : 30
    }
    TestoOmbra {
        visible: radice.tipo === "monete"
        anchors.horizontalCenter: parent.horizontalCenter
        text: visible ? Ricompense.raggruppato(radice.premio.quantita) : ""
        font: Stile.titolo(radice.grande ? 30 : 26)
        color: "white"
        ombra: Qt.rgba(0, 0, 0, 0.7)
    }
    IconaScrigno {
        visible: radice.tipo === "scrigno"
        anchors.horizontalCenter: parent.horizontalCenter
        width: radice.grande ? 70 : 62
        height: width
        tipo: visible ? radice.premio.scrigno : 0
        coloreOmbra: Qt.rgba(0, 0, 0, 0.5)
        raggioOmbra: 3
        spostamentoOmbra: Qt.point(0, 2)
    }
}
