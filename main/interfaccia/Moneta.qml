import QtQuick
import Brontavia.Interfaccia

// The coin icon: the coin picture 15 % larger than the square it takes in the layout.
Item {
    id: radice

    property real dimensione: 20

    implicitWidth: dimensione
    implicitHeight: dimensione

    TelaImmagine {
        anchors.fill: parent
        anchors.margins: -margine
        margine: radice.dimensione * 0.1
        chiave: "moneta"
        ingrandimento: 1.15
    }
}
