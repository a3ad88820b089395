import QtQuick
import Brontavia.Scena
import Brontavia.Schermi

// The backdrop of the hall screens: the menus' live table circling slowly, darkened by a
// gradient that carries the screen's tint and by a vignette so that what lies over it
// stays readable. It fills what it is given; no state, no input, no text.
Item {
    id: radice

    property color tinta: Qt.rgba(0.02, 0.10, 0.07, 1)
    /// Whether it draws the table itself. The window's root view shows one table beneath
    /// every hall screen, kept from one screen to the next (a new 3D view costs its first
    /// frames the time of several), and there only the darkening is drawn here.
    property bool conTavolo: true
    /// An even black over the darkening, 0 to 1.
    property real velo: 0

    Loader {
        anchors.fill: parent
        active: radice.conTavolo
        sourceComponent: SfondoTavolo3D {
            objectName: "tavoloSala"
        }
    }
    TelaOmbraSala {
        anchors.fill: parent
        tinta: radice.tinta
        velo: radice.velo
    }
}
