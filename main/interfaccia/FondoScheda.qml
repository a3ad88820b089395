import QtQuick
import Brontavia.Interfaccia

// The framed background of a card; it lights up with `sopra` (the pointer is over the
// card, kept by the caller) or `acceso`.
Item {
    id: radice

    property color colore: Stile.pannelloChiaro
    property bool sopra: false
    property bool acceso: false

    TelaScheda {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 40
        colore: radice.colore
        sopra: radice.sopra
        acceso: radice.acceso
        coloreOmbra: Qt.rgba(0, 0, 0, 0.6)
        raggioOmbra: radice.sopra ? 14 : 9
        spostamentoOmbra: Qt.point(0, 6)
    }
}
