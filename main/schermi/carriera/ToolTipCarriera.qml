import QtQuick
import Brontavia.Interfaccia

// The hover help of a card's line: a small dark label just under it.
Rectangle {
    property string testo
    z: 10
    anchors.top: parent.bottom
    anchors.topMargin: 4
    anchors.horizontalCenter: parent.horizontalCenter
    width: scritta.implicitWidth + 16
    height: scritta.implicitHeight + 8
    radius: 6
    color: Qt.rgba(0.08, 0.09, 0.1, 0.95)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.2)
    Text {
        id: scritta
        anchors.centerIn: parent
        text: parent.testo
        font: Stile.testo(11.5, "Medium")
        color: Stile.crema
    }
}
