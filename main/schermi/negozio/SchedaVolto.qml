import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The card of one face: the round portrait (greyed with a lock while it can be neither
// used nor bought), its name and the one action that fits.
Item {
    id: radice

    required property QtObject app
    required property var volto
    readonly property bool mio: volto.mio
    readonly property bool scelto: volto.scelto
    readonly property bool sopra: area.containsMouse

    implicitHeight: colonna.implicitHeight + 28
    // Under the pointer it lifts on its spring (response 0.28 s, damping 0.7).
    Molla { id: molla; meta: radice.sopra ? 1 : 0; risposta: 0.28; smorzamento: 0.7 }
    scale: 1 + 0.02 * molla.valore

    TelaCartaNegozio {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 30
        raggio: 16
        lavaggio: [Qt.rgba(0.13, 0.17, 0.22, 1), Qt.rgba(0.045, 0.06, 0.08, 1)]
        lucido: 0.07
        finoLucido: 0.3
        bordo: [radice.scelto ? Qt.rgba(0.3, 0.9, 0.45, 1) : Qt.rgba(1, 1, 1, radice.mio ? 0.35 : 0.14)]
        larghezzaBordo: radice.scelto ? 2.5 : 1.4
        coloreOmbra: Qt.rgba(0, 0, 0, 0.45)
        raggioOmbra: 9 + 5 * molla.valore
        spostamentoOmbra: Qt.point(0, 4)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    Column {
        id: colonna
        x: 10
        y: 14
        width: parent.width - 20
        spacing: 8

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 104
            height: 104
            FiguraVolto {
                anchors.fill: parent
                volto: radice.volto.id
                lato: 104
                opacity: radice.mio || radice.volto.siCompra ? 1 : 0.8
            }
            // Not yet the player's and not sold: the colours washed halfway to grey.
            Rectangle {
                visible: !radice.mio && !radice.volto.siCompra
                anchors.centerIn: parent
                width: 104
                height: 104
                radius: 52
                color: Qt.rgba(0.45, 0.47, 0.5, 0.4)
            }
            Item {
                objectName: "lucchetto"
                visible: !radice.mio && !radice.volto.siCompra
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 32
                height: 32
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Qt.rgba(0.05, 0.07, 0.1, 1)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.25)
                }
                TelaSimbolo {
                    anchors.centerIn: parent
                    width: 15; height: 15
                    nome: "lock.fill"
                    colore: Stile.crema
                }
            }
        }
        TestoOmbra {
            anchors.horizontalCenter: parent.horizontalCenter
            text: radice.volto.nome
            font: Stile.titolo(21)
            color: Stile.crema
            ombra: "transparent"
            spostamento: 0
            restringi: 0.7
            larghezzaMassima: parent.width
        }
        Item {
            width: parent.width
            height: 42
            Row {
                visible: radice.scelto
                anchors.centerIn: parent
                spacing: 5
                TelaSimbolo {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 19; height: 19
                    nome: "checkmark.circle.fill"
                    colore: Qt.rgba(0.45, 0.9, 0.55, 1)
                }
                Text {
                    objectName: "inUso"
                    text: "In uso"
                    font: Stile.titolo(19)
                    color: Qt.rgba(0.45, 0.9, 0.55, 1)
                }
            }
            PulsanteCapsula {
                objectName: "usa"
                visible: !radice.scelto && radice.mio
                anchors.centerIn: parent
                testo: "USA"
                colore: Qt.rgba(0.16, 0.55, 0.9, 1)
                larghezza: 100
                onAzione: {
                    ContiNegozio.scegliVolto(radice.app, radice.volto.id)
                    Suoni.tasto("scheda")
                }
            }
            PulsantePrezzo {
                objectName: "compra"
                visible: !radice.scelto && !radice.mio && radice.volto.siCompra
                anchors.centerIn: parent
                prezzo: radice.volto.prezzo
                diamanti: radice.volto.diamanti
                basta: radice.volto.basta
                onAzione: ContiNegozio.compraVolto(radice.app, radice.volto.id)
            }
            Text {
                objectName: "blocco"
                visible: !radice.scelto && !radice.mio && !radice.volto.siCompra
                anchors.centerIn: parent
                text: radice.volto.blocco
                font: Stile.testo(13, "Bold")
                color: Stile.alfa(Stile.crema, 0.7)
            }
        }
    }
}
