import QtQuick
import Brontavia.Interfaccia

// The game's on/off switch: a capsule track, dark when off and gold when on, with a cream
// knob that slides to the lit end. It shows `acceso` as given and asks for the change
// through `cambia`; the caller decides what it shows next. Disabled, it is dimmed and takes
// no click.
StileTasto {
    id: radice

    property bool acceso: false

    signal cambia(bool nuovo)

    implicitWidth: 50
    implicitHeight: 28
    raggio: height / 2
    onCliccato: radice.cambia(!radice.acceso)

    Item {
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.45)
            border.color: Qt.rgba(1, 1, 1, 0.22)
            border.width: 1
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            opacity: radice.acceso ? 1 : 0
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 0.9, 0.55, 1) }
                GradientStop { position: 1; color: Stile.oro }
            }
            border.color: Stile.oroScuro
            border.width: 1
            Behavior on opacity { NumberAnimation { duration: 140 } }
        }
        // The knob, with a soft lip under it.
        Rectangle {
            id: pomello
            width: parent.height - 6
            height: width
            radius: width / 2
            y: 3
            x: radice.acceso ? parent.width - width - 3 : 3
            color: Qt.rgba(0, 0, 0, 0.3)
            Behavior on x { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }
            Rectangle {
                width: parent.width
                height: parent.height - 1.5
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: "white" }
                    GradientStop { position: 1; color: Stile.crema }
                }
            }
        }
    }
}
