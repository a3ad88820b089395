import QtQuick
import Brontavia.Interfaccia
import Brontavia.VistaGioco
import Brontavia.Schermi

// The match screen: the table view of the application state's match under the heads-up
// parts: the top bar (players, or time attack), the message banner, the power bar at the
// left, the rail and the spin disc at the right, the flash in the middle, and above
// everything the pause menu and the end-of-match panel. Its one state is whether the
// pause menu is open, which it hands to the controller; the table takes no input while
// the menu or the panel is up.
Item {
    id: radice
    /// The application state (an Applicazione).
    required property QtObject app
    readonly property QtObject gioco: app.gioco
    /// The pause menu is open.
    property bool pausa: false
    readonly property bool conFine: statoPartita.finita && app.resoconto !== null && app.resoconto !== undefined
    readonly property bool coperto: pausa || conFine

    StatoPartita {
        id: statoPartita
        app: radice.app
    }

    // The screen starts paused when asked from outside (PV_VAI); later rebuilds keep it.
    Component.onCompleted: {
        pausa = ContiPartita.pausaIniziale()
        gioco.inPausa = pausa
    }
    onPausaChanged: gioco.inPausa = pausa
    onCopertoChanged: if (!coperto) vista.forceActiveFocus()
    Component.onDestruction: radice.gioco.inPausa = false

    VistaGioco {
        id: vista
        objectName: "vistaGioco"
        anchors.fill: parent
        gioco: radice.gioco
        focus: true
    }

    Column {
        id: cima
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        // As tall as its bar: the player bar grows with its middle column.
        Loader {
            objectName: "barra"
            width: parent.width
            sourceComponent: statoPartita.corsa ? barraCorsa : barraGiocatori
        }
        Item {
            width: parent.width
            height: 12
        }
        Messaggio {
            objectName: "messaggio"
            anchors.horizontalCenter: parent.horizontalCenter
            gioco: radice.gioco
        }
    }
    Component {
        id: barraCorsa
        BarraCorsa {
            gioco: radice.gioco
            record: statoPartita.recordCorsa
            onPausa: radice.pausa = true
        }
    }
    Component {
        id: barraGiocatori
        BarraGiocatori {
            gioco: radice.gioco
            stato: statoPartita
            aiuto: statoPartita.aiuto
            onPausa: radice.pausa = true
        }
    }

    // The side row, centred on the screen: the power bar at the left edge, the rail over
    // the spin disc at the right edge.
    BarraPotenza {
        objectName: "barraPotenza"
        x: 18
        y: (parent.height - (implicitHeight + 70)) / 2 + 70
        gioco: radice.gioco
    }
    Column {
        id: destra
        // The column stands as tall as the window: 104 points above the rail, the disc 14
        // under it, 18 below; the rail fills what is left.
        readonly property real libera: radice.height - 104 - 18 - 14 - effetto.implicitHeight
        x: parent.width - 18 - width
        y: 104
        spacing: 14
        Binario {
            objectName: "binario"
            anchors.horizontalCenter: parent.horizontalCenter
            height: Math.max(0, destra.libera)
            stato: statoPartita
        }
        SceltaEffetto {
            id: effetto
            objectName: "sceltaEffetto"
            anchors.horizontalCenter: parent.horizontalCenter
            gioco: radice.gioco
        }
    }

    Fiammata {
        objectName: "fiammata"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -70
        gioco: radice.gioco
    }

    Loader {
        objectName: "menuPausa"
        anchors.fill: parent
        // Fades in and out over 0.2 s on the standard ease-out curve (0, 0, 0.58, 1); it
        // stays loaded until it has faded out.
        active: radice.pausa || opacity > 0
        opacity: radice.pausa ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] } }
        sourceComponent: MenuPausa {
            app: radice.app
            onChiudi: radice.pausa = false
        }
    }

    // The end-of-match panel comes and goes on a spring (response 0.45 s, no overshoot),
    // growing from 0.9 of its size about its centre as it fades in and shrinking back as
    // it fades out. While it goes it keeps the report it came with and takes no input.
    property var fineMostrata: ({})
    property bool fineCaricata: false
    Molla {
        id: arrivoFine
        meta: radice.conFine ? 1 : 0
        risposta: 0.45
        smorzamento: 1
        // Unloaded after the animation's own step, not inside it.
        onFerma: if (!radice.conFine) Qt.callLater(radice.scaricaFine)
    }
    function scaricaFine() {
        if (!conFine && !arrivoFine.inCorsa) fineCaricata = false
    }
    function mostraFine() {
        if (!conFine) return
        // A new report over a panel still on its way out: a panel of its own.
        fineCaricata = false
        fineMostrata = statoPartita.fine
        fineCaricata = true
    }
    onConFineChanged: mostraFine()
    Connections {
        target: statoPartita
        // The shown report changes (its chest taken); a report cleared leaves the panel
        // going with what it showed.
        function onFineChanged() {
            if (radice.conFine && statoPartita.fine.vinta !== undefined) radice.fineMostrata = statoPartita.fine
        }
    }

    Loader {
        id: fine
        objectName: "finePartita"
        anchors.fill: parent
        active: radice.fineCaricata
        enabled: radice.conFine
        opacity: Math.max(0, Math.min(1, arrivoFine.valore))
        scale: 0.9 + 0.1 * arrivoFine.valore
        sourceComponent: FinePartita {
            app: radice.app
            gioco: radice.gioco
            fine: radice.fineMostrata
        }
    }
}
