import QtQuick
import Brontavia.Scena
import Brontavia.Schermi

// The backdrop of the hall screens: the menus' live table circling slowly, darkened by a
// gradient that carries the screen's tint and by a vignette so that what lies over it
// stays readable. It fills what it is given; no state, no input, no text.
Item {
    id: radice

    property color tinta: Qt.rgba(0.02, 0.10, 0.07, 1)

    SfondoTavolo3D {
        objectName: "tavoloSala"
        anchors.fill: parent
    }
    TelaOmbraSala {
        anchors.fill: parent
        tinta: radice.tinta
    }
}
