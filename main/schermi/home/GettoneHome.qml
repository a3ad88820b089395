import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A small dark token: a coin, a grey caption and a value already formatted by the caller,
// in `colore`.
Rectangle {
    id: radice

    property string titolo
    property string valore
    property color colore: Stile.crema

    implicitWidth: riga.implicitWidth + 20
    implicitHeight: riga.implicitHeight + 8
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.62)
    border.color: Qt.rgba(1, 1, 1, 0.14)
    border.width: 1

    Row {
        id: riga
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Moneta {
            anchors.verticalCenter: parent.verticalCenter
            dimensione: 20
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: -1
            Text {
                text: radice.titolo
                font: ContiHome.spaziato(Stile.testo(9, "Bold"), 1.4)
                color: Stile.grigio
            }
            Text {
                objectName: "valore"
                text: radice.valore
                font: Stile.titolo(19)
                color: radice.colore
            }
        }
    }
}
