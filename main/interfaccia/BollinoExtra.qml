import QtQuick
import Brontavia.Interfaccia

// The slanted red badge of a pack's extra percentage; nothing below 1.
Item {
    id: radice

    property int extra: 0

    visible: extra >= 1
    implicitWidth: visible ? fondo.width : 0
    implicitHeight: visible ? fondo.height : 0

    Rectangle {
        id: fondo
        anchors.centerIn: parent
        width: scritta.implicitWidth + 16
        height: scritta.implicitHeight + 4
        radius: height / 2
        color: Qt.rgba(0.86, 0.2, 0.16, 1)
        border.color: Qt.rgba(1, 1, 1, 0.5)
        border.width: 1
        rotation: -8

        Text {
            id: scritta
            anchors.centerIn: parent
            text: "+" + radice.extra + "%"
            font: Stile.titolo(17)
            color: "white"
        }
    }
}
