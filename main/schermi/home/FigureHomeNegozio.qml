import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The shop figure: two of the catalogue's cues crossed (the fourth and the last), over a
// soft shadow, in a 110 × 122 frame.
Item {
    implicitWidth: 110
    implicitHeight: 122

    Item {
        x: 4
        width: 110
        height: 122
        FiguraHome {
            width: 280
            height: 17.4
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 10
            rotation: -58
            colori: ContiHome.coloriCatalogo(3)
            ombra: 0.6
            raggio: 5
            giu: 4
        }
        FiguraHome {
            width: 280
            height: 17.4
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -10
            rotation: -122
            colori: ContiHome.coloriCatalogo(-1)
            ombra: 0.6
            raggio: 5
            giu: 4
        }
    }
}
