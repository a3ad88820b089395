import QtQuick
import Brontavia.Interfaccia

// The gold title: the text three points deep in dark brown, lit by the gold gradient,
// over a soft shadow.
Item {
    id: radice

    property string testo
    property real dimensione: 46

    implicitWidth: titolo.misura.width
    implicitHeight: titolo.misura.height

    TelaTitolo {
        id: titolo
        anchors.fill: parent
        anchors.margins: -margine
        margine: 36
        testo: radice.testo
        dimensione: radice.dimensione
        copie: 3
        coloreOmbra: Qt.rgba(0, 0, 0, 0.85)
        raggioOmbra: 10
        spostamentoOmbra: Qt.point(0, 6)
    }
}
