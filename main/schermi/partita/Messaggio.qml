import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The message banner under the top bar: the controller's current message in a dark
// capsule. Each announcement (a new counter, even with the same text) pops it in; it
// shrinks away upwards 2.6 s after the last one. An empty message keeps it invisible.
Item {
    id: radice
    /// The match controller (a Gioco).
    required property QtObject gioco
    property bool visibile: false
    /// The message the banner shows.
    readonly property string text: gioco.messaggio
    // The announcement whose time is running.
    property int ricordato: -1

    implicitWidth: testo.implicitWidth + 48
    implicitHeight: testo.implicitHeight + 16
    width: implicitWidth
    height: implicitHeight

    // How far the banner is in, 0 to 1: it pops in on a spring (response 0.35 s, damping
    // 0.6, a slight overshoot) and goes on an ease-in of 0.3 s. Out, it is smaller (0.85)
    // and 8 points higher.
    property bool entra: false
    property real partenza: 0
    readonly property real presenza: entra ? arrivo.valore : partenza
    Molla {
        id: arrivo
        risposta: 0.35
        smorzamento: 0.6
    }
    NumberAnimation {
        id: uscita
        target: radice
        property: "partenza"
        to: 0
        duration: 300
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
    }
    onVisibileChanged: {
        const ora = presenza
        if (visibile) {
            uscita.stop()
            entra = true
            arrivo.vai(ora, 1)
        } else {
            partenza = ora
            entra = false
            uscita.restart()
        }
    }
    opacity: gioco.messaggio !== "" ? Math.max(0, Math.min(1, presenza)) : 0
    scale: 0.85 + 0.15 * presenza
    transform: Translate { y: -8 * (1 - radice.presenza) }

    Connections {
        target: radice.gioco
        function onMessaggioIDChanged() {
            radice.visibile = true
            radice.ricordato = radice.gioco.messaggioID
            scadenza.restart()
        }
    }
    // Only the newest announcement's step can hide the banner: restarting the one timer
    // is the same as letting every older step find a newer counter.
    Timer {
        id: scadenza
        interval: ContiPartita.durataMessaggio
        onTriggered: if (radice.gioco.messaggioID === radice.ricordato) radice.visibile = false
    }

    FiguraPartita {
        x: -margine
        y: -margine
        width: parent.width + 2 * margine
        height: parent.height + 2 * margine
        margine: 14
        figura: "capsula"
    }
    TestoOmbra {
        id: testo
        objectName: "testoMessaggio"
        x: 24
        y: 8
        text: radice.gioco.messaggio
        textFormat: Text.PlainText
        font: Stile.titolo(24)
        color: Stile.crema
        ombra: Qt.rgba(0, 0, 0, 0.7)
    }
}
