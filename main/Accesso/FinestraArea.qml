import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brontavia.Interfaccia
import Brontavia.Accesso

// The personal area: who the player is on the game server (face, name, level, e-mail,
// joining date, save state), sign-out and account deletion at the foot of the account
// column, and the play history beside it. Results of its operations reach it only
// through its own connections, by request number: once the window has gone they are
// simply not heard.
PannelloGioco {
    id: finestra
    objectName: "finestraArea"

    /// The application state (an Applicazione) and its account.
    required property QtObject app
    property QtObject account: app.account

    property bool chiedeElimina: false
    property string password: ""
    property var errore: null
    property bool lavoro: false

    property int richiestaUscita: 0
    property int richiestaElimina: 0
    property int richiestaPonte: 0

    readonly property var scheda: RegoleAccesso.scheda(account.giocatore)
    readonly property bool conScheda: scheda.nome !== undefined
    readonly property bool conGoogle: conScheda && scheda.senzaPassword === true
    // Read again with every change of the profile.
    readonly property var profilo: app.profilo

    titolo: "AREA PERSONALE"
    larghezza: 900
    // The kit's title ribbon is taller than the design's title row: the window grows by
    // as much, so that the columns keep their written sizes and the deletion's
    // confirmation fits under the account.
    altezza: 660
    tinta: Qt.rgba(0.07, 0.20, 0.16, 1)
    onChiudi: finestra.app.pannello = null

    function esci() {
        Suoni.tasto("indietro")
        lavoro = true
        richiestaUscita = app.esciAccount()
    }
    function eliminaConPassword() {
        Suoni.tasto("normale")
        lavoro = true
        errore = null
        richiestaElimina = app.eliminaAccount(password, null)
    }
    function eliminaConGoogle() {
        Suoni.tasto("normale")
        lavoro = true
        errore = null
        richiestaPonte = PonteGoogle.chiedi()
    }
    function fineEliminazione(err) {
        if (err !== null && err !== undefined && RegoleAccesso.codice(err) !== "google_annullato")
            errore = RegoleAccesso.messaggio(err)
        lavoro = false
    }

    Connections {
        target: finestra.app
        function onEsciAccountFinito(richiesta) {
            if (richiesta !== finestra.richiestaUscita) return
            finestra.richiestaUscita = 0
            finestra.lavoro = false
        }
        function onEliminaAccountFinito(richiesta, err) {
            if (richiesta !== finestra.richiestaElimina) return
            finestra.richiestaElimina = 0
            finestra.fineEliminazione(err)
        }
    }
    Connections {
        target: PonteGoogle
        function onFinito(richiesta, credenziale, err) {
            if (richiesta !== finestra.richiestaPonte) return
            finestra.richiestaPonte = 0
            if (credenziale === "") finestra.fineEliminazione(err)
            else finestra.richiestaElimina = finestra.app.eliminaAccount("", credenziale)
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 22
        spacing: 22

        // The account column.
        Item {
            objectName: "colonnaAccount"
            Layout.preferredWidth: 290
            Layout.fillHeight: true

            Rectangle {
                anchors.fill: parent
                radius: 18
                color: Qt.rgba(0, 0, 0, 0.34)
            }
            Contorno {
                anchors.fill: parent
                raggio: 18
                spessore: 1
                colori: [Qt.rgba(1, 1, 1, 0.1)]
            }

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 18
                spacing: 12

                // 110 across; only when the deletion's confirmation needs the room does the
                // face give some of it up.
                StileTasto {
                    objectName: "volto"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillHeight: true
                    Layout.minimumHeight: 56
                    Layout.preferredHeight: 110
                    Layout.maximumHeight: 110
                    Layout.preferredWidth: height
                    raggio: height / 2
                    onCliccato: {
                        Suoni.tasto("avanti")
                        RegoleAccesso.cambiaVolto(finestra.app)
                    }
                    ToolTip.visible: sopra
                    ToolTip.delay: 700
                    ToolTip.text: "Cambia volto"

                    Item {
                        anchors.fill: parent
                        // Under the face, in case its picture is missing.
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: Qt.rgba(0, 0, 0, 0.35)
                            TelaSimbolo {
                                anchors.centerIn: parent
                                width: parent.width / 2
                                height: parent.height / 2
                                nome: "person.fill"
                                colore: Stile.alfa(Stile.oro, 0.45)
                            }
                        }
                        FiguraVolto {
                            anchors.fill: parent
                            volto: { finestra.profilo; return RegoleAccesso.volto(finestra.app) }
                            lato: parent.height
                        }
                        BollinoLivello {
                            x: parent.width - width + 6
                            y: parent.height - height + 4
                            livello: finestra.profilo.livello
                            azzurro: false
                            lato: 32 * parent.height / 110
                        }
                    }
                }

                Text {
                    objectName: "nome"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: { finestra.profilo; finestra.scheda; return RegoleAccesso.nome(finestra.app) }
                    font: Stile.titolo(30)
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: Stile.titolo(30).pointSize * 0.6
                    color: Stile.crema
                }

                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 6
                    TelaSimbolo {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        nome: "star.circle.fill"
                        colore: Stile.oro
                    }
                    Text {
                        objectName: "livello"
                        anchors.verticalCenter: parent.verticalCenter
                        text: { finestra.profilo; return RegoleAccesso.livello(finestra.app) }
                        font: Stile.titolo(20)
                        color: Stile.oro
                    }
                }

                BarraLivello {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 12
                    progresso: finestra.profilo.progressoLivello
                }

                Column {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    spacing: 4

                    RigaArea {
                        objectName: "rigaEmail"
                        simbolo: "envelope.fill"
                        testo: finestra.conScheda ? finestra.scheda.email : ""
                    }
                    RigaArea {
                        objectName: "rigaIscrizione"
                        visible: finestra.conScheda
                        simbolo: "calendar"
                        testo: finestra.conScheda ? RegoleAccesso.dataIscrizione(finestra.scheda.creato) : ""
                    }
                    RigaArea {
                        objectName: "rigaSalvataggio"
                        simbolo: finestra.account.daSalvare ? "arrow.triangle.2.circlepath" : "checkmark.icloud.fill"
                        testo: finestra.account.daSalvare ? "Salvataggio in corso…" : "Progressi salvati sul tuo account"
                    }
                }

                Item {
                    Layout.fillHeight: true
                    Layout.preferredHeight: 0
                }

                // The foot: sign-out and the way to deletion, or the deletion's confirmation.
                Column {
                    objectName: "piede"
                    Layout.fillWidth: true
                    spacing: 12
                    visible: !finestra.chiedeElimina

                    PulsanteCapsula {
                        objectName: "esci"
                        anchors.horizontalCenter: parent.horizontalCenter
                        testo: finestra.lavoro ? "UN ATTIMO…" : "ESCI DALL'ACCOUNT"
                        colore: Qt.rgba(0.16, 0.55, 0.9, 1)
                        larghezza: 230
                        altezza: 42
                        attivo: !finestra.lavoro
                        onAzione: finestra.esci()
                    }
                    TestoPulsante {
                        objectName: "eliminaAccount"
                        anchors.horizontalCenter: parent.horizontalCenter
                        testo: "Elimina account"
                        carattere: Stile.testo(13)
                        colore: Stile.grigio
                        margine: 0
                        onCliccato: {
                            Suoni.tasto("scheda")
                            finestra.chiedeElimina = true
                        }
                    }
                }

                Column {
                    objectName: "confermaGoogle"
                    Layout.fillWidth: true
                    spacing: 8
                    visible: finestra.chiedeElimina && finestra.conGoogle

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "Eliminare l'account cancella per sempre monete, stecche e trofei. Per confermare entra di nuovo con il tuo account Google."
                        font: Stile.testo(13)
                        color: Qt.rgba(1, 0.72, 0.65, 1)
                    }
                    Text {
                        objectName: "erroreGoogle"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        visible: finestra.errore !== null
                        text: finestra.errore !== null ? finestra.errore : ""
                        font: Stile.testo(13)
                        color: Qt.rgba(1, 0.62, 0.55, 1)
                    }
                    BottoneGoogle {
                        objectName: "continuaGoogle"
                        anchors.horizontalCenter: parent.horizontalCenter
                        testo: finestra.lavoro ? "Completa nel browser…" : "Continua con Google"
                        attivo: !finestra.lavoro
                        larghezza: 236
                        onAzione: finestra.eliminaConGoogle()
                    }
                    PulsanteCapsula {
                        objectName: "annullaGoogle"
                        anchors.horizontalCenter: parent.horizontalCenter
                        testo: "ANNULLA"
                        colore: Qt.rgba(1, 1, 1, 0.38)
                        larghezza: 110
                        altezza: 36
                        onAzione: {
                            Suoni.tasto("indietro")
                            PonteGoogle.annulla()
                            finestra.chiedeElimina = false
                            finestra.errore = null
                        }
                    }
                }

                Column {
                    objectName: "confermaPassword"
                    Layout.fillWidth: true
                    spacing: 8
                    visible: finestra.chiedeElimina && !finestra.conGoogle

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "Eliminare l'account cancella per sempre monete, stecche e trofei. Scrivi la password per confermare."
                        font: Stile.testo(13)
                        color: Qt.rgba(1, 0.72, 0.65, 1)
                    }
                    CampoGioco {
                        objectName: "campoPasswordElimina"
                        titolo: "Password"
                        simbolo: "lock.fill"
                        segreto: true
                        testo: finestra.password
                        onModificato: (valore) => finestra.password = valore
                    }
                    Text {
                        objectName: "errorePassword"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        visible: finestra.errore !== null
                        text: finestra.errore !== null ? finestra.errore : ""
                        font: Stile.testo(13)
                        color: Qt.rgba(1, 0.62, 0.55, 1)
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 10
                        PulsanteCapsula {
                            objectName: "annullaPassword"
                            testo: "ANNULLA"
                            colore: Qt.rgba(1, 1, 1, 0.38)
                            larghezza: 110
                            altezza: 36
                            onAzione: {
                                Suoni.tasto("indietro")
                                finestra.chiedeElimina = false
                                finestra.password = ""
                                finestra.errore = null
                            }
                        }
                        PulsanteCapsula {
                            objectName: "elimina"
                            testo: finestra.lavoro ? "…" : "ELIMINA"
                            colore: Qt.rgba(0.8, 0.22, 0.18, 1)
                            larghezza: 110
                            altezza: 36
                            attivo: RegoleAccesso.caratteri(finestra.password) >= 8 && !finestra.lavoro
                            onAzione: finestra.eliminaConPassword()
                        }
                    }
                }
            }
        }

        ColonnaStoria {
            Layout.fillWidth: true
            Layout.fillHeight: true
            app: finestra.app
        }
    }
}
