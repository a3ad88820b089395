import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The collection card at the bottom of the home's right column: how many of the cues
// made of pieces the player has assembled and, for the one closest to completion, its
// name, rarity and the pieces held; a click leads to the shop.
SchedaDestraHome {
    id: radice

    readonly property var collezione: stato.collezione

    implicitHeight: 142
    colore: Qt.rgba(0.08, 0.36, 0.58, 1)
    aiuto: "Quattro pezzi fanno una stecca: guarda la collezione nel negozio"
    onAzione: radice.stato.mostra("negozio")

    Item {
        id: testata
        x: 16
        y: 12
        width: parent.width - 32
        height: Math.max(etichetta.implicitHeight, conto.implicitHeight)
        EtichettaScheda {
            id: etichetta
            anchors.verticalCenter: parent.verticalCenter
            testo: "DA COLLEZIONARE"
            colore: Qt.rgba(0.55, 0.86, 1, 1)
        }
        Text {
            id: conto
            objectName: "contoCollezione"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: radice.collezione.conto ?? ""
            font: Stile.testo(10.5, "Bold")
            color: Stile.alfa(Stile.crema, 0.8)
        }
    }
    Column {
        visible: !(radice.collezione.completa ?? false)
        x: 16
        anchors.top: testata.bottom
        width: parent.width - 32
        spacing: 7
        topPadding: 5
        Row {
            spacing: 7
            Text {
                id: nomeBersaglio
                objectName: "nomeBersaglio"
                width: Math.min(implicitWidth, 288 - raritaBersaglio.implicitWidth - 7)
                text: radice.collezione.nome ?? ""
                font: Stile.titolo(22)
                color: "white"
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: font.pointSize * 0.7
                style: Text.Raised
                styleColor: "black"
            }
            Text {
                id: raritaBersaglio
                anchors.baseline: nomeBersaglio.baseline
                text: radice.collezione.rarita ?? ""
                font: ContiHome.spaziato(Stile.testo(9, "Bold"), 1)
                color: ColoriRarita.colore(radice.collezione.raritaIndice ?? 0)
            }
        }
        Row {
            spacing: 7
            Repeater {
                model: 4
                Item {
                    required property int index
                    objectName: index < (radice.collezione.pezzi ?? 0) ? "pezzoPreso" : "pezzoMancante"
                    width: 60
                    height: 40
                    PezzoStecca {
                        visible: parent.index < (radice.collezione.pezzi ?? 0)
                        anchors.fill: parent
                        idStecca: radice.collezione.id ?? ""
                    }
                    TelaPostoVuoto {
                        visible: parent.index >= (radice.collezione.pezzi ?? 0)
                        anchors.fill: parent
                        SimboloHome {
                            anchors.centerIn: parent
                            lato: 15
                            nome: "questionmark"
                            colore: Qt.rgba(1, 1, 1, 0.3)
                        }
                    }
                }
            }
        }
        Text {
            objectName: "suggerimento"
            text: radice.collezione.suggerimento ?? ""
            font: Stile.testo(10.5)
            color: Stile.alfa(Stile.crema, 0.78)
        }
    }
    Column {
        visible: radice.collezione.completa ?? false
        anchors.top: testata.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        x: 16
        spacing: 2
        Item { width: 1; height: Math.max(0, (parent.height - completa.height - 2 - montate.height) / 2 - 2) }
        Text {
            id: completa
            text: "Collezione completa!"
            font: Stile.titolo(24)
            color: Stile.oro
        }
        Text {
            id: montate
            text: "Hai montato tutte le stecche da collezionare"
            font: Stile.testo(11)
            color: Stile.alfa(Stile.crema, 0.8)
        }
    }
}
