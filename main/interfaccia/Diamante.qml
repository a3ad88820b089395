import QtQuick
import Brontavia.Interfaccia

// The diamond icon over its blue glow.
Item {
    id: radice

    property real dimensione: 22

    implicitWidth: dimensione
    implicitHeight: dimensione

    TelaDiamante {
        anchors.fill: parent
        anchors.margins: -margine
        margine: radice.dimensione * 0.35 + 2
        coloreOmbra: Qt.rgba(0.2, 0.7, 1.0, 0.55)
        raggioOmbra: radice.dimensione * 0.14
    }
}
