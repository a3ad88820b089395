import QtQuick
import Brontavia.Interfaccia

// The small spaced capital label of a card, over a soft dark shadow.
Item {
    id: radice

    property string testo
    property color colore: Stile.crema

    implicitWidth: scritta.misura.width
    implicitHeight: scritta.misura.height

    TelaScritta {
        id: scritta
        anchors.fill: parent
        anchors.margins: -margine
        margine: 6
        testo: radice.testo
        carattere: Stile.testo(10.5, "Bold")
        spaziatura: 1.8
        colore: radice.colore
        coloreOmbra: Qt.rgba(0, 0, 0, 0.8)
        raggioOmbra: 2
    }
}
