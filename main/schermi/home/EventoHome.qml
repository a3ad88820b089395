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
                    scale: radice.sopra ? 1.09 : 1
                    Behavior on scale { NumberAnimation { duration: 280; easing.type: Easing.OutBack; easing.overshoot: 0.8 } }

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
                ScrittaOmbra {
                    anchors.horizontalCenter: parent.horizontalCenter
                    testo: radice.titolo
                    carattere: Stile.titolo(16)
                    colore: Stile.crema
                    caduta: 1.5
                    alfaCaduta: 0.9
                    raggioOmbra: 4
                    alfaOmbra: 0.7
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
