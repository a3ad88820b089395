import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The dialog of a real-money purchase: it draws the purchase state it is given (the
// confirmation, the payment being prepared, the wait for the payment, the thanks with
// what arrived, or the failure) and its buttons call the application state, which alone
// moves the purchase on.
PannelloGioco {
    id: radice

    required property QtObject app
    required property var stato
    readonly property color azzurro: Qt.rgba(0.35, 0.85, 1.0, 1)
    readonly property int caso: stato ? stato.caso : -1
    readonly property bool conAccount: app.account ? app.account.attivo : false

    titolo: ["ACQUISTO", "PAGAMENTO", "ACQUISTO RIUSCITO", "ACQUISTO NON RIUSCITO", "ACQUISTO", "PAGAMENTO"][Math.max(0, caso)]
    larghezza: 580
    altezza: 440
    tinta: Qt.rgba(0.06, 0.20, 0.34, 1)
    onChiudi: radice.app.chiudiAcquisto()

    Item {
        id: zona
        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.topMargin: 18
        anchors.bottomMargin: 18

        // conferma
        Column {
            objectName: "conferma"
            visible: radice.caso === CasoAcquisto.Conferma
            anchors.centerIn: parent
            width: parent.width
            spacing: 14
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 54
                height: 54
                // The soft light-blue glow, fading out 24 points beyond the diamond.
                TelaAlone {
                    objectName: "aloneDiamante"
                    anchors.centerIn: parent
                    width: 54 + 48
                    height: 54 + 48
                    colore: Stile.alfa(radice.azzurro, 0.7)
                }
                Diamante { anchors.centerIn: parent; dimensione: 54 }
            }
            Text {
                objectName: "titoloAcquisto"
                anchors.horizontalCenter: parent.horizontalCenter
                text: (radice.stato?.titolo ?? "").toUpperCase()
                font: Stile.titolo(32)
                color: Stile.crema
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: radice.app.euro(radice.stato?.centesimi ?? 0)
                font: Stile.titolo(40)
                color: Stile.oro
            }
            Text {
                objectName: "nota"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, 470)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: radice.conAccount
                      ? "Paghi con la carta sulla pagina sicura di Stripe, senza uscire dal gioco. Arriva tutto subito sul tuo conto di gioco: confermando chiedi la consegna immediata e accetti di perdere il diritto di recesso."
                      : "Versione di prova: l'acquisto è finto, non si paga nulla e non resta salvato."
                font: Stile.testo(13.5, "Medium")
                color: Stile.alfa(Stile.crema, 0.85)
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14
                topPadding: 4
                PulsanteCapsula {
                    objectName: "annulla"
                    testo: "ANNULLA"
                    colore: Qt.rgba(0.36, 0.40, 0.46, 1)
                    larghezza: 150
                    altezza: 48
                    onAzione: {
                        Suoni.tasto("indietro")
                        radice.app.chiudiAcquisto()
                    }
                }
                PulsanteCapsula {
                    objectName: "paga"
                    testo: "PAGA " + radice.app.euro(radice.stato?.centesimi ?? 0)
                    colore: Qt.rgba(0.16, 0.70, 0.32, 1)
                    larghezza: 230
                    altezza: 48
                    pulsa: true
                    onAzione: {
                        Suoni.tasto("avanti")
                        radice.app.confermaAcquisto()
                    }
                }
            }
        }

        // apertura
        Column {
            objectName: "apertura"
            visible: radice.caso === CasoAcquisto.Apertura
            anchors.centerIn: parent
            spacing: 14
            RotellaNegozio {
                anchors.horizontalCenter: parent.horizontalCenter
                running: parent.visible
                width: 56
                height: 56
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Preparo il pagamento…"
                font: Stile.testo(17, "Medium")
                color: Stile.crema
            }
        }

        // attesa
        Column {
            objectName: "attesa"
            visible: radice.caso === CasoAcquisto.Attesa
            anchors.centerIn: parent
            width: parent.width
            spacing: 14
            SimboloNegozio {
                anchors.horizontalCenter: parent.horizontalCenter
                lato: 46
                nome: "creditcard.fill"
                colore: Stile.oro
                bagliore: Stile.alfa(Stile.oro, 0.5)
                raggioBagliore: 10
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "ASPETTO LA CONFERMA DEL PAGAMENTO"
                font: Stile.titolo(24)
                color: Stile.crema
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, 460)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Appena il pagamento è confermato, quello che hai comprato arriva qui da solo. Puoi anche chiudere questa finestra e continuare a giocare."
                font: Stile.testo(14.5, "Medium")
                color: Stile.alfa(Stile.crema, 0.85)
            }
            RotellaNegozio {
                anchors.horizontalCenter: parent.horizontalCenter
                running: parent.visible
                width: 28
                height: 28
            }
            PulsanteCapsula {
                objectName: "chiudiAttesa"
                anchors.horizontalCenter: parent.horizontalCenter
                testo: "CHIUDI"
                colore: Qt.rgba(0.36, 0.40, 0.46, 1)
                larghezza: 180
                altezza: 46
                onAzione: {
                    Suoni.tasto("indietro")
                    radice.app.chiudiAcquisto()
                }
            }
        }

        // fatto
        Column {
            objectName: "fatto"
            visible: radice.caso === CasoAcquisto.Fatto
            anchors.centerIn: parent
            width: parent.width
            spacing: 14
            SimboloNegozio {
                anchors.horizontalCenter: parent.horizontalCenter
                lato: 50
                nome: "checkmark.seal.fill"
                colore: Stile.oro
                bagliore: Stile.alfa(Stile.oro, 0.6)
                raggioBagliore: 12
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "GRAZIE!"
                font: Stile.titolo(34)
                color: Stile.crema
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30
                readonly property int diamanti: radice.stato?.diamanti ?? 0
                readonly property int monete: radice.stato?.monete ?? 0
                readonly property int scrigni: radice.stato?.scrigni ?? 0
                ColonnaRicevuto {
                    objectName: "diamantiArrivati"
                    visible: parent.diamanti > 0
                    simbolo: "diamond.fill"
                    colore: radice.azzurro
                    valore: "+" + Stile.numero(parent.diamanti)
                    nome: parent.diamanti === 1 ? "diamante" : "diamanti"
                }
                ColonnaRicevuto {
                    objectName: "moneteArrivate"
                    visible: parent.monete > 0
                    simbolo: "circle.fill"
                    colore: Qt.rgba(0.98, 0.78, 0.25, 1)
                    valore: "+" + Stile.numero(parent.monete)
                    nome: "monete"
                }
                ColonnaRicevuto {
                    objectName: "scrigniArrivati"
                    visible: parent.scrigni > 0
                    simbolo: "shippingbox.fill"
                    colore: Stile.oro
                    valore: "+" + parent.scrigni
                    nome: parent.scrigni === 1 ? "scrigno d'oro" : "scrigni d'oro"
                }
            }
            PulsanteCapsula {
                objectName: "evviva"
                anchors.horizontalCenter: parent.horizontalCenter
                testo: (radice.stato?.scrigni ?? 0) < 1 ? "EVVIVA" : "APRI LO SCRIGNO"
                colore: Qt.rgba(0.16, 0.62, 0.30, 1)
                larghezza: 240
                altezza: 48
                pulsa: true
                onAzione: {
                    Suoni.tasto("avanti")
                    radice.app.chiudiAcquisto()
                }
            }
        }

        // errore
        Column {
            objectName: "errore"
            visible: radice.caso === CasoAcquisto.Errore
            anchors.centerIn: parent
            width: parent.width
            spacing: 14
            TelaSimbolo {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 44
                height: 44
                nome: "exclamationmark.triangle.fill"
                colore: Qt.rgba(1.0, 0.72, 0.30, 1)
            }
            Text {
                objectName: "messaggio"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, 440)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: radice.stato?.messaggio ?? ""
                font: Stile.testo(16, "Medium")
                color: Stile.crema
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Non è stato addebitato nulla."
                font: Stile.testo(13.5)
                color: Stile.alfa(Stile.crema, 0.7)
            }
            PulsanteCapsula {
                objectName: "chiudiErrore"
                anchors.horizontalCenter: parent.horizontalCenter
                testo: "CHIUDI"
                colore: Qt.rgba(0.36, 0.40, 0.46, 1)
                larghezza: 180
                altezza: 46
                onAzione: {
                    Suoni.tasto("indietro")
                    radice.app.chiudiAcquisto()
                }
            }
        }
    }
}
