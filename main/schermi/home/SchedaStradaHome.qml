import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The prize-road card in the middle of the home's right column: the player's level and
// progress, the experience still missing or the prizes waiting, and the next prize of the
// road; a click opens the prize-road panel.
Item {
    id: radice

    required property QtObject app
    required property StatoHome stato
    readonly property var strada: stato.strada
    readonly property int attesa: strada.daRitirare ?? 0
    readonly property bool sopra: tasto.sopra
    // The pointer's presence, 0 to 1, on the card's spring (response 0.28 s, damping 0.7).
    readonly property real vicino: molla.valore
    Molla { id: molla; meta: radice.sopra ? 1 : 0; risposta: 0.28; smorzamento: 0.7 }

    implicitWidth: 320
    implicitHeight: 152
    scale: 1 + 0.025 * vicino

    StileTasto {
        id: tasto
        anchors.fill: parent
        onCliccato: {
            Suoni.tasto("normale")
            radice.stato.apriPannello("strada")
        }
        ToolTip.visible: sopra
        ToolTip.delay: 700
        ToolTip.text: "Un premio a ogni livello che raggiungi"

        Item {
            implicitWidth: 320
            implicitHeight: 152
            anchors.fill: parent

            FondoScheda {
                anchors.fill: parent
                colore: Qt.rgba(0.62, 0.42, 0.08, 1)
                sopra: radice.sopra
                acceso: radice.attesa >= 1
            }
            Column {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5
                EtichettaScheda {
                    testo: "STRADA DEI PREMI"
                    colore: Stile.oro
                }
                TestoOmbra {
                    objectName: "livelloStrada"
                    text: "Livello " + (radice.strada.livello ?? 1)
                    font: Stile.titolo(27)
                    color: "white"
                    spostamento: 1.5
                    dipinta: true
                }
                BarraAvanzamento {
                    width: 150
                    valore: radice.strada.progresso ?? 0
                    altezza: 11
                }
                Text {
                    objectName: "statoStrada"
                    visible: !(radice.strada.etichetta ?? false)
                    width: 320 - 16 - 10 - 104 - 6
                    text: radice.strada.stato ?? ""
                    font: Stile.testo(10.5)
                    color: Stile.alfa(Stile.crema, 0.78)
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: font.pointSize * 0.8
                }
                Rectangle {
                    visible: radice.strada.etichetta ?? false
                    width: tag.implicitWidth + 20
                    height: tag.implicitHeight + 6
                    radius: height / 2
                    color: Stile.verde
                    Text {
                        id: tag
                        objectName: "ritiraStrada"
                        anchors.centerIn: parent
                        text: radice.strada.stato ?? ""
                        font: ContiHome.spaziato(Stile.testo(10.5, "Bold"), 0.8)
                        color: "white"
                    }
                }
            }
            Column {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Item {
                    width: 104
                    height: 92
                    Raggi {
                        anchors.centerIn: parent
                        width: 104
                        height: 104
                        colore: Stile.oro
                        numero: 12
                        opacity: radice.attesa >= 1 ? 0.95 : 0.45
                    }
                    FiguraPremio {
                        anchors.centerIn: parent
                        premio: radice.strada.premio ?? null
                        lato: 74
                        scale: 1 + 0.1 * radice.vicino
                    }
                }
                Text {
                    objectName: "didascaliaStrada"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: radice.strada.didascalia ?? ""
                    font: ContiHome.spaziato(Stile.testo(9.5, "Bold"), 1.2)
                    color: radice.attesa >= 1 ? Stile.oro : Stile.alfa(Stile.crema, 0.75)
                }
            }
            Pallino {
                objectName: "pallinoStrada"
                numero: radice.attesa
                x: parent.width - width + 7
                y: -8
            }
        }
    }
}
