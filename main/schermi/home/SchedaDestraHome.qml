import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// A card of the home's right column: its backdrop in `colore` (lit with `acceso`), a lift
// under the pointer on the cards' spring (response 0.28 s, damping 0.7), the help text
// `aiuto`, and `azione` on a click, after the usual tap. The card's content is the item's
// children, over the backdrop.
Item {
    id: radice

    required property QtObject app
    required property StatoHome stato
    property color colore
    property bool acceso: false
    property string aiuto
    default property alias contenuto: zona.data
    readonly property bool sopra: tasto.sopra
    // The pointer's presence, 0 to 1, on the card's spring.
    readonly property real vicino: molla.valore
    Molla { id: molla; meta: radice.sopra ? 1 : 0; risposta: 0.28; smorzamento: 0.7 }

    signal azione()

    implicitWidth: 320
    scale: 1 + 0.025 * vicino

    StileTasto {
        id: tasto
        anchors.fill: parent
        onCliccato: {
            Suoni.tasto("normale")
            radice.azione()
        }
        ToolTip.visible: sopra
        ToolTip.delay: 700
        ToolTip.text: radice.aiuto

        Item {
            implicitWidth: radice.implicitWidth
            implicitHeight: radice.implicitHeight
            anchors.fill: parent

            FondoScheda {
                anchors.fill: parent
                colore: radice.colore
                sopra: radice.sopra
                acceso: radice.acceso
            }
            Item {
                id: zona
                anchors.fill: parent
            }
        }
    }
}
