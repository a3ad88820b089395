import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia
import Brontavia.Accesso

// The maker's signature in its full or short form: "UN GIOCO VANTELLO" over the line
// that names the web site, and the arrow; a click plays the forward click and opens the
// site in the browser. It stands in for the home's own signature.
StileTasto {
    id: firma

    property bool corta: false
    readonly property string ospite: "vantello.it"

    implicitWidth: riga.implicitWidth + 24
    implicitHeight: riga.implicitHeight + 14
    width: implicitWidth
    height: implicitHeight
    raggio: height / 2
    ToolTip.visible: sopra
    ToolTip.delay: 700
    ToolTip.text: "Apre " + ospite + " nel browser"
    onCliccato: {
        Suoni.tasto("avanti")
        Qt.openUrlExternally("https://" + firma.ospite + "/")
    }

    Item {
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(0, 0, 0, firma.sopra ? 0.62 : 0.42)
        }
        Contorno {
            anchors.fill: parent
            raggio: height / 2
            spessore: 1
            colori: [Stile.alfa(Stile.oro, firma.sopra ? 0.8 : 0.35)]
        }
        Row {
            id: riga
            anchors.centerIn: parent
            spacing: 8
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    text: "UN GIOCO VANTELLO"
                    font: RegoleAccesso.carattere(Stile.titolo(12), 1.2)
                    color: Stile.oro
                }
                Text {
                    text: (firma.corta ? "Visita " : "Scopri gli altri programmi su ") + firma.ospite
                    font: Stile.testo(12, "Medium")
                    color: Stile.crema
                    opacity: firma.sopra ? 1 : 0.85
                }
            }
            Glifo {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                nome: "arrow.up.right.circle.fill"
                colore: Stile.oro
            }
        }
    }
}
