import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The end-of-match panel: the result, what the match earned and the ways on. When it is
// first shown it plays the victory sound, lights the stars one by one with a sound each
// and then the level sound. Leaving it by any button while its chest still waits opens
// the chest window over what comes next: a chest won is never lost.
Item {
    id: radice
    /// The application state (an Applicazione).
    required property QtObject app
    /// The match controller (a Gioco).
    required property QtObject gioco
    /// What the panel shows (StatoPartita.fine).
    required property var fine
    property int stelleMostrate: 0

    readonly property bool vinta: fine.vinta === true
    readonly property bool scrignoInAttesa: fine.scrigno !== null && fine.scrigno !== undefined

    anchors.fill: parent

    // The named sounds of the panel, on the match's sound engine.
    function suona(nome, volume) { ContiPartita.suona(radice.gioco, nome, volume) }

    // The sequence runs once, as soon as the panel has its report: the stars and the level
    // sound it plays are taken from that report.
    property bool avviato: false
    property int stelleInArrivo: 0
    property bool livelloInArrivo: false
    Component.onCompleted: avvia()
    onFineChanged: avvia()
    function avvia() {
        if (avviato || fine.vinta === undefined) return
        avviato = true
        if (vinta) suona("havinto", 0.8)
        stelleInArrivo = fine.stelle || 0
        livelloInArrivo = !!fine.suonoLivello
    }
    // The panel's timed steps, owned by the panel: none fires into a panel that has gone.
    Instantiator {
        model: radice.stelleInArrivo
        Timer {
            required property int index
            interval: Math.round(ContiPartita.ritardoStella(index) * 1000)
            running: true
            onTriggered: {
                radice.stelleMostrate += 1
                radice.suona("stella", 0.7)
            }
        }
    }
    Timer {
        interval: Math.round(ContiPartita.ritardoLivello(radice.stelleInArrivo) * 1000)
        running: radice.livelloInArrivo
        onTriggered: radice.suona("livello", 0.7)
    }

    // Leaving by any button while the chest waits first sends the chest to its window.
    function ritiraScrigno() {
        if (radice.scrignoInAttesa) radice.app.apriScrignoResoconto()
    }
    function premuto(tipo) {
        switch (tipo) {
        case "scrigno":
            Suoni.tasto("normale")
            radice.app.apriScrignoResoconto()
            break
        case "tabellone":
            Suoni.tasto("avanti")
            ritiraScrigno()
            radice.app.resoconto = null
            radice.app.schermo = Schermo.Tornei
            break
        case "ancora":
            Suoni.tasto("avanti")
            ritiraScrigno()
            radice.app.rigioca()
            break
        case "successivo":
            Suoni.tasto("avanti")
            ritiraScrigno()
            radice.app.giocaCarriera(radice.app.livelloInCorso + 1)
            break
        case "menu":
            Suoni.tasto("indietro")
            ritiraScrigno()
            radice.app.resoconto = null
            radice.app.schermo = radice.app.dopoPartita
            break
        }
    }

    Fondale {
        color: Qt.rgba(0, 0, 0, 0.65)
    }
    Raggi {
        visible: radice.vinta
        anchors.centerIn: parent
        width: 1100
        height: 1100
        opacity: 0.55
        colore: Qt.rgba(1.0, 0.85, 0.4, 1)
        numero: 20
        enabled: false
    }

    Item {
        id: pannello
        objectName: "pannelloFine"
        anchors.centerIn: parent
        width: colonna.implicitWidth + 72
        height: colonna.implicitHeight + 72

        FiguraPartita {
            x: -margine
            y: -margine
            width: parent.width + 2 * margine
            height: parent.height + 2 * margine
            margine: 60
            figura: "pannelloFine"
            acceso: radice.vinta
        }

        Column {
            id: colonna
            anchors.centerIn: parent
            spacing: 16

            // The title: gold lettering after a win, plain cream after a defeat.
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: radice.vinta ? oro.implicitWidth : perso.implicitWidth
                implicitHeight: radice.vinta ? oro.implicitHeight : perso.implicitHeight
                width: implicitWidth
                height: implicitHeight
                TitoloOro {
                    id: oro
                    objectName: "titoloFine"
                    visible: radice.vinta
                    testo: radice.fine.titolo ?? ""
                    dimensione: 64
                }
                TestoOmbra {
                    id: perso
                    objectName: "titoloPerso"
                    visible: !radice.vinta
                    text: radice.fine.titolo ?? ""
                    font: Stile.titolo(56)
                    color: Stile.crema
                    spostamento: 3
                }
            }

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                Text {
                    objectName: "sottotitolo"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: radice.fine.rigaCorsa ?? radice.fine.messaggio ?? ""
                    textFormat: Text.PlainText
                    font: Stile.testo(15)
                    color: Stile.grigio
                }
                Text {
                    objectName: "rigaRecord"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: text !== ""
                    text: radice.fine.rigaRecord ?? ""
                    font: Stile.titolo(22)
                    color: Qt.rgba(0.45, 0.85, 0.55, 1)
                }
            }

            Text {
                objectName: "rigaTorneo"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text !== ""
                text: radice.fine.rigaTorneo ?? ""
                font: Stile.titolo(24)
                color: radice.vinta ? Qt.rgba(0.45, 0.85, 0.55, 1) : Stile.crema
            }

            Column {
                objectName: "stelle"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: radice.fine.mostraStelle === true
                spacing: 6
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    Repeater {
                        model: 3
                        Item {
                            id: posto
                            required property int index
                            readonly property real lato: index === 1 ? 74 : 58
                            width: lato
                            height: lato
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: index === 1 ? 10 : 0
                            Simbolo {
                                anchors.fill: parent
                                nome: "star.fill"
                                colore: Qt.rgba(0, 0, 0, 0.35)
                            }
                            Simbolo {
                                id: stella
                                objectName: "stellaAccesa" + posto.index
                                x: -margine
                                y: -margine
                                width: posto.lato + 2 * margine
                                height: posto.lato + 2 * margine
                                margine: 16
                                nome: "star.fill"
                                colore: Qt.rgba(1.0, 0.95, 0.6, 1)
                                coloreMezzo: Stile.oro
                                coloreBasso: Stile.oroScuro
                                coloreOmbra: Stile.alfa(Stile.oro, 0.9)
                                raggioOmbra: 12
                                readonly property bool accesa: posto.index < radice.stelleMostrate
                                // Lit on the stars' spring (response 0.4 s, damping 0.45): it
                                // fades in as it shrinks from 2.2 times its size, and bounces.
                                Molla {
                                    id: luce
                                    meta: stella.accesa ? 1 : 0
                                    risposta: 0.4
                                    smorzamento: 0.45
                                }
                                visible: accesa || luce.inCorsa
                                opacity: Math.max(0, Math.min(1, luce.valore))
                                scale: 2.2 - 1.2 * luce.valore
                            }
                        }
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Stella 1: vinci · Stella 2: nessun fallo · Stella 3: al massimo 14 colpi"
                    font: Stile.testo(12, "Medium")
                    color: Stile.grigio
                }
            }

            Column {
                objectName: "ricompense"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: radice.fine.ricompense === true
                spacing: 8

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 28
                    Row {
                        objectName: "monete"
                        visible: (radice.fine.monete ?? 0) >= 1
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Moneta {
                            anchors.verticalCenter: parent.verticalCenter
                            dimensione: 28
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "+" + Stile.numero(radice.fine.moneteTotali ?? 0)
                            font: Stile.titolo(30)
                            color: Stile.oro
                        }
                    }
                    Text {
                        objectName: "esperienza"
                        anchors.verticalCenter: parent.verticalCenter
                        text: radice.fine.esperienza ?? ""
                        font: Stile.titolo(22)
                        color: Stile.crema
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: bonusSerie.visible || bonusStecca.visible
                    spacing: 16
                    Row {
                        id: bonusSerie
                        objectName: "bonusSerie"
                        visible: radice.fine.bonusSerie !== null && radice.fine.bonusSerie !== undefined
                        spacing: 5
                        Simbolo { width: 14; height: 14; nome: "flame.fill"; colore: Qt.rgba(1.0, 0.6, 0.25, 1); anchors.verticalCenter: parent.verticalCenter }
                        Text { text: radice.fine.bonusSerie ?? ""; font: Stile.testo(14, "Bold"); color: Qt.rgba(1.0, 0.6, 0.25, 1) }
                    }
                    Row {
                        id: bonusStecca
                        objectName: "bonusStecca"
                        visible: radice.fine.bonusStecca !== null && radice.fine.bonusStecca !== undefined
                        spacing: 5
                        Simbolo { width: 14; height: 14; nome: "sparkles"; colore: Stile.oro; anchors.verticalCenter: parent.verticalCenter }
                        Text { text: radice.fine.bonusStecca ?? ""; font: Stile.testo(14, "Bold"); color: Stile.oro }
                    }
                }
                Column {
                    objectName: "steccaVinta"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: radice.fine.stecca !== undefined
                    topPadding: 4
                    bottomPadding: 4
                    spacing: 4
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: radice.fine.stecca ?? ""
                        font: Stile.titolo(20)
                        color: radice.fine.coloreStecca ?? Stile.crema
                    }
                    DisegnoStecca {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 460
                        height: 32
                        colori: radice.fine.coloriStecca ?? []
                    }
                }
                Row {
                    objectName: "rigaPremi"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: radice.fine.rigaPremi !== null && radice.fine.rigaPremi !== undefined
                    spacing: 5
                    Simbolo { width: 13; height: 13; nome: "gift.fill"; colore: Qt.rgba(0.45, 0.9, 0.55, 1); anchors.verticalCenter: parent.verticalCenter }
                    Text { text: radice.fine.rigaPremi ?? ""; font: Stile.testo(13, "Bold"); color: Qt.rgba(0.45, 0.9, 0.55, 1) }
                }
                Text {
                    objectName: "rigaLivello"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: text !== ""
                    text: radice.fine.rigaLivello ?? ""
                    font: Stile.titolo(22)
                    color: Qt.rgba(0.45, 0.85, 0.55, 1)
                }
                Text {
                    objectName: "rigaSala"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: text !== ""
                    text: radice.fine.rigaSala ?? ""
                    font: Stile.titolo(22)
                    color: Qt.rgba(0.45, 0.85, 0.55, 1)
                }
            }

            Row {
                objectName: "bottoniFine"
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 8
                spacing: 14
                Repeater {
                    model: radice.fine.bottoni ?? []
                    StileTasto {
                        required property var modelData
                        objectName: "fine_" + modelData.tipo
                        width: implicitWidth
                        height: implicitHeight
                        raggio: 100
                        onCliccato: radice.premuto(modelData.tipo)
                        Pulsante {
                            colore: modelData.tipo === "successivo" ? Stile.verde : (modelData.oro ? Stile.oro : Stile.pannelloChiaro)
                            testo: modelData.tipo === "successivo" ? "white" : (modelData.oro ? Stile.inchiostro : Stile.crema)
                            Row {
                                spacing: 8
                                IconaScrigno {
                                    visible: modelData.tipo === "scrigno"
                                    width: 40
                                    height: 40
                                    tipo: radice.fine.scrigno ?? 0
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.testo
                                    font: Stile.titolo(21)
                                    color: modelData.tipo === "successivo" ? "white" : (modelData.oro ? Stile.inchiostro : Stile.crema)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Coriandoli {
        visible: radice.vinta
    }
}
