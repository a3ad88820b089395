import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The upright power gauge: the charge grows from the top down, the player's cue inside it
// draws back with the power, the percentage under it. Dragging down inside it sets the
// power and letting go strikes (the controller acts only while the player aims).
Column {
    id: radice
    /// The match controller (a Gioco).
    required property QtObject gioco
    readonly property real potenza: gioco.potenza

    spacing: 6
    opacity: ContiPartita.potenzaAccesa(gioco.fase) ? 1 : 0.4

    Item {
        id: misura
        objectName: "misura"
        width: 46
        height: 300

        FiguraPartita {
            x: -margine
            y: -margine
            width: 46 + 2 * margine
            height: 300 + 2 * margine
            margine: 14
            figura: "pozzo"
            valore: radice.potenza
        }
        // The player's cue picture, stretched to 520 × 32 and turned a quarter clockwise in
        // its 30 × 520 frame, pulled down with the power; only what lies inside the gauge
        // shows.
        Item {
            anchors.fill: parent
            clip: true
            TelaImmagine {
                objectName: "stecca"
                width: 520 + 2 * margine
                height: 32 + 2 * margine
                margine: 6
                x: 23 - width / 2
                y: 260 - height / 2 + 14 + 240 * radice.potenza
                rotation: 90
                colori: radice.gioco.impostazioni.coloriStecca
                // Two points to the right on screen: up, before the quarter turn.
                coloreOmbra: Qt.rgba(0, 0, 0, 0.6)
                raggioOmbra: 3
                spostamentoOmbra: Qt.point(0, -2)
            }
        }
        FiguraPartita {
            anchors.fill: parent
            figura: "vetro"
        }
        MouseArea {
            id: presa
            objectName: "presa"
            // The hover help only while the player may load: never over the table while
            // the balls roll or the computer plays.
            readonly property bool aiuto: containsMouse && !pressed && ContiPartita.aiutoPotenza(radice.gioco.fase)
            anchors.fill: parent
            hoverEnabled: true
            containmentMask: QtObject {
                function contains(p: point): bool {
                    const r = 23
                    const y = Math.min(Math.max(p.y, r), misura.height - r)
                    const dx = p.x - r, dy = p.y - y
                    return p.x >= 0 && p.x <= misura.width && dx * dx + dy * dy <= r * r
                }
            }
            onPressed: (m) => radice.gioco.caricando(m.y / 300)
            onPositionChanged: (m) => { if (pressed) radice.gioco.caricando(m.y / 300) }
            onReleased: radice.gioco.rilascia()
            ToolTip.visible: aiuto
            ToolTip.delay: 700
            ToolTip.text: "Trascina in giù per caricare, lascia per tirare"
        }
    }

    TestoOmbra {
        objectName: "lettura"
        anchors.horizontalCenter: parent.horizontalCenter
        text: ContiPartita.percentuale(radice.potenza) + "%"
        font: Stile.titolo(17)
        color: [Stile.crema, Stile.oro, Stile.rosso][ContiPartita.tonoPotenza(radice.potenza)]
        ombra: Qt.rgba(0, 0, 0, 0.8)
        spostamento: 1.5
    }
}
