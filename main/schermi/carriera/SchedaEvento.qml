import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The card of the event running now: its rule's badge, name, motto and description, the
// time left, "GIOCA", the player's result in this event and the milestone prizes with
// their bars and claim buttons. It shows what `ev` (the screen's reading at its last
// tick) says and changes nothing itself.
Item {
    id: radice

    required property QtObject app
    required property var ev
    readonly property color colore: Stile.colore(ev.colore ?? 0)

    objectName: "schedaEvento"
    width: 990
    height: 336

    FondoScheda {
        anchors.fill: parent
        colore: radice.colore
    }

    Row {
        x: 24
        y: 24
        spacing: 26

        // The left column.
        Item {
            width: 990 - 48 - 26 - 370
            height: 288
            Column {
                width: parent.width
                spacing: 10
                Row {
                    spacing: 10
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: inCorso.implicitWidth + 20
                        height: inCorso.implicitHeight + 6
                        radius: height / 2
                        color: Stile.verde
                        Text {
                            id: inCorso
                            anchors.centerIn: parent
                            text: "IN CORSO"
                            font: ContiCarriera.spaziato(Stile.testo(11, "Bold"), 1.6)
                            color: "white"
                        }
                    }
                    Simbolo { anchors.verticalCenter: parent.verticalCenter; lato: 14; nome: "clock.fill"; colore: Stile.oro }
                    Text {
                        objectName: "fine"
                        anchors.verticalCenter: parent.verticalCenter
                        text: radice.ev.fine ?? ""
                        font: Stile.testo(14, "Bold")
                        color: Stile.oro
                    }
                }
                Row {
                    spacing: 14
                    Item {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 76
                        height: 76
                        Rectangle {
                            anchors.fill: parent
                            radius: 38
                            gradient: Gradient {
                                GradientStop { position: 0; color: radice.colore }
                                GradientStop { position: 1; color: Stile.alfa(radice.colore, 0.5) }
                            }
                        }
                        TelaRiquadroCarriera {
                            anchors.fill: parent
                            raggio: 38
                            colore: "transparent"
                            bordo: 2.5
                            coloreBordo: Qt.rgba(1, 0.92, 0.6, 1)
                            coloreBordoBasso: Stile.oroScuro
                        }
                        Simbolo {
                            anchors.centerIn: parent
                            lato: 42
                            nome: radice.ev.simbolo ?? ""
                            colore: "white"
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 0
                        TitoloOro { objectName: "nomeEvento"; testo: radice.ev.nome ?? ""; dimensione: 44 }
                        Text { text: radice.ev.motto ?? ""; font: Stile.titolo(22); color: Stile.crema }
                    }
                }
                Text {
                    width: Math.min(520, parent.width)
                    wrapMode: Text.WordWrap
                    text: radice.ev.descrizione ?? ""
                    font: Stile.testo(14.5, "Medium")
                    color: Stile.alfa(Stile.crema, 0.85)
                }
            }
            Row {
                anchors.bottom: parent.bottom
                spacing: 16
                PulsanteCapsula {
                    objectName: "giocaEvento"
                    anchors.verticalCenter: parent.verticalCenter
                    testo: "GIOCA"
                    larghezza: 230
                    altezza: 54
                    pulsa: true
                    onAzione: {
                        Suoni.tasto("avanti")
                        radice.app.giocaEvento()
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1
                    Text { objectName: "risultato"; text: radice.ev.risultato ?? ""; font: Stile.titolo(20); color: Stile.crema }
                    Text { objectName: "sotto"; text: radice.ev.sotto ?? ""; font: Stile.testo(12.5, "Medium"); color: Stile.grigio }
                }
            }
        }

        // The milestones.
        Column {
            width: 370
            spacing: 10
            EtichettaScheda {
                anchors.horizontalCenter: parent.horizontalCenter
                testo: "I PREMI DELL'EVENTO"
                colore: Stile.oro
            }
            Repeater {
                model: radice.ev.traguardi ?? []
                Item {
                    id: traguardo
                    required property var modelData
                    required property int index
                    objectName: "traguardo" + index
                    width: 370
                    height: 76
                    TelaRiquadroCarriera {
                        anchors.fill: parent
                        raggio: 14
                        colore: Qt.rgba(0, 0, 0, traguardo.modelData.ritirabile ? 0.25 : 0.42)
                        bordo: traguardo.modelData.ritirabile ? 1.8 : 1
                        coloreBordo: traguardo.modelData.ritirabile ? Stile.oro : Qt.rgba(1, 1, 1, 0.12)
                    }
                    Row {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        FiguraPremio {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 58
                            height: 58
                            premio: traguardo.modelData.premio
                            lato: 58
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Text { text: traguardo.modelData.obiettivo; font: Stile.titolo(21); color: Stile.crema }
                            BarraAvanzamento {
                                objectName: "barra"
                                width: 130
                                valore: traguardo.modelData.valore
                                colore: traguardo.modelData.raggiunto ? Stile.verde : Stile.oro
                                altezza: 9
                            }
                        }
                    }
                    Row {
                        objectName: "ritirato"
                        visible: traguardo.modelData.ritirato
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 5
                        Simbolo { anchors.verticalCenter: parent.verticalCenter; lato: 14; nome: "checkmark.circle.fill"; colore: Qt.rgba(0.35, 0.85, 0.45, 1) }
                        Text { text: "Ritirato"; font: Stile.testo(13, "Bold"); color: Qt.rgba(0.35, 0.85, 0.45, 1) }
                    }
                    PulsanteCapsula {
                        objectName: "ritira"
                        visible: !traguardo.modelData.ritirato
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        testo: "RITIRA"
                        larghezza: 96
                        altezza: 36
                        attivo: traguardo.modelData.raggiunto
                        pulsa: traguardo.modelData.raggiunto
                        onAzione: radice.app.ritiraEvento(traguardo.index)
                    }
                }
            }
        }
    }
}
