import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// One piece of a cue as a card: a slanted stretch of the cue's picture on a ground and
// border in the colour of the cue's rarity. It fills the frame its parent gives it.
Item {
    id: radice

    // The cue's id (a QML property cannot be called "id").
    property string idStecca
    readonly property var stecca: Ricompense.stecca(radice.idStecca)
    readonly property color colore: stecca.colore

    implicitWidth: 100
    implicitHeight: 62

    Rectangle {
        id: fondo
        anchors.fill: parent
        radius: 12
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: Stile.alfa(radice.colore, 0.35) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.55) }
        }

        // The cue moved to the left, then turned about the card's centre.
        Item {
            anchors.fill: parent
            rotation: -18
            DisegnoStecca {
                width: 5.2 * radice.width
                height: 5.2 * radice.width * 180 / 2900
                x: (radice.width - width) / 2 - 1.35 * radice.width
                y: (radice.height - height) / 2
                colori: radice.stecca.colori
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: 2.5
        border.color: radice.colore
    }
}
