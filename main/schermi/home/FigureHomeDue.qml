import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The two-player figure: the pair of balls, 100 points across, over a soft shadow.
Item {
    implicitWidth: 100
    implicitHeight: 100

    FiguraHome {
        x: 10
        y: -8
        width: 100
        height: 100
        chiave: "coppia"
        ombra: 0.55
        raggio: 6
        giu: 5
    }
}
