import QtQuick
import Brontavia.Interfaccia

// The style of nearly every button: its label at opacity 0.82 while pressed, else 1
// while active and 0.55 while not, and the pointing hand over an active button. The
// label is the item's child; the action is the handler of `cliccato`. No scaling, no
// animation, no sound: the screens' actions play their clicks.
Item {
    id: tasto

    // Whether the button acts: by default whether it is enabled.
    property bool attivo: enabled
    // Corner radius of the button's shape, whose inside alone takes the clicks; below 0
    // the whole rectangle does (a large radius makes a capsule or a circle).
    property real raggio: -1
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
        containmentMask: tasto.raggio >= 0 ? forma : null
        onClicked: tasto.cliccato()
    }

    QtObject {
        id: forma
        function contains(p: point): bool {
            const r = Math.min(tasto.raggio, tasto.width / 2, tasto.height / 2)
            const x = Math.min(Math.max(p.x, r), tasto.width - r)
            const y = Math.min(Math.max(p.y, r), tasto.height - r)
            const dx = p.x - x, dy = p.y - y
            return p.x >= 0 && p.y >= 0 && p.x <= tasto.width && p.y <= tasto.height && dx * dx + dy * dy <= r * r
        }
    }
}
