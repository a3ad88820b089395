import QtQuick
import Brontavia.Interfaccia

// Light rays that turn with the clock, 8 degrees a second: every one on screen shows
// the same phase. They reach 0.75 of the frame's longer side and fade out on the way;
// the frame clips them. Painted once, they turn as a whole.
Item {
    id: raggi
    property color colore: Stile.oro
    property int numero: 16
    /// Stills and tests: the rays at the moment `istante` instead of the clock.
    property alias fermo: tela.fermo
    property alias istante: tela.istante
    clip: true

    TelaRaggi {
        id: tela
        anchors.centerIn: parent
        // The light's circle (0.7 of the rays' length) is the square's inscribed circle.
        width: 2 * 0.7 * 0.75 * Math.max(raggi.width, raggi.height)
        height: width
        colore: raggi.colore
        numero: raggi.numero
    }
}
