import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The sign-up card of one tournament kind: its trophy and name, the fee, the prizes and
// the chest, the time per shot, and "ISCRIVITI" with the fee, or the level it opens at.
// A locked card is faded and grey and does not answer the pointer.
Item {
    id: radice

    required property QtObject app
    required property var tipo
    readonly property bool bloccata: tipo.bloccata ?? false
    readonly property bool sopra: sensore.hovered
    property real vicino: sopra && !bloccata ? 1 : 0
    // The hover's spring: response 0.28 s, damping 0.7.
    Behavior on vicino { SpringAnimation { spring: 5; damping: 0.4; epsilon: 0.002 } }

    signal iscrivi()

    objectName: "torneo-" + (tipo.id ?? "")
    width: 224
    height: 412
    opacity: bloccata ? 0.8 : 1
    scale: 1 + 0.02 * vicino

    HoverHandler { id: sensore }

    // The card's whole drawing, washed to saturation 0.35 while locked.
    Item {
        id: corpo
        anchors.fill: parent

        FondoScheda {
            anchors.fill: parent
            colore: Stile.coloreTema(radice.tipo.tema ?? 0)
            sopra: radice.sopra && !radice.bloccata
        }
        Column {
            x: 14
            y: 14
            width: 196
            height: 384
            spacing: 9

            Item { width: 1; height: 4 - 9 }
            IconaTrofeo {
                anchors.horizontalCenter: parent.horizontalCenter
                grado: radice.tipo.trofeo ?? 1
                dimensione: 70
            }
            TestoOmbra {
                anchors.horizontalCenter: parent.horizontalCenter
                text: radice.tipo.nome ?? ""
                font: Stile.titolo(25)
                color: Stile.crema
                ombra: Qt.rgba(0, 0, 0, 0.8)
                spostamento: 2
                larghezzaMassima: 196
                restringi: 0.7
                width: Math.min(implicitWidth, 196)
            }
            Rectangle {
                width: 196
                height: righe.implicitHeight + 18
                radius: 12
                color: Qt.rgba(0, 0, 0, 0.36)
                Column {
                    id: righe
                    x: 12
                    y: 9
                    width: 172
                    spacing: 6

                    Item {
                        objectName: "puntata"
                        width: parent.width
                        height: 22
                        Text { anchors.verticalCenter: parent.verticalCenter; text: "Puntata"; font: Stile.testo(12.5, "Bold"); color: "white" }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 5
                            Moneta { anchors.verticalCenter: parent.verticalCenter; dimensione: 19 }
                            Text { text: radice.tipo.quota ?? ""; font: Stile.titolo(19); color: Stile.oro }
                        }
                        HoverHandler { id: aiuto }
                        ToolTipCarriera { visible: aiuto.hovered; testo: radice.tipo.aiuto ?? "" }
                    }
                    Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.14) }
                    Item {
                        width: parent.width
                        height: 22
                        Text { anchors.verticalCenter: parent.verticalCenter; text: "1° posto"; font: Stile.testo(12.5, "Medium"); color: Stile.grigio }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 5
                            Moneta { anchors.verticalCenter: parent.verticalCenter; dimensione: 19 }
                            Text { text: radice.tipo.premio ?? ""; font: Stile.titolo(19); color: Stile.oro }
                        }
                    }
                    Item {
                        objectName: "alVincitore"
                        width: parent.width
                        height: Math.max(24, nomeScrigno.height)
                        // The caption stays whole; a chest name too long for the rest of the
                        // row goes onto a second line.
                        Text {
                            id: etichettaScrigno
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Al vincitore"
                            font: Stile.testo(12.5, "Medium")
                            color: Stile.grigio
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 5
                            IconaScrigno { anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; tipo: radice.tipo.tipoScrigno ?? 0 }
                            Text {
                                id: nomeScrigno
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(misuraScrigno.advanceWidth + 1,
                                                righe.width - etichettaScrigno.implicitWidth - 6 - 24 - 5)
                                wrapMode: Text.Wrap
                                text: radice.tipo.scrigno ?? ""
                                font: Stile.testo(12.5, "Bold")
                                color: Stile.crema
                                TextMetrics {
                                    id: misuraScrigno
                                    text: nomeScrigno.text
                                    font: nomeScrigno.font
                                }
                            }
                        }
                    }
                    Item {
                        width: parent.width
                        height: 22
                        Text { anchors.verticalCenter: parent.verticalCenter; text: "2° posto"; font: Stile.testo(12.5, "Medium"); color: Stile.grigio }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 5
                            Moneta { anchors.verticalCenter: parent.verticalCenter; dimensione: 19 }
                            Text { text: radice.tipo.secondo ?? ""; font: Stile.titolo(19); color: Stile.crema }
                        }
                    }
                    Item {
                        width: parent.width
                        height: 22
                        Text { anchors.verticalCenter: parent.verticalCenter; text: "Tempo"; font: Stile.testo(12.5, "Medium"); color: Stile.grigio }
                        Text {
                            objectName: "tempo"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: radice.tipo.tempo ?? ""
                            font: Stile.testo(13, "Bold")
                            color: Stile.crema
                        }
                    }
                }
            }
        }

        // The foot: the lock with the level, or the sign-up button.
        Row {
            objectName: "bloccata"
            visible: radice.bloccata
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            height: 46
            spacing: 6
            Simbolo { anchors.verticalCenter: parent.verticalCenter; lato: 17; nome: "lock.fill"; colore: Stile.grigio }
            Text { anchors.verticalCenter: parent.verticalCenter; text: radice.tipo.livello ?? ""; font: Stile.titolo(19); color: Stile.grigio }
        }
        StileTasto {
            objectName: "iscriviti"
            visible: !radice.bloccata
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            width: 196
            height: 44
            raggio: 22
            onCliccato: {
                Suoni.tasto("avanti")
                radice.iscrivi()
            }
            Item {
                anchors.fill: parent
                implicitWidth: 196
                implicitHeight: 44
                Rectangle {
                    anchors.fill: parent
                    radius: 22
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(0.22, 0.76, 0.36, 1) }
                        GradientStop { position: 1; color: Qt.rgba(0.10, 0.52, 0.22, 1) }
                    }
                    border.width: 1.2
                    border.color: Qt.rgba(1, 1, 1, 0.45)
                }
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    TestoOmbra { anchors.verticalCenter: parent.verticalCenter; text: "ISCRIVITI"; font: Stile.titolo(19); color: "white"; ombra: Qt.rgba(0, 0, 0, 0.5); spostamento: 1.5 }
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Moneta { anchors.verticalCenter: parent.verticalCenter; dimensione: 19 }
                        TestoOmbra { anchors.verticalCenter: parent.verticalCenter; text: radice.tipo.quota ?? ""; font: Stile.titolo(18); color: "white"; ombra: Qt.rgba(0, 0, 0, 0.5); spostamento: 1.5 }
                    }
                }
            }
        }
    }
    Saturazione {
        objectName: "saturazione"
        visible: radice.bloccata
        sorgente: corpo
        saturazione: 0.35
    }
}
