import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A prize in a square of side `lato` (the prize as the application state maps it:
// "tipo", "quantita", "id", "scrigno"), drawn with the kit's coins, diamonds, cues, faces
// and the cup of the prize's kind, until the reward screens' own figure takes its place.
Item {
    id: radice

    property var premio: ({})
    property real lato: 70
    readonly property string tipo: premio.tipo ?? "monete"

    implicitWidth: lato
    implicitHeight: lato
    width: lato
    height: lato

    Column {
        anchors.centerIn: parent
        visible: radice.tipo === "monete" || radice.tipo === "diamanti"
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: radice.lato * 0.56
            height: radice.lato * 0.52
            Moneta {
                visible: radice.tipo === "monete"
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: -radice.lato * 0.08
                dimensione: radice.lato * 0.42
            }
            Moneta {
                visible: radice.tipo === "monete"
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: radice.lato * 0.1
                anchors.verticalCenterOffset: -radice.lato * 0.05
                dimensione: radice.lato * 0.42
            }
            Diamante {
                visible: radice.tipo === "diamanti"
                anchors.centerIn: parent
                dimensione: radice.lato * 0.5
            }
        }
        ScrittaOmbra {
            anchors.horizontalCenter: parent.horizontalCenter
            testo: radice.tipo === "monete" ? Stile.numero(radice.premio.quantita ?? 0) : "×" + (radice.premio.quantita ?? 0)
            carattere: Stile.titolo(radice.lato * 0.3)
            colore: radice.tipo === "monete" ? Stile.oro : Qt.rgba(0.55, 0.86, 1, 1)
            caduta: 1.5
            alfaCaduta: 1
        }
    }
    // Chests: the gold cup of the chest's worth (wood bronze, silver, gold).
    FiguraHome {
        visible: radice.tipo === "scrigno"
        anchors.centerIn: parent
        width: radice.lato * 0.95
        height: radice.lato * 0.95
        chiave: "trofeo:" + ((radice.premio.scrigno ?? 0) + 1)
    }
    Item {
        visible: radice.tipo === "stecca"
        anchors.fill: parent
        clip: true
        DisegnoStecca {
            width: radice.lato * 2.6
            height: radice.lato * 0.2
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -radice.lato * 0.72
            rotation: -38
            colori: visible ? ContiHome.coloriStecca(radice.premio.id ?? "") : []
        }
    }
    SegnapostoPezzoStecca {
        visible: radice.tipo === "pezzo"
        anchors.centerIn: parent
        width: radice.lato * 0.95
        height: radice.lato * 0.62
        idStecca: radice.premio.id ?? ""
    }
    TelaImmagine {
        visible: radice.tipo === "volto"
        anchors.centerIn: parent
        width: radice.lato * 0.9
        height: radice.lato * 0.9
        chiave: "volto:" + (radice.premio.id ?? "")
        cerchio: true
        bordo: Math.max(0.045 * radice.lato, 2)
    }
    Rectangle {
        visible: radice.tipo === "panno"
        anchors.centerIn: parent
        width: radice.lato * 0.8
        height: radice.lato * 0.5
        radius: 6
        color: Stile.coloreTema(radice.premio.quantita ?? 0)
    }
}
