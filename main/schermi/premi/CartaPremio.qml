import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The 168 × 190 card of one prize: its picture on a halo of the accent `tinta` over its
// name or amount, on a dark rounded card edged and lit in the accent.
Item {
    id: radice

    property var premio: ({ tipo: "monete", quantita: 0 })
    property color tinta: Stile.oro
    readonly property string tipo: premio ? premio.tipo : ""
    readonly property real quantita: premio ? premio.quantita : 0
    readonly property var stecca: tipo === "stecca" || tipo === "pezzo" ? Ricompense.stecca(premio.id) : null

    width: 168
    height: 190
    implicitWidth: 168
    implicitHeight: 190

    // The glow around the card.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -6
        radius: 20
        color: "transparent"
        border.width: 6
        border.color: Stile.alfa(radice.tinta, 0.18)
    }
    Rectangle {
        anchors.fill: parent
        radius: 16
        gradient: Gradient {
            GradientStop { position: 0; color: Stile.pannelloChiaro }
            GradientStop { position: 1; color: Stile.pannello }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: "transparent"
        border.width: 2.5
        border.color: Stile.alfa(radice.tinta, 0.75)
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        spacing: 8

        Item {
            id: figura
            width: 168
            height: 100

            TelaAlone {
                anchors.centerIn: parent
                width: 120
                height: 120
                colore: Stile.alfa(radice.tinta, 0.55)
            }
            MucchioMonete {
                visible: radice.tipo === "monete"
                anchors.centerIn: parent
                dimensione: 46
                quante: Ricompense.moneteCarta(radice.quantita)
            }
            Item {
                id: diamanti
                visible: radice.tipo === "diamanti"
                readonly property int quanti: Ricompense.diamantiCarta(radice.quantita)
                anchors.centerIn: parent
                width: 62
                height: 62
                Diamante {
                    visible: diamanti.quanti >= 3
                    dimensione: 44
                    x: (62 - 44) / 2 - 30
                    y: (62 - 44) / 2 + 10
                    rotation: -14
                }
                Diamante {
                    visible: diamanti.quanti >= 2
                    dimensione: 44
                    x: (62 - 44) / 2 + 30
                    y: (62 - 44) / 2 + 12
                    rotation: 14
                }
                Diamante { dimensione: 62 }
            }
            DisegnoStecca {
                visible: radice.tipo === "stecca"
                anchors.centerIn: parent
                width: 150
                height: 26
                rotation: -25
                colori: radice.stecca ? radice.stecca.colori : []
            }
            PezzoStecca {
                visible: radice.tipo === "pezzo"
                anchors.centerIn: parent
                width: 130
                height: 84
                idStecca: visible ? radice.premio.id : ""
            }
            Rectangle {
                visible: radice.tipo === "panno"
                anchors.centerIn: parent
                width: 96
                height: 62
                radius: 8
                rotation: -8
                readonly property var tema: visible ? Ricompense.tema(radice.quantita) : null
                color: tema ? tema.colore : "transparent"
                border.width: 7
                border.color: tema ? tema.legno : "transparent"
            }
            IconaScrigno {
                visible: radice.tipo === "scrigno"
                anchors.centerIn: parent
                width: 90
                height: 90
                tipo: visible ? radice.premio.scrigno : 0
            }
            FiguraVolto {
                visible: radice.tipo === "volto"
                anchors.centerIn: parent
                lato: 92
                volto: visible ? radice.premio.id : ""
            }
        }

        Text {
            objectName: "primaRiga"
            anchors.horizontalCenter: parent.horizontalCenter
            // The line as tall as its capitals, as the card's layout counts it.
            height: font.pixelSize * 1.05
            verticalAlignment: Text.AlignVCenter
            width: Math.min(implicitWidth, 150)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: font.pointSize * 0.7
            text: {
                switch (radice.tipo) {
                case "monete": case "diamanti": return "+" + Ricompense.raggruppato(radice.quantita)
                case "stecca": case "pezzo": return radice.stecca ? radice.stecca.nome : ""
                case "panno": return Ricompense.tema(radice.quantita).nome
                case "scrigno": return Ricompense.nomeScrigno(radice.premio.scrigno)
                case "volto": return Ricompense.nomeVolto(radice.premio.id)
                }
                return ""
            }
            font: Stile.titolo(radice.tipo === "monete" || radice.tipo === "diamanti" ? 32
                               : radice.tipo === "scrigno" ? 17 : 20)
            color: radice.tipo === "monete" ? Stile.oro
                   : radice.tipo === "diamanti" ? Qt.rgba(0.45, 0.82, 1.0, 1) : Stile.crema
        }
        Text {
            objectName: "secondaRiga"
            anchors.horizontalCenter: parent.horizontalCenter
            height: font.pixelSize * 1.25
            verticalAlignment: Text.AlignVCenter
            visible: text !== ""
            text: {
                switch (radice.tipo) {
                case "monete": return "monete"
                case "diamanti": return Math.round(radice.quantita) === 1 ? "diamante" : "diamanti"
                case "stecca": return "NUOVA STECCA"
                case "pezzo": return "PEZZO DI STECCA"
                case "panno": return "NUOVO PANNO"
                case "volto": return "NUOVO VOLTO"
                }
                return ""
            }
            font: Stile.testo(radice.tipo === "monete" || radice.tipo === "diamanti" ? 12 : 11, "Bold")
            color: radice.tipo === "monete" || radice.tipo === "diamanti" ? Stile.grigio
                   : radice.tipo === "pezzo" && radice.stecca ? radice.stecca.colore : Stile.oro
        }
    }
}
