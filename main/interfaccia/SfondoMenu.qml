import QtQuick
import Brontavia.Interfaccia

// The dark backdrop of the sign-in, waiting and offline screens: ink, a glow of `tinta`
// at the top and still specks. It fills its parent and swallows the mouse.
Fondale {
    id: sfondo

    property color tinta: Qt.rgba(0.05, 0.3, 0.19, 1)

    color: Stile.inchiostro

    TelaSfondo {
        anchors.fill: parent
        tinta: sfondo.tinta
    }
}
