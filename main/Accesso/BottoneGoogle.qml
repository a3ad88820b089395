import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso

// The white capsule for signing in with Google: the four-colour mark and the caption.
// While not `attivo` it is drawn at 0.6 and a click does nothing (it still shows the
// pointing hand and the press, since it is not disabled). It plays no sound itself.
Item {
    id: bottone

    property string testo
    property bool attivo: true
    property real larghezza: 300

    signal azione()

    implicitWidth: larghezza
    implicitHeight: 40
    width: larghezza
    height: 40

    StileTasto {
        anchors.fill: parent
        raggio: 20
        onCliccato: if (bottone.attivo) bottone.azione()

        Item {
            anchors.fill: parent
            opacity: bottone.attivo ? 1 : 0.6

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: "white"
            }
            Contorno {
                anchors.fill: parent
                raggio: height / 2
                spessore: 1
                colori: [Qt.rgba(0.85, 0.86, 0.88, 1)]
            }
            Row {
                anchors.centerIn: parent
                spacing: 10
                SimboloGoogle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                }
                Text {
                    objectName: "testoGoogle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: bottone.testo
                    font: Stile.testo(14, "Medium")
                    color: Qt.rgba(0.12, 0.12, 0.12, 1)
                }
            }
        }
    }
}
