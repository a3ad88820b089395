import QtQuick
import Brontavia.Interfaccia

// A progress bar for a fraction from 0 to 1, as wide as it is laid out. The fill is never
// narrower than the bar is high, and shows not at all up to 0.001; every change slides
// (and fades) over 0.5 s.
Item {
    id: radice

    property real valore: 0
    property color colore: Stile.oro
    property real altezza: 14
    // The value as shown, following `valore`.
    property real mostrato: valore
    // The standard ease-out curve (0, 0, 0.58, 1).
    Behavior on mostrato { NumberAnimation { duration: 500; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }

    readonly property real larghezzaRiempimento: Conti.larghezzaRiempimento(mostrato, width, altezza)

    implicitWidth: 200
    implicitHeight: altezza
    height: altezza

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.55)
    }
    Item {
        objectName: "riempimento"
        width: radice.larghezzaRiempimento
        height: parent.height
        opacity: Conti.riempimentoVisibile(radice.valore) ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Stile.alfa(radice.colore, 0.95) }
                GradientStop { position: 1; color: Stile.luminosita(radice.colore, 0.05) }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.45) }
                GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0) }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.color: Qt.rgba(1, 1, 1, 0.14)
        border.width: 1
    }
}
