import QtQuick
import Brontavia.Interfaccia
import Brontavia.VistaGioco

// Stands in for the match screen: the table view of the application state's match, the
// match's message on a plain line, a way out, and at the end the winner with the way
// back.
Item {
    id: radice
    required property QtObject app
    readonly property QtObject gioco: app.gioco

    VistaGioco {
        objectName: "vistaGioco"
        anchors.fill: parent
        gioco: radice.gioco
        focus: true
    }

    Text {
        objectName: "messaggio"
        anchors.top: parent.top
        anchors.topMargin: 28
        anchors.horizontalCenter: parent.horizontalCenter
        text: radice.gioco.messaggio
        color: "white"
        font.pixelSize: 22
    }

    PulsanteCapsula {
        objectName: "esci"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 18
        testo: "ESCI"
        colore: Stile.rosso
        larghezza: 110
        altezza: 38
        onAzione: {
            Suoni.tasto("indietro")
            radice.app.abbandona()
        }
    }

    Loader {
        objectName: "fine"
        anchors.fill: parent
        active: radice.app.resoconto !== null && radice.app.resoconto !== undefined
        sourceComponent: SegnapostoFinestra {
            titolo: radice.app.resoconto.vinta ? "HAI VINTO" : "HAI PERSO"
            onChiudi: radice.app.abbandona()
        }
    }
}
