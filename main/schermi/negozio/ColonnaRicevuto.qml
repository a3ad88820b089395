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

    TelaSimboloNegozio {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 30 + 2 * margine
        height: width
        margine: 8
        nome: radice.simbolo
        colore: radice.colore
        coloreOmbra: Stile.alfa(radice.colore, 0.7)
        raggioOmbra: 8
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
