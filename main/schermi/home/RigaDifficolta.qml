import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// One level of the difficulty chooser: its colour bar, name, stars, description and a
// chevron; a click plays the normal click, then `azione`.
Item {
    id: radice

    /// The level: {nome, livello, descrizione, colore}.
    property var voce: ({})
    property int stelle: 1
    readonly property bool sopra: tasto.sopra
    // The pointer's presence, 0 to 1, on the row's spring (response 0.25 s, damping 0.7).
    readonly property real vicino: molla.valore
    Molla { id: molla; meta: radice.sopra ? 1 : 0; risposta: 0.25; smorzamento: 0.7 }

    signal azione()

    implicitHeight: 58
    scale: 1 + 0.02 * vicino

    StileTasto {
        id: tasto
        anchors.fill: parent
        onCliccato: {
            Suoni.tasto("normale")
            radice.azione()
        }
        Rectangle {
            anchors.fill: parent
            implicitHeight: 58
            radius: 14
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Stile.alfa(radice.voce.colore, radice.sopra ? 0.45 : 0.22) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.35) }
            }
            border.color: radice.sopra ? Stile.oro : Qt.rgba(1, 1, 1, 0.12)
            border.width: radice.sopra ? 2 : 1

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: 36
                    radius: 3
                    color: radice.voce.colore
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: radice.voce.nome
                    font: Stile.titolo(25)
                    color: Stile.crema
                }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Repeater {
                        model: 4
                        SimboloHome {
                            required property int index
                            objectName: index < radice.stelle ? "stellaPiena" : "stellaVuota"
                            lato: 12
                            nome: "star.fill"
                            colore: index < radice.stelle ? radice.voce.colore : Qt.rgba(1, 1, 1, 0.15)
                        }
                    }
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: radice.voce.descrizione
                    font: Stile.testo(13, "Medium")
                    color: Stile.grigio
                }
                SimboloHome {
                    anchors.verticalCenter: parent.verticalCenter
                    lato: 13
                    nome: "chevron.right"
                    colore: Stile.oro
                }
            }
        }
    }
}
