import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A heap of `quante` coins of side `dimensione`, centred on the middle coin or the
// middle gap, odd coins a little higher; 1.2 coins high whatever the count.
Item {
    id: radice

    property int quante: 2
    property real dimensione: 30

    implicitWidth: quante > 0 ? dimensione * (1 + 0.38 * (quante - 1)) : dimensione
    implicitHeight: dimensione * 1.2

    Repeater {
        model: Math.max(0, radice.quante)
        Moneta {
            required property int index
            dimensione: radice.dimensione
            x: (radice.width - radice.dimensione) / 2
               + Ricompense.scostamentoMoneta(index, radice.quante, radice.dimensione)
            y: (radice.height - radice.dimensione) / 2 + radice.dimensione * 0.1
               + Ricompense.altezzaMoneta(index, radice.dimensione)
            z: index
        }
    }
}
