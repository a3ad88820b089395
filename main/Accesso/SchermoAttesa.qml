import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso

// The waiting screen while the stored sign-in is confirmed with the server: the logo,
// a gold spinner and "Preparo il tavolo…". No controls, no timers of its own.
Item {
    objectName: "schermoAttesa"

    SfondoMenu {}

    Column {
        anchors.centerIn: parent
        spacing: 22

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: logo.implicitWidth
            height: 110
            Logo {
                id: logo
                anchors.centerIn: parent
                scale: 0.9
            }
        }
        Rotella {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 32
            colore: Stile.oro
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                running: visible
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Preparo il tavolo…"
            font: Stile.titolo(22)
            color: Stile.crema
        }
    }
}
