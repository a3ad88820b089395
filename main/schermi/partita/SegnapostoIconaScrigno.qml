import QtQuick
import Brontavia.Interfaccia

// Stands in for the chest picture of the reward screens until it is part of the program:
// a small chest of the kind's colour (0 wood, 1 silver, 2 gold) fitted to its frame.
Item {
    id: radice

    property int tipo: 0
    property bool spento: false

    implicitWidth: 90
    implicitHeight: 90

    readonly property color legno: [Qt.rgba(0.55, 0.33, 0.16, 1), Qt.rgba(0.62, 0.66, 0.72, 1), Stile.oro][Math.max(0, Math.min(2, tipo))]

    Rectangle {
        x: parent.width * 0.08
        y: parent.height * 0.22
        width: parent.width * 0.84
        height: parent.height * 0.66
        radius: width * 0.1
        color: radice.legno
        border.color: Stile.oroScuro
        border.width: Math.max(1, parent.width * 0.04)
        Rectangle {
            width: parent.width
            height: parent.height * 0.12
            y: parent.height * 0.34
            color: Stile.oroScuro
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.18
            height: parent.height * 0.3
            radius: 2
            color: Stile.oro
            border.color: Stile.oroScuro
        }
    }
}
