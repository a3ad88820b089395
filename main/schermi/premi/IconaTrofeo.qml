import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The trophy cup of a grade (1 bronze, 2 silver, 3 gold, 0 grey) in a square of
// `dimensione` points, with its glow and shadow.
Item {
    id: radice

    property int grado: 0
    property real dimensione: 64

    implicitWidth: dimensione
    implicitHeight: dimensione

    TelaTrofeo {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 12
        grado: radice.grado
        coloreOmbra: radice.grado > 0 ? Stile.alfa(Ricompense.coloriTrofeo(radice.grado)[1], 0.6) : "transparent"
        raggioOmbra: radice.grado > 0 ? 8 : 0
    }
}
