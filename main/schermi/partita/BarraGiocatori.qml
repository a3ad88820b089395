import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The top bar of every match but time attack: the pause button, the two player cards at
// the ends and between them the nine balls (nine-ball) or the hall's name, the stake and
// the help line of the phase. The bar is 72 points high, or as tall as its middle column
// with the padding (4 above, 6 below) when that is taller: nine balls, the stake and two
// lines of help stay inside it.
Item {
    id: radice
    /// The match controller (a Gioco).
    required property QtObject gioco
    /// The match as the screens read it (a StatoPartita).
    required property QtObject stato
    property string aiuto
    signal pausa()

    height: Math.max(72, mezzo.height + 4 + 6)

    FondoBarra {}

    TastoPausa {
        objectName: "pausa"
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -1
        onPausa: radice.pausa()
    }
    SchedaGiocatore {
        objectName: "scheda0"
        x: 18 + 38 + 14
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -1
        gioco: radice.gioco
        stato: radice.stato
        indice: 0
    }
    SchedaGiocatore {
        objectName: "scheda1"
        x: parent.width - 18 - width
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -1
        gioco: radice.gioco
        stato: radice.stato
        indice: 1
    }

    // Centred between the cards, with at least 8 + 14 points on either side; at most 380
    // wide. The left card ends 374 points in, the right one starts 322 from the right.
    Column {
        id: mezzo
        objectName: "mezzo"
        width: Math.max(0, Math.min(380, radice.width - 374 - 322 - 2 * (8 + 14)))
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: (38 + 14) / 2
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -1
        spacing: 3

        Row {
            objectName: "palle9"
            visible: radice.stato.palla9
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3
            Repeater {
                model: 9
                PallinaVera {
                    required property int index
                    numero: index + 1
                    spenta: radice.stato.fuori[numero]
                    dimensione: 21
                    AnelloOro {
                        opacity: !radice.stato.finita && radice.stato.pallaBassa === parent.numero ? 1 : 0
                    }
                }
            }
        }
        Text {
            objectName: "sala"
            visible: !radice.stato.palla9
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: radice.gioco.impostazioni.sala.toUpperCase()
            font: ContiPartita.spaziato(Stile.testo(11, "Bold"), 2)
            color: Stile.alfa(Stile.oro, 0.9)
        }
        Item {
            objectName: "posta"
            visible: radice.gioco.impostazioni.posta > 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: postaRiga.implicitWidth + 28
            height: postaRiga.implicitHeight + 2
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.45)
                border.color: Stile.alfa(Stile.oro, 0.45)
                border.width: 1
            }
            Row {
                id: postaRiga
                anchors.centerIn: parent
                spacing: 6
                Moneta {
                    anchors.verticalCenter: parent.verticalCenter
                    dimensione: 22
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Stile.numero(radice.gioco.impostazioni.posta)
                    font: Stile.titolo(24)
                    color: Stile.oro
                }
            }
        }
        Text {
            objectName: "aiuto"
            visible: radice.aiuto !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: radice.aiuto
            font: Stile.testo(11, "Medium")
            color: Qt.rgba(1, 1, 1, 0.6)
        }
    }
}
