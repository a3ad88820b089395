import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Schermi

// The maker's signature: a small capsule that names the maker and opens the maker's web
// site in the browser; `corta` gives the short form of its second line.
Item {
    id: radice

    property bool corta: false
    readonly property bool sopra: tasto.sopra

    implicitWidth: riga.implicitWidth + 24
    implicitHeight: riga.implicitHeight + 14

    StileTasto {
        id: tasto
        anchors.fill: parent
        raggio: height / 2
        onCliccato: {
            Suoni.tasto("avanti")
            Contatti.apriSito()
        }
        ToolTip.visible: sopra
        ToolTip.delay: 700
        ToolTip.text: "Apre " + Contatti.ospite + " nel browser"

        Rectangle {
            implicitWidth: radice.implicitWidth
            implicitHeight: radice.implicitHeight
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(0, 0, 0, radice.sopra ? 0.62 : 0.42)
            border.color: Stile.alfa(Stile.oro, radice.sopra ? 0.8 : 0.35)
            border.width: 1
            Row {
                id: riga
                anchors.centerIn: parent
                spacing: 8
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: "UN GIOCO VANTELLO"
                        font: ContiHome.spaziato(Stile.titolo(12), 1.2)
                        color: Stile.oro
                    }
                    Text {
                        objectName: "riga"
                        text: (radice.corta ? "Visita " : "Scopri gli altri programmi su ") + Contatti.ospite
                        font: Stile.testo(12, "Medium")
                        color: Stile.alfa(Stile.crema, radice.sopra ? 1 : 0.85)
                    }
                }
                SimboloHome {
                    anchors.verticalCenter: parent.verticalCenter
                    lato: 20
                    nome: "arrow.up.right.circle.fill"
                    colore: Stile.oro
                }
            }
        }
    }
}
