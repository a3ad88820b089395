import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A pack of coins or of diamonds: its heap over rays in the pack's colour with its bonus
// badge, what it gives and the price button. Coins cost diamonds and are bought at once;
// diamonds cost euros and the button asks for the purchase.
SchedaStore {
    id: radice

    required property QtObject app
    required property var pacco
    /// A diamond pack; else a coin pack.
    property bool diDiamanti: false
    readonly property int saldoDiamanti: app.profilo.diamanti ?? 0

    tinta: diDiamanti ? Qt.rgba(0.10, 0.46, 0.86, 1) : Qt.rgba(0.86, 0.58, 0.10, 1)
    etichetta: pacco.etichetta
    evidenza: pacco.etichetta !== undefined && pacco.etichetta !== null

    Column {
        width: parent.width
        height: 196
        spacing: 8

        Item {
            width: parent.width
            height: 106
            RaggiLenti {
                anchors.centerIn: parent
                width: 180
                height: 180
                colore: radice.diDiamanti ? Qt.rgba(0.55, 0.86, 1.0, 1) : Qt.rgba(1.0, 0.85, 0.40, 1)
                numero: 14
            }
            MucchioDiamanti { visible: radice.diDiamanti; anchors.centerIn: parent; quanti: radice.pacco.id + 1 }
            PilaMonete { visible: !radice.diDiamanti; anchors.centerIn: parent; righe: radice.pacco.id + 1 }
            BollinoExtra {
                anchors.right: parent.right
                anchors.top: parent.top
                extra: radice.pacco.extra
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Diamante { visible: radice.diDiamanti; anchors.verticalCenter: parent.verticalCenter; dimensione: 26 }
            Moneta { visible: !radice.diDiamanti; anchors.verticalCenter: parent.verticalCenter; dimensione: 24 }
            TestoOmbra {
                anchors.verticalCenter: parent.verticalCenter
                text: Stile.numero(radice.diDiamanti ? radice.pacco.diamanti : radice.pacco.monete)
                font: Stile.titolo(30)
                color: radice.diDiamanti ? Qt.rgba(0.62, 0.88, 1.0, 1) : Stile.oro
                ombra: Qt.rgba(0, 0, 0, 0.8)
            }
        }
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            sourceComponent: radice.diDiamanti ? inEuro : inDiamanti
        }
    }
    Component {
        id: inEuro
        PulsanteEuro {
            objectName: "compra"
            prezzo: radice.pacco.prezzo
            onAzione: radice.app.chiediAcquisto(radice.pacco.id, radice.pacco.centesimi, radice.pacco.titolo)
        }
    }
    Component {
        id: inDiamanti
        PulsantePrezzo {
            objectName: "compra"
            prezzo: radice.pacco.diamanti
            diamanti: true
            basta: radice.saldoDiamanti >= radice.pacco.diamanti
            onAzione: radice.app.compraPacco(radice.pacco.id)
        }
    }
}
