import QtQuick
import Brontavia.Schermi

// The face of the wheel of fortune, `d` points across: the segments' picture, drawn once
// per scheme and kept, and the sixteen labels of the active prize table, each 0.315 d out
// from the centre in the middle of its segment. The wheel turns this item as a whole.
Item {
    id: radice

    property real d: 430
    property bool mega: false

    implicitWidth: d
    implicitHeight: d
    width: d
    height: d

    TelaFacciaRuota {
        anchors.fill: parent
        mega: radice.mega
    }
    Repeater {
        model: 16
        Item {
            required property int index
            anchors.fill: parent
            rotation: (index + 0.5) * 22.5
            EtichettaRuota {
                d: radice.d
                premio: Ricompense.spicchio(index % 8, radice.mega)
                anchors.horizontalCenter: parent.horizontalCenter
                y: radice.d / 2 - 0.315 * radice.d - height / 2
            }
        }
    }
}
