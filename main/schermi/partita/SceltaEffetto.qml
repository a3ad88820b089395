import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The spin disc: the cue ball seen from the cue, with the red dot where the cue will hit
// it. Dragging moves the dot (while the player aims or has the ball in hand); a double
// click puts it back in the middle (not while the computer aims or strikes).
Column {
    id: radice
    /// The match controller (a Gioco).
    required property QtObject gioco

    spacing: 5

    Item {
        id: disco
        objectName: "disco"
        width: 114
        height: 114

        FiguraPartita {
            x: -margine
            y: -margine
            width: 114 + 2 * margine
            height: 114 + 2 * margine
            margine: 16
            figura: "disco"
        }
        FiguraPartita {
            objectName: "puntino"
            width: 17 + 2 * margine
            height: 17 + 2 * margine
            margine: 8
            figura: "puntino"
            x: 57 + 41.6 * radice.gioco.lato - width / 2
            y: 57 - 41.6 * radice.gioco.alto - height / 2
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            containmentMask: QtObject {
                function contains(p: point): bool {
                    const dx = p.x - 57, dy = p.y - 57
                    return dx * dx + dy * dy <= 57 * 57
                }
            }
            function sposta(m) {
                if (!ContiPartita.effettoModificabile(radice.gioco.fase)) return
                const e = ContiPartita.effettoDa(Qt.point(m.x, m.y))
                radice.gioco.lato = e.x
                radice.gioco.alto = e.y
            }
            onPressed: (m) => sposta(m)
            onPositionChanged: (m) => { if (pressed) sposta(m) }
            onDoubleClicked: {
                if (!ContiPartita.effettoAzzerabile(radice.gioco.fase)) return
                radice.gioco.lato = 0
                radice.gioco.alto = 0
            }
            ToolTip.visible: containsMouse && !pressed
            ToolTip.delay: 700
            ToolTip.text: "Effetto: sopra = la bianca segue, sotto = torna indietro, ai lati = effetto laterale. Doppio clic per azzerare"
        }
    }

    TestoOmbra {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "EFFETTO"
        font: ContiPartita.spaziato(Stile.testo(11, "Bold"), 2)
        color: Stile.oro
        ombra: Qt.rgba(0, 0, 0, 0.8)
        spostamento: 1
    }
}
