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

    opacity: visibile && gioco.messaggio !== "" ? 1 : 0
    scale: visibile ? 1 : 0.85
    transform: Translate { id: spostamento; y: radice.visibile ? 0 : -8
        Behavior on y { NumberAnimation { duration: radice.visibile ? 450 : 300; easing.type: radice.visibile ? Easing.OutBack : Easing.InCubic; easing.overshoot: 1.2 } }
    }
    Behavior on opacity { NumberAnimation { duration: radice.visibile ? 350 : 300; easing.type: radice.visibile ? Easing.OutCubic : Easing.InCubic } }
    Behavior on scale { NumberAnimation { duration: radice.visibile ? 450 : 300; easing.type: radice.visibile ? Easing.OutBack : Easing.InCubic; easing.overshoot: 1.2 } }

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
    Text {
        x: testo.x
        y: testo.y + 2
        text: testo.text
        font: testo.font
        color: Qt.rgba(0, 0, 0, 0.7)
    }
    Text {
        id: testo
        objectName: "testoMessaggio"
        x: 24
        y: 8
        text: radice.gioco.messaggio
        textFormat: Text.PlainText
        font: Stile.titolo(24)
        color: Stile.crema
    }
}
