import QtQuick
import Brontavia.Interfaccia

// The picture of a cue from its colour list (0xRRGGBB numbers), fitted to the item.
Item {
    id: radice

    property var colori: []

    implicitWidth: 290
    implicitHeight: 18

    TelaImmagine {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 10
        colori: radice.colori
        adatta: true
        coloreOmbra: Qt.rgba(0, 0, 0, 0.55)
        raggioOmbra: 3
        spostamentoOmbra: Qt.point(0, 3)
    }
}
