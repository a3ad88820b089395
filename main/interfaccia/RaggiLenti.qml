import QtQuick
import Brontavia.Interfaccia

// Slow light rays: drawn once and turned as one layer, one clockwise turn every 46 s
// from the moment they come on screen; still where the looping ornaments hold still
// (Ornamenti.fermi).
Item {
    id: radice

    property color colore: Stile.oro
    property int numero: 14

    TelaRaggiLenti {
        id: raggi
        anchors.fill: parent
        colore: radice.colore
        numero: radice.numero

        RotationAnimation on rotation {
            id: giro
            from: 0
            to: 360
            duration: 46000
            loops: Animation.Infinite
            direction: RotationAnimation.Clockwise
            running: !Ornamenti.fermi
        }
    }
    onVisibleChanged: if (visible && !Ornamenti.fermi) giro.restart()
}
