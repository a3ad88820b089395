import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// The shot clock around a portrait: the arc of the time left from twelve o'clock
// clockwise, green, then gold, then red, and the whole seconds in a badge at its foot.
// Nothing at all while the clock does not run.
Item {
    id: radice
    /// The shot clock (an Orologio).
    required property QtObject orologio
    readonly property int tono: ContiPartita.tonoAnello(orologio.frazione)
    property color colore: [Qt.rgba(0.30, 0.86, 0.42, 1), Stile.oro, Stile.rosso][tono]
    // The arc as drawn: every step of the clock slides over 0.12 s.
    property real arco: orologio.frazione
    Behavior on arco { NumberAnimation { duration: 120 } }
    Behavior on colore { ColorAnimation { duration: 120 } }

    visible: orologio.attivo
    width: visible ? 57 : 0
    height: visible ? 57 : 0

    FiguraPartita {
        objectName: "arco"
        anchors.centerIn: parent
        width: 57 + 2 * margine
        height: 57 + 2 * margine
        margine: 10
        figura: "anello"
        valore: radice.arco
        colore: radice.colore
    }
    Rectangle {
        objectName: "bollinoSecondi"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 57 - height + 8
        width: Math.max(26, secondi.implicitWidth)
        height: secondi.implicitHeight + 1
        radius: height / 2
        color: radice.colore
        border.color: Qt.rgba(0, 0, 0, 0.45)
        border.width: 1
        Text {
            id: secondi
            objectName: "secondi"
            anchors.centerIn: parent
            text: radice.orologio.secondi
            font: Stile.titolo(14)
            color: radice.tono === 2 ? "white" : Stile.inchiostro
        }
    }
}
