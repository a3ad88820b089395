import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A piece of the cue `idStecca`: a small card in the cue's rarity colour with a length of
// the cue across it, until the reward screens' own piece picture takes its place.
Item {
    id: radice

    property string idStecca
    readonly property color tinta: ColoriRarita.colore(ContiHome.raritaStecca(idStecca))

    implicitWidth: 60
    implicitHeight: 40

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) * 0.22
        gradient: Gradient {
            GradientStop { position: 0; color: Stile.alfa(radice.tinta, 0.85) }
            GradientStop { position: 1; color: Qt.rgba(0.05, 0.06, 0.08, 1) }
        }
        border.color: Stile.alfa(radice.tinta, 0.9)
        border.width: 1.5
        clip: true
        DisegnoStecca {
            width: radice.width * 2.4
            height: radice.height * 0.3
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -radice.width * 0.5
            rotation: -22
            colori: ContiHome.coloriStecca(radice.idStecca)
        }
    }
}
