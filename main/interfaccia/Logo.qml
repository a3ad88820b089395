import QtQuick
import Brontavia.Interfaccia

// The game's logo: the eight ball beside the gold name, and the motto between two gold
// rules.
Column {
    spacing: 2

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 92
            height: 92
            TelaImmagine {
                anchors.fill: parent
                anchors.margins: -margine
                margine: 36
                chiave: "otto"
                coloreOmbra: Qt.rgba(0, 0, 0, 0.7)
                raggioOmbra: 10
                spostamentoOmbra: Qt.point(0, 7)
            }
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: nome.misura.width
            implicitHeight: nome.misura.height
            width: implicitWidth
            height: implicitHeight
            TelaTitolo {
                id: nome
                anchors.fill: parent
                anchors.margins: -margine
                margine: 48
                testo: "Brontavia"
                dimensione: 84
                copie: 5
                lucido: true
                coloreOmbra: Qt.rgba(0, 0, 0, 0.85)
                raggioOmbra: 14
                spostamentoOmbra: Qt.point(0, 10)
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 70
            height: 1.5
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Stile.oro }
            }
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: motto.misura.width
            height: motto.misura.height
            TelaScritta {
                id: motto
                anchors.fill: parent
                anchors.margins: -margine
                margine: 10
                testo: "PALLA 8 · DAL BAR ALLA LEGGENDA"
                carattere: Stile.testo(14, "Bold")
                spaziatura: 3
                colore: Stile.oro
                coloreOmbra: Qt.rgba(0, 0, 0, 0.9)
                raggioOmbra: 4
            }
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 70
            height: 1.5
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Stile.oro }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
}
