import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The quick-match figure: the catalogue's fifth cue slanting under the cue ball.
Item {
    implicitWidth: 96
    implicitHeight: 122

    Item {
        x: 8
        y: -6
        width: 96
        height: 122
        FiguraHome {
            width: 300
            height: 18.6
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -40
            anchors.verticalCenterOffset: 34
            rotation: -24
            colori: ContiHome.coloriCatalogo(4)
        }
        FiguraHome {
            width: 66
            height: 66
            anchors.centerIn: parent
            chiave: "bianca"
            ombra: 0.55
            raggio: 6
            giu: 5
        }
    }
}
