import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The small wheel of the wheel card: the ordinary wheel's face, 62 points across, turning
// 22 degrees a second with the clock while `girando`, else still at 8 degrees, under a
// gold hub. Still also where the looping ornaments hold still (Ornamenti.fermi).
Item {
    id: radice

    property bool girando: false

    implicitWidth: 62
    implicitHeight: 62

    FiguraHome {
        objectName: "facciaRuota"
        anchors.fill: parent
        chiave: "ruota"
        gira: radice.girando && !Ornamenti.fermi ? 22 : 0
        angolo: 8
    }
    Rectangle {
        width: 14
        height: 14
        radius: 7
        anchors.centerIn: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 0.9, 0.6, 1) }
            GradientStop { position: 1; color: Stile.oroScuro }
        }
    }
}
