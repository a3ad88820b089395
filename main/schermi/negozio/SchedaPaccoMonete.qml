import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A coin pack: its pile over golden rays with its bonus badge, the coins it gives and the
// diamond price button, which buys it at once.
SchedaStore {
    id: radice

    required property QtObject app
    required property var pacco
    readonly property int diamanti: app.profilo.diamanti ?? 0

    tinta: Qt.rgba(0.86, 0.58, 0.10, 1)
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
                colore: Qt.rgba(1.0, 0.85, 0.40, 1)
                numero: 14
            }
            PilaMonete { anchors.centerIn: parent; righe: radice.pacco.id + 1 }
            BollinoExtra {
                anchors.right: parent.right
                anchors.top: parent.top
                extra: radice.pacco.extra
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Moneta { anchors.verticalCenter: parent.verticalCenter; dimensione: 24 }
            TestoOmbra {
                anchors.verticalCenter: parent.verticalCenter
                text: Stile.numero(radice.pacco.monete)
                font: Stile.titolo(30)
                color: Stile.oro
                ombra: Qt.rgba(0, 0, 0, 0.8)
            }
        }
        PulsantePrezzo {
            objectName: "compra"
            anchors.horizontalCenter: parent.horizontalCenter
            prezzo: radice.pacco.diamanti
            diamanti: true
            basta: radice.diamanti >= radice.pacco.diamanti
            onAzione: radice.app.compraPacco(radice.pacco.id)
        }
    }
}
