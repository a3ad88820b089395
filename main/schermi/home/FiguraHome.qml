import QtQuick
import Brontavia.Interfaccia
import Brontavia.Schermi

// A prepared picture of the home fitted to the item (see TelaFiguraHome for the keys),
// over an optional soft shadow `ombra` opacity, `raggio` blur, `giu` points down.
Item {
    id: radice

    property string chiave
    property var colori: []
    property real ombra: 0
    property real raggio: 0
    property real giu: 0
    property real gira: 0
    property real angolo: 0
    property bool riempi: false

    TelaFiguraHome {
        anchors.fill: parent
        anchors.margins: -margine
        margine: radice.ombra > 0 ? radice.raggio * 2 + radice.giu : 0
        chiave: radice.chiave
        colori: radice.colori
        gira: radice.gira
        angolo: radice.angolo
        riempi: radice.riempi
        coloreOmbra: radice.ombra > 0 ? Qt.rgba(0, 0, 0, radice.ombra) : "transparent"
        raggioOmbra: radice.raggio
        spostamentoOmbra: Qt.point(0, radice.giu)
    }
}
