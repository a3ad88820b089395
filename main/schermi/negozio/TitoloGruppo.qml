import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The heading of a group of a collection page: its title in capitals over a hard shadow,
// then its line, on the first baseline.
Row {
    id: radice

    property string titolo
    property string sotto

    spacing: 10

    TestoOmbra {
        id: titolo
        text: radice.titolo.toUpperCase()
        font: Stile.titolo(22)
        color: Stile.crema
        ombra: Qt.rgba(0, 0, 0, 0.8)
    }
    Text {
        // On the title's baseline.
        y: titolo.height - height - (Stile.titolo(22).pixelSize * 0.22) + 2
        text: radice.sotto
        font: Stile.testo(12, "Medium")
        color: Stile.alfa(Stile.crema, 0.65)
    }
}
