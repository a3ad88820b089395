import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso

// The offline screen for a player with a stored sign-in the server could not confirm.
// "RIPROVA" and a retry every 6 s while the screen is shown ask again; a check already
// under way is let finish first, so presses and ticks during it start nothing.
Item {
    id: schermo
    objectName: "schermoSenzaRete"

    /// The application state (an Applicazione).
    required property QtObject app
    /// The gate still wants this screen (false while it fades away).
    property bool mostrato: true
    /// Seconds between the automatic retries.
    property real intervallo: 6
    // The running check's number (0: none).
    property int controllo: 0

    function riprova() {
        if (!mostrato || controllo !== 0) return
        controllo = app.riprovaAccountNumerato()
    }

    Connections {
        target: schermo.app
        function onRiprovaAccountFinito(richiesta) {
            if (richiesta === schermo.controllo) schermo.controllo = 0
        }
    }

    // Tied to the screen: it stops when the screen goes, and no retry follows.
    Timer {
        objectName: "ripetizione"
        interval: schermo.intervallo * 1000
        repeat: true
        running: schermo.mostrato
        onTriggered: schermo.riprova()
    }

    SfondoMenu {}
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.35)
    }

    Column {
        anchors.centerIn: parent
        spacing: 18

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
        TelaSimbolo {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 62
            height: 54
            nome: "wifi.slash"
            colore: Stile.oro
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Serve internet per giocare"
            font: Stile.titolo(34)
            color: Stile.crema
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 440
            text: "Non riesco a collegarmi al tuo account. Controlla la connessione: appena torna, riparti da dove eri."
            font: Stile.testo(16, "Medium")
            color: Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.85)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        PulsanteCapsula {
            objectName: "riprova"
            anchors.horizontalCenter: parent.horizontalCenter
            testo: "RIPROVA"
            colore: Qt.rgba(0.9, 0.62, 0.12, 1)
            larghezza: 220
            altezza: 50
            attivo: true
            pulsa: true
            onAzione: {
                Suoni.tasto("avanti")
                schermo.riprova()
            }
        }
    }
}
