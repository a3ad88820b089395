import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The wheel figure: the ordinary wheel's face on a gold disc under its hub, turning 12
// degrees a second with the clock while `girando`, else still at 8 degrees.
Item {
    id: radice

    property bool girando: false

    implicitWidth: 116
    implicitHeight: 116

    Item {
        x: 26
        y: 4
        width: 116
        height: 116
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 0.88, 0.5, 1) }
                GradientStop { position: 1; color: Stile.oroScuro }
            }
        }
        FiguraHome {
            width: 104
            height: 104
            anchors.centerIn: parent
            chiave: "ruota"
            gira: radice.girando ? 12 : 0
            angolo: 8
        }
        Rectangle {
            width: 22
            height: 22
            radius: 11
            anchors.centerIn: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 0.9, 0.6, 1) }
                GradientStop { position: 1; color: Stile.oroScuro }
            }
        }
    }
}
