import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso

// The account gate, the window's topmost layer for the whole run: from the account's
// state it covers the window with the waiting screen, the offline screen or the sign-in
// screen, each cross-faded in 0.3 s, or shows nothing and lets the game through.
Item {
    id: porta
    objectName: "portaAccountVista"

    /// The application state (an Applicazione).
    required property QtObject app
    /// Its account (by default the application state's own).
    property QtObject account: app.account
    /// The player has been signed in at least once during this run (a change to signed
    /// in, not the state found at the start).
    property bool giaDentro: false
    readonly property string mostrato: RegoleAccesso.porta(account.stato, account.giocatore, giaDentro)
    /// One of the screens, each opaque from edge to edge, is fully in: nothing under the
    /// gate shows, and nothing under it need be drawn.
    readonly property bool copre: attesa.opacity === 1 || senzaRete.opacity === 1 || accesso.opacity === 1

    anchors.fill: parent

    Connections {
        target: porta.account
        function onStatoChanged() {
            if (RegoleAccesso.dentro(porta.account.stato)) porta.giaDentro = true
        }
    }

    component Strato: Loader {
        id: strato
        property bool voluto: false
        anchors.fill: parent
        active: voluto || opacity > 0
        visible: active
        // A screen on its way out lets the clicks through to what it uncovers.
        enabled: voluto
        opacity: voluto ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
    }

    Strato {
        id: attesa
        objectName: "attesa"
        voluto: porta.mostrato === "attesa"
        sourceComponent: SchermoAttesa {}
    }
    Strato {
        id: senzaRete
        objectName: "senzaRete"
        voluto: porta.mostrato === "senzaRete"
        sourceComponent: SchermoSenzaRete { app: porta.app; mostrato: porta.mostrato === "senzaRete" }
    }
    Strato {
        id: accesso
        objectName: "accesso"
        voluto: porta.mostrato === "accesso"
        sourceComponent: SchermoAccesso { app: porta.app; account: porta.account }
    }
}
