import QtQuick
import Brontavia.Interfaccia
import QtQuick.Controls

// The diamond chip, with its help text on hover.
Rectangle {
    id: radice

    property int diamanti: 0
    property real mostrati: diamanti
    // The standard ease-out curve (0, 0, 0.58, 1).
    Behavior on mostrati { NumberAnimation { duration: 400; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }

    implicitWidth: riga.implicitWidth + 24
    implicitHeight: riga.implicitHeight + 12
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.35)

    HoverHandler { id: passaggio }
    ToolTip.visible: passaggio.hovered
    ToolTip.delay: 700
    ToolTip.text: "Diamanti: si vincono con la strada dei premi, i trofei e gli scrigni"

    Row {
        id: riga
        anchors.centerIn: parent
        spacing: 6
        Diamante {
            anchors.verticalCenter: parent.verticalCenter
            dimensione: 22
        }
        Text {
            objectName: "numero"
            anchors.verticalCenter: parent.verticalCenter
            text: Stile.numero(radice.mostrati)
            font: Stile.titolo(22)
            color: Stile.crema
        }
    }
}
