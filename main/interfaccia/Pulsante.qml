import QtQuick
import Brontavia.Interfaccia

// The capsule look of a label: title face at 21 points in `testo`, padding 24 by 10, a
// lip 3 points lower and darker, the body in `colore`, a sheen and a white inside edge,
// over a soft shadow. The label is `scritta`, or the item's own children.
Item {
    id: radice

    property color colore: Stile.oro
    property color testo: Stile.inchiostro
    property string scritta
    default property alias contenuto: proprio.data

    implicitWidth: (proprio.children.length > 0 ? proprio.children[0].implicitWidth : etichetta.implicitWidth) + 48
    implicitHeight: (proprio.children.length > 0 ? proprio.children[0].implicitHeight : etichetta.implicitHeight) + 20

    TelaCapsula {
        anchors.fill: parent
        anchors.margins: -margine
        margine: 12
        modo: 1
        colore: radice.colore
        coloreOmbra: Qt.rgba(0, 0, 0, 0.35)
        raggioOmbra: 4
        spostamentoOmbra: Qt.point(0, 3)
    }
    Text {
        id: etichetta
        anchors.centerIn: parent
        visible: proprio.children.length === 0
        text: radice.scritta
        font: Stile.titolo(21)
        color: radice.testo
    }
    Item {
        id: proprio
        anchors.centerIn: parent
        width: children.length > 0 ? children[0].implicitWidth : 0
        height: children.length > 0 ? children[0].implicitHeight : 0
    }
}
