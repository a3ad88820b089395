import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A kit symbol in its square, with an optional hard drop `caduta` points lower.
Item {
    id: radice

    property string nome
    property color colore: "white"
    property color coloreMezzo: "transparent"
    property color coloreBasso: "transparent"
    property real lato: 16
    property real caduta: 0
    property real alfaCaduta: 0.4

    implicitWidth: lato
    implicitHeight: lato

    TelaSimbolo {
        visible: radice.caduta > 0
        x: 0
        y: radice.caduta
        width: radice.width
        height: radice.height
        nome: radice.nome
        colore: Qt.rgba(0, 0, 0, radice.alfaCaduta)
    }
    TelaSimbolo {
        anchors.fill: parent
        nome: radice.nome
        colore: radice.colore
        coloreMezzo: radice.coloreMezzo
        coloreBasso: radice.coloreBasso
    }
}
