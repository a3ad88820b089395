import QtQuick
import QtQuick.Controls
import Brontavia.Interfaccia

// The hover help of a card's line: a small dark label just under it, in the window's
// popup layer, so that it lies over the next rows and cards and stays inside the window.
ToolTip {
    id: aiuto

    property string testo

    x: (parent ? parent.width - width : 0) / 2
    y: parent ? parent.height + 4 : 0
    margins: 6
    padding: 0
    delay: 0
    timeout: -1
    closePolicy: Popup.NoAutoClose
    enter: null
    exit: null

    contentItem: Text {
        leftPadding: 8
        rightPadding: 8
        topPadding: 4
        bottomPadding: 4
        text: aiuto.testo
        font: Stile.testo(11.5, "Medium")
        color: Stile.crema
    }
    background: Rectangle {
        radius: 6
        color: Qt.rgba(0.08, 0.09, 0.1, 0.95)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.2)
    }
}
