import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The label of one segment of the wheel face for a wheel of diameter `d`: a coin amount
// over its heap, a diamond count over a diamond, a chest or a cue piece.
Column {
    id: radice

    property var premio: ({ tipo: "monete", quantita: 0 })
    property real d: 430
    readonly property string tipo: premio ? premio.tipo : ""
    readonly property real quantita: premio ? premio.quantita : 0

    width: 0.16 * d
    spacing: 1

    TestoOmbra {
        visible: radice.tipo === "monete" || radice.tipo === "diamanti"
        anchors.horizontalCenter: parent.horizontalCenter
        text: radice.tipo === "monete" ? Ricompense.raggruppato(radice.quantita) : "×" + Math.round(radice.quantita)
        font: Stile.titolo((radice.tipo === "monete" ? Ricompense.misuraEtichettaRuota(radice.quantita) : 0.062)
                           * radice.d)
        color: "white"
        ombra: Qt.rgba(0, 0, 0, 0.8)
    }
    MucchioMonete {
        visible: radice.tipo === "monete"
        anchors.horizontalCenter: parent.horizontalCenter
        dimensione: 0.058 * radice.d
        quante: Ricompense.moneteEtichetta(radice.quantita)
    }
    Diamante {
        visible: radice.tipo === "diamanti"
        anchors.horizontalCenter: parent.horizontalCenter
        dimensione: 0.085 * radice.d
    }
    IconaScrigno {
        visible: radice.tipo === "scrigno"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 0.13 * radice.d
        height: width
        tipo: visible ? radice.premio.scrigno : 0
        coloreOmbra: Qt.rgba(0, 0, 0, 0.6)
        raggioOmbra: 3
        spostamentoOmbra: Qt.point(0, 2)
    }
    PezzoStecca {
        visible: radice.tipo === "pezzo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 0.135 * radice.d
        height: 0.09 * radice.d
        idStecca: visible ? radice.premio.id : ""
    }
}
