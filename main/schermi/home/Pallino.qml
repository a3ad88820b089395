import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The red count dot at a card's corner: nothing at all below 1, a round dot up to 9, a
// pill for longer counts.
Item {
    id: radice

    property int numero: 0

    visible: numero >= 1
    implicitWidth: numero >= 1 ? Math.max(24, cifre.implicitWidth + (numero >= 10 ? 6 : 0)) : 0
    implicitHeight: numero >= 1 ? 24 : 0
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 1
        anchors.bottomMargin: -1
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.5)
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Stile.rosso
        border.color: Qt.rgba(1, 1, 1, 0.9)
        border.width: 2
    }
    Text {
        id: cifre
        anchors.centerIn: parent
        text: radice.numero
        font: Stile.titolo(15)
        color: "white"
    }
}
