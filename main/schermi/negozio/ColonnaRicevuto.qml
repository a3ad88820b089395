import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso
import Brontavia.Schermi

// One column of what a purchase or a promo code brought: the glowing symbol, the amount
// and its name in capitals.
Column {
    id: radice

    property string simbolo
    property color colore: Stile.oro
    property string valore
    property string nome

    spacing: 2

    SimboloNegozio {
        anchors.horizontalCenter: parent.horizontalCenter
        lato: 30
        nome: radice.simbolo
        colore: radice.colore
        bagliore: Stile.alfa(radice.colore, 0.7)
        raggioBagliore: 8
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: radice.valore
        font: Stile.titolo(36)
        color: Stile.crema
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: radice.nome.toUpperCase()
        font: RegoleAccesso.carattere(Stile.titolo(13), 1)
        color: Stile.grigio
    }
}
