import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso
import Brontavia.Schermi

// The card of one cue: name and rarity, the picture overflowing to the left, the ratings
// and the coin bonus, and the one action that fits (in use, use, the price, the pieces
// found, or the way it is won).
Item {
    id: radice

    required property QtObject app
    required property var stecca
    readonly property bool mia: stecca.mia
    readonly property bool scelta: stecca.scelta
    readonly property color col: stecca.colore
    readonly property bool sopra: area.containsMouse

    implicitHeight: colonna.implicitHeight + 28
    // Under the pointer it lifts on its spring (response 0.28 s, damping 0.7).
    Molla { id: molla; meta: radice.sopra ? 1 : 0; risposta: 0.28; smorzamento: 0.7 }
    scale: 1 + 0.015 * molla.valore

    TelaCartaNegozio {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 30
        raggio: 16
        lavaggio: [Qt.rgba(0.13, 0.17, 0.22, 1), Qt.rgba(0.045, 0.06, 0.08, 1)]
        lucido: 0.07
        finoLucido: 0.3
        bordo: [radice.scelta ? Qt.rgba(0.3, 0.9, 0.45, 1) : Stile.alfa(radice.col, radice.mia ? 0.95 : 0.5)]
        larghezzaBordo: radice.scelta ? 2.5 : 1.6
        coloreOmbra: radice.stecca.rarita >= 2 ? Stile.alfa(radice.col, 0.35) : Qt.rgba(0, 0, 0, 0.45)
        raggioOmbra: 9 + 5 * molla.valore
        spostamentoOmbra: Qt.point(0, 4)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    Column {
        id: colonna
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 9

        Item {
            width: parent.width
            height: Math.max(nome.height, rarita.height)
            TestoOmbra {
                id: nome
                anchors.verticalCenter: parent.verticalCenter
                x: (width * (1 - riduzione)) / -2
                text: radice.stecca.nome
                font: Stile.titolo(23)
                color: Stile.crema
                ombra: "transparent"
                spostamento: 0
                restringi: 0.7
                larghezzaMassima: parent.width - rarita.width - 12
            }
            Rectangle {
                id: rarita
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: nomeRarita.implicitWidth + 16
                height: nomeRarita.implicitHeight + 6
                radius: height / 2
                color: radice.col
                Text {
                    id: nomeRarita
                    anchors.centerIn: parent
                    text: radice.stecca.nomeRarita
                    font: RegoleAccesso.carattere(Stile.testo(9, "Bold"), 1)
                    color: Qt.rgba(0, 0, 0, 0.85)
                }
            }
        }
        Item {
            width: parent.width
            height: 54
            clip: true
            Rectangle {
                anchors.fill: parent
                radius: 10
                gradient: Gradient {
                    GradientStop { position: 0; color: Stile.alfa(radice.col, 0.3) }
                    GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.55) }
                }
            }
            DisegnoStecca {
                readonly property real w: parent.width * 2.05
                width: w
                height: w * 180 / 2900
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width - w - (6 + 16 * molla.valore)
                colori: radice.stecca.colori
            }
        }
        Item {
            width: parent.width
            height: Math.max(barre.height, bonus.height)
            Column {
                id: barre
                spacing: 5
                anchors.verticalCenter: parent.verticalCenter
                BarraValore { nome: "Mira"; valore: radice.stecca.mira }
                BarraValore { nome: "Forza"; valore: radice.stecca.forza }
                BarraValore { nome: "Effetto"; valore: radice.stecca.effetto }
            }
            Column {
                id: bonus
                visible: radice.stecca.bonus >= 1
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Moneta { anchors.horizontalCenter: parent.horizontalCenter; dimensione: 22 }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "+" + radice.stecca.bonus + "%"
                    font: Stile.titolo(19)
                    color: Stile.oro
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "monete"
                    font: Stile.testo(9, "Bold")
                    color: Stile.grigio
                }
                HoverHandler { id: aiutoBonus }
            }
            Item {
                anchors.fill: bonus
                z: 10
                ToolTipCarriera {
                    visible: bonus.visible && aiutoBonus.hovered
                    testo: "Con questa stecca le monete vinte in carriera aumentano del " + radice.stecca.bonus + "%"
                }
            }
        }
        Item {
            id: azione
            objectName: "azione"
            width: parent.width
            height: 42

            Row {
                visible: radice.mia && radice.scelta
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5
                TelaSimbolo {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 19; height: 19
                    nome: "checkmark.circle.fill"
                    colore: Qt.rgba(0.45, 0.9, 0.55, 1)
                }
                Text {
                    objectName: "inUso"
                    text: "In uso"
                    font: Stile.titolo(19)
                    color: Qt.rgba(0.45, 0.9, 0.55, 1)
                }
            }
            PulsanteCapsula {
                objectName: "usa"
                visible: radice.mia && !radice.scelta
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                testo: "USA"
                colore: Qt.rgba(0.16, 0.55, 0.9, 1)
                larghezza: 100
                onAzione: {
                    ContiNegozio.usaStecca(radice.app, radice.stecca.id)
                    Suoni.tasto("scheda")
                }
            }
            Row {
                visible: !radice.mia && (radice.stecca.provenienza === "sala" || radice.stecca.provenienza === "strada")
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                TelaSimbolo {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 15; height: 15
                    nome: "lock.fill"
                    colore: Stile.oro
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 23
                    text: radice.stecca.blocco
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: Stile.testo(12, "DemiBold")
                    color: Stile.alfa(Stile.crema, 0.85)
                }
            }
            Item {
                visible: !radice.mia && radice.stecca.provenienza === "pezzi"
                anchors.fill: parent
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    Repeater {
                        model: 4
                        Item {
                            required property int index
                            readonly property bool trovato: index < radice.stecca.pezzi
                            width: 30
                            height: 30
                            Rectangle {
                                anchors.fill: parent
                                radius: 7
                                color: parent.trovato ? radice.col : Qt.rgba(0, 0, 0, 0.5)
                                border.width: 1.2
                                border.color: parent.trovato ? Qt.rgba(1, 1, 1, 0.5) : Stile.alfa(radice.col, 0.45)
                            }
                            TelaSimbolo {
                                anchors.centerIn: parent
                                width: 15; height: 15
                                nome: "puzzlepiece.fill"
                                colore: parent.trovato ? Qt.rgba(0, 0, 0, 0.7) : Qt.rgba(1, 1, 1, 0.18)
                            }
                        }
                    }
                }
                Column {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1
                    Text {
                        objectName: "pezzi"
                        anchors.right: parent.right
                        text: radice.stecca.pezzi + " / 4 pezzi"
                        font: Stile.titolo(17)
                        color: Stile.crema
                    }
                    Text {
                        anchors.right: parent.right
                        text: "negli scrigni"
                        font: Stile.testo(10, "Bold")
                        color: Stile.grigio
                    }
                }
            }
            PulsantePrezzo {
                objectName: "compra"
                visible: !radice.mia && (radice.stecca.provenienza === "monete" || radice.stecca.provenienza === "diamanti")
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                prezzo: radice.stecca.prezzo
                diamanti: radice.stecca.diamanti
                basta: radice.stecca.basta
                onAzione: ContiNegozio.compraStecca(radice.app, radice.stecca.id)
            }
        }
    }
}
