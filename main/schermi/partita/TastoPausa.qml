import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The round pause button of the match's top bars: the click, then `pausa`.
StileTasto {
    id: radice
    signal pausa()

    width: 38
    height: 38
    raggio: 19
    onCliccato: {
        Suoni.tasto("normale")
        radice.pausa()
    }
    ToolTip.visible: sopra
    ToolTip.delay: 700
    ToolTip.text: "Pausa"

    FiguraPartita {
        implicitWidth: 38
        implicitHeight: 38
        figura: "tondoPausa"
    }
}
