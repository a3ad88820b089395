import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The card of one cloth: the table in that theme (growing a little under the pointer
// inside its frame), the badge of the cloth in use, the theme's name and the one action
// that fits. A number with no theme has no card.
Item {
    id: radice

    required property QtObject app
    required property int indice
    readonly property var panno: ContiNegozio.panno(app, indice, app.profilo)
    readonly property bool mio: panno.mio ?? false
    readonly property bool scelto: panno.scelto ?? false
    readonly property bool sopra: area.containsMouse
    // Under the pointer the picture grows on its spring (response 0.28 s, damping 0.7).
    Molla { id: molla; meta: radice.sopra ? 1 : 0; risposta: 0.28; smorzamento: 0.7 }

    visible: panno.esiste
    implicitHeight: panno.esiste ? colonna.implicitHeight + 24 : 0

    TelaCartaNegozio {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 30
        raggio: 16
        lavaggio: [Qt.rgba(0.13, 0.17, 0.22, 1), Qt.rgba(0.045, 0.06, 0.08, 1)]
        bordo: [radice.scelto ? Qt.rgba(0.3, 0.9, 0.45, 1) : Stile.alfa(Stile.oro, radice.mio ? 0.8 : 0.35)]
        larghezzaBordo: radice.scelto ? 2.5 : 1.5
        coloreOmbra: Qt.rgba(0, 0, 0, 0.45)
        raggioOmbra: 9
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
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        Item {
            width: parent.width
            height: 150
            TelaFotoSala {
                anchors.fill: parent
                tema: radice.indice
                raggio: 10
                ingrandimento: 1 + 0.03 * molla.valore
            }
            Rectangle {
                objectName: "inUso"
                visible: radice.scelto
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                width: badge.implicitWidth + 16
                height: badge.implicitHeight + 6
                radius: height / 2
                color: Qt.rgba(0.4, 0.9, 0.5, 1)
                Text {
                    id: badge
                    anchors.centerIn: parent
                    text: "IN USO"
                    font: Stile.testo(11, "Bold")
                    color: Qt.rgba(0, 0, 0, 0.85)
                }
            }
        }
        Item {
            width: parent.width
            // 44 points, or what the name over a subtitle of two lines needs: the same on
            // every card, so that the cards of a row stay one height.
            height: Math.max(44, nomePanno.implicitHeight + 2 + 2 * rigaSala.height)
            FontMetrics {
                id: rigaSala
                font: Stile.testo(10, "Medium")
            }
            Column {
                id: nomeESala
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 4 - (radice.mio ? (radice.scelto ? 110 : 100) : prezzo.width)
                spacing: 2
                Text {
                    id: nomePanno
                    width: parent.width
                    elide: Text.ElideRight
                    text: radice.panno.nome ?? ""
                    font: Stile.titolo(23)
                    color: Stile.crema
                }
                Text {
                    objectName: "sala"
                    visible: !radice.mio
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: "Si vince anche battendo il capo della sala " + (radice.panno.sala ?? "")
                    font: Stile.testo(10, "Medium")
                    color: Stile.grigio
                }
            }
            StileTasto {
                objectName: "dellaSala"
                visible: radice.mio && radice.scelto
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: dellaSala.implicitWidth
                height: 30
                onCliccato: {
                    Suoni.tasto("scheda")
                    ContiNegozio.pannoDellaSala(radice.app)
                }
                Item {
                    anchors.fill: parent
                    Text {
                        id: dellaSala
                        anchors.centerIn: parent
                        text: "Panno della sala"
                        font: Stile.testo(12, "DemiBold")
                        color: Stile.grigio
                    }
                }
                HoverHandler { id: aiutoSala }
                ToolTipCarriera { visible: aiutoSala.hovered; testo: "Torna a usare in ogni sala il suo panno" }
            }
            PulsanteCapsula {
                objectName: "usa"
                visible: radice.mio && !radice.scelto
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                testo: "USA"
                colore: Qt.rgba(0.16, 0.55, 0.9, 1)
                larghezza: 100
                onAzione: {
                    ContiNegozio.usaPanno(radice.app, radice.indice)
                    Suoni.tasto("scheda")
                }
            }
            PulsantePrezzo {
                id: prezzo
                objectName: "compra"
                visible: !radice.mio
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                prezzo: radice.panno.prezzo ?? 0
                diamanti: false
                basta: radice.panno.basta ?? false
                onAzione: ContiNegozio.compraPanno(radice.app, radice.indice)
            }
        }
    }
}
