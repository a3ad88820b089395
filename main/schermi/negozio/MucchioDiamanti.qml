import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A heap of up to six diamonds laid over one another, the large centre one on top, with a
// blue glow.
Item {
    id: radice

    property int quanti: 1
    // x, y (downwards) and size of each place.
    readonly property var posti: [[0, 0, 58], [-40, 14, 40], [40, 14, 40], [-20, -26, 34], [22, -28, 34], [0, 30, 30]]
    readonly property int n: ContiNegozio.diamantiMucchio(quanti)

    implicitWidth: 140
    implicitHeight: 110

    Repeater {
        model: radice.n
        Item {
            // Drawn from the last place to the first, so the centre diamond lies on top.
            readonly property var posto: radice.posti[radice.n - 1 - index]
            z: index
            x: radice.width / 2 + posto[0] - posto[2] / 2
            y: radice.height / 2 + posto[1] - posto[2] / 2
            width: posto[2]
            height: posto[2]
            // The glow.
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 0.9
                height: width
                radius: width / 2
                color: Qt.rgba(0.2, 0.6, 1.0, 0.22)
            }
            Diamante { anchors.centerIn: parent; dimensione: parent.posto[2] }
        }
    }
}
