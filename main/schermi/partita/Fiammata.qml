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

    // Two groups take turns: a new flash enters in the free one while the one shown gives
    // way with the same spring (response 0.35 s, damping 0.45, a marked bounce).
    property int attuale: 0

    Connections {
        target: radice.gioco
        function onFiammataIDChanged() {
            radice.testo = radice.gioco.fiammata
            radice.mostra = true
            radice.ricordato = radice.gioco.fiammataID
            const vecchio = radice.attuale === 0 ? gruppoA : gruppoB
            const nuovo = radice.attuale === 0 ? gruppoB : gruppoA
            vecchio.cedi()
            nuovo.entra(radice.testo)
            radice.attuale = 1 - radice.attuale
            scadenza.restart()
        }
    }
    Timer {
        id: scadenza
        interval: ContiPartita.durataFiammata
        onTriggered: {
            if (radice.gioco.fiammataID !== radice.ricordato) return
            radice.mostra = false
            ;(radice.attuale === 0 ? gruppoA : gruppoB).svanisci()
        }
    }

    // One flash: the rays and the word. It enters growing from 0.3 of its size as it fades
    // in; it leaves growing to 1.5 as it fades out, on the spring when a newer flash takes
    // its place, else on an ease-in of 0.28 s.
    component Gruppo: Item {
        id: gruppo
        property string parola
        property bool attivo: false
        // 0 out, 1 in; `uscendo` picks the exit's look for the way out.
        property bool uscendo: false
        property bool aMolla: true
        property real sfumatura: 0
        readonly property real presenza: aMolla ? molla.valore : sfumatura
        visible: presenza > 0.001 || molla.inCorsa
        opacity: Math.max(0, Math.min(1, presenza))
        scale: uscendo ? 1.5 - 0.5 * presenza : 0.3 + 0.7 * presenza

        function entra(testo) {
            svanimento.stop()
            parola = testo
            uscendo = false
            aMolla = true
            attivo = true
            molla.vai(0, 1)
        }
        function cedi() {
            if (!visible) return
            const ora = presenza
            svanimento.stop()
            uscendo = true
            aMolla = true
            attivo = false
            molla.vai(ora, 0)
        }
        function svanisci() {
            sfumatura = presenza
            uscendo = true
            aMolla = false
            attivo = false
            svanimento.restart()
        }
        Molla {
            id: molla
            risposta: 0.35
            smorzamento: 0.45
        }
        NumberAnimation {
            id: svanimento
            target: gruppo
            property: "sfumatura"
            to: 0
            duration: 280
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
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
            objectName: gruppo.attivo ? "parolaFiammata" : ""
            anchors.centerIn: parent
            testo: gruppo.parola
            dimensione: 78
        }
    }

    Gruppo {
        id: gruppoA
        objectName: attivo ? "gruppoFiammata" : ""
        anchors.fill: parent
    }
    Gruppo {
        id: gruppoB
        objectName: attivo ? "gruppoFiammata" : ""
        anchors.fill: parent
    }
}
