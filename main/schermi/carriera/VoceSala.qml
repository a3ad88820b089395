import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A caption over a coin and a value: the stake and the prize of a hall card.
Column {
    property string titolo
    property string valore
    property color colore: Stile.crema

    spacing: 1
    Text {
        text: parent.titolo
        font: ContiCarriera.spaziato(Stile.testo(10, "Bold"), 1.5)
        color: Stile.grigio
    }
    Row {
        spacing: 5
        Moneta {
            anchors.verticalCenter: parent.verticalCenter
            dimensione: 16
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.parent.valore
            font: Stile.titolo(18)
            color: parent.parent.colore
        }
    }
}
