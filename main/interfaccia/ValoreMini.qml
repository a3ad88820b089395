import QtQuick
import Brontavia.Interfaccia

// The compact value bar: the name over five small segments.
Column {
    id: radice

    property string nome
    property real valore: 0
    readonly property int accesi: Conti.segmentiAccesi(valore)

    spacing: 2

    Text {
        text: radice.nome
        font: Stile.testo(9.5)
        color: Stile.alfa(Stile.crema, 0.7)
    }
    Row {
        spacing: 2
        Repeater {
            model: 5
            Rectangle {
                required property int index
                width: 9
                height: 6
                radius: 1.5
                color: index < radice.accesi ? Stile.oro : Qt.rgba(1, 1, 1, 0.14)
            }
        }
    }
}
