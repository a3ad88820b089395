import QtQuick
import Brontavia.Interfaccia

// The generic player portrait.
Item {
    implicitWidth: 48
    implicitHeight: 48

    TelaRitratto {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 10
        coloreOmbra: Qt.rgba(0, 0, 0, 0.5)
        raggioOmbra: 3
        spostamentoOmbra: Qt.point(0, 2)
    }
}
