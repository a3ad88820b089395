import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The prize-road card in the middle of the home's right column: the player's level and
// progress, the experience still missing or the prizes waiting, and the next prize of the
// road; a click opens the prize-road panel.
SchedaDestraHome {
    id: radice

    readonly property var strada: stato.strada
    readonly property int attesa: strada.daRitirare ?? 0

    implicitHeight: 152
    colore: Qt.rgba(0.62, 0.42, 0.08, 1)
    acceso: radice.attesa >= 1
    aiuto: "Un premio a ogni livello che raggiungi"
    onAzione: radice.stato.apriPannello("strada")

    Column {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        EtichettaScheda {
            testo: "STRADA DEI PREMI"
            colore: Stile.oro
        }
        TestoOmbra {
            objectName: "livelloStrada"
            text: "Livello " + (radice.strada.livello ?? 1)
            font: Stile.titolo(27)
            color: "white"
            spostamento: 1.5
            dipinta: true
        }
        BarraAvanzamento {
            width: 150
            valore: radice.strada.progresso ?? 0
            altezza: 11
        }
        Text {
            objectName: "statoStrada"
            visible: !(radice.strada.etichetta ?? false)
            width: 320 - 16 - 10 - 104 - 6
            text: radice.strada.stato ?? ""
            font: Stile.testo(10.5)
            color: Stile.alfa(Stile.crema, 0.78)
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: font.pointSize * 0.8
        }
        Rectangle {
            visible: radice.strada.etichetta ?? false
            width: tag.implicitWidth + 20
            height: tag.implicitHeight + 6
            radius: height / 2
            color: Stile.verde
            Text {
                id: tag
                objectName: "ritiraStrada"
                anchors.centerIn: parent
                text: radice.strada.stato ?? ""
                font: ContiHome.spaziato(Stile.testo(10.5, "Bold"), 0.8)
                color: "white"
            }
        }
    }
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Item {
            width: 104
            height: 92
            Raggi {
                anchors.centerIn: parent
                width: 104
                height: 104
                colore: Stile.oro
                numero: 12
                opacity: radice.attesa >= 1 ? 0.95 : 0.45
            }
            FiguraPremio {
                anchors.centerIn: parent
                premio: radice.strada.premio ?? null
                lato: 74
                scale: 1 + 0.1 * radice.vicino
            }
        }
        Text {
            objectName: "didascaliaStrada"
            anchors.horizontalCenter: parent.horizontalCenter
            text: radice.strada.didascalia ?? ""
            font: ContiHome.spaziato(Stile.testo(9.5, "Bold"), 1.2)
            color: radice.attesa >= 1 ? Stile.oro : Stile.alfa(Stile.crema, 0.75)
        }
    }
    Pallino {
        objectName: "pallinoStrada"
        numero: radice.attesa
        x: parent.width - width + 7
        y: -8
    }
}
