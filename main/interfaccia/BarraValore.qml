import QtQuick
import Brontavia.Interfaccia

// A named bar of five segments for a value from 0 to 5: segment i lights when the value
// is above i.
Row {
    id: radice

    property string nome
    property real valore: 0
    readonly property int accesi: Conti.segmentiAccesi(valore)

    spacing: 8

    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: 54
        text: radice.nome
        font: Stile.testo(12, "Medium")
        color: Stile.grigio
        horizontalAlignment: Text.AlignLeft
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Repeater {
            model: 5
            Rectangle {
                required property int index
                width: 22
                height: 8
                radius: 2
                color: index < radice.accesi ? Stile.oro : Qt.rgba(1, 1, 1, 0.1)
            }
        }
    }
}
