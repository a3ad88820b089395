import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A line of text over a hard drop (a dark copy `caduta` points lower) and, when
// `raggioOmbra` is above 0, a soft shadow of its own.
Item {
    id: radice

    property string testo
    property font carattere: Stile.testo(12)
    property color colore: Stile.crema
    property real spaziatura: 0
    property real caduta: 0
    property real alfaCaduta: 0.85
    property real raggioOmbra: 0
    property real alfaOmbra: 0.6

    implicitWidth: scritta.misura.width
    implicitHeight: scritta.misura.height

    TelaScritta {
        visible: radice.caduta > 0
        x: -margine
        y: -margine + radice.caduta
        width: radice.width + 2 * margine
        height: radice.height + 2 * margine
        margine: 4
        testo: radice.testo
        carattere: radice.carattere
        spaziatura: radice.spaziatura
        colore: Qt.rgba(0, 0, 0, radice.alfaCaduta)
    }
    TelaScritta {
        id: scritta
        anchors.fill: parent
        anchors.margins: -margine
        margine: Math.max(4, radice.raggioOmbra * 2)
        testo: radice.testo
        carattere: radice.carattere
        spaziatura: radice.spaziatura
        colore: radice.colore
        coloreOmbra: radice.raggioOmbra > 0 ? Qt.rgba(0, 0, 0, radice.alfaOmbra) : "transparent"
        raggioOmbra: radice.raggioOmbra
    }
}
