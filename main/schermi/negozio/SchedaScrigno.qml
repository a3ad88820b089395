import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The shop card of one chest: its picture over rays in the card's tint, its name, what
// such a chest holds (not in the compact form) and the price button, which buys the chest
// and opens it at once.
SchedaStore {
    id: radice

    required property QtObject app
    property int tipo: 0
    property bool compatta: false
    readonly property var prezzo: ContiNegozio.prezzoScrigno(tipo)
    readonly property var tinte: [Qt.rgba(0.55, 0.32, 0.12, 1), Qt.rgba(0.36, 0.52, 0.68, 1), Qt.rgba(0.92, 0.62, 0.10, 1)]
    readonly property int saldo: prezzo.diamanti ? (app.profilo.diamanti ?? 0) : (app.profilo.monete ?? 0)

    tinta: tinte[Math.max(0, Math.min(2, tipo))]
    etichetta: tipo === TipoScrigno.Oro ? "IL PIÙ RICCO" : undefined
    evidenza: tipo === TipoScrigno.Oro

    Column {
        width: parent.width
        height: radice.compatta ? 196 : implicitHeight
        spacing: radice.compatta ? 6 : 10

        Item {
            width: parent.width
            height: radice.compatta ? 108 : 160
            RaggiLenti {
                anchors.centerIn: parent
                width: radice.compatta ? 190 : 250
                height: width
                colore: radice.tinta
                numero: 14
            }
            IconaScrigno {
                anchors.centerIn: parent
                width: radice.compatta ? 118 : 170
                height: width
                tipo: radice.tipo
            }
        }
        TestoOmbra {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Ricompense.nomeScrigno(radice.tipo).toUpperCase()
            font: Stile.titolo(radice.compatta ? 22 : 26)
            color: Stile.crema
            ombra: Qt.rgba(0, 0, 0, 0.7)
            spostamento: 1.5
        }
        Rectangle {
            visible: !radice.compatta
            width: parent.width
            height: righe.implicitHeight + 18
            radius: 10
            color: Qt.rgba(0, 0, 0, 0.38)
            Column {
                id: righe
                x: 12
                y: 9
                width: parent.width - 24
                spacing: 5
                Repeater {
                    model: Ricompense.contenutoScrigno(radice.tipo)
                    Item {
                        required property var modelData
                        width: righe.width
                        height: Math.max(etichetta.implicitHeight, valore.implicitHeight)
                        Text {
                            id: etichetta
                            text: modelData.etichetta
                            font: Stile.testo(13, "Medium")
                            color: Stile.alfa(Stile.crema, 0.8)
                        }
                        Text {
                            id: valore
                            anchors.right: parent.right
                            text: modelData.valore
                            font: Stile.testo(13, "Bold")
                            color: Stile.oro
                        }
                    }
                }
            }
        }
        PulsantePrezzo {
            objectName: "compra"
            anchors.horizontalCenter: parent.horizontalCenter
            prezzo: radice.prezzo.prezzo
            diamanti: radice.prezzo.diamanti
            basta: radice.saldo >= radice.prezzo.prezzo
            onAzione: radice.app.compraScrigno(radice.tipo)
        }
    }
}
