import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The row of five statistics at the foot of the home: wins, losses, career stars, halls
// won and balls potted, each a dark capsule with its symbol, number and label.
Row {
    id: radice

    /// The statistics as the home derives them (StatoHome.barraBassa).
    property var numeri: []
    readonly property var colori: [Stile.oro, Stile.grigio, Stile.oro, Qt.rgba(0.55, 0.86, 1, 1), Qt.rgba(0.45, 0.9, 0.55, 1)]

    spacing: 10

    Repeater {
        model: radice.numeri
        Rectangle {
            id: capsula
            required property var modelData
            required property int index
            objectName: "numero" + index
            width: riga.implicitWidth + 26
            height: riga.implicitHeight + 12
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.5)
            border.color: Qt.rgba(1, 1, 1, 0.1)
            border.width: 1
            Row {
                id: riga
                anchors.centerIn: parent
                spacing: 7
                SimboloHome {
                    anchors.verticalCenter: parent.verticalCenter
                    lato: 13
                    nome: capsula.modelData.simbolo
                    colore: radice.colori[capsula.index]
                }
                Text {
                    objectName: "valore"
                    anchors.verticalCenter: parent.verticalCenter
                    text: capsula.modelData.valore
                    font: Stile.titolo(17)
                    color: Stile.crema
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: capsula.modelData.nome
                    font: Stile.testo(11, "DemiBold")
                    color: Stile.grigio
                }
            }
        }
    }
}
