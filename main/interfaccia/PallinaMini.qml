import QtQuick
import Brontavia.Interfaccia

// The flat drawn ball: solids below 9, stripes from 9; `spenta` greys it out in place.
Item {
    id: radice

    property int numero: 0
    property bool spenta: false
    property real dimensione: 18

    implicitWidth: dimensione
    implicitHeight: dimensione
    opacity: spenta ? 0.22 : 1

    TelaPallina {
        anchors.fill: parent
        numero: radice.numero
        grigio: radice.spenta
    }
}
