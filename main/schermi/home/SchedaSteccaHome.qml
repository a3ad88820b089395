import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The cue card at the top of the home's right column: the chosen cue, its rarity, name,
// ratings and coin bonus; a click leads to the shop.
SchedaDestraHome {
    id: radice

    readonly property var stecca: stato.stecca

    implicitHeight: 162
    colore: Qt.rgba(0.55, 0.30, 0.10, 1)
    aiuto: "Cambia stecca nel negozio"
    onAzione: radice.stato.mostra("negozio")

    Column {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 32
        spacing: 0

        Item {
            width: parent.width
            height: Math.max(etichetta.implicitHeight, rarita.height)
            EtichettaScheda {
                id: etichetta
                anchors.verticalCenter: parent.verticalCenter
                testo: "LA TUA STECCA"
                colore: Stile.oro
            }
            Rectangle {
                id: rarita
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: testoRarita.implicitWidth + 16
                height: testoRarita.implicitHeight + 4
                radius: height / 2
                color: ColoriRarita.colore(radice.stecca.raritaIndice ?? 0)
                Text {
                    id: testoRarita
                    anchors.centerIn: parent
                    text: radice.stecca.rarita ?? ""
                    font: ContiHome.spaziato(Stile.testo(9.5, "Bold"), 1.2)
                    color: Qt.rgba(0, 0, 0, 0.85)
                }
            }
        }
        // The cue's length: far wider than the strip, so only its butt end shows.
        Item {
            x: -16
            width: parent.width + 32
            height: 46
            clip: true
            FiguraHome {
                width: parent.width * 2.3
                height: parent.width * 2.3 * 180 / 2900
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width - width - (30 + 14 * radice.vicino)
                colori: radice.stecca.colori ?? []
                ombra: 0.65
                raggio: 4
                giu: 4
            }
        }
        Item {
            width: parent.width
            height: piede.implicitHeight
            Column {
                id: piede
                anchors.bottom: parent.bottom
                spacing: 4
                Text {
                    id: nome
                    objectName: "nomeStecca"
                    width: 320 - 32 - (bonus.visible ? bonus.width + 8 : 0)
                    text: radice.stecca.nome ?? ""
                    font: Stile.titolo(23)
                    color: "white"
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: font.pointSize * 0.7
                    style: Text.Raised
                    styleColor: "black"
                }
                Row {
                    spacing: 10
                    ValoreMini { nome: "Mira"; valore: radice.stecca.mira ?? 0 }
                    ValoreMini { nome: "Forza"; valore: radice.stecca.forza ?? 0 }
                    ValoreMini { nome: "Effetto"; valore: radice.stecca.effetto ?? 0 }
                }
            }
            Rectangle {
                id: bonus
                objectName: "bonusMonete"
                visible: (radice.stecca.bonusMonete ?? 0) >= 1
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: rigaBonus.implicitWidth + 16
                height: rigaBonus.implicitHeight + 6
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.5)
                Row {
                    id: rigaBonus
                    anchors.centerIn: parent
                    spacing: 3
                    Moneta { anchors.verticalCenter: parent.verticalCenter; dimensione: 15 }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "+" + (radice.stecca.bonusMonete ?? 0) + "%"
                        font: Stile.titolo(17)
                        color: Stile.oro
                    }
                }
            }
        }
    }
}
