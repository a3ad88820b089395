import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The bracket of the running tournament: its game, name and prize; the quarter-finals,
// semi-finals and final as columns of match boxes, paired by their height alone; the
// winner's column with the trophy; the action of the moment (play the next match, collect
// the prize or close the bracket) and the note about the computer players.
Column {
    id: radice

    required property QtObject app
    readonly property var t: ContiCarriera.tabellone(app, app.profilo)

    spacing: 12
    topPadding: 6

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        PallinaVera { anchors.verticalCenter: parent.verticalCenter; numero: radice.t.pallaFinale ?? 8; dimensione: 24 }
        Text { objectName: "nomeTorneo"; anchors.verticalCenter: parent.verticalCenter; text: radice.t.nome ?? ""; font: Stile.titolo(24); color: Stile.crema }
        Text { anchors.verticalCenter: parent.verticalCenter; text: "·"; font: Stile.titolo(24); color: Stile.grigio }
        Moneta { anchors.verticalCenter: parent.verticalCenter; dimensione: 20 }
        Text { anchors.verticalCenter: parent.verticalCenter; text: radice.t.premio ?? ""; font: Stile.titolo(20); color: Stile.oro }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: colonne.width + 48
        height: colonne.height + 32
        TelaRiquadroCarriera {
            anchors.fill: parent
            raggio: 20
            colore: Qt.rgba(0, 0, 0, 0.42)
            bordo: 1.2
            coloreBordo: Stile.alfa(Stile.oro, 0.35)
        }
        Row {
            id: colonne
            x: 24
            y: 16
            spacing: 26
            Repeater {
                model: radice.t.colonne ?? []
                Column {
                    id: colonna
                    required property var modelData
                    required property int index
                    objectName: "turno" + index
                    spacing: 8
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: colonna.modelData.titolo
                        font: ContiCarriera.spaziato(Stile.testo(11, "Bold"), 1.6)
                        color: colonna.modelData.acceso ? Stile.oro : Stile.grigio
                    }
                    Item {
                        width: 200
                        height: 302
                        Column {
                            anchors.centerIn: parent
                            spacing: [10, 88, 0][colonna.index]
                            Repeater {
                                model: colonna.modelData.incontri
                                Item {
                                    id: incontro
                                    required property var modelData
                                    required property int index
                                    objectName: "incontro" + index
                                    width: 200
                                    height: 68
                                    TelaRiquadroCarriera {
                                        anchors.fill: parent
                                        raggio: 11
                                        colore: Qt.rgba(1, 1, 1, 0.06)
                                        bordo: incontro.modelData.delGiocatore ? 2 : 1
                                        coloreBordo: incontro.modelData.delGiocatore ? Stile.oro : Qt.rgba(1, 1, 1, 0.1)
                                    }
                                    Column {
                                        anchors.centerIn: parent
                                        spacing: 3
                                        RigaTabellone { g: incontro.modelData.sopra }
                                        RigaTabellone { g: incontro.modelData.sotto }
                                    }
                                }
                            }
                        }
                    }
                }
            }
            Column {
                spacing: 8
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "VINCITORE"
                    font: ContiCarriera.spaziato(Stile.testo(11, "Bold"), 1.6)
                    color: radice.t.finito ? Stile.oro : Stile.grigio
                }
                Item {
                    width: 150
                    height: 302
                    Column {
                        anchors.centerIn: parent
                        spacing: 6
                        IconaTrofeo {
                            anchors.horizontalCenter: parent.horizontalCenter
                            grado: radice.t.finito ? 3 : 0
                            dimensione: 84
                        }
                        Text {
                            objectName: "vincitore"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(implicitWidth, 150)
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 15
                            horizontalAlignment: Text.AlignHCenter
                            text: radice.t.vincitore ?? "?"
                            font: radice.t.vincitore !== undefined && radice.t.vincitore !== null ? Stile.titolo(22) : Stile.titolo(26)
                            color: radice.t.vincitoreSonoIo ? Stile.oro
                                 : (radice.t.vincitore !== undefined && radice.t.vincitore !== null ? Stile.crema : Stile.grigio)
                        }
                    }
                }
            }
        }
    }

    // The action of the moment.
    Column {
        objectName: "azione"
        visible: (radice.t.azione ?? "nessuna") !== "nessuna"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        TitoloOro {
            visible: radice.t.azione === "vinto"
            anchors.horizontalCenter: parent.horizontalCenter
            testo: radice.t.testoAzione ?? ""
            dimensione: 34
        }
        Text {
            objectName: "testoAzione"
            visible: radice.t.azione !== "vinto"
            anchors.horizontalCenter: parent.horizontalCenter
            text: radice.t.testoAzione ?? ""
            font: radice.t.azione === "gioca" ? Stile.testo(15, "DemiBold") : Stile.titolo(24)
            color: radice.t.azione === "gioca" ? Stile.alfa(Stile.crema, 0.9) : Stile.crema
        }
        PulsanteCapsula {
            objectName: "pulsanteTorneo"
            anchors.horizontalCenter: parent.horizontalCenter
            readonly property bool chiude: radice.t.azione === "eliminato" || radice.t.azione === "bloccato"
            testo: radice.t.pulsante ?? ""
            colore: chiude ? Qt.rgba(0.20, 0.46, 0.72, 1) : Qt.rgba(0.18, 0.72, 0.32, 1)
            larghezza: radice.t.azione === "vinto" ? 430 : (chiude ? 300 : 320)
            altezza: chiude ? 46 : (radice.t.azione === "gioca" ? 52 : 50)
            pulsa: !chiude
            onAzione: {
                if (radice.t.azione === "gioca") {
                    Suoni.tasto("avanti")
                    radice.app.giocaTorneo()
                } else {
                    Suoni.tasto(chiude ? "indietro" : "avanti")
                    // The cards replace the bracket: it goes after its own click.
                    const app = radice.app
                    Qt.callLater(() => ContiCarriera.chiudiTorneo(app))
                }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Simbolo { anchors.verticalCenter: parent.verticalCenter; lato: 13; nome: "cpu"; colore: Stile.grigio }
        Text { text: "Gli altri sette giocatori sono guidati dal computer."; font: Stile.testo(12, "Medium"); color: Stile.grigio }
    }
}
