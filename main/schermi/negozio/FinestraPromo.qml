import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso
import Brontavia.Schermi

// The promo-code window: the code typed in capitals, sent through the player's account
// once it holds four letters or digits; the prize won, or the account's sentence for what
// went wrong. Closing it while a code is on its way does not stop it: the prize is still
// credited, only no longer shown here.
PannelloGioco {
    id: radice

    required property QtObject app
    property string codice: ""
    property var errore: undefined
    property var premio: undefined
    property bool lavoro: false
    // The redemption under way, by the application state's request number.
    property int richiesta: -1
    readonly property bool pronto: ContiNegozio.codicePronto(codice)
    // The code always reads in capitals, however it came in.
    onCodiceChanged: if (codice !== codice.toUpperCase()) codice = codice.toUpperCase()

    function usa() {
        if (!pronto || lavoro) return
        Suoni.tasto("avanti")
        lavoro = true
        errore = undefined
        richiesta = app.usaPromo(codice)
    }

    titolo: "CODICE PROMO"
    larghezza: 540
    // The kit's title ribbon is taller than the design's: the result needs the height of the form.
    altezza: premio === undefined ? 400 : 416
    tinta: Qt.rgba(0.24, 0.16, 0.05, 1)

    Component.onCompleted: {
        // The shop's own veil keeps the clicks beside the window: only the close control closes it.
        for (let i = 0; i < children.length; ++i)
            if (children[i].objectName === "fondale") {
                children[i].enabled = false
                children[i].color = "transparent"
            }
        campo.forceActiveFocus()
    }

    Connections {
        target: radice.app
        function onUsaPromoFinito(richiesta, riuscito, monete, diamanti, messaggio) {
            if (richiesta !== radice.richiesta) return
            if (riuscito) radice.premio = { monete: monete, diamanti: diamanti }
            else radice.errore = messaggio
            radice.lavoro = false
        }
    }

    Item {
        anchors.fill: parent

        // The form.
        Column {
            visible: radice.premio === undefined
            x: 30
            y: 18
            width: parent.width - 60
            spacing: 16

            SimboloNegozio {
                anchors.horizontalCenter: parent.horizontalCenter
                lato: 44
                nome: "ticket.fill"
                colore: Stile.oro
                bagliore: Stile.alfa(Stile.oro, 0.5)
                raggioBagliore: 8
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Hai un codice promo? Scrivilo qui e ritira il tuo regalo."
                font: Stile.testo(16, "Medium")
                color: Stile.alfa(Stile.crema, 0.9)
            }
            CampoGioco {
                id: campo
                objectName: "campo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360
                titolo: "Codice"
                simbolo: "ticket"
                testo: radice.codice
                onModificato: (valore) => { radice.codice = valore }
                onInviato: radice.usa()
            }
            Text {
                objectName: "errore"
                visible: radice.errore !== undefined
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, 420)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: radice.errore ?? ""
                font: Stile.testo(14)
                color: Qt.rgba(1, 0.62, 0.55, 1)
            }
            PulsanteCapsula {
                objectName: "usa"
                anchors.horizontalCenter: parent.horizontalCenter
                testo: radice.lavoro ? "UN ATTIMO…" : "USA IL CODICE"
                colore: Qt.rgba(0.9, 0.62, 0.12, 1)
                larghezza: 260
                altezza: 50
                attivo: radice.pronto && !radice.lavoro
                pulsa: radice.pronto && !radice.lavoro
                onAzione: radice.usa()
            }
        }

        // The prize won.
        Column {
            objectName: "risultato"
            visible: radice.premio !== undefined
            x: 30
            y: 18
            width: parent.width - 60
            spacing: 16

            SimboloNegozio {
                anchors.horizontalCenter: parent.horizontalCenter
                lato: 52
                nome: "gift.fill"
                colore: Stile.oro
                bagliore: Stile.alfa(Stile.oro, 0.6)
                raggioBagliore: 12
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "CODICE ACCETTATO!"
                font: Stile.titolo(30)
                color: Stile.crema
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 26
                ColonnaRicevuto {
                    objectName: "diamantiVinti"
                    visible: (radice.premio?.diamanti ?? 0) >= 1
                    simbolo: "diamond.fill"
                    colore: Qt.rgba(0.35, 0.85, 1, 1)
                    valore: "+" + Stile.numero(radice.premio?.diamanti ?? 0)
                    nome: (radice.premio?.diamanti ?? 0) === 1 ? "diamante" : "diamanti"
                }
                ColonnaRicevuto {
                    objectName: "moneteVinte"
                    visible: (radice.premio?.monete ?? 0) >= 1
                    simbolo: "circle.fill"
                    colore: Qt.rgba(0.98, 0.78, 0.25, 1)
                    valore: "+" + Stile.numero(radice.premio?.monete ?? 0)
                    nome: "monete"
                }
            }
            PulsanteCapsula {
                objectName: "evviva"
                anchors.horizontalCenter: parent.horizontalCenter
                testo: "EVVIVA"
                colore: Qt.rgba(0.16, 0.62, 0.3, 1)
                larghezza: 220
                altezza: 48
                pulsa: true
                onAzione: {
                    Suoni.tasto("avanti")
                    radice.chiudi()
                }
            }
        }
    }
}
