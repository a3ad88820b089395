import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The trophy medal of a grade (1 bronze, 2 silver, 3 gold) at a size in points, drawn from
// the trophy picture, until the reward screens' own medal takes its place.
Item {
    id: radice

    property int grado: 3
    property real dimensione: 64

    implicitWidth: dimensione
    implicitHeight: dimensione

    FiguraHome {
        anchors.fill: parent
        chiave: "trofeo:" + radice.grado
    }
}
