import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The career figure: gold rays behind the 8-ball and a fan of three coins.
Item {
    implicitWidth: 260
    implicitHeight: 268

    Raggi {
        width: 260
        height: 260
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 4
        colore: Stile.oro
        numero: 14
        opacity: 0.25
    }
    FiguraHome {
        width: 136
        height: 136
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -10
        anchors.verticalCenterOffset: -40 + 4
        chiave: "otto"
        ombra: 0.6
        raggio: 10
        giu: 8
    }
    Row {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 82
        anchors.verticalCenterOffset: -2 + 4
        spacing: -22
        Repeater {
            model: 3
            FiguraHome {
                required property int index
                width: 48
                height: 48
                rotation: (index - 1) * 14
                chiave: "moneta"
                ombra: 0.5
                raggio: 4
                giu: 3
            }
        }
    }
}
