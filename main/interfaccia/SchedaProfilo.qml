import QtQuick
import Brontavia.Interfaccia

// The compact profile chip: the level in a gold disc, the name, the level's progress.
Rectangle {
    id: radice

    property string nome
    property int livello: 1
    property real progresso: 0

    implicitWidth: riga.implicitWidth + 20
    implicitHeight: riga.implicitHeight + 12
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.35)

    Row {
        id: riga
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 20
            color: Stile.oro
            Text {
                anchors.centerIn: parent
                text: radice.livello
                font: Stile.titolo(20)
                color: Stile.inchiostro
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                text: radice.nome
                font: Stile.titolo(19)
                color: Stile.crema
            }
            Item {
                width: 120
                height: 6
                Rectangle {
                    width: 120
                    height: 6
                    radius: 3
                    color: Qt.rgba(0, 0, 0, 0.4)
                }
                Rectangle {
                    objectName: "livello"
                    width: Conti.barraLivello(radice.progresso)
                    height: 6
                    radius: 3
                    color: Stile.oro
                }
            }
        }
    }
}
