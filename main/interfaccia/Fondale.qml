import QtQuick
import Brontavia.Interfaccia

// A full-window backdrop: it takes every mouse button, the wheel and the hover, so that
// nothing beneath reacts, and holds the keyboard focus while shown.
Rectangle {
    id: fondale

    signal cliccato()

    anchors.fill: parent
    focus: visible
    onVisibleChanged: if (visible) forceActiveFocus()
    Component.onCompleted: if (visible) forceActiveFocus()

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onClicked: fondale.cliccato()
        onWheel: (rotella) => { rotella.accepted = true }
    }
}
