import QtQuick
import Brontavia.Interfaccia

// The scaled design canvas: the children lay out on 1240 × 700 design points (longer in
// one direction when the space's proportions differ), scaled as a whole to this item,
// never below half size; the container cuts what overflows then.
Item {
    id: radice

    default property alias contenuto: tela.data
    readonly property real scala: Conti.scalaTela(width, height)
    readonly property size dimensioneTela: Conti.dimensioneTela(width, height)

    Item {
        id: tela
        width: radice.dimensioneTela.width
        height: radice.dimensioneTela.height
        anchors.centerIn: parent
        scale: radice.scala
    }
}
