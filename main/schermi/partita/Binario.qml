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

    // The balls shown, one row each; rows are removed and appended, never rebuilt, so a
    // ball that stays keeps its item.
    ListModel { id: righe }
    property bool avviato: false

    function aggiorna(nuovo) {
        for (let i = righe.count - 1; i >= 0; --i)
            if (nuovo.indexOf(righe.get(i).numero) < 0) righe.remove(i)
        for (let j = righe.count; j < nuovo.length; ++j) righe.append({ numero: nuovo[j] })
        ordine = nuovo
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
            // Each ball is its number, so it keeps its picture while it slides.
            model: righe
            PallinaVera {
                id: palla
                required property int numero
                required property int index
                // Down from the top edge on arrival.
                property real discesa: 0
                objectName: "binario" + numero
                dimensione: 26
                x: (radice.width - 26) / 2
                y: radice.height - 26 - 5 - index * radice.passo + discesa
                // The spring of the rail (response 0.45 s, little bounce).
                Behavior on y { enabled: palla.discesa === 0; NumberAnimation { duration: 450; easing.type: Easing.OutBack; easing.overshoot: 0.6 } }
                z: index
                Component.onCompleted: {
                    if (!radice.avviato) return
                    discesa = -(radice.height - 5 - index * radice.passo)
                    opacity = 0
                    arrivo.start()
                }
                ParallelAnimation {
                    id: arrivo
                    NumberAnimation { target: palla; property: "discesa"; to: 0; duration: 450; easing.type: Easing.OutBack; easing.overshoot: 0.6 }
                    NumberAnimation { target: palla; property: "opacity"; to: 1; duration: 450 }
                }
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
