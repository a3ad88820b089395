import QtQuick
import Brontavia.Interfaccia

// A gold border inside a rounded rectangle (corner `raggio`: 0 for a rectangle, half the
// shorter side for a capsule or circle) with a white glint that runs clockwise around it
// once every `giro` seconds, from the moment it comes on screen; where the looping
// ornaments hold still (Ornamenti.fermi) the glint stays at the start of its run.
Item {
    id: radice

    property real raggio: 0
    property real spessore: 2.5
    property real giro: 6
    property alias fase: bordo.fase

    TelaBordo {
        id: bordo
        anchors.fill: parent
        raggio: radice.raggio
        spessore: radice.spessore

        NumberAnimation on fase {
            id: corsa
            from: 0
            to: 1
            duration: radice.giro * 1000
            loops: Animation.Infinite
            running: !Ornamenti.fermi
        }
    }
    onVisibleChanged: if (visible && !Ornamenti.fermi) corsa.restart()
}
