import QtQuick
import Brontavia.Interfaccia

// The style of nearly every button: its label at opacity 0.82 while pressed, else 1
// while active and 0.55 while not, and the pointing hand over an active button. The
// label is the item's child; the action is the handler of `cliccato`. No scaling, no
// animation, no sound: the screens' actions play their clicks.
Item {
    id: tasto

    property bool attivo: true
    readonly property bool premuto: area.pressed
    readonly property bool sopra: area.containsMouse
    default property alias etichetta: contenuto.data

    signal cliccato()

    implicitWidth: contenuto.children.length > 0 ? contenuto.children[0].implicitWidth : 0
    implicitHeight: contenuto.children.length > 0 ? contenuto.children[0].implicitHeight : 0

    Item {
        id: contenuto
        anchors.fill: parent
        opacity: area.pressed ? 0.82 : (tasto.attivo ? 1 : 0.55)
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: tasto.attivo
        hoverEnabled: true
        cursorShape: tasto.attivo ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: tasto.cliccato()
    }
}
