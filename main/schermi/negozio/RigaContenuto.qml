import QtQuick
import Brontavia.Interfaccia

// One item of a pack's content: its small figure in a 26-point square, then its text.
Row {
    id: radice

    property string testo
    default property alias figura: posto.data

    spacing: 8

    Item {
        id: posto
        width: 26
        height: 26
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: radice.testo
        font: Stile.titolo(21)
        color: Stile.crema
    }
}
