import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A shop symbol of side `lato` with an optional glow around it; the glow takes no room
// in the layout.
Item {
    id: radice

    property string nome
    property real lato: 30
    property color colore: "white"
    property color bagliore: "transparent"
    property real raggioBagliore: 0

    implicitWidth: lato
    implicitHeight: lato

    TelaSimbolo {
        anchors.fill: parent
        anchors.margins: -margine
        margine: radice.raggioBagliore + 4
        nome: radice.nome
        colore: radice.colore
        coloreOmbra: radice.bagliore
        raggioOmbra: radice.raggioBagliore
    }
}
