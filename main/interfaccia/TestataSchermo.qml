import QtQuick
import Brontavia.Interfaccia
import QtQuick.Layouts

// The header of the tournaments and events screens: the back button, the screen's gold
// title and the player's coins. The back button plays the back click and emits
// `indietro`, which the window answers by going home.
Item {
    id: radice

    property string titolo
    property int monete: 0

    signal indietro()

    implicitWidth: riga.implicitWidth + 56
    implicitHeight: riga.implicitHeight + 44

    RowLayout {
        id: riga
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        anchors.topMargin: 34
        anchors.bottomMargin: 10
        spacing: 8

        StileTasto {
            Layout.alignment: Qt.AlignVCenter
            onCliccato: {
                Suoni.tasto("indietro")
                radice.indietro()
            }

            Row {
                spacing: 6
                Simbolo {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 15
                    height: 15
                    nome: "chevron.left"
                    colore: Stile.crema
                    spessore: 0.2
                }
                Text {
                    text: "Indietro"
                    font: Stile.titolo(20)
                    color: Stile.crema
                }
            }
        }
        Item { Layout.fillWidth: true }
        TitoloOro {
            Layout.alignment: Qt.AlignVCenter
            testo: radice.titolo
            dimensione: 46
        }
        Item { Layout.fillWidth: true }
        BarraMonete {
            Layout.alignment: Qt.AlignVCenter
            monete: radice.monete
        }
    }
}
