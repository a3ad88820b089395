import QtQuick
import Brontavia.Schermi

// The still picture of a chest kind (0 wood, 1 silver, 2 gold) fitted to its frame with
// its proportions kept; `spento` shows it without colour.
Item {
    id: radice

    property int tipo: 0
    property bool spento: false
    property color coloreOmbra: "transparent"
    property real raggioOmbra: 0
    property point spostamentoOmbra: Qt.point(0, 0)

    implicitWidth: 90
    implicitHeight: 90

    TelaIconaScrigno {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 12
        tipo: radice.tipo
        spento: radice.spento
        coloreOmbra: radice.coloreOmbra
        raggioOmbra: radice.raggioOmbra
        spostamentoOmbra: radice.spostamentoOmbra
    }
}
