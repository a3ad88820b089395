import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The diamond packs, bought with real money, and where else diamonds are won.
Column {
    id: radice

    required property QtObject app

    spacing: 12

    Item {
        width: radice.width
        height: griglia.y + griglia.height
        GrigliaNegozio {
            id: griglia
            y: 6
            minima: 215
            rowSpacing: 22
            Repeater {
                model: ContiNegozio.pacchiDiamanti()
                SchedaPacco {
                    diDiamanti: true
                    required property var modelData
                    width: griglia.larghezzaCella
                    app: radice.app
                    pacco: modelData
                }
            }
        }
    }
    Text {
        width: radice.width
        wrapMode: Text.WordWrap
        text: "I diamanti si vincono anche giocando: ruota, scrigni, missioni, trofei e strada dei premi."
        font: Stile.testo(12, "Medium")
        color: Stile.alfa(Stile.crema, 0.65)
    }
}
