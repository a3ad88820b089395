import QtQuick
import Brontavia.Interfaccia

// A gold ring around its round parent, `distanza` points outside its edge.
Rectangle {
    property real distanza: 2

    x: -distanza
    y: -distanza
    width: (parent ? parent.width : 0) + 2 * distanza
    height: (parent ? parent.height : 0) + 2 * distanza
    radius: width / 2
    color: "transparent"
    border.color: Stile.oro
    border.width: 2
}
