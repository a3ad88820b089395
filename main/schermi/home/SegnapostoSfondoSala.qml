import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The hall backdrop: the menus' dark backdrop, darkened by a gradient that carries the
// screen's tint and by a vignette, until the hall screens' own backdrop (with the live
// table) takes its place.
Item {
    id: radice

    property color tinta: Qt.rgba(0.02, 0.10, 0.07, 1)

    SfondoMenu {
        anchors.fill: parent
        tinta: Qt.rgba(0.05, 0.3, 0.19, 1)
    }
    TelaVeloSala {
        anchors.fill: parent
        tinta: radice.tinta
    }
}
