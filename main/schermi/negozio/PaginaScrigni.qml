import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The three chests side by side on their full cards, and where else chests are won.
Column {
    id: radice

    required property QtObject app

    spacing: 12

    Row {
        id: carte
        spacing: 16
        Repeater {
            model: 3
            SchedaScrigno {
                required property int index
                width: (radice.width - 2 * carte.spacing) / 3
                app: radice.app
                tipo: index
            }
        }
    }
    Text {
        width: radice.width
        wrapMode: Text.WordWrap
        text: "Le probabilità sono quelle scritte su ogni scrigno. Gli scrigni si vincono anche in carriera, con la ruota e con le missioni."
        font: Stile.testo(12, "Medium")
        color: Stile.alfa(Stile.crema, 0.65)
    }
}
