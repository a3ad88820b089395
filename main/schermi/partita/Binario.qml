import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The potting rail: the potted object balls in the order they went down, the first at
// the bottom. The order is the rail's own record, kept as the set of potted balls
// changes; balls slide in from the top and leave towards it.
Item {
    id: radice
    /// The match as the screens read it (a StatoPartita).
    required property QtObject stato
    property var ordine: []
    readonly property real passo: ContiPartita.passoBinario(height, ordine.length)

    width: 38

    // The balls shown, one row each, at their place `posto` in the order. A ball that
    // leaves keeps its row, marked `uscente`, until it has slid out; rows are never
    // rebuilt, so a ball that stays keeps its item.
    ListModel { id: righe }
    property bool avviato: false

    function riga(numero) {
        for (let i = 0; i < righe.count; ++i)
            if (righe.get(i).palla === numero) return i
        return -1
    }
    function aggiorna(nuovo) {
        for (let i = 0; i < righe.count; ++i) {
            const r = righe.get(i)
            const posto = nuovo.indexOf(r.palla)
            if (posto < 0) righe.setProperty(i, "uscente", true)
            else {
                righe.setProperty(i, "posto", posto)
                righe.setProperty(i, "uscente", false)
            }
        }
        for (let j = 0; j < nuovo.length; ++j)
            if (riga(nuovo[j]) < 0) righe.append({ palla: nuovo[j], posto: j, uscente: false })
        ordine = nuovo
    }
    // Takes away the rows of the balls that have slid out.
    function pulisci() {
        for (let i = righe.count - 1; i >= 0; --i) {
            const p = palle.itemAt(i)
            if (p && p.uscente && p.uscita) righe.remove(i)
        }
    }
    Component.onCompleted: {
        aggiorna(ContiPartita.ordineBinario([], stato.imbucate))
        avviato = true
    }
    Connections {
        target: radice.stato
        function onTavoloChanged() {
            const nuovo = ContiPartita.ordineBinario(radice.ordine, radice.stato.imbucate)
            if (JSON.stringify(nuovo) !== JSON.stringify(radice.ordine)) radice.aggiorna(nuovo)
        }
    }

    FiguraPartita {
        x: -margine
        y: -margine
        width: parent.width + 2 * margine
        height: parent.height + 2 * margine
        margine: 10
        figura: "binario"
    }
    Item {
        anchors.fill: parent
        clip: true
        Repeater {
            id: palle
            // Each ball is its number, so it keeps its picture while it slides.
            model: righe
            PallinaVera {
                id: pallina
                // The ball's number, as its row names it (the picture's own `numero`
                // follows it).
                required property int palla
                numero: palla
                required property int posto
                required property bool uscente
                // It has slid out.
                property bool uscita: false
                // Its resting place: the lower edge 5 above the rail's, then one step per
                // ball under it.
                readonly property real quota: radice.height - 26 - 5 - posto * radice.passo
                // Where it stands, and how far it is in the rail (0: out above the top
                // edge, 1: at its place); both on the rail's spring.
                Molla { id: altezza; meta: pallina.quota; risposta: 0.45; smorzamento: 0.75 }
                Molla {
                    id: presenza
                    meta: pallina.uscente ? 0 : 1
                    risposta: 0.45
                    smorzamento: 0.75
                    // Taken away after the signal, not inside it.
                    onFerma: {
                        pallina.uscita = pallina.uscente
                        if (pallina.uscita) Qt.callLater(radice.pulisci)
                    }
                }
                objectName: (pallina.uscente ? "uscente" : "binario") + numero
                dimensione: 26
                x: (radice.width - 26) / 2
                // Out of the rail it stands wholly above the top edge.
                y: altezza.valore - (1 - presenza.valore) * (altezza.valore + 26)
                opacity: Math.max(0, Math.min(1, presenza.valore))
                z: posto
                Component.onCompleted: if (radice.avviato) presenza.vai(0, 1)
            }
        }
    }
    FiguraPartita {
        anchors.fill: parent
        figura: "bordoBinario"
    }
    HoverHandler { id: sopra }
    ToolTip.visible: sopra.hovered
    ToolTip.delay: 700
    ToolTip.text: "Palle imbucate"
}
