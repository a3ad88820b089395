import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso

// The name step of a first Google sign-in: the Google address, the name to play under
// and the privacy consent; it completes the sign-in sending the profile played so far.
// It goes away when the account drops the pending sign-in; it never closes itself.
Column {
    id: passo
    objectName: "passoNomeGoogleVista"

    required property QtObject app
    required property QtObject account
    required property string email

    property string nome: ""
    property bool privacy: false
    property var errore: null
    property bool lavoro: false
    property int richiesta: 0

    readonly property bool pronto: RegoleAccesso.prontoNome(nome, privacy)

    width: parent ? parent.width : 412
    spacing: 14

    function crea() {
        const attesa = account.attesaGoogle
        if (attesa === null || attesa === undefined) return
        Suoni.tasto("avanti")
        lavoro = true
        errore = null
        richiesta = account.google(RegoleAccesso.credenzialeGoogle(attesa), RegoleAccesso.spogliato(nome))
    }

    Connections {
        target: passo.account
        function onFinito(r, err) {
            if (r !== passo.richiesta) return
            passo.richiesta = 0
            if (err !== null && err !== undefined) passo.errore = RegoleAccesso.messaggioNome(err)
            passo.lavoro = false
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "SCEGLI IL TUO NOME"
        font: RegoleAccesso.carattere(Stile.titolo(26), 1)
        color: Stile.crema
    }
    Column {
        width: parent.width
        spacing: 4
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Sei entrato con Google come"
            font: Stile.testo(15, "Medium")
            color: Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.9)
        }
        Text {
            objectName: "indirizzoGoogle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: passo.email
            font: Stile.testo(16, "Bold")
            color: Stile.oro
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Manca solo il nome con cui giochi."
            font: Stile.testo(15, "Medium")
            color: Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.9)
        }
    }
    CampoGioco {
        objectName: "campoNomeGoogle"
        titolo: "Nome giocatore"
        simbolo: "person.fill"
        testo: passo.nome
        onModificato: (valore) => passo.nome = valore
        onInviato: if (passo.pronto && !passo.lavoro) passo.crea()
    }
    SpuntaPrivacy {
        objectName: "spuntaPrivacyGoogle"
        spuntata: passo.privacy
        onPremuta: passo.privacy = !passo.privacy
    }
    Text {
        objectName: "erroreNome"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(400, parent.width)
        visible: passo.errore !== null
        text: passo.errore !== null ? passo.errore : ""
        font: Stile.testo(14)
        color: Qt.rgba(1, 0.62, 0.55, 1)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    PulsanteCapsula {
        objectName: "crea"
        anchors.horizontalCenter: parent.horizontalCenter
        testo: passo.lavoro ? "UN ATTIMO…" : "CREA ACCOUNT E GIOCA"
        colore: Qt.rgba(0.9, 0.62, 0.12, 1)
        larghezza: 300
        altezza: 52
        attivo: passo.pronto && !passo.lavoro
        pulsa: attivo
        onAzione: passo.crea()
    }
    TestoPulsante {
        objectName: "tornaIndietro"
        anchors.horizontalCenter: parent.horizontalCenter
        testo: "Torna indietro"
        enabled: !passo.lavoro
        onCliccato: {
            Suoni.tasto("indietro")
            passo.account.annullaGoogle()
        }
    }
}
