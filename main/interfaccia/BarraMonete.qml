import QtQuick
import Brontavia.Interfaccia

// The coin chip: the coin and the player's coins with Italian grouping; a change counts
// to the new number in 0.4 s.
Rectangle {
    id: radice

    property int monete: 0
    property real mostrate: monete
    // The standard ease-out curve (0, 0, 0.58, 1).
    Behavior on mostrate { NumberAnimation { duration: 400; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }

    implicitWidth: riga.implicitWidth + 24
    implicitHeight: riga.implicitHeight + 12
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.35)

    Row {
        id: riga
        anchors.centerIn: parent
        spacing: 7
        Moneta {
            anchors.verticalCenter: parent.verticalCenter
            dimensione: 22
        }
        Text {
            objectName: "numero"
            anchors.verticalCenter: parent.verticalCenter
            text: Stile.numero(radice.mostrate)
            font: Stile.titolo(22)
            color: Stile.crema
        }
    }
}
