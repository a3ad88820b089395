import QtQuick
import Brontavia.Schermi

// A pile of coin heaps that grows with the pack: 2 coins on top, one more in each heap
// below, at most four heaps (overlapping by 15 points), enlarged beyond the fourth pack.
Item {
    id: radice

    property int righe: 1

    implicitWidth: colonna.implicitWidth
    implicitHeight: colonna.implicitHeight

    Column {
        id: colonna
        anchors.centerIn: parent
        spacing: -15
        scale: ContiNegozio.scalaPila(radice.righe)
        Repeater {
            model: ContiNegozio.pila(radice.righe)
            MucchioMonete {
                anchors.horizontalCenter: parent.horizontalCenter
                quante: modelData
                dimensione: 32
            }
        }
    }
}
