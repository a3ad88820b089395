import QtQuick
import Brontavia.Interfaccia

// The level badge: a circle `lato` wide, stretched into a capsule by a wider number;
// gold with ink digits, or blue with white digits when `azzurro`.
Rectangle {
    id: radice

    property int livello: 1
    property bool azzurro: false
    property real lato: 24

    implicitWidth: Math.max(cifre.implicitWidth + 0.4 * lato, lato)
    implicitHeight: Math.max(cifre.implicitHeight, lato)
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    gradient: Gradient {
        GradientStop { position: 0; color: radice.azzurro ? Qt.rgba(0.42, 0.75, 1, 1) : Qt.rgba(1, 0.9, 0.5, 1) }
        GradientStop { position: 1; color: radice.azzurro ? Qt.rgba(0.12, 0.44, 0.82, 1) : Qt.rgba(0.93, 0.62, 0.1, 1) }
    }
    border.color: Qt.rgba(0.03, 0.05, 0.08, 1)
    border.width: 2

    Text {
        id: cifre
        anchors.centerIn: parent
        text: radice.livello
        font: Stile.titolo(0.6 * radice.lato)
        color: radice.azzurro ? "white" : Stile.inchiostro
    }
}
