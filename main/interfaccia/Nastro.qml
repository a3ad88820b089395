import QtQuick
import Brontavia.Interfaccia

// The red ribbon banner with its swallow-tailed ends and the gold text.
Item {
    id: radice

    property string testo

    implicitWidth: 450
    implicitHeight: 80

    TelaNastro {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 16
        testo: radice.testo
    }
}
