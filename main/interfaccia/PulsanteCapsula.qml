import QtQuick
import Brontavia.Interfaccia

// The capsule button. An inactive one is grey, faint and dimmed, yet still takes clicks
// (and the pointing hand) without acting. A pulsing one swells to 1.06 and glows in its
// colour, 0.7 s each way, from the moment it comes on screen; where the looping
// ornaments hold still (Ornamenti.fermi) it glows at rest without swelling.
Item {
    id: radice

    property string testo
    property color colore: Qt.rgba(0.18, 0.72, 0.32, 1)
    property real larghezza: 116
    property real altezza: 40
    property bool attivo: true
    property bool pulsa: false
    // The raised phase of the pulse, from 0 to 1.
    property real su: 0

    signal azione()

    implicitWidth: larghezza
    implicitHeight: altezza
    opacity: attivo ? 1 : 0.75
    scale: pulsa && attivo ? 1 + 0.06 * su : 1

    StileTasto {
        id: tasto
        anchors.fill: parent
        raggio: radice.altezza / 2
        onCliccato: if (radice.attivo) radice.azione()

        Item {
            implicitWidth: radice.larghezza
            implicitHeight: radice.altezza
            anchors.fill: parent

            TelaCapsula {
                anchors.fill: parent
                anchors.margins: -margine
                margine: 24
                colore: radice.colore
                attivo: radice.attivo
                coloreOmbra: radice.pulsa && radice.attivo ? Stile.alfa(radice.colore, 0.7) : "transparent"
                raggioOmbra: 4 + 6 * radice.su
            }
            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 1.5
                text: radice.testo
                font: Stile.titolo(Conti.corpoCapsula(radice.altezza))
                color: Qt.rgba(0, 0, 0, 0.5)
            }
            Text {
                anchors.centerIn: parent
                text: radice.testo
                font: Stile.titolo(Conti.corpoCapsula(radice.altezza))
                color: "white"
            }
        }
    }

    // The standard ease-in-out curve (0.42, 0, 0.58, 1), each way.
    SequentialAnimation on su {
        id: battito
        running: false
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 700; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
        NumberAnimation { from: 1; to: 0; duration: 700; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
    }
    // The pulse starts when a pulsing button comes on screen, and never stops there.
    function comparso() {
        if (pulsa && visible && !battito.running && !Ornamenti.fermi) battito.start()
    }
    Component.onCompleted: comparso()
    onVisibleChanged: comparso()
}
