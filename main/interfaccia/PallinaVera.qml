import QtQuick
import Brontavia.Interfaccia

// The ball from its rendered picture, 16 % larger than its square, over a small shadow.
Item {
    id: radice

    property int numero: 0
    property bool spenta: false
    property real dimensione: 21

    implicitWidth: dimensione
    implicitHeight: dimensione
    opacity: spenta ? 0.22 : 1

    TelaImmagine {
        anchors.fill: parent
        anchors.margins: -margine
        margine: radice.dimensione * 0.1 + 4
        chiave: "palla:" + radice.numero
        ingrandimento: 1.16
        grigio: radice.spenta
        coloreOmbra: Qt.rgba(0, 0, 0, radice.spenta ? 0 : 0.5)
        raggioOmbra: 1.5
        spostamentoOmbra: Qt.point(0, 1)
    }
}
