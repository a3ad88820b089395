import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi
import Brontavia.Accesso

// The sign-in and registration screen: one card with the two tabs (a new account, or an
// existing one), Google sign-in when the server offers it, and in place of the form the
// code step while a code is awaited or the name step while a first Google sign-in waits
// for a name. Results of the account's calls reach this screen only through its own
// connections, by request number: a screen that has gone takes nothing.
Item {
    id: schermo
    objectName: "schermoAccesso"

    /// The application state (an Applicazione) and its account.
    required property QtObject app
    required property QtObject account

    property bool nuovo: true
    // The room kept above and below the column when it shrinks.
    readonly property real margineColonna: 12
    property string nome: ""
    property string email: ""
    property string password: ""
    property bool privacy: false
    property var errore: null
    property bool lavoro: false
    property bool conGoogle: false

    readonly property bool pronto: RegoleAccesso.pronto(nuovo, nome, email, password, privacy)
    readonly property bool conCodice: account.attesaCodice !== null && account.attesaCodice !== undefined
    readonly property bool conNome: account.attesaGoogle !== null && account.attesaGoogle !== undefined
    readonly property bool googleOfferto: account.idGoogle !== ""

    // The requests whose answers this screen waits for (0: none).
    property int richiestaInvio: 0
    property int richiestaPonte: 0
    property int richiestaGoogle: 0
    property bool invioNuovo: false

    function invia() {
        Suoni.tasto("avanti")
        lavoro = true
        errore = null
        invioNuovo = nuovo
        const e = RegoleAccesso.emailDaInviare(email)
        if (invioNuovo)
            richiestaInvio = account.registra(RegoleAccesso.spogliato(nome), e, password)
        else
            richiestaInvio = account.entra(e, password)
    }

    // Return in a field of the form: only while the form itself is shown.
    function inviaDaTastiera() {
        if (conCodice || conNome) return
        if (pronto && !lavoro) invia()
    }

    function entraConGoogle() {
        Suoni.tasto("avanti")
        conGoogle = true
        errore = null
        richiestaPonte = PonteGoogle.chiedi()
    }

    function fineGoogle(err) {
        if (err !== null && err !== undefined && RegoleAccesso.codice(err) !== "google_annullato")
            errore = RegoleAccesso.messaggio(err)
        conGoogle = false
    }

    Connections {
        target: schermo.account
        function onFinito(richiesta, err) {
            if (richiesta === schermo.richiestaInvio) {
                schermo.richiestaInvio = 0
                if (err === null || err === undefined) {
                    if (!schermo.invioNuovo) schermo.password = ""
                } else {
                    schermo.errore = RegoleAccesso.messaggio(err)
                }
                schermo.lavoro = false
            } else if (richiesta === schermo.richiestaGoogle) {
                schermo.richiestaGoogle = 0
                schermo.fineGoogle(err)
            }
        }
    }
    Connections {
        target: PonteGoogle
        function onFinito(richiesta, credenziale, err) {
            if (richiesta !== schermo.richiestaPonte) return
            schermo.richiestaPonte = 0
            if (credenziale === "") schermo.fineGoogle(err)
            else schermo.richiestaGoogle = schermo.account.google(credenziale, null)
        }
    }

    // What comes into the card fades in, ease-in-out.
    function entra(elemento, durata) {
        dissolvenza.stop()
        elemento.opacity = 0
        dissolvenza.target = elemento
        dissolvenza.duration = durata
        dissolvenza.start()
    }
    NumberAnimation {
        id: dissolvenza
        property: "opacity"
        to: 1
        easing.type: Easing.InOutQuad
        // One fade at a time: the one cut short ends at full opacity.
        onStopped: if (target) target.opacity = 1
    }

    // Each showing asks whether Google sign-in is offered.
    Component.onCompleted: account.chiediGoogle()

    SfondoMenu {}
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.35)
    }

    Column {
        id: colonna
        anchors.centerIn: parent
        spacing: 18
        // Shrunk by its own measured height, never grown: an error line or the Google
        // step's links make it taller, and it still fits the window with a margin.
        scale: implicitHeight > 0 ? Math.min((schermo.height - 2 * schermo.margineColonna) / implicitHeight, 1) : 1

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: logo.implicitWidth
            height: 96
            Logo {
                id: logo
                anchors.centerIn: parent
                scale: 0.8
            }
        }

        Item {
            id: carta
            objectName: "carta"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            height: contenuto.height + 52

            FondoCarta {
                anchors.fill: parent
                anchors.margins: -margine
                margine: 60
            }
            Contorno {
                anchors.fill: parent
                raggio: 26
                spessore: 3
                colori: [Qt.rgba(1, 0.95, 0.7, 1), Stile.oroScuro, Qt.rgba(1, 0.88, 0.5, 1)]
            }

            Column {
                id: contenuto
                x: 34
                y: 26
                width: 412
                spacing: 16

                Loader {
                    id: caricaNome
                    objectName: "passoNomeGoogle"
                    width: parent.width
                    active: schermo.conNome
                    visible: active
                    onActiveChanged: if (active) schermo.entra(caricaNome, 250)
                    sourceComponent: PassoNomeGoogle {
                        app: schermo.app
                        account: schermo.account
                        email: RegoleAccesso.emailGoogle(schermo.account.attesaGoogle)
                    }
                }
                Loader {
                    id: caricaCodice
                    objectName: "passoCodice"
                    width: parent.width
                    active: !schermo.conNome && schermo.conCodice
                    visible: active
                    onActiveChanged: if (active) schermo.entra(caricaCodice, 250)
                    sourceComponent: PassoCodice {
                        account: schermo.account
                        email: schermo.conCodice ? schermo.account.attesaCodice : ""
                    }
                }

                Column {
                    id: modulo
                    objectName: "modulo"
                    width: parent.width
                    spacing: 16
                    visible: !schermo.conNome && !schermo.conCodice
                    onVisibleChanged: if (visible) schermo.entra(modulo, 250)

                    Item {
                        width: parent.width
                        height: 38
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: Qt.rgba(0, 0, 0, 0.45)
                        }
                        Contorno {
                            anchors.fill: parent
                            raggio: height / 2
                            spessore: 1
                            colori: [Stile.alfa(Stile.oro, 0.35)]
                        }
                        Row {
                            anchors.fill: parent
                            SchedaAccesso {
                                objectName: "schedaRegistrati"
                                width: parent.width / 2
                                titolo: "REGISTRATI"
                                scelta: schermo.nuovo
                                onScegli: {
                                    schermo.nuovo = true
                                    schermo.errore = null
                                }
                            }
                            SchedaAccesso {
                                objectName: "schedaEntra"
                                width: parent.width / 2
                                titolo: "HO GIÀ UN ACCOUNT"
                                scelta: !schermo.nuovo
                                onScegli: {
                                    schermo.nuovo = false
                                    schermo.errore = null
                                }
                            }
                        }
                    }

                    Text {
                        objectName: "sottotitolo"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(400, implicitWidth)
                        text: schermo.nuovo
                              ? "Crea il tuo account: monete, stecche e trofei restano al sicuro e ti seguono su ogni computer."
                              : "Entra con la tua email: ritrovi tutto dove l'avevi lasciato."
                        font: Stile.testo(15, "Medium")
                        color: Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.9)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }

                    CampoGioco {
                        id: campoNome
                        objectName: "campoNome"
                        visible: schermo.nuovo
                        onVisibleChanged: if (visible) schermo.entra(campoNome, 200)
                        titolo: "Nome giocatore"
                        simbolo: "person.fill"
                        testo: schermo.nome
                        onModificato: (valore) => schermo.nome = valore
                        onInviato: schermo.inviaDaTastiera()
                    }
                    CampoGioco {
                        objectName: "campoEmail"
                        titolo: "Email"
                        simbolo: "envelope.fill"
                        testo: schermo.email
                        onModificato: (valore) => schermo.email = valore
                        onInviato: schermo.inviaDaTastiera()
                    }
                    CampoGioco {
                        objectName: "campoPassword"
                        titolo: schermo.nuovo ? "Password (almeno 8 caratteri)" : "Password"
                        simbolo: "lock.fill"
                        segreto: true
                        testo: schermo.password
                        onModificato: (valore) => schermo.password = valore
                        onInviato: schermo.inviaDaTastiera()
                    }
                    SpuntaPrivacy {
                        id: spuntaPrivacy
                        objectName: "spuntaPrivacy"
                        visible: schermo.nuovo
                        onVisibleChanged: if (visible) schermo.entra(spuntaPrivacy, 200)
                        spuntata: schermo.privacy
                        onPremuta: schermo.privacy = !schermo.privacy
                    }
                    Text {
                        objectName: "errore"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 400
                        visible: schermo.errore !== null
                        text: schermo.errore !== null ? schermo.errore : ""
                        font: Stile.testo(14)
                        color: Qt.rgba(1, 0.62, 0.55, 1)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                    PulsanteCapsula {
                        objectName: "invia"
                        anchors.horizontalCenter: parent.horizontalCenter
                        testo: schermo.lavoro ? "UN ATTIMO…" : (schermo.nuovo ? "CREA ACCOUNT E GIOCA" : "ENTRA E GIOCA")
                        colore: Qt.rgba(0.9, 0.62, 0.12, 1)
                        larghezza: 300
                        altezza: 52
                        attivo: schermo.pronto && !schermo.lavoro
                        pulsa: attivo
                        onAzione: schermo.invia()
                    }

                    Row {
                        id: oppure
                        objectName: "oppure"
                        width: parent.width
                        spacing: 12
                        visible: schermo.googleOfferto
                        onVisibleChanged: if (visible) schermo.entra(oppure, 200)
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            objectName: "regolaOppure"
                            width: (parent.width - parola.width - 24) / 2
                            // A point, and never less than a pixel once the column shrinks.
                            height: 1 / Math.min(colonna.scale, 1)
                            color: Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.2)
                        }
                        Text {
                            id: parola
                            text: "OPPURE"
                            font: RegoleAccesso.carattere(Stile.testo(13, "Medium"), 0.6)
                            color: Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.6)
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            objectName: "regolaOppure"
                            width: (parent.width - parola.width - 24) / 2
                            // A point, and never less than a pixel once the column shrinks.
                            height: 1 / Math.min(colonna.scale, 1)
                            color: Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.2)
                        }
                    }
                    BottoneGoogle {
                        id: bottoneGoogle
                        objectName: "google"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: schermo.googleOfferto
                        onVisibleChanged: if (visible) schermo.entra(bottoneGoogle, 200)
                        testo: schermo.conGoogle ? "Completa nel browser…" : "Accedi con Google"
                        attivo: !schermo.lavoro && !schermo.conGoogle
                        onAzione: schermo.entraConGoogle()
                    }
                    TestoPulsante {
                        objectName: "annullaGoogle"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: schermo.googleOfferto && schermo.conGoogle
                        testo: "Annulla"
                        margine: 2
                        onCliccato: {
                            Suoni.tasto("indietro")
                            PonteGoogle.annulla()
                        }
                    }
                }
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Per giocare serve la connessione a internet."
            font: Stile.testo(13, "Medium")
            color: Stile.grigio
        }

        FirmaVantello {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
