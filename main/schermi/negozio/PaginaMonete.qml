import QtQuick
import Brontavia.Schermi

// The coin packs, bought with diamonds.
Item {
    id: radice

    required property QtObject app

    implicitHeight: griglia.y + griglia.height

    GrigliaNegozio {
        id: griglia
        y: 6
        minima: 215
        rowSpacing: 22
        Repeater {
            model: ContiNegozio.pacchiMonete()
            SchedaPacco {
                required property var modelData
                width: griglia.larghezzaCella
                app: radice.app
                pacco: modelData
            }
        }
    }
}
