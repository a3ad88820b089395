import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The home screen, the hub of the game: on the hall backdrop with its fireflies, a design
// canvas of 1240 × 776 scaled to the window holds the top bar, the event column, the
// career card and the six entry tiles, the right column of cards, the statistics and the
// maker's signature. It owns the difficulty chooser of a quick match and the two-player
// chooser, laid over the whole window. Each time it is shown it asks for the daily prize
// and plays its entrance.
Item {
    id: radice

    /// The application state (an Applicazione).
    required property QtObject app
    /// Whether the screen draws the menus' live table under its darkening itself; the
    /// window's root view shows one of its own beneath the hall screens.
    property bool tavoloProprio: true
    /// The game of the open difficulty chooser: null when closed, else whether nine-ball.
    property var sceltaGioco: null
    property bool sceltaDue: false
    property bool entrata: false
    // The entrance, 0 to 1, on its spring (response 0.6 s, damping 0.82).
    readonly property real ingresso: arrivo.valore
    Molla { id: arrivo; meta: radice.entrata ? 1 : 0; risposta: 0.6; smorzamento: 0.82 }

    readonly property real scala: ContiHome.scala(width, height)
    readonly property size dimensioneTela: ContiHome.tela(width, height)

    StatoHome {
        id: stato
        app: radice.app
    }

    // The event tile follows the clock: its countdown and the running event every 30 s.
    Timer {
        interval: 30000
        repeat: true
        running: true
        onTriggered: stato.rileggiEvento()
    }

    SfondoSala {
        anchors.fill: parent
        conTavolo: radice.tavoloProprio
    }
    Lucciole {
        anchors.fill: parent
    }

    Item {
        id: tela
        objectName: "telaHome"
        width: radice.dimensioneTela.width
        height: radice.dimensioneTela.height
        anchors.centerIn: parent
        scale: radice.scala

        BarraAltaHome {
            id: barraAlta
            objectName: "barraAlta"
            z: 2
            x: 24
            y: 30
            width: tela.width - 48
            app: radice.app
            stato: stato
        }

        Row {
            id: mezzo
            objectName: "mezzo"
            readonly property real sopra: barraAlta.y + barraAlta.height
            readonly property real sotto: barraBassa.y
            x: (tela.width - width) / 2
            y: sopra + Math.max(8, (sotto - sopra - height) / 2)
            spacing: 16
            opacity: Math.min(1, Math.max(0, radice.ingresso))

            ColonnaEventi {
                objectName: "colonnaEventi"
                app: radice.app
                stato: stato
                spazio: 30
                transform: Translate { x: -40 * (1 - radice.ingresso) }
            }
            Column {
                spacing: 12
                transform: Translate { y: 26 * (1 - radice.ingresso) }

                EroeCarriera {
                    objectName: "eroeCarriera"
                    anchors.horizontalCenter: parent.horizontalCenter
                    app: radice.app
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16
                    VoceHome {
                        objectName: "voce8"
                        titolo: "Palla 8"
                        sotto: "Piene, rigate e la nera"
                        colore: Qt.rgba(0.10, 0.42, 0.62, 1)
                        misura: Qt.size(222, 104)
                        figura: FiguraHome {
                            width: 74; height: 74
                            chiave: "palla:8"
                            ombra: 0.5; raggio: 6; giu: 5
                        }
                        onAzione: radice.sceltaGioco = false
                    }
                    VoceHome {
                        objectName: "voce9"
                        titolo: "Palla 9"
                        sotto: "Vince chi imbuca la 9"
                        colore: Qt.rgba(0.74, 0.56, 0.06, 1)
                        misura: Qt.size(222, 104)
                        figura: FiguraHome {
                            width: 74; height: 74
                            chiave: "palla:9"
                            ombra: 0.5; raggio: 6; giu: 5
                        }
                        onAzione: radice.sceltaGioco = true
                    }
                    VoceHome {
                        objectName: "voceTornei"
                        titolo: "Tornei"
                        sotto: stato.tornei.sotto ?? ""
                        evidenzia: stato.tornei.evidenzia ?? false
                        colore: Qt.rgba(0.62, 0.14, 0.12, 1)
                        misura: Qt.size(222, 104)
                        figura: Item {
                            width: 70; height: 70
                            FiguraHome {
                                x: -8; y: -8
                                width: 70; height: 70
                                chiave: "torneo"
                            }
                        }
                        onAzione: stato.mostra("tornei")
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16
                    VoceHome {
                        objectName: "voceEvento"
                        titolo: stato.evento.nome ?? ""
                        sotto: stato.evento.sotto ?? ""
                        evidenzia: stato.evento.evidenzia ?? false
                        colore: Stile.colore(stato.evento.colore ?? 0)
                        misura: Qt.size(222, 104)
                        figura: Item {
                            width: 64; height: 64
                            opacity: 0.55
                            FiguraHome {
                                x: -14; y: -10
                                width: 64; height: 64
                                chiave: "evento:" + (stato.evento.regola ?? "corsa")
                            }
                        }
                        onAzione: stato.mostra("eventi")
                    }
                    VoceHome {
                        objectName: "voceDue"
                        titolo: "Due giocatori"
                        sotto: "Sullo stesso computer"
                        colore: Qt.rgba(0.08, 0.48, 0.30, 1)
                        misura: Qt.size(222, 104)
                        figura: FigureHomeDue { scale: 0.8 }
                        onAzione: radice.sceltaDue = true
                    }
                    VoceHome {
                        objectName: "voceNegozio"
                        titolo: "Negozio"
                        sotto: "Stecche e panni"
                        colore: Qt.rgba(0.70, 0.30, 0.10, 1)
                        misura: Qt.size(222, 104)
                        figura: FigureHomeNegozio { scale: 0.85 }
                        onAzione: stato.mostra("negozio")
                    }
                }
            }
            ColonnaDestra {
                objectName: "colonnaDestra"
                app: radice.app
                stato: stato
                spazio: 50
                transform: Translate { x: 40 * (1 - radice.ingresso) }
            }
        }

        BarraBassaHome {
            id: barraBassa
            objectName: "barraBassa"
            x: (tela.width - width) / 2
            y: tela.height - 14 - height
            numeri: stato.barraBassa
        }

        FirmaVantello {
            objectName: "firma"
            corta: true
            x: 24
            y: tela.height - 16 - height
            opacity: Math.min(1, Math.max(0, radice.ingresso))
        }
    }

    Loader {
        objectName: "sceltaDifficolta"
        anchors.fill: parent
        active: radice.sceltaGioco !== null
        sourceComponent: SceltaDifficolta {
            palla9: radice.sceltaGioco === true
            onChiudi: radice.sceltaGioco = null
            onScegli: (livello, nome, nove) => {
                radice.sceltaGioco = null
                radice.app.giocaVeloce(livello, nome, nove)
            }
            onInDue: {
                const nove = radice.sceltaGioco === true
                radice.sceltaGioco = null
                radice.app.giocaInDue(nove)
            }
        }
    }
    Loader {
        objectName: "sceltaDue"
        anchors.fill: parent
        active: radice.sceltaDue
        sourceComponent: SceltaDueGiocatori {
            onChiudi: radice.sceltaDue = false
            onScegli: (nove) => {
                radice.sceltaDue = false
                radice.app.giocaInDue(nove)
            }
        }
    }

    Component.onCompleted: {
        radice.app.controllaPremioGiorno()
        if (stato.vai === "difficolta")
            radice.sceltaGioco = stato.vaiPalla9
        radice.entrata = true
    }
}
