import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso

// The privacy consent: a check box and its label, "Ho letto l'" and the underlined gold
// link to the privacy notice, which opens in the browser. The row takes the full width,
// its content at the leading edge. A click on the box or its words emits `premuta`; the
// caller turns its own flag, which `spuntata` shows back.
Item {
    id: spunta

    property bool spuntata: false

    signal premuta()

    width: parent ? parent.width : 412
    implicitHeight: 22
    height: implicitHeight

    Row {
        spacing: 0
        anchors.verticalCenter: parent.verticalCenter

        StileTasto {
            id: casella
            objectName: "casellaPrivacy"
            anchors.verticalCenter: parent.verticalCenter
            width: 18 + 4 + etichetta.implicitWidth
            height: 22
            onCliccato: spunta.premuta()

            Item {
                anchors.fill: parent
                Rectangle {
                    id: quadro
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    radius: 4
                    color: spunta.spuntata ? Stile.oro : Qt.rgba(0, 0, 0, 0.35)
                    border.width: 1
                    border.color: spunta.spuntata ? Stile.oroScuro : Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.55)
                    TelaSimbolo {
                        anchors.centerIn: parent
                        width: 12
                        height: 12
                        visible: spunta.spuntata
                        nome: "checkmark"
                        colore: Stile.inchiostro
                    }
                }
                Text {
                    id: etichetta
                    anchors.verticalCenter: parent.verticalCenter
                    x: 22
                    text: "Ho letto l'"
                    font: Stile.testo(14, "Medium")
                    color: Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.9)
                }
            }
        }
        StileTasto {
            objectName: "linkPrivacy"
            anchors.verticalCenter: parent.verticalCenter
            width: collegamento.implicitWidth
            height: 22
            onCliccato: RegoleAccesso.apriPrivacy()
            Text {
                id: collegamento
                anchors.verticalCenter: parent.verticalCenter
                text: "informativa sulla privacy"
                font: RegoleAccesso.carattere(Stile.testo(14, "Medium"), 0, true)
                color: Stile.oro
            }
        }
    }
}
