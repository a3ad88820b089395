import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// One wide strip: a figure at the left, a title, a line and an optional progress bar on a
// dark plate tinted in its colour, edged in gold, with the red count dot at its upper
// right. A click plays the normal click, then `azione`.
Item {
    id: radice

    property string titolo
    property string sotto
    property color colore: Stile.pannelloChiaro
    property int pallino: 0
    // The progress shown as a bar, 0 to 1; none when undefined.
    property var avanzamento: undefined
    property Component figura
    readonly property bool sopra: tasto.sopra
    property real vicino: sopra ? 1 : 0
    Behavior on vicino { NumberAnimation { duration: 280; easing.type: Easing.OutBack; easing.overshoot: 0.8 } }

    signal azione()

    implicitWidth: 272
    implicitHeight: 84
    scale: 1 + 0.03 * vicino

    StileTasto {
        id: tasto
        anchors.fill: parent
        onCliccato: {
            Suoni.tasto("normale")
            radice.azione()
        }
        Item {
            implicitWidth: 272
            implicitHeight: 84
            anchors.fill: parent

            TelaVoceHome {
                anchors.fill: parent
                anchors.margins: -margine
                margine: 40
                strato: 0
                colore: radice.colore
                sopra: Math.max(0, radice.vicino)
            }
            Row {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Item {
                    width: 58
                    height: 58
                    anchors.verticalCenter: parent.verticalCenter
                    scale: 1 + 0.08 * radice.vicino
                    Loader {
                        anchors.centerIn: parent
                        sourceComponent: radice.figura
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    ScrittaOmbra {
                        testo: radice.titolo
                        carattere: Stile.titolo(22)
                        colore: Stile.crema
                        caduta: 2
                    }
                    Text {
                        objectName: "sotto"
                        width: 272 - 14 - 58 - 12 - 14
                        text: radice.sotto
                        font: Stile.testo(12, "DemiBold")
                        color: Stile.alfa(Stile.crema, 0.78)
                        elide: Text.ElideRight
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: font.pointSize * 0.8
                    }
                    BarraAvanzamento {
                        visible: radice.avanzamento !== undefined && radice.avanzamento !== null
                        width: 150
                        valore: visible ? radice.avanzamento : 0
                        altezza: 8
                    }
                }
            }
            TelaVoceHome {
                anchors.fill: parent
                strato: 1
                colore: radice.colore
                evidenzia: radice.pallino > 0
                sopra: Math.min(1, Math.max(0, radice.vicino))
            }
            Pallino {
                numero: radice.pallino
                x: parent.width - width + 7
                y: -8
            }
        }
    }
}
