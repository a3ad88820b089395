import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A diamond pack: its heap over blue rays with its bonus badge, the diamonds it gives and
// the euro price button, which asks for the purchase.
SchedaStore {
    id: radice

    required property QtObject app
    required property var pacco

    tinta: Qt.rgba(0.10, 0.46, 0.86, 1)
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
                colore: Qt.rgba(0.55, 0.86, 1.0, 1)
                numero: 14
            }
            MucchioDiamanti { anchors.centerIn: parent; quanti: radice.pacco.id + 1 }
            BollinoExtra {
                anchors.right: parent.right
                anchors.top: parent.top
                extra: radice.pacco.extra
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Diamante { anchors.verticalCenter: parent.verticalCenter; dimensione: 26 }
            TestoOmbra {
                anchors.verticalCenter: parent.verticalCenter
                text: Stile.numero(radice.pacco.diamanti)
                font: Stile.titolo(30)
                color: Qt.rgba(0.62, 0.88, 1.0, 1)
                ombra: Qt.rgba(0, 0, 0, 0.8)
            }
        }
        PulsanteEuro {
            objectName: "compra"
            anchors.horizontalCenter: parent.horizontalCenter
            prezzo: radice.pacco.prezzo
            onAzione: radice.app.chiediAcquisto(radice.pacco.id, radice.pacco.centesimi, radice.pacco.titolo)
        }
    }
}
