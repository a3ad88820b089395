import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso

// The gold capsule bar of the level's progress: a dark track and a gold fill as wide as
// the progress, never narrower than the bar is tall (an empty bar shows a gold dot).
Item {
    id: barra

    property real progresso: 0

    implicitWidth: 200
    implicitHeight: 12

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.55)
    }
    Rectangle {
        objectName: "riempimento"
        width: RegoleAccesso.riempimentoBarra(barra.progresso, barra.width, barra.height)
        height: barra.height
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 0.93, 0.6, 1) }
            GradientStop { position: 1; color: Stile.oro }
        }
    }
}
