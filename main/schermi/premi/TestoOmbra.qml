import QtQuick

// A line of text over its hard shadow (`ombra` at `spostamento` points down).
Item {
    id: radice

    property alias text: testo.text
    property alias font: testo.font
    property alias color: testo.color
    property color ombra: Qt.rgba(0, 0, 0, 1)
    property real spostamento: 2
    property real restringi: 1
    property real larghezzaMassima: -1

    implicitWidth: testo.implicitWidth
    implicitHeight: testo.implicitHeight
    // A text too wide for `larghezzaMassima` shrinks down to `restringi` of its size.
    readonly property real riduzione: larghezzaMassima > 0 && testo.implicitWidth > larghezzaMassima
                                      ? Math.max(restringi, larghezzaMassima / testo.implicitWidth) : 1

    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: radice.spostamento
        text: testo.text
        font: testo.font
        color: radice.ombra
        scale: radice.riduzione
    }
    Text {
        id: testo
        anchors.centerIn: parent
        scale: radice.riduzione
    }
}
