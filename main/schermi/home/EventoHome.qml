import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The round card of the home's event column: a glossy disc in the card's colour with its
// figure, the title and a short label under it, the red count dot at the disc's corner.
// A lit card glows in its colour and breathes (1.8 s a cycle); every card grows under the
// pointer and shows its help text. A click plays the normal click, then `azione`.
Item {
    id: radice

    property string titolo
    property string targhetta
    property color colore: Stile.pannelloChiaro
    property bool acceso: false
    property int pallino: 0
    property string aiuto
    property Component figura
    readonly property bool sopra: tasto.sopra
    // The breathing phase, 0 to 1, started when the card is first shown.
    property real respiro: 0

    signal azione()

    implicitWidth: 100
    implicitHeight: 118

    StileTasto {
        id: tasto
        anchors.fill: parent
        onCliccato: {
            Suoni.tasto("normale")
            radice.azione()
        }
        ToolTip.visible: sopra && radice.aiuto.length > 0
        ToolTip.delay: 700
        ToolTip.text: radice.aiuto

        Item {
            implicitWidth: 100
            implicitHeight: 118
            anchors.fill: parent

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3

                Item {
                    id: disco
                    objectName: "disco"
                    width: 74
                    height: 74
                    anchors.horizontalCenter: parent.horizontalCenter
                    // Grows under the pointer on the card's spring (response 0.28 s, damping 0.7).
                    scale: 1 + 0.09 * vicino.valore
                    Molla { id: vicino; meta: radice.sopra ? 1 : 0; risposta: 0.28; smorzamento: 0.7 }

                    TelaDiscoHome {
                        anchors.fill: parent
                        anchors.margins: -margine
                        margine: 30
                        colore: radice.colore
                        acceso: radice.acceso
                        respiro: radice.respiro
                    }
                    Loader {
                        anchors.centerIn: parent
                        sourceComponent: radice.figura
                    }
                    Pallino {
                        objectName: "pallino"
                        numero: radice.pallino
                        x: parent.width - width + 5
                        y: -4
                    }
                }
                TestoOmbra {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: radice.titolo
                    font: Stile.titolo(16)
                    color: Stile.crema
                    ombra: Qt.rgba(0, 0, 0, 0.9)
                    spostamento: 1.5
                    raggioOmbra: 4
                    coloreOmbra: Qt.rgba(0, 0, 0, 0.7)
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: etichetta.implicitWidth + 18
                    height: etichetta.implicitHeight + 4
                    radius: height / 2
                    color: radice.acceso ? Stile.verde : Qt.rgba(0, 0, 0, 0.55)
                    Text {
                        id: etichetta
                        objectName: "targhetta"
                        anchors.centerIn: parent
                        text: radice.targhetta
                        font: Stile.testo(10.5, "Bold")
                        color: radice.acceso ? "white" : Stile.alfa(Stile.crema, 0.85)
                    }
                }
            }
        }
    }

    // Still where the looping ornaments hold still.
    SequentialAnimation on respiro {
        loops: Animation.Infinite
        running: !Ornamenti.fermi
        NumberAnimation { from: 0; to: 1; duration: 900; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1; to: 0; duration: 900; easing.type: Easing.InOutQuad }
    }
}
