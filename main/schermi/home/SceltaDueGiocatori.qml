import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The two-player chooser: which game, and a pulsing "GIOCA". It starts on eight-ball
// each time it is made and keeps the pick while open; `scegli(palla9)` and `chiudi()` tell
// its caller.
PannelloGioco {
    id: radice

    property bool palla9: false

    signal scegli(bool palla9)

    titolo: "DUE GIOCATORI"
    larghezza: 540
    altezza: 300

    Column {
        x: 30
        width: parent.width - 60
        spacing: 16
        topPadding: 6

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "A cosa giocate?"
            font: Stile.testo(15, "DemiBold")
            color: Stile.grigio
        }
        SceltaSpecialita {
            width: parent.width
            palla9: radice.palla9
            onSceglie: (nove) => { radice.palla9 = nove }
        }
        PulsanteCapsula {
            objectName: "giocaInDue"
            anchors.horizontalCenter: parent.horizontalCenter
            testo: "GIOCA"
            colore: Qt.rgba(0.16, 0.62, 0.30, 1)
            larghezza: 240
            altezza: 50
            pulsa: true
            onAzione: {
                Suoni.tasto("avanti")
                radice.scegli(radice.palla9)
            }
        }
    }
}
