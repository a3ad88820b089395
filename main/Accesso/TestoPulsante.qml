import QtQuick
import Brontavia.Interfaccia
import Brontavia.Accesso

// A text button of the sign-in screens: a line of text, underlined when asked, padded
// above and below; the whole padded rectangle takes the clicks. Disabled, it dims and
// ignores them.
StileTasto {
    id: tasto

    property string testo
    property font carattere: Stile.testo(14, "Medium")
    property color colore: Qt.rgba(Stile.crema.r, Stile.crema.g, Stile.crema.b, 0.8)
    property bool sottolineato: true
    property real margine: 6

    implicitWidth: scritta.implicitWidth
    implicitHeight: scritta.implicitHeight + 2 * margine

    Text {
        id: scritta
        anchors.centerIn: parent
        text: tasto.testo
        font: RegoleAccesso.carattere(tasto.carattere, 0, tasto.sottolineato)
        color: tasto.colore
    }
}
