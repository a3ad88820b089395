import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// One row of a match box: the player's small portrait and name, green with a tick for
// the winner, dimmed for the loser; "da decidere" while the match has no players yet.
Item {
    id: radice

    required property var g
    readonly property bool chi: g.giocatore !== undefined && g.giocatore !== null

    width: 190
    height: 28
    opacity: g.perde ? 0.42 : 1

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: radice.g.vince ? Qt.rgba(0.12, 0.36, 0.20, 0.8) : Qt.rgba(0, 0, 0, 0.35)
    }
    Row {
        x: 7
        anchors.verticalCenter: parent.verticalCenter
        spacing: 7
        Rectangle {
            visible: !radice.chi
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 12
            color: Qt.rgba(1, 1, 1, 0.08)
        }
        Text {
            visible: !radice.chi
            anchors.verticalCenter: parent.verticalCenter
            text: "da decidere"
            font: Stile.testo(12.5, "Medium")
            color: Stile.alfa(Stile.grigio, 0.7)
        }
        Item {
            visible: radice.chi
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            Avatar {
                anchors.centerIn: parent
                scale: 0.5
                nome: radice.g.nome ?? ""
                colore: Stile.oro
                volto: radice.g.volto ?? ""
            }
        }
        Text {
            objectName: "nomeRiga"
            visible: radice.chi
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, radice.g.vince ? 130 : 150)
            elide: Text.ElideRight
            text: radice.g.mostrato ?? ""
            font: Stile.titolo(17)
            color: radice.g.giocatore === 0 ? Stile.oro : Stile.crema
        }
    }
    Simbolo {
        visible: radice.g.vince
        anchors.right: parent.right
        anchors.rightMargin: 7
        anchors.verticalCenter: parent.verticalCenter
        lato: 14
        nome: "checkmark.circle.fill"
        colore: Qt.rgba(0.35, 0.85, 0.45, 1)
    }
}
