import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The flash: a large gold word over turning rays, for a moment, when the controller
// celebrates. A newer flash replaces the one shown at once and has its own 1.15 s. It
// lets every click through to the table.
Item {
    id: radice
    /// The match controller (a Gioco).
    required property QtObject gioco
    property bool mostra: false
    property string testo
    property int ricordato: -1

    width: 640
    height: 360
    enabled: false

    Connections {
        target: radice.gioco
        function onFiammataIDChanged() {
            radice.testo = radice.gioco.fiammata
            radice.mostra = true
            radice.ricordato = radice.gioco.fiammataID
            // A new group for the new word: it enters afresh.
            gruppo.entra()
            scadenza.restart()
        }
    }
    Timer {
        id: scadenza
        interval: ContiPartita.durataFiammata
        onTriggered: if (radice.gioco.fiammataID === radice.ricordato) radice.mostra = false
    }

    Item {
        id: gruppo
        objectName: "gruppoFiammata"
        anchors.fill: parent
        visible: opacity > 0
        opacity: 0
        scale: 0.3

        function entra() {
            uscita.stop()
            entrata.stop()
            opacity = 0
            scale = 0.3
            entrata.start()
        }

        // Enters growing from 0.3 with a marked bounce; leaves growing to 1.5 as it fades.
        ParallelAnimation {
            id: entrata
            NumberAnimation { target: gruppo; property: "opacity"; to: 1; duration: 250; easing.type: Easing.OutCubic }
            NumberAnimation { target: gruppo; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutBack; easing.overshoot: 2.2 }
        }
        ParallelAnimation {
            id: uscita
            NumberAnimation { target: gruppo; property: "opacity"; to: 0; duration: 280; easing.type: Easing.InCubic }
            NumberAnimation { target: gruppo; property: "scale"; to: 1.5; duration: 280; easing.type: Easing.InCubic }
        }
        Connections {
            target: radice
            function onMostraChanged() {
                if (!radice.mostra) {
                    entrata.stop()
                    uscita.start()
                }
            }
        }

        Item {
            anchors.fill: parent
            clip: true
            FiguraPartita {
                width: 640
                height: 640
                anchors.centerIn: parent
                figura: "raggi"
                // Eight degrees a second, like every ray of the game.
                RotationAnimation on rotation {
                    running: gruppo.visible
                    from: 0
                    to: 360
                    duration: 45000
                    loops: Animation.Infinite
                }
            }
        }
        TitoloOro {
            objectName: "parolaFiammata"
            anchors.centerIn: parent
            testo: radice.testo
            dimensione: 78
        }
    }
}
