import QtQuick
import Brontavia.Interfaccia

// A screw head in the frame it is given.
Item {
    implicitWidth: 14
    implicitHeight: 14

    TelaVite {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 4
        coloreOmbra: Qt.rgba(0, 0, 0, 0.6)
        raggioOmbra: 1
        spostamentoOmbra: Qt.point(0, 1)
    }
}
