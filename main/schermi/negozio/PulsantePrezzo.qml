import QtQuick
import Brontavia.Interfaccia

// A price in coins or diamonds as a buy button: blue for diamonds, amber for coins while
// the player has enough, translucent white when not. It is never disabled: every press
// runs `azione`, and the caller pays or shows its notice.
Item {
    id: radice

    property int prezzo: 0
    property bool diamanti: false
    property bool basta: true
    readonly property color valuta: diamanti ? Qt.rgba(0.16, 0.55, 0.90, 1) : Qt.rgba(0.90, 0.62, 0.12, 1)

    signal azione()

    implicitWidth: riga.implicitWidth + 36
    implicitHeight: 40

    StileTasto {
        anchors.fill: parent
        raggio: height / 2
        onCliccato: radice.azione()

        Item {
            anchors.fill: parent
            // The darker lip, 3 points below the face.
            Rectangle {
                width: parent.width
                height: parent.height
                y: 3
                radius: height / 2
                color: radice.basta ? Stile.luminosita(radice.valuta, -0.25) : Stile.luminosita(Qt.rgba(1, 1, 1, 0.28), -0.25)
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: radice.basta ? radice.valuta : Qt.rgba(1, 1, 1, 0.30)
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: height / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.38) }
                    GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0) }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: "transparent"
                border.width: 1.2
                border.color: Qt.rgba(1, 1, 1, radice.basta ? 0.45 : 0.12)
            }
            Row {
                id: riga
                anchors.centerIn: parent
                spacing: 6
                Item {
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    Diamante { anchors.centerIn: parent; dimensione: 20; visible: radice.diamanti }
                    Moneta { anchors.centerIn: parent; dimensione: 20; visible: !radice.diamanti }
                }
                TestoOmbra {
                    objectName: "prezzo"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Stile.numero(radice.prezzo)
                    font: Stile.titolo(21)
                    color: "white"
                    ombra: Qt.rgba(0, 0, 0, 0.5)
                    spostamento: 1.5
                }
            }
        }
    }
}
