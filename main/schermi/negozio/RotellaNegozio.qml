import QtQuick
import Brontavia.Interfaccia

// The progress spinner of the shop's windows: a ring of eight ticks in `colore`, fading
// round, turning while it is shown.
Item {
    id: radice

    property color colore: Stile.crema
    property bool running: visible

    implicitWidth: 28
    implicitHeight: 28

    Item {
        id: anello
        anchors.fill: parent
        Repeater {
            model: 8
            Rectangle {
                required property int index
                x: anello.width / 2 - width / 2
                y: 0
                width: Math.max(2, anello.width * 0.1)
                height: anello.height * 0.28
                radius: width / 2
                color: radice.colore
                opacity: 0.2 + 0.8 * (index / 7)
                transform: Rotation {
                    origin.x: width / 2
                    origin.y: anello.height / 2
                    angle: index * 45
                }
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: radice.running
        }
    }
}
