import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso

// The confirmation-code step: the code e-mailed after a registration is typed here and
// sent as soon as it has six digits; a new code may be asked for after a countdown, and
// the player may go back to correct the address. It goes away when the account stops
// waiting for a code; it never closes itself.
Column {
    id: passo
    objectName: "passoCodiceVista"

    required property QtObject account
    required property string email

    property string codice: ""
    property var errore: null
    property var nota: null
    property bool lavoro: false
    property int attesaInvio: 30

    property int richiestaConferma: 0
    property int richiestaReinvio: 0
    property string inviato: ""

    width: parent ? parent.width : 412
    spacing: 14

    function conferma() {
        if (codice.length !== 6 || lavoro) return
        Suoni.tasto("avanti")
        lavoro = true
        errore = null
        nota = null
        inviato = codice
        richiestaConferma = account.conferma(inviato)
    }

    function reinvia() {
        lavoro = true
        errore = null
        nota = null
        richiestaReinvio = account.reinviaCodice()
    }

    // Keeps only the digits, at most six, and sends a full code at once.
    function pulisci(testo) {
        const pulito = RegoleAccesso.codicePulito(testo)
        if (campo.text !== pulito) campo.text = pulito
        if (codice !== pulito) codice = pulito
        if (pulito.length === 6 && !lavoro) conferma()
    }

    Connections {
        target: passo.account
        function onFinito(richiesta, err) {
            const riuscita = err === null || err === undefined
            if (richiesta === passo.richiestaConferma) {
                passo.richiestaConferma = 0
                if (!riuscita) {
                    passo.errore = RegoleAccesso.messaggio(err)
                    if (RegoleAccesso.codice(err) !== "") {
                        passo.codice = ""
                        campo.text = ""
                        campo.forceActiveFocus()
                    }
                }
                passo.lavoro = false
            } else if (richiesta === passo.richiestaReinvio) {
                passo.richiestaReinvio = 0
                if (riuscita) {
                    passo.nota = "Codice nuovo inviato: guarda l'email (anche nello spam)."
                    passo.attesaInvio = 60
                    passo.codice = ""
                    campo.text = ""
                } else {
                    passo.errore = RegoleAccesso.messaggio(err)
                }
                passo.lavoro = false
            }
        }
    }

    Timer {
        objectName: "orologio"
        interval: 1000
        repeat: true
        running: true
        onTriggered: if (passo.attesaInvio > 0) passo.attesaInvio -= 1
    }

    Component.onCompleted: Qt.callLater(() => campo.forceActiveFocus())

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 48
        height: 40
        TelaSimbolo {
            anchors.fill: parent
            anchors.margins: -margine
            margine: 10
            nome: "envelope.badge.fill"
            colore: Stile.oro
            coloreOmbra: Stile.alfa(Stile.oro, 0.5)
            raggioOmbra: 8
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "CONTROLLA LA TUA EMAIL"
        font: RegoleAccesso.carattere(Stile.titolo(26), 1)
        color: Stile.crema
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        spacing: 4
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Ti abbiamo mandato un codice di 6 cifre a"
            font: Stile.testo(15, "Medium")
            color: Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.9)
        }
        Text {
            objectName: "indirizzo"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: passo.email
            font: Stile.testo(16)
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: Stile.testo(16).pointSize * 0.6
            elide: Text.ElideNone
            maximumLineCount: 1
            color: Stile.oro
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Scrivilo qui sotto per completare la registrazione."
            font: Stile.testo(15, "Medium")
            color: Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.9)
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300
        height: 66
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: Qt.rgba(0, 0, 0, 0.5)
        }
        Contorno {
            anchors.fill: parent
            raggio: 14
            spessore: 2
            colori: [Qt.rgba(1, 0.95, 0.7, 1), Stile.oroScuro]
        }
        TextInput {
            id: campo
            objectName: "campoCodice"
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: TextInput.AlignHCenter
            clip: true
            font: RegoleAccesso.cifre(40, 10)
            color: Stile.crema
            selectionColor: Stile.alfa(Stile.oro, 0.5)
            inputMethodHints: Qt.ImhDigitsOnly
            selectByMouse: true
            onTextEdited: passo.pulisci(text)
        }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(400, parent.width)
        height: suggerimento.height + 20
        radius: 12
        color: Qt.rgba(0, 0, 0, 0.3)
        Row {
            x: 14
            y: 10
            spacing: 8
            TelaSimbolo {
                y: 2
                width: 15
                height: 13
                nome: "tray.full.fill"
                colore: Stile.alfa(Stile.oro, 0.9)
            }
            Text {
                id: suggerimento
                objectName: "suggerimento"
                width: 400 - 28 - 23
                text: RegoleAccesso.suggerimentoCodice(passo.account.minutiCodice)
                font: Stile.testo(14, "Medium")
                color: Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.85)
                wrapMode: Text.WordWrap
            }
        }
    }

    Text {
        objectName: "messaggio"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(400, parent.width)
        visible: passo.errore !== null || passo.nota !== null
        text: passo.errore !== null ? passo.errore : (passo.nota !== null ? passo.nota : "")
        font: Stile.testo(14)
        color: passo.errore !== null ? Qt.rgba(1, 0.62, 0.55, 1) : Qt.rgba(0.55, 0.92, 0.65, 1)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    PulsanteCapsula {
        objectName: "conferma"
        anchors.horizontalCenter: parent.horizontalCenter
        testo: passo.lavoro ? "UN ATTIMO…" : "CONFERMA E GIOCA"
        colore: Qt.rgba(0.9, 0.62, 0.12, 1)
        larghezza: 300
        altezza: 52
        attivo: passo.codice.length === 6 && !passo.lavoro
        pulsa: attivo
        onAzione: passo.conferma()
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 22
        TestoPulsante {
            objectName: "reinvia"
            testo: RegoleAccesso.testoReinvio(passo.attesaInvio)
            colore: passo.attesaInvio <= 0 ? Stile.oro : Stile.grigio
            sottolineato: passo.attesaInvio === 0
            enabled: passo.attesaInvio <= 0 && !passo.lavoro
            onCliccato: {
                Suoni.tasto("scheda")
                passo.reinvia()
            }
        }
        TestoPulsante {
            objectName: "indietro"
            testo: "Email sbagliata? Torna indietro"
            enabled: !passo.lavoro
            onCliccato: {
                Suoni.tasto("indietro")
                passo.account.annullaCodice()
            }
        }
    }
}
