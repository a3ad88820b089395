import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The speciality picker: eight-ball and nine-ball side by side, each with its ball, name
// and rule, the chosen one in gold. The chosen game is its caller's: `palla9` shows it,
// and a click only tells the caller through `sceglie(palla9)` (with the "scheda" click),
// also when the game was already chosen.
Row {
    id: radice

    property bool palla9: false

    signal sceglie(bool palla9)

    spacing: 10

    Repeater {
        model: [false, true]
        StileTasto {
            id: opzione
            required property bool modelData
            readonly property bool scelta: radice.palla9 === modelData
            objectName: modelData ? "specialita9" : "specialita8"
            width: (radice.width - radice.spacing) / 2
            height: 52
            raggio: 14
            onCliccato: {
                Suoni.tasto("scheda")
                radice.sceglie(opzione.modelData)
            }
            Rectangle {
                anchors.fill: parent
                radius: 14
                gradient: Gradient {
                    GradientStop { position: 0; color: opzione.scelta ? Qt.rgba(1, 0.9, 0.55, 1) : Qt.rgba(0, 0, 0, 0.35) }
                    GradientStop { position: 1; color: opzione.scelta ? Stile.oro : Qt.rgba(0, 0, 0, 0.35) }
                }
                border.color: Qt.rgba(1, 1, 1, opzione.scelta ? 0.6 : 0.14)
                border.width: 1
                Behavior on border.color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
                Row {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 9
                    PallinaVera {
                        anchors.verticalCenter: parent.verticalCenter
                        numero: opzione.modelData ? 9 : 8
                        dimensione: 27
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            text: opzione.modelData ? "PALLA 9" : "PALLA 8"
                            font: Stile.titolo(20)
                            color: opzione.scelta ? Stile.inchiostro : Stile.crema
                        }
                        Text {
                            text: opzione.modelData ? "Sempre la più bassa: vince la 9" : "Piene e rigate, poi la nera"
                            font: Stile.testo(11, "Medium")
                            color: opzione.scelta ? Stile.alfa(Stile.inchiostro, 0.75) : Stile.grigio
                        }
                    }
                }
            }
        }
    }
}
